/*
 * Builds the ZANT-III token table. Each row pairs a placeholder such as @VScore with a function
 * that turns the pass inputs into its text, nearly always by reading the ZANT part of the
 * narrative state. A few row factories make the rows, and word helpers shape counts, percentiles,
 * compared score pairs, estimates and tied names. The caution rows also point to one shared
 * TokenGroup, whose per-pass closure names cautions by token and line. ZantTokenPass builds the
 * table once, and every value is computed when its row is evaluated.
 */
#include "zant_token_pass.h"

#include <memory>
#include <tuple>

#include "joined_list.h"
#include "not_read_reason.h"
#include "percentile_words.h"
#include "zant_cautions.h"
#include "zant_index_profile.h"
#include "zant_lists.h"
#include "zant_marked_subtests.h"
#include "zant_not_given.h"
#include "zant_numbers.h"
#include "zant_tables.h"
#include "zant_tied_names.h"

namespace {

using State = ZantNarrativeState;

// This is the one place that picks the ZANT part out of the pass inputs. Every row made by Value,
// Computed or AddIndexRows goes through it.
const State& ZantStateOf(const PassInputs& in) { return in.states.zant; }

// The member pointer is captured, not the value, so the field is read from whichever state the row
// is evaluated against, long after the table was built.
template <typename Field>
TokenRow Value(const char16_t* token, Field State::*field) {
  return {.token = QString::fromUtf16(token), .value = [field](const PassInputs& in) {
            return TokenValue(ZantStateOf(in).*field);
          }};
}

// Only the pointer is kept, so the text must outlive the table. Every caller here passes a string
// literal.
TokenRow Fixed(const char16_t* token, const char* value) {
  return {.token = QString::fromUtf16(token), .value = [value](const PassInputs&) { return TokenValue(value); }};
}

// Adapts a function of the ZANT state into a row function of the whole pass inputs. The function
// is moved into the row's closure.
TokenRow Computed(const char16_t* token, std::function<TokenValue(const State&)> value) {
  return {.token = QString::fromUtf16(token),
          .value = [value = std::move(value)](const PassInputs& in) { return value(ZantStateOf(in)); }};
}

// The subtest's enum value indexes SubtestScore, which is the same indexing Scaled() uses in the
// tables.
TokenRow ScaledScore(const char16_t* token, ZantSubtest subtest) {
  return Computed(token, [subtest](const State& s) { return TokenValue(s.SubtestScore[std::size_t(subtest)]); });
}

// Marks are indexed the same way, by the subtest's enum value.
TokenRow Mark(const char16_t* token, ZantSubtest subtest) {
  return Computed(token, [subtest](const State& s) { return TokenValue(s.SubtestMark[std::size_t(subtest)]); });
}

// A flag as a 16-bit integer of the program: -1 set, 0 not.
TokenRow Flag(const char16_t* token, bool State::*field) {
  return Computed(token, [field](const State& s) { return TokenValue(s.*field ? -1 : 0); });
}

// The four tokens "<prefix>1)" to "<prefix>4)" of a sorted index list.
void AddIndexRows(std::vector<TokenRow>& rows, const QString& prefix, std::array<QString, 4> State::*list) {
  // Token numbers run from 1 to 4 and read entries 0 to 3. For example, with the prefix
  // "@IndexRange(", the token "@IndexRange(2)" reads the second entry of the list.
  for (int i = 1; i <= 4; ++i) {
    rows.push_back({.token = prefix + QString::number(i) + u')',
                    .value = [list, i](const PassInputs& in) { return TokenValue((ZantStateOf(in).*list)[std::size_t(i - 1)]); }});
  }
}

// Both phrases are always computed. The flag only picks which one comes back: the highest when
// true, the lowest when false.
QString HighName(const std::vector<int>& scores, const QStringList& names, const QStringList& order, bool high) {
  QString highest;
  QString lowest;
  GetHighLowNames(scores, names, highest, lowest, order);
  return high ? highest : lowest;
}

// A percentile rank in the words of a sentence: "50", "below 1".
TokenRow ZantPercentile(const char16_t* token, QString State::*rank) {
  return Computed(token, [rank](const State& s) { return TokenValue(PercentileRankWords(s.*rank)); });
}

TokenRow ZantNotGiven(const char16_t* token, int composite) {
  return Computed(token, [composite](const State& s) { return TokenValue(SubtestsNotGiven(s, composite)); });
}

// A prorated IQ, and the FSIQ that includes one, called an estimate where a
// sentence gives it on its own ("of 95, an estimate ..., in the Average
// range"); empty for a score computed from all its subtests.
QString EstimateWords(const State& s, int composite) {
  // FSIQ and any other composite fall to the default, which names each prorated scale. With both
  // scales prorated it gives ", an estimate from a prorated Verbal IQ and Performance IQ"; with
  // neither it gives empty text.
  switch (composite) {
    case zant::VIQ: return s.VIQProrated ? QStringLiteral(", an estimate prorated from the verbal subtests given") : QString();
    case zant::PIQ:
      return s.PIQProrated ? QStringLiteral(", an estimate prorated from the performance subtests given") : QString();
    default: {
      QStringList prorated;
      if (s.VIQProrated) prorated << QStringLiteral("Verbal IQ");
      if (s.PIQProrated) prorated << QStringLiteral("Performance IQ");
      if (prorated.isEmpty()) return QString();
      return QStringLiteral(", an estimate from a prorated ") + JoinedList(prorated);
    }
  }
}

// Why a score the part gives is not read as one score (NotReadReason); the
// scale sections that follow the FSIQ say what keeps each scale from being read.
TokenRow ZantNotRead(const char16_t* token, int composite) {
  // Unlike the other composite rows, this one reads the pass's sources rather than the ZANT state,
  // so it is built directly instead of through Computed.
  return {.token = QString::fromUtf16(token), .value = [composite](const PassInputs& in) {
            return TokenValue(NotReadReason(in.sources, composite, ScaleDetails::Below));
          }};
}

TokenRow ZantEstimate(const char16_t* token, int composite) {
  return Computed(token, [composite](const State& s) { return TokenValue(EstimateWords(s, composite)); });
}

// A count of index scores as a word.
QString NumberWord(int count) {
  // Counts from 0 to 4 become words. Anything else, whether negative or above four, stays in
  // digits.
  static const char* const kWords[] = {"no", "one", "two", "three", "four"};
  return count >= 0 && count <= 4 ? QLatin1String(kWords[count]) : QString::number(count);
}

// How many index scores a sentence about their bands speaks of: "four index
// scores", "three available index scores".
QString IndexesAvailableWords(const State& s) {
  // Example: three available scores give "three available index scores", and four give "four index
  // scores".
  const int available = IndexesAvailable(s.IndexScores);
  const QString count = NumberWord(available);
  return available == 4 ? count + QStringLiteral(" index scores") : count + QStringLiteral(" available index scores");
}

// How many of them share the fullest band, to open the sentence: "All",
// "Both", "Three".
QString IndexesInBandWords(const State& s) {
  // Examples: 4 of 4 in the band gives "All", 2 of 2 gives "Both" and 3 of 4 gives "Three". None
  // in the band gives "No", capitalised from the word list.
  const int available = IndexesAvailable(s.IndexScores);
  const int inBand = IndexesInFullestBand(s.IndexScores);
  if (inBand == available) return available == 2 ? QStringLiteral("Both") : QStringLiteral("All");
  const QString count = NumberWord(inBand);
  return count.left(1).toUpper() + count.mid(1);
}

// The cautions that bear on a score, named where a sentence presents the
// score as a summary; a later sentence of the same paragraph with the same
// cautions refers back to them.
struct CautionToken {
  const char16_t* token;
  CautionScope scope;
  ReferencePlace place;
};
constexpr CautionToken kZantCautionTokens[] = {
    {u"@CautionsFSIQBelow", CautionScope::FullScale, ReferencePlace::BeforeCautions},
    {u"@CautionsVerbalScale", CautionScope::Verbal, ReferencePlace::WithScales},
    {u"@CautionsPerformanceScale", CautionScope::Performance, ReferencePlace::WithScales},
    {u"@CautionsFSIQAbove", CautionScope::FullScale, ReferencePlace::AfterCautions},
    {u"@CautionsVerbalAbove", CautionScope::Verbal, ReferencePlace::AfterCautions},
    {u"@CautionsPerformanceAbove", CautionScope::Performance, ReferencePlace::AfterCautions},
    {u"@CautionsWorkingMemoryAbove", CautionScope::WorkingMemory, ReferencePlace::AfterCautions},
};

// The group is built once, on first use, and every caution row shares it. Tokens are added in the
// table's order, so the token number the closure receives indexes kZantCautionTokens directly.
const TokenGroup& ZantCautionGroup() {
  static const TokenGroup group = [] {
    TokenGroup made;
    for (const CautionToken& caution : kZantCautionTokens) made.tokens << QString::fromUtf16(caution.token);
    // Runs once per pass. The cautions are worked out at this point rather than once per token,
    // and each pass starts with a fresh naming record.
    made.values = [](const PassInputs& in) -> OrderedValue {
      // The naming record sits behind a shared pointer. Copies of this closure therefore share one
      // record, and the non-mutable lambda can still update it through the pointer.
      return [cautions = ZantCautions(ZantStateOf(in)), naming = std::make_shared<CautionNaming>()](qsizetype token,
                                                                                               qsizetype line) {
        const CautionToken& caution = kZantCautionTokens[token];
        return TokenValue(naming->name(line, CautionsNamed(cautions, caution.scope, caution.place)));
      };
    };
    return made;
  }();
  return group;
}

std::vector<TokenRow> ZantCautionTokenRows() {
  std::vector<TokenRow> rows;
  for (const CautionToken& caution : kZantCautionTokens) {
    // Each row carries both its own value, a reference back to the cautions, and a pointer to the
    // one shared group.
    TokenRow row = Computed(caution.token, [caution](const State& s) {
      return TokenValue(CautionReference(ZantCautions(s), caution.scope, caution.place));
    });
    row.group = &ZantCautionGroup();
    rows.push_back(std::move(row));
  }
  return rows;
}

// The names of the pair through which the scales are compared.
struct PairNames {
  const char* verbal;
  const char* performance;
};
PairNames NamesOfPair(const State& s) {
  // Only the Indexes comparison speaks of the two indexes; every other comparison names the two
  // IQs.
  if (s.VPCompared == State::Comparison::Indexes) {
    return {"Verbal Comprehension Index", "Perceptual Organization Index"};
  }
  return {"Verbal IQ", "Performance IQ"};
}

// "Verbal IQ (126)": the higher or the lower score of the pair compared.
QString PairScore(const State& s, bool higher) {
  const PairNames names = NamesOfPair(s);
  // Example: VScore 126 and PScore 110 make the higher side "Verbal IQ (126)" and the lower side
  // "Performance IQ (110)". On a tie the verbal score counts as higher and the performance score
  // as lower, so the two tokens still name different scales.
  const bool verbal = (s.VScore >= s.PScore) == higher;
  return QStringLiteral("%1 (%2)").arg(QLatin1String(verbal ? names.verbal : names.performance),
                                       TokenValue(verbal ? s.VScore : s.PScore).text());
}

// The comparison of the scales and the facts a reader needs beside it.
std::vector<TokenRow> ComparisonRows() {
  return {
      Computed(u"@VPNames",
               [](const State& s) {
                 const PairNames names = NamesOfPair(s);
                 return TokenValue(QStringLiteral("%1 and %2").arg(QLatin1String(names.verbal),
                                                                  QLatin1String(names.performance)));
               }),
      Computed(u"@VPPoints", [](const State& s) { return TokenValue(RoundHalfEven(s.VPDiff)); }),
      Value(u"@VPLevel", &State::VPLevelText),
      Computed(u"@VPBaseRate", [](const State& s) { return TokenValue(BaseRateWords(s.VPFrequencyText)); }),
      Computed(u"@VPHigher", [](const State& s) { return TokenValue(PairScore(s, true)); }),
      Computed(u"@VPLower", [](const State& s) { return TokenValue(PairScore(s, false)); }),
      Computed(u"@LanguageHistory", [](const State& s) { return TokenValue(s.Language.phrase()); }),
      // The language difficulty the speech-and-language cautions name, by the name every report gives it.
      Computed(u"@LanguageNoted",
               [](const State& s) {
                 // The caution conditions are rebuilt from the state on each evaluation. With no
                 // language caution the token reads empty.
                 const std::vector<Caution> cautions = CautionsOf(ZantCautionConditions(s));
                 const Caution* language = CautionOfTopic(cautions, CautionTopic::Language);
                 return TokenValue(language ? language->name : QString());
               }),
      Computed(u"@TopIndexWeakNames", [](const State& s) { return TokenValue(JoinedList(WeaknessesInTopIndexArea(s))); }),
      Computed(u"@IndexesInBand", [](const State& s) { return TokenValue(IndexesInBandWords(s)); }),
      Computed(u"@RoughGuideIndexes",
               [](const State& s) { return TokenValue(JoinedList(RoughGuideIndexesInFullestBand(s))); }),
      Computed(u"@IndexesAvailable", [](const State& s) { return TokenValue(IndexesAvailableWords(s)); }),
      Computed(u"@ShareFSIQ", [](const State& s) { return TokenValue(PercentileShareWords(s.PRFSIQ)); }),
      ZantNotGiven(u"@NotGivenFSIQ", zant::FSIQ),
      ZantNotGiven(u"@NotGivenVIQ", zant::VIQ),
      ZantNotGiven(u"@NotGivenPIQ", zant::PIQ),
      ZantNotGiven(u"@NotGivenVCI", zant::VCI),
      ZantNotGiven(u"@NotGivenPOI", zant::POI),
      ZantNotGiven(u"@NotGivenWMI", zant::WMI),
      ZantNotGiven(u"@NotGivenPSI", zant::PSI),
      ZantNotRead(u"@NotReadFSIQ", zant::FSIQ),
      ZantNotRead(u"@NotReadVIQ", zant::VIQ),
      ZantNotRead(u"@NotReadPIQ", zant::PIQ),
      ZantNotRead(u"@NotReadVCI", zant::VCI),
      ZantNotRead(u"@NotReadPOI", zant::POI),
      ZantEstimate(u"@EstimateFSIQ", zant::FSIQ),
      ZantEstimate(u"@EstimateVIQ", zant::VIQ),
      ZantEstimate(u"@EstimatePIQ", zant::PIQ),
  };
}

std::vector<TokenRow> MakeRows() {
  std::vector<TokenRow> rows = ComparisonRows();
  for (TokenRow& row : ZantCautionTokenRows()) rows.push_back(std::move(row));
  // Both significance lists hold only empty entries, three and two of them, so these tokens read
  // "NONE" through DetokenizeList.
  std::vector<TokenRow> first = {
      Computed(u"@WMISigif()", [](const State&) { return TokenValue(DetokenizeList(WMISigList())); }),
      Computed(u"@PSISigif()", [](const State&) { return TokenValue(DetokenizeList(PSISigList())); }),
      Computed(u"@VSortedSubtestName(1)", [](const State& s) { return TokenValue(s.VerbalNames.value(0)); }),
      Computed(u"@VSortedSubtestName(n)",
               [](const State& s) { return TokenValue(s.VerbalNames.isEmpty() ? QString() : s.VerbalNames.last()); }),
      Computed(u"@PSortedSubtestName(1)", [](const State& s) { return TokenValue(s.PerformanceNames.value(0)); }),
      Computed(u"@PSortedSubtestName(n)", [](const State& s) {
        // An empty name list gives empty text for either end. last() must not be called on an
        // empty list, and value(0) returns an empty string instead.
        return TokenValue(s.PerformanceNames.isEmpty() ? QString() : s.PerformanceNames.last());
      }),
      Value(u"@PSubTestMean", &State::PerformanceMean),
      Value(u"@VSubTestMean", &State::VerbalMean),
      // Nothing gives the index ranges as one text; the token reads empty.
      Fixed(u"@IndexRanges", ""),
      Computed(u"@VHighName",
               [](const State& s) { return TokenValue(HighName(s.VerbalScores, s.VerbalNames, s.VerbalNameOrder, true)); }),
      Computed(u"@VLowName",
               [](const State& s) { return TokenValue(HighName(s.VerbalScores, s.VerbalNames, s.VerbalNameOrder, false)); }),
      Computed(u"@PHighName", [](const State& s) {
        return TokenValue(HighName(s.PerformanceScores, s.PerformanceNames, s.PerformanceNameOrder, true));
      }),
      Computed(u"@PLowName", [](const State& s) {
        return TokenValue(HighName(s.PerformanceScores, s.PerformanceNames, s.PerformanceNameOrder, false));
      }),
  };
  rows.insert(rows.end(), first.begin(), first.end());
  // These three state members, like the title and ability lists further down, are four-entry
  // arrays in sorted index order. AddIndexRows makes four numbered tokens for each.
  AddIndexRows(rows, QStringLiteral("@SortedCIScores("), &State::IndexIntervals);
  AddIndexRows(rows, QStringLiteral("@IndexDescription("), &State::IndexTasks);
  AddIndexRows(rows, QStringLiteral("@IndexRange("), &State::IndexClasses);
  // Makes a state function for one score list, so the same range text serves both spellings of
  // each range token below.
  const auto subRange = [](std::vector<int> State::*scores) {
    return [scores](const State& s) { return TokenValue(SubtestRangeText(s.*scores)); };
  };
  std::vector<TokenRow> more = {
      Value(u"@NbrSubTests", &State::SubtestCount),
      Computed(u"@VsubRange", subRange(&State::VerbalScores)),
      Computed(u"@VSubRange", subRange(&State::VerbalScores)),
      Computed(u"@PsubRange", subRange(&State::PerformanceScores)),
      Computed(u"@PSubRange", subRange(&State::PerformanceScores)),
      Computed(u"@VSubBands", [](const State& s) { return TokenValue(SubtestBandsWords(s.VerbalScores)); }),
      Computed(u"@PSubBands", [](const State& s) { return TokenValue(SubtestBandsWords(s.PerformanceScores)); }),
      Value(u"@VCISubRange", &State::VCISubRange),
      Value(u"@POISubRange", &State::POISubRange),
      Value(u"@PSISubRange", &State::PSISubRange),
      Value(u"@WMISubRange", &State::WMISubRange),
      Computed(u"@FSIQYes",
               [](const State& s) {
                 // A value of 1 reads YES, 2 reads MAYBE, and any other value, 0 included, reads
                 // NO.
                 return TokenValue(s.FSIQInterpretable == 1   ? "YES"
                                   : s.FSIQInterpretable == 2 ? "MAYBE"
                                                              : "NO");
               }),
      Value(u"@VIQYes", &State::VIQUsable),
      Value(u"@PIQYes", &State::PIQUsable),
      Value(u"@VCIYes", &State::VCIUsable),
      Value(u"@POIYes", &State::POIUsable),
      Value(u"@WMIYes", &State::WMICode),
      Value(u"@PSIYes", &State::PSICode),
      Value(u"@adult", &State::AdultWord),
      Value(u"@sex", &State::SexWord),
      Value(u"@client", &State::ClientWord),
      Flag(u"@PROBLEM", &State::AnyCaution),
      Flag(u"@MOTOR", &State::MotorFlag),
      Flag(u"@VISUAL", &State::VisionFlag),
      Flag(u"@HEARING", &State::HearingFlag),
      Fixed(u"@EDUC", "12"),
      Fixed(u"@PEDUC", "12"),
      Value(u"@ETH", &State::EthnicityText),
      ZantPercentile(u"@PRFSIQ", &State::PRFSIQ),
      ZantPercentile(u"@PRVIQ", &State::PRVIQ),
      ZantPercentile(u"@PRPIQ", &State::PRPIQ),
      Value(u"@RangeVIQ", &State::ClassVIQ),
      Value(u"@RangePIQ", &State::ClassPIQ),
      Value(u"@RangeWMI", &State::ClassWMI),
      Value(u"@RangePSI", &State::ClassPSI),
      Value(u"@VRange", &State::VScoreClass),
      Value(u"@VScore", &State::VScore),
      Value(u"@PScore", &State::PScore),
      Value(u"@DSBbrate", &State::DSBFreqText),
      ScaledScore(u"@VSS", ZantSubtest::Vocabulary),
      ScaledScore(u"@SSSS", ZantSubtest::SymbolSearch),
      ScaledScore(u"@SSS", ZantSubtest::Similarities),
      ScaledScore(u"@ASS", ZantSubtest::Arithmetic),
      ScaledScore(u"@DSSS", ZantSubtest::DigitSpan),
      ScaledScore(u"@ISS", ZantSubtest::Information),
      ScaledScore(u"@CSS", ZantSubtest::Comprehension),
      ScaledScore(u"@LNSS", ZantSubtest::LetterNumberSequencing),
      ScaledScore(u"@PCSS", ZantSubtest::PictureCompletion),
      ScaledScore(u"@CDSS", ZantSubtest::DigitSymbolCoding),
      ScaledScore(u"@BDSS", ZantSubtest::BlockDesign),
      ScaledScore(u"@MRSS", ZantSubtest::MatrixReasoning),
      ScaledScore(u"@PASS", ZantSubtest::PictureArrangement),
      ScaledScore(u"@OASS", ZantSubtest::ObjectAssembly),
      Mark(u"@bVSS", ZantSubtest::Vocabulary),
      Mark(u"@bSSSS", ZantSubtest::SymbolSearch),
      Mark(u"@bSSS", ZantSubtest::Similarities),
      Mark(u"@bASS", ZantSubtest::Arithmetic),
      Mark(u"@bDSSS", ZantSubtest::DigitSpan),
      Mark(u"@bISS", ZantSubtest::Information),
      Mark(u"@bCSS", ZantSubtest::Comprehension),
      Mark(u"@bLNSS", ZantSubtest::LetterNumberSequencing),
      Mark(u"@bPCSS", ZantSubtest::PictureCompletion),
      Mark(u"@bCDSS", ZantSubtest::DigitSymbolCoding),
      Mark(u"@bBDSS", ZantSubtest::BlockDesign),
      Mark(u"@bMRSS", ZantSubtest::MatrixReasoning),
      Mark(u"@bPASS", ZantSubtest::PictureArrangement),
      Mark(u"@bOASS", ZantSubtest::ObjectAssembly),
      Value(u"@VPDiffer", &State::VPSig),
      Value(u"@VPBRate", &State::VIQPIQRare),
      Value(u"@VCWMBRate", &State::VCIWMIRare),
      Value(u"@POPSBRate", &State::POIPSIRare),
      Value(u"@DSBbRate", &State::DSBFreqText),
      Value(u"@CL%", &State::IntervalLevelText),
      ZantPercentile(u"@PRVCI", &State::PRVCI),
      ZantPercentile(u"@PRPOI", &State::PRPOI),
      ZantPercentile(u"@PRWMI", &State::PRWMI),
      ZantPercentile(u"@PRPSI", &State::PRPSI),
      Value(u"@CIFSIQ", &State::CIFSIQ),
      Value(u"@CIVIQ", &State::CIVIQ),
      Value(u"@CIPIQ", &State::CIPIQ),
      Value(u"@CIVCI", &State::CIVCI),
      Value(u"@CIPOI", &State::CIPOI),
  };
  rows.insert(rows.end(), more.begin(), more.end());
  for (int i = 1; i <= 4; ++i) {
    // Token numbers 1 to 4 read IndexScores[0] to [3]. Unlike AddIndexRows, the format string here
    // closes the parenthesis itself.
    rows.push_back({.token = QStringLiteral("@SortedIndexScore(%1)").arg(i), .value = [i](const PassInputs& in) {
                      return TokenValue(ZantStateOf(in).IndexScores[std::size_t(i - 1)]);
                    }});
  }
  AddIndexRows(rows, QStringLiteral("@IndexNamesShort("), &State::IndexTitles);
  AddIndexRows(rows, QStringLiteral("@IndexNamesLong("), &State::IndexAbilities);
  // The subtests a strength or weakness paragraph speaks of, named.
  for (const auto& [token, scale, mark] : {std::tuple{u"@VStrengthNames", ZantScale::Verbal, 'S'},
                                           std::tuple{u"@VWeaknessNames", ZantScale::Verbal, 'W'},
                                           std::tuple{u"@PStrengthNames", ZantScale::Performance, 'S'},
                                           std::tuple{u"@PWeaknessNames", ZantScale::Performance, 'W'}}) {
    // -kNoLimit and kNoLimit leave the score unbounded on both sides, so every subtest of the
    // scale that carries the mark is named. The rows from MarkedNamesTokens below pass their own
    // bounds.
    rows.push_back(Computed(token, [scale, mark](const State& s) {
      return TokenValue(JoinedList(MarkedSubtests(s, scale, mark, -kNoLimit, kNoLimit)));
    }));
  }
  for (const MarkedNamesToken& named : MarkedNamesTokens()) {
    // Each entry is copied into its closure, so the row does not depend on the list returned by
    // MarkedNamesTokens outliving this loop.
    rows.push_back({.token = named.token, .value = [named](const PassInputs& in) {
                      return TokenValue(JoinedList(MarkedSubtests(ZantStateOf(in), named.scale, named.mark, named.low, named.high)));
                    }});
  }
  rows.push_back(Value(u"@CIWMI", &State::CIWMI));
  rows.push_back(Value(u"@CIPSI", &State::CIPSI));
  // @VIQ, @WMI and @PSI each begin longer tokens added earlier, such as @VIQYes, @WMISigif(),
  // @WMIYes, @PSISigif() and @PSIYes. The table keeps the same rule for @SSSS before @SSS, so a
  // new row should keep any shorter token after the longer ones it begins.
  rows.push_back(Value(u"@VIQ", &State::VIQ));
  rows.push_back(Value(u"@WMI", &State::WMI));
  rows.push_back(Value(u"@PSI", &State::PSI));
  return rows;
}

}  // namespace

// Example: {" Arithmetic ", "", "Digit Span"} gives "Arithmetic, Digit Span". A list that is
// empty, or holds only blank entries, gives "NONE".
QString DetokenizeList(const QStringList& list) {
  QStringList entries;
  for (const QString& entry : list) {
    const QString trimmed = entry.trimmed();
    if (!trimmed.isEmpty()) entries << trimmed;
  }
  return entries.isEmpty() ? QStringLiteral("NONE") : entries.join(QStringLiteral(", "));
}

const QStringList& WMISigList() {
  // A static list of three empty entries, built once. The returned reference stays valid for the
  // whole program.
  static const QStringList list(3);
  return list;
}

const QStringList& PSISigList() {
  // The same holds here, with two empty entries.
  static const QStringList list(2);
  return list;
}

const TokenPass& ZantTokenPass() {
  // Built on the first call under C++'s guarded static initialisation, so MakeRows runs only once.
  // The row functions still compute their values on every evaluation.
  static const TokenPass pass{.name = QStringLiteral("ZANT-III"), .homeTable = ParagraphTable::Zant, .rows = MakeRows()};
  return pass;
}
