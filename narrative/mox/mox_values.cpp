#include "mox_values.h"

#include <array>

namespace {

struct ValueField {
  MoxValue value;
  const char* name;
  double MoxNarrativeState::*field;
};

using S = MoxNarrativeState;
using enum MoxValue;

// In the order of MoxValue.
constexpr ValueField kFields[] = {
    {AI, "AI", &S::AI},
    {VI, "VI", &S::VI},
    {IMM, "IMM", &S::IMM},
    {AD, "AD", &S::AD},
    {VD, "VD", &S::VD},
    {ARD, "ARD", &S::ARD},
    {GM, "GM", &S::GM},
    {WM, "WM", &S::WM},
    {LM1, "LM1", &S::LM1},
    {Faces1, "Faces1", &S::Faces1},
    {VPA1, "VPA1", &S::VPA1},
    {FamPic1, "FamPic1", &S::FamPic1},
    {LNS, "LNS", &S::LNS},
    {SpatialSpan, "SpatialSpan", &S::SpatialSpan},
    {LM2, "LM2", &S::LM2},
    {Faces2, "Faces2", &S::Faces2},
    {VPA2, "VPA2", &S::VPA2},
    {FamPic2, "FamPic2", &S::FamPic2},
    {AudRec, "AudRec", &S::AudRec},
    {IQ, "IQ", &S::AbilityScore},
    {STLPercentile, "STLPercentile", &S::STLPercentile},
    {LSPercentile, "LSPercentile", &S::LSPercentile},
    {IQvsWM, "IQvsWM", &S::IQvsWMState},
    {IQvsIMM, "IQvsIMM", &S::IQvsIMMState},
    {IQvsGM, "IQvsGM", &S::IQvsGMState},
    {CritAIVI, "CritAIVI", &S::CritAIVI},
    {CritADVD, "CritADVD", &S::CritADVD},
    {CritSSLNS, "CritSSLNS", &S::CritSSLNS},
    {CritLM1VPA1, "CritLM1VPA1", &S::CritLM1VPA1},
    {CritFaces1FamPic1, "CritFaces1FamPic1", &S::CritFaces1FamPic1},
    {CritLM2VPA2, "CritLM2VPA2", &S::CritLM2VPA2},
    {CritFaces2FamPic2, "CritFaces2FamPic2", &S::CritFaces2FamPic2},
    {CritAudRecLM2, "CritAudRecLM2", &S::CritAudRecLM2},
    {CritAudRecVPA2, "CritAudRecVPA2", &S::CritAudRecVPA2},
    {RetentionPercentile, "RetentionPercentile", &S::RetentionPercentile},
    {FacesRetentionPercentile, "FacesRetentionPercentile", &S::FacesRetentionPercentile},
    {FamPicRetentionPercentile, "FamPicRetentionPercentile", &S::FamPicRetentionPercentile},
    {AbilityScoreNotInterpreted, "AbilityScoreNotInterpreted", &S::AbilityScoreNotInterpreted},
    {ZantPartInReport, "ZantPartInReport", &S::ZantPartInReport},
};
static_assert(std::size(kFields) == kMoxValueCount);

constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < std::size(kFields); ++i) {
    if (static_cast<std::size_t>(kFields[i].value) != i) return false;
  }
  return true;
}
static_assert(InEnumOrder());

const ValueField& Entry(MoxValue value) { return kFields[static_cast<std::size_t>(value)]; }

}  // namespace

double MoxNarrativeState::*MoxValueField(MoxValue value) { return Entry(value).field; }

QString MoxValueName(MoxValue value) { return QLatin1String(Entry(value).name); }

void SetMoxValue(MoxNarrativeState& state, MoxValue value, double number, bool given) {
  state.*Entry(value).field = given ? number : 0;
  state.missing.set(static_cast<std::size_t>(value), !given);
}
