/*
 * Maps each MoxValue to its name and to the member of MoxNarrativeState that holds it, through one
 * constant table indexed by the enum's numeric value. Most entries point at a double member. The
 * three ability-memory comparisons point at an AbilityMemoryState member instead. The public
 * functions look up the entry and throw std::logic_error when asked for the wrong kind, naming the
 * value in the message. The setters also keep the state's missing bitset in step, using the same
 * index as the enum, so a value's bit sits at its own position. Compile-time checks tie the
 * table's length and order to the enum.
 */
#include "mox_values.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

using S = MoxNarrativeState;
using enum MoxValue;

// A value, its name, and where the state keeps it: a number, or the state of
// a comparison of the ability score with memory.
struct ValueField {
  MoxValue value;
  const char* name;
  // Each maker below sets exactly one of number and comparison and leaves the other null; the
  // functions in this file tell the two kinds apart by which pointer is non-null.
  double S::*number = nullptr;
  AbilityMemoryState S::*comparison = nullptr;
};

// Builds a number entry: number points at a double member and comparison stays nullptr.
constexpr ValueField NumberField(MoxValue value, const char* name, double S::*number) {
  return {.value = value, .name = name, .number = number};
}
// Builds a comparison entry: comparison points at an AbilityMemoryState member and number stays
// nullptr.
constexpr ValueField ComparisonField(MoxValue value, const char* name, AbilityMemoryState S::*comparison) {
  return {.value = value, .name = name, .comparison = comparison};
}

// In the order of MoxValue.
constexpr ValueField kFields[] = {
    NumberField(AI, "AI", &S::AI),
    NumberField(VI, "VI", &S::VI),
    NumberField(IMM, "IMM", &S::IMM),
    NumberField(AD, "AD", &S::AD),
    NumberField(VD, "VD", &S::VD),
    NumberField(ARD, "ARD", &S::ARD),
    NumberField(GM, "GM", &S::GM),
    NumberField(WM, "WM", &S::WM),
    NumberField(LM1, "LM1", &S::LM1),
    NumberField(Faces1, "Faces1", &S::Faces1),
    NumberField(VPA1, "VPA1", &S::VPA1),
    NumberField(FamPic1, "FamPic1", &S::FamPic1),
    NumberField(LNS, "LNS", &S::LNS),
    NumberField(SpatialSpan, "SpatialSpan", &S::SpatialSpan),
    NumberField(LM2, "LM2", &S::LM2),
    NumberField(Faces2, "Faces2", &S::Faces2),
    NumberField(VPA2, "VPA2", &S::VPA2),
    NumberField(FamPic2, "FamPic2", &S::FamPic2),
    NumberField(AudRec, "AudRec", &S::AudRec),
    NumberField(IQ, "IQ", &S::AbilityScore),
    NumberField(STLPercentile, "STLPercentile", &S::STLPercentile),
    NumberField(LSPercentile, "LSPercentile", &S::LSPercentile),
    ComparisonField(IQvsWM, "IQvsWM", &S::IQvsWMState),
    ComparisonField(IQvsIMM, "IQvsIMM", &S::IQvsIMMState),
    ComparisonField(IQvsGM, "IQvsGM", &S::IQvsGMState),
    NumberField(CritAIVI, "CritAIVI", &S::CritAIVI),
    NumberField(CritADVD, "CritADVD", &S::CritADVD),
    NumberField(CritSSLNS, "CritSSLNS", &S::CritSSLNS),
    NumberField(CritLM1VPA1, "CritLM1VPA1", &S::CritLM1VPA1),
    NumberField(CritFaces1FamPic1, "CritFaces1FamPic1", &S::CritFaces1FamPic1),
    NumberField(CritLM2VPA2, "CritLM2VPA2", &S::CritLM2VPA2),
    NumberField(CritFaces2FamPic2, "CritFaces2FamPic2", &S::CritFaces2FamPic2),
    NumberField(CritAudRecLM2, "CritAudRecLM2", &S::CritAudRecLM2),
    NumberField(CritAudRecVPA2, "CritAudRecVPA2", &S::CritAudRecVPA2),
    NumberField(RetentionPercentile, "RetentionPercentile", &S::RetentionPercentile),
    NumberField(FacesRetentionPercentile, "FacesRetentionPercentile", &S::FacesRetentionPercentile),
    NumberField(FamPicRetentionPercentile, "FamPicRetentionPercentile", &S::FamPicRetentionPercentile),
    NumberField(AbilityScoreNotInterpreted, "AbilityScoreNotInterpreted", &S::AbilityScoreNotInterpreted),
    NumberField(ZantPartInReport, "ZantPartInReport", &S::ZantPartInReport),
};
// One entry per MoxValue. Together with the order check below, this lets Entry index the table
// directly by the enum's value.
static_assert(std::size(kFields) == kMoxValueCount);

