#include "mox_token_pass.h"

#include <memory>

#include "caution_words.h"
#include "mox_ability_memory.h"
#include "mox_index_subtests.h"
#include "mox_values.h"
#include "not_read_reason.h"
#include "percentile_words.h"

namespace {

using S = MoxNarrativeState;

// A field of the state as it stands.
template <typename T>
TokenRow Field(const char16_t* token, T S::*field) {
  return {.token = QString::fromUtf16(token),
          .value = [field](const PassInputs& in) { return TokenValue(in.states.mox.*field); }};
}

// A comparison of the ability score with memory by its number: 1 equal, 2
// the ability higher, 3 lower, 0 not compared.
TokenRow ComparisonFlag(const char16_t* token, AbilityMemoryState S::*field) {
  return {.token = QString::fromUtf16(token),
          .value = [field](const PassInputs& in) { return TokenValue(static_cast<int>(in.states.mox.*field)); }};
}

// A score the rules read: empty when the library did not give it.
TokenRow Score(const char16_t* token, MoxValue value) {
  return {.token = QString::fromUtf16(token), .value = [value](const PassInputs& in) {
            const S& mox = in.states.mox;
            return mox.has(value) ? TokenValue(mox.*MoxValueField(value)) : TokenValue(QString());
          }};
}

// A directional base rate of the base-rate database in words: "12 percent",
// "less than 1 percent" for 0, "not available" when it could not be read.
TokenRow BaseRate(const char16_t* token, int S::*field) {
  return {.token = QString::fromUtf16(token), .value = [field](const PassInputs& in) {
            const int rate = in.states.mox.*field;
            if (rate < 0) return TokenValue("not available");
            if (rate == 0) return TokenValue("less than 1 percent");
            return TokenValue(QStringLiteral("%1 percent").arg(rate));
          }};
}

// The names of an index's subtests without a score.
TokenRow NotGiven(const char16_t* token, MoxValue index) {
  return {.token = QString::fromUtf16(token),
          .value = [index](const PassInputs& in) { return TokenValue(SubtestsWithoutScore(in.states.mox, index)); }};
}

// A percentile text of the library in the words of a sentence ("below 1").
TokenRow Percentile(const char16_t* token, QString S::*field) {
  return {.token = QString::fromUtf16(token),
          .value = [field](const PassInputs& in) { return TokenValue(PercentileRankWords(in.states.mox.*field)); }};
}

// A token that no rule gives a value.
TokenRow EmptyRow(const char16_t* token) {
  return {.token = QString::fromUtf16(token), .value = [](const PassInputs&) { return TokenValue(QString()); }};
}

// A text of the ability score the options choose.
TokenRow AbilityText(const char16_t* token, const char* MemoryAbility::*text) {
  return {.token = QString::fromUtf16(token), .value = [text](const PassInputs& in) {
            return TokenValue(QLatin1String(ChosenMemoryAbility(in.sources.options).*text));
          }};
}

// The cautions of the MOX-III part in a summary sentence: "the caution about
// hearing given above" where the memory summary opens; at the end of a
// conclusion about memory, ", with" and the cautions, or nothing. A later
// sentence of the same paragraph refers back to the same cautions.
constexpr const char16_t* kCautionTokens[] = {u"@MOX_CAUTIONS_ABOVE", u"@MOX_CAUTION_CLAUSE"};
constexpr qsizetype kClause = 1;
// What the sentence that opens the memory summary with its cautions presents.
const QString kMemoryScores = QStringLiteral("the memory scores");

QString CautionWords(qsizetype token, const QString& named) {
  if (token != kClause || named.isEmpty()) return named;
  return QStringLiteral(", with ") + named;
}

const TokenGroup& CautionGroup() {
  static const TokenGroup group{
      .tokens = {QString::fromUtf16(kCautionTokens[0]), QString::fromUtf16(kCautionTokens[1])},
      .values = [](const PassInputs& in) -> OrderedValue {
        return [cautions = CautionsGivenAbove(in.states.mox.CautionAreas, kMemoryScores),
                naming = std::make_shared<CautionNaming>()](qsizetype token, qsizetype line) {
          return TokenValue(CautionWords(token, naming->name(line, cautions)));
        };
      }};
  return group;
}

std::vector<TokenRow> CautionTokenRows() {
  std::vector<TokenRow> rows;
  for (qsizetype token = 0; token < qsizetype(std::size(kCautionTokens)); ++token) {
    rows.push_back({.token = QString::fromUtf16(kCautionTokens[token]),
                    .value = [token](const PassInputs& in) {
                      return TokenValue(CautionWords(token, CautionsGivenAbove(in.states.mox.CautionAreas, kMemoryScores).words));
                    },
                    .group = &CautionGroup()});
  }
  return rows;
}

}  // namespace

