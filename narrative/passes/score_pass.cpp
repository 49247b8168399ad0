#include "score_pass.h"

#include <string_view>

#include "mox_numbers.h"

namespace {

// The first two characters of an age text: the years ("34 years, 2 months" gives "34").
TokenRow AgeYears(const char16_t* token, std::string_view getter) {
  return {.token = QString::fromUtf16(token),
          .value = [getter](const PassInputs& in) { return TokenValue(in.sources.scores.text(getter).left(2)); }};
}

// A value of the ZANT-III state; empty when the report has no ZANT-III part.
template <typename Field>
TokenRow Zant(const char16_t* token, Field ZantNarrativeState::*field) {
  return {.token = QString::fromUtf16(token), .value = [field](const PassInputs& in) {
            const ZantNarrativeState& zant = in.states.zant;
            return zant.partOfReport ? TokenValue(zant.*field) : TokenValue(QString());
          }};
}

// A value of the MOX-III state; empty when the report has no MOX-III part.
template <typename Field>
TokenRow Mox(const char16_t* token, Field MoxNarrativeState::*field) {
  return {.token = QString::fromUtf16(token), .value = [field](const PassInputs& in) {
            const MoxNarrativeState& mox = in.states.mox;
            return mox.partOfReport ? TokenValue(mox.*field) : TokenValue(QString());
          }};
}

// The class of a score read from the library, or its placeholder when the score is missing.
TokenRow ScoreClass(const char16_t* token, std::string_view getter, int which, const char16_t* placeholder) {
  return {.token = QString::fromUtf16(token), .value = [=](const PassInputs& in) {
            return TokenValue(ClassOrPlaceholder(in, in.sources.scores.text(getter, {which}),
                                                 QString::fromUtf16(placeholder)));
          }};
}

}  // namespace

QString ClassOrPlaceholder(const PassInputs& in, const QString& scoreText, const QString& placeholder) {
  if (scoreText.isEmpty()) return placeholder;
  return in.writers.compositeClassification(LeadingNumber(scoreText));
}

const TokenPass& ScorePass() {
  // "@RangeFSIQ" and "@FSIQRange" come before "@FSIQ"; a paragraph of a report
  // whose earlier passes hold "@FSIQ", "@WMI" or "@PSI" cannot use
  // "@FSIQRange", "@WMIRANGE" or "@PSIRANGE" (the content checks say so).
  static const TokenPass pass{
      .name = QStringLiteral("scores"),
      .rows = {
          AgeYears(u"@ZANTAGE", "GetZantAge"),
          AgeYears(u"@MOXAGE", "GetMoxAge"),
          Zant(u"@RangeFSIQ", &ZantNarrativeState::ClassFSIQ),
          Zant(u"@FSIQRange", &ZantNarrativeState::ClassFSIQ),
          Zant(u"@FSIQ", &ZantNarrativeState::FSIQ),
          Zant(u"@RangeVCI", &ZantNarrativeState::ClassVCI),
          Zant(u"@RangePOI", &ZantNarrativeState::ClassPOI),
          Zant(u"@PRange", &ZantNarrativeState::PScoreClass),
          Zant(u"@PIQ", &ZantNarrativeState::PIQ),
          Zant(u"@VCI", &ZantNarrativeState::VCI),
          Zant(u"@POI", &ZantNarrativeState::POI),
          {.token = QStringLiteral("@VRange"),
           .value = [](const PassInputs& in) { return TokenValue(in.writers.viqRangeText(in)); }},
          Zant(u"@VIQ", &ZantNarrativeState::VIQ),
          ScoreClass(u"@WMIRANGE", "GetZantCompositeIQIndex", 5, u"NO_WMI_RANGE"),
          ScoreClass(u"@PSIRANGE", "GetZantCompositeIQIndex", 6, u"NO_PSI_RANGE"),
          Mox(u"@WMSS", &MoxNarrativeState::WM),
          Mox(u"@IMMSS", &MoxNarrativeState::IMM),
          Mox(u"@GMSS", &MoxNarrativeState::GM),
          // A missing memory index has no class: no paragraph describes it.
          ScoreClass(u"@GM_CLASS", "GetMoxPrimaryIndex", mox::GM, u""),
          ScoreClass(u"@WM_CLASS", "GetMoxPrimaryIndex", mox::WM, u""),
          ScoreClass(u"@IMM_CLASS", "GetMoxPrimaryIndex", mox::IMM, u""),
          Mox(u"@IQSPEC", &MoxNarrativeState::AbilityName),
          Mox(u"@IQ_GM_baserate", &MoxNarrativeState::GMBaseRate),
      }};
  return pass;
}