// Evaluated at compile time: entry i must carry the MoxValue whose value is i. A reordered or
// skipped row then fails the build, instead of letting Entry return another value's field.
constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < std::size(kFields); ++i) {
    if (static_cast<std::size_t>(kFields[i].value) != i) return false;
  }
  return true;
}
static_assert(InEnumOrder());

// Indexes by the enum's numeric value with no bounds check, so value must be one of the
// kMoxValueCount enumerators.
const ValueField& Entry(MoxValue value) { return kFields[static_cast<std::size_t>(value)]; }

// For a number entry the comparison pointer is null, so the call throws with the value's name,
// e.g. ComparisonOf(AI) throws "AI is a number, not a comparison.".
AbilityMemoryState S::*ComparisonOf(MoxValue value) {
  const ValueField& entry = Entry(value);
  if (!entry.comparison) throw std::logic_error(std::string(entry.name) + " is a number, not a comparison.");
  return entry.comparison;
}

}  // namespace

// The mirror of ComparisonOf. MoxValueField(IQ) gives &MoxNarrativeState::AbilityScore, because
// the IQ row stores the ability score under that member, while MoxValueField(IQvsWM) throws.
double MoxNarrativeState::*MoxValueField(MoxValue value) {
  const ValueField& entry = Entry(value);
  if (!entry.number) throw std::logic_error(std::string(entry.name) + " is a comparison, not a number.");
  return entry.number;
}

AbilityMemoryState MoxComparison(const MoxNarrativeState& state, MoxValue comparison) {
  return state.*ComparisonOf(comparison);
}

// Wraps the table's static C string; the names are plain ASCII, so the Latin-1 view keeps them
// exactly as written.
QString MoxValueName(MoxValue value) { return QLatin1String(Entry(value).name); }

void SetMoxValue(MoxNarrativeState& state, MoxValue value, double number, bool given) {
  const ValueField& entry = Entry(value);
  // A comparison can only be cleared here. Passing given throws; otherwise it is reset to
  // NotCompared, and SetMoxComparison then sets its missing bit.
  if (entry.comparison) {
    if (given) throw std::logic_error(std::string(entry.name) + " is a comparison: SetMoxComparison stores it.");
    SetMoxComparison(state, value, AbilityMemoryState::NotCompared);
    return;
  }
  // An absent number is stored as 0 and flagged. For example, SetMoxValue(s, WM, 97, false) leaves
  // WM at 0 with the WM bit set, and passing true stores 97 and clears the bit.
  state.*entry.number = given ? number : 0;
  state.missing.set(static_cast<std::size_t>(value), !given);
}

void SetMoxComparison(MoxNarrativeState& state, MoxValue comparison, AbilityMemoryState result) {
  state.*ComparisonOf(comparison) = result;
  // Missing is derived from the result: NotCompared sets the bit and any other state clears it, so
  // the flag always matches the stored comparison.
  state.missing.set(static_cast<std::size_t>(comparison), result == AbilityMemoryState::NotCompared);
}
