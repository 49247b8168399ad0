#include "mox_token_pass.h"

#include "mox_values.h"

namespace {

using S = MoxNarrativeState;

// A field of the state as it stands.
template <typename T>
TokenRow Field(const char16_t* token, T S::*field) {
  return {.token = QString::fromUtf16(token),
          .value = [field](const PassInputs& in) { return TokenValue(in.states.mox.*field); }};
}

// A score the rules read: empty when the library did not give it.
TokenRow Score(const char16_t* token, MoxValue value) {
  return {.token = QString::fromUtf16(token), .value = [value](const PassInputs& in) {
            const S& mox = in.states.mox;
            return mox.has(value) ? TokenValue(mox.*MoxValueField(value)) : TokenValue(QString());
          }};
}

// A token that no rule gives a value.
TokenRow Empty(const char16_t* token) {
  return {.token = QString::fromUtf16(token), .value = [](const PassInputs&) { return TokenValue(QString()); }};
}

}  // namespace

const TokenPass& MoxPass() {
  using enum MoxValue;
  static const TokenPass pass{.name = QStringLiteral("MOX-III"),
                              .homeTable = ParagraphTable::Mox,
                              .rows = {
                                  Field(u"@AI_Class", &S::ClassAI),
                                  Field(u"@VI_Class", &S::ClassVI),
                                  Field(u"@AD_Class", &S::ClassAD),
                                  Field(u"@VD_Class", &S::ClassVD),
                                  Field(u"@ARD_Class", &S::ClassARD),
                                  Empty(u"@AI_GR_VI_BR_Class"),
                                  Empty(u"@VI_GR_AI_BR_Class"),
                                  Empty(u"@AD_GR_VD_BR_Class"),
                                  Empty(u"@VD_GR_AD_BR_Class"),
                                  Empty(u"@ARD_GR_VD_BR_Class"),
                                  Score(u"@SSSS", SpatialSpan),
                                  Score(u"@LNSS", LNS),
                                  Field(u"@WMPR", &S::WMPercentile),
                                  Field(u"@IMMPR", &S::IMMPercentile),
                                  Score(u"@AUDIMMSS", AI),
                                  Score(u"@AUDDELRECSS", ARD),
                                  Score(u"@VISIMMSS", VI),
                                  Field(u"@GMPR", &S::GMPercentile),
                                  Score(u"@AUDDELSS", AD),
                                  Score(u"@VISDELSS", VD),
                                  Score(u"@LM1SS", LM1),
                                  Score(u"@LM2SS", LM2),
                                  Score(u"@VP1SS", VPA1),
                                  Score(u"@VP2SS", VPA2),
                                  Score(u"@FACES1SS", Faces1),
                                  Score(u"@FACES2SS", Faces2),
                                  Score(u"@FAMP1SS", FamPic1),
                                  Score(u"@FAMP2SS", FamPic2),
                                  Score(u"@AUDRECSS", AudRec),
                                  Field(u"@IMMDFLAG", &S::IQvsIMMState),
                                  Field(u"@DELDFLAG", &S::IQvsGMState),
                                  Field(u"@FSIQ", &S::ZantFSIQ),
                                  Field(u"@VIQ", &S::ZantVIQ),
                                  Field(u"@PIQ", &S::ZantPIQ),
                                  Field(u"@SIGLEV", &S::SigLevel),
                                  Field(u"@METHOD", &S::MethodWord),
                                  Score(u"@STLRNCOM", STLPercentile),
                                  Score(u"@LRNCOM", LSPercentile),
                                  Field(u"@CLASS", &S::ClassGM),
                                  Field(u"@WKGMEMCILO-@WKGMEMCIHI", &S::WMInterval),
                                  Field(u"@IMMMEMCILO-@IMMMEMCIHI", &S::IMMInterval),
                                  Field(u"@GENMEMCILO-@GENMEMCIHI", &S::GMInterval),
                                  Field(u"@AUDDELRECCILO-@AUDDELRECCIHI", &S::ARDInterval),
                                  Field(u"@AUDDELCILO-@AUDDELCIHI", &S::ADInterval),
                                  Field(u"@AUDIMMCILO-@AUDIMMCIHI", &S::AIInterval),
                                  Field(u"@VISIMMCILO-@VISIMMCIHI", &S::VIInterval),
                                  Field(u"@VISDELCILO-@VISDELCIHI", &S::VDInterval),
                                  Field(u"@IQ_WM_baserate", &S::WMBaseRate),
                                  Field(u"@IQ_IM_baserate", &S::IMMBaseRate),
                                  Field(u"@AI_GT_VI_BR", &S::BaseRateAIgtVI),
                                  Field(u"@VI_GT_AI_BR", &S::BaseRateVIgtAI),
                                  Field(u"@AD_GT_VD_BR", &S::BaseRateADgtVD),
                                  Field(u"@VD_GT_AD_BR", &S::BaseRateVDgtAD),
                                  Field(u"@ARD_GT_VD_BR", &S::BaseRateARDgtVD),
                                  Field(u"@VD_GT_ARD_BR", &S::BaseRateVDgtARD),
                                  Field(u"@ARD_GT_AD_BR", &S::BaseRateARDgtAD),
                                  Field(u"@AD_GT_ARD_BR", &S::BaseRateADgtARD),
                              }};
  return pass;
}