std::vector<TokenRow> AbilityScoreWordRows() {
  return {AbilityText(u"@ABILITY_IQ", &MemoryAbility::words), AbilityText(u"@ABILITY_ABBREV", &MemoryAbility::name),
          AbilityText(u"@ABILITY_MEASURED", &MemoryAbility::measures),
          {.token = QStringLiteral("@ABILITY_NOT_READ"), .value = [](const PassInputs& in) {
             return TokenValue(NotReadReason(in.sources, ChosenMemoryAbility(in.sources.options).composite));
           }}};
}

namespace {

std::vector<TokenRow> MoxRows() {
  using enum MoxValue;
  std::vector<TokenRow> rows = {
      Field(u"@AI_Class", &S::ClassAI),
      Field(u"@VI_Class", &S::ClassVI),
      Field(u"@AD_Class", &S::ClassAD),
      Field(u"@VD_Class", &S::ClassVD),
      Field(u"@ARD_Class", &S::ClassARD),
      EmptyRow(u"@AI_GR_VI_BR_Class"),
      EmptyRow(u"@VI_GR_AI_BR_Class"),
      EmptyRow(u"@AD_GR_VD_BR_Class"),
      EmptyRow(u"@VD_GR_AD_BR_Class"),
      EmptyRow(u"@ARD_GR_VD_BR_Class"),
      Score(u"@SSSS", SpatialSpan),
      Score(u"@LNSS", LNS),
      Percentile(u"@WMPR", &S::WMPercentile),
      Percentile(u"@IMMPR", &S::IMMPercentile),
      Score(u"@AUDIMMSS", AI),
      Score(u"@AUDDELRECSS", ARD),
      Score(u"@VISIMMSS", VI),
      Percentile(u"@GMPR", &S::GMPercentile),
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
      ComparisonFlag(u"@IMMDFLAG", &S::IQvsIMMState),
      ComparisonFlag(u"@DELDFLAG", &S::IQvsGMState),
      Field(u"@FSIQ", &S::ZantFSIQ),
      Field(u"@VIQ", &S::ZantVIQ),
      Field(u"@PIQ", &S::ZantPIQ),
      Field(u"@SIGLEV", &S::SigLevel),
      Field(u"@METHOD", &S::MethodWord),
      Percentile(u"@STLRNCOM", &S::STLPercentileText),
      Percentile(u"@LRNCOM", &S::LSPercentileText),
      Field(u"@CLASS", &S::ClassGM),
      Field(u"@MOXCL%", &S::IntervalLevelText),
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
      BaseRate(u"@AI_GT_VI_BR", &S::BaseRateAIgtVI),
      BaseRate(u"@VI_GT_AI_BR", &S::BaseRateVIgtAI),
      BaseRate(u"@AD_GT_VD_BR", &S::BaseRateADgtVD),
      BaseRate(u"@VD_GT_AD_BR", &S::BaseRateVDgtAD),
      BaseRate(u"@ARD_GT_VD_BR", &S::BaseRateARDgtVD),
      BaseRate(u"@VD_GT_ARD_BR", &S::BaseRateVDgtARD),
      BaseRate(u"@ARD_GT_AD_BR", &S::BaseRateARDgtAD),
      BaseRate(u"@AD_GT_ARD_BR", &S::BaseRateADgtARD),
      Field(u"@IQ_WM_reference", &S::WMReference),
      Field(u"@IQ_IM_reference", &S::IMMReference),
      Field(u"@IQ_GM_reference", &S::GMReference),
      NotGiven(u"@WM_NOT_GIVEN", WM),
      NotGiven(u"@IMM_NOT_GIVEN", IMM),
      NotGiven(u"@GM_NOT_GIVEN", GM),
      Field(u"@AUDRETSS", &S::RetentionScore),
      Percentile(u"@AUDRETPR", &S::RetentionPercentileText),
      Field(u"@FACESRETSS", &S::FacesRetentionScore),
      Percentile(u"@FACESRETPR", &S::FacesRetentionPercentileText),
      Field(u"@FAMPRETSS", &S::FamPicRetentionScore),
      Percentile(u"@FAMPRETPR", &S::FamPicRetentionPercentileText),
      Field(u"@MOX_LANGUAGE_HISTORY", &S::LanguageHistory),
  };
  for (TokenRow& row : CautionTokenRows()) rows.push_back(std::move(row));
  for (TokenRow& row : AbilityScoreWordRows()) rows.push_back(std::move(row));
  rows.push_back(Field(u"@ABILITY_VALUE", &S::AbilityScore));
  return rows;
}

}  // namespace

const TokenPass& MoxPass() {
  static const TokenPass pass{.name = QStringLiteral("MOX-III"), .homeTable = ParagraphTable::Mox, .rows = MoxRows()};
  return pass;
}
