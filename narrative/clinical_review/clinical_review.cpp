#include "clinical_review.h"

#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <cstdlib>

#include "background_pass.h"
#include "case_info_pass.h"
#include "clinical_review_names.h"
#include "clinical_review_rules.h"
#include "editor_paragraph_sink.h"
#include "joined_list.h"
#include "language_background.h"
#include "mox_ability_memory.h"
#include "mox_numbers.h"
#include "mox_token_pass.h"
#include "prompter.h"
#include "unreadable_answer.h"
#include "unscored_batteries.h"
#include "zant_battery.h"
#include "zant_numbers.h"

namespace {

constexpr const char* kReviewHeadingKeys[] = {"CR0035", "CR0030", "CR0031", "CR0032"};
// Written when no note finds anything, so that the reader sees the checks
// ran: on the observations of the session too, or, none being recorded, on
// the history and the scores only.
constexpr const char* kNothingToFlagKey = "CR0040";
constexpr const char* kNothingElseToFlagKey = "CR0043";

// Runs one statement of the review; a failure is shown and the review goes on.
bool Guarded(Prompter& prompter, const std::function<void()>& statement) {
  try {
    statement();
    return true;
  } catch (const std::exception& error) {
    // A history answer the build noted is told after the report.
    if (!AlreadyNoted(error)) {
      prompter.tell(QStringLiteral("Error: %1 (writing Clinical Review)").arg(QString::fromUtf8(error.what())),
                    MessageIcon::Critical, QLatin1String(kReportErrorTitle));
    }
    return false;
  }
}

// A critical value of the library; none when it reads -999 or fails to read.
std::optional<double> Critical(Prompter& prompter, const std::function<double()>& read) {
  std::optional<double> value;
  Guarded(prompter, [&] {
    const double number = read();
    if (number != kMissingNumber) value = number;
  });
  return value;
}

ClinicalCriticalValues ReadCriticalValues(const NarrativeSources& sources, bool mox, Prompter& prompter) {
  const ScoreSource& scores = sources.scores;
  const NarrativeOptions& options = sources.options;
  ClinicalCriticalValues values;
  std::optional<int> ageGroup;
  Guarded(prompter, [&] { ageGroup = static_cast<int>(scores.number("GetMoxAgeGroup")); });
  const int group = ageGroup.value_or(static_cast<int>(kMissingNumber));
  const int indexLevel = options.moxIndexTestDiff;
  values.aiVi = Critical(prompter, [&] { return scores.number("GetMoxNormPrimaryIndexDiff", {mox::AIvsVI, group, indexLevel}); });
  values.adVd = Critical(prompter, [&] { return scores.number("GetMoxNormPrimaryIndexDiff", {mox::ADvsVD, group, indexLevel}); });
  if (!mox) return values;
  const auto pair = [&](int a, int b) {
    return Critical(prompter, [&] { return scores.number("GetMoxNormPrimaryDiffSig", {a, b, indexLevel}); });
  };
  values.lm1Vpa1 = pair(mox::LM1, mox::VPA1);
  values.faces1FamPic1 = pair(mox::Faces1, mox::FamPic1);
  values.lm2Vpa2 = pair(mox::LM2, mox::VPA2);
  values.faces2FamPic2 = pair(mox::Faces2, mox::FamPic2);
  return values;
}

TokenRow Named(const char16_t* token, std::function<QString(const NarrativeSources&)> value) {
  return {.token = QString::fromUtf16(token),
          .value = [value = std::move(value)](const PassInputs& in) { return TokenValue(value(in.sources)); }};
}

// The subtests of the slots that have no scaled score, as a sentence lists them.
TokenRow Unscored(const char16_t* token, std::span<const int> subtestSlots) {
  return Named(token, [subtestSlots](const NarrativeSources& sources) {
    return JoinedList(UnscoredSubtests(sources.scores, subtestSlots));
  });
}

// Those of the slots that have one.
TokenRow Scored(const char16_t* token, std::span<const int> subtestSlots) {
  return Named(token, [subtestSlots](const NarrativeSources& sources) {
    return JoinedList(ScoredSubtests(sources.scores, subtestSlots));
  });
}

// A score a note compares, as the library gives it.
struct ComparedScore {
  const char16_t* token;
  const char* getter;
  int number;
};
constexpr ComparedScore kComparedScores[] = {
    {u"@ZANT_WMI_SCORE", "GetZantCompositeIQIndex", zant::WMI},
    {u"@MOX_WM_SCORE", "GetMoxPrimaryIndex", mox::WM},
    {u"@MOX_GM_SCORE", "GetMoxPrimaryIndex", mox::GM},
    {u"@MOX_IMM_SCORE", "GetMoxPrimaryIndex", mox::IMM},
};
// How many points apart two of them are.
struct ComparedGap {
  const char16_t* token;
  std::size_t first;
  std::size_t second;
};
constexpr ComparedGap kComparedGaps[] = {
    {u"@WMI_WM_POINTS", 0, 1},
    {u"@WM_GM_POINTS", 1, 2},
    {u"@WM_IMM_POINTS", 1, 3},
};

std::vector<TokenRow> ComparedScoreRows() {
  std::vector<TokenRow> rows;
  for (const ComparedScore& score : kComparedScores) {
    rows.push_back(Named(score.token, [score](const NarrativeSources& s) { return s.scores.text(score.getter, {score.number}); }));
  }
  for (const ComparedGap& gap : kComparedGaps) {
    rows.push_back(Named(gap.token, [gap](const NarrativeSources& s) {
      const auto value = [&](std::size_t i) {
        return s.scores.leadingNumber(kComparedScores[i].getter, {kComparedScores[i].number});
      };
      return QString::number(std::abs(value(gap.first) - value(gap.second)));
    }));
  }
  return rows;
}

}  // namespace

namespace {

// The pass's rows in their order: the case's texts, the pronouns shared with
// the case-information pass, the history texts, then what General Memory
// is compared with.
std::vector<TokenRow> ClinicalReviewRows() {
  std::vector<TokenRow> rows{
      LibraryTextRow(u"@LNAME", "GetCaseLastName"),
      LibraryTextRow(u"@MI", "GetCaseMiddleInitial"),
      LibraryTextRow(u"@FNAME", "GetCaseFirstName"),
      BatteryAgeRow(),
      LibraryDateRow(u"@BIRTHDATE", "GetCaseDateOfBirth"),
      HeadingLineRow(u"@EXAMINER", "GetCaseExaminer"),
      LibraryTextRow(u"@SEX", "GetCaseSex"),
      HeadingLineRow(u"@ID", "GetCaseID"),
      ReportDateRow(),
      BatteryDateRow(u"@ZANTDATE", "GetZantDateOfTest", &UnscoredBatteries::zant),
      BatteryDateRow(u"@MOXDATE", "GetMoxDateOfTest", &UnscoredBatteries::mox),
  };
  for (TokenRow& row : PronounRows()) rows.push_back(std::move(row));
  rows.push_back(HistoryTextRow(u"@BEHAVIOR_CLIENT_AFFECT", "GetProblemAffect"));
  rows.push_back({.token = QStringLiteral("@LanguageHistory"), .value = [](const PassInputs& in) {
                    return TokenValue(ReadLanguageBackground(in.sources.phrases).phrase());
                  }});
  rows.push_back(HistoryTextRow(u"@BEHAVIOR_AFFECT_MILD_ITEMS", "GetAffectMildItems"));
  rows.push_back(HistoryTextRow(u"@BEHAVIOR_AFFECT_SIG_ITEMS", "GetAffectSigItems"));
  rows.push_back(HistoryTextRow(u"@BEHAVIOR_MOTOR_NO_ITEMS", "GetMotorNoItems"));
  rows.push_back(HistoryTextRow(u"@BEHAVIOR_MOTOR_MILD_ITEMS", "GetMotorMildItems"));
  rows.push_back(HistoryTextRow(u"@BEHAVIOR_MOTOR_SIG_ITEMS", "GetMotorSigItems"));
  rows.push_back(HistoryTextRow(u"@BEHAVIOR_CORRECTIVE_LENSES", "GetCorrectiveLenses"));
  // What the notes name: the ratings as given, the answers entered, the
  // subtests that set a rule off.
  for (auto [token, getter] : {std::pair{u"@BEHAVIOR_ORIENTATION_DETAILS", "GetOrientationDetails"},
                               {u"@BEHAVIOR_ORIENTATION_NO_ITEMS", "GetOrientationNoItems"},
                               {u"@BEHAVIOR_ORIENTATION_UNKNOWN_ITEMS", "GetOrientationUnknownItems"},
                               {u"@BEHAVIOR_SPEECH_DETAILS", "GetSpeechDetails"},
                               {u"@BEHAVIOR_EXPRESSIVE_ALL_DETAILS", "GetExpressiveAllDetails"},
                               {u"@BEHAVIOR_RECEPTIVE_DETAILS", "GetReceptiveDetails"},
                               {u"@BEHAVIOR_HEARING_AIDS", "GetHearingAids"}}) {
    rows.push_back(HistoryTextRow(token, getter));
  }
  rows.push_back(
      Named(u"@NEURO_AGE_CONCERNS", [](const NarrativeSources& s) { return NeurologicalConcernsTicked(s.phrases); }));
  // The age in whole years that the notes on age are tested with.
  rows.push_back({.token = QStringLiteral("@YEARS_OLD"),
                  .value = [](const PassInputs& in) { return TokenValue(in.sources.phrases.clientAge()); }});
  rows.push_back(
      Named(u"@VISUAL_TASKS", [](const NarrativeSources& s) { return VisualTasks(s.selection, s.scores); }));
  rows.push_back(Named(u"@CLIENT_DEGREE", [](const NarrativeSources& s) { return ClientDegree(s.phrases); }));
  rows.push_back(Named(u"@VERBAL_SUBTESTS_APART", [](const NarrativeSources& s) {
    return SubtestsApartFromMean(s.scores, clinical::kVerbalMarked);
  }));
  rows.push_back(Named(u"@PERFORMANCE_SUBTESTS_APART", [](const NarrativeSources& s) {
    return SubtestsApartFromMean(s.scores, clinical::kPerformanceMarked);
  }));
  rows.push_back(Unscored(u"@VERBAL_UNSCORED", zant::CompositeMembers(zant::VIQ)));
  rows.push_back(Unscored(u"@VCI_UNSCORED", zant::CompositeMembers(zant::VCI)));
  rows.push_back(Unscored(u"@POI_UNSCORED", zant::CompositeMembers(zant::POI)));
  rows.push_back(Unscored(u"@WMI_UNSCORED", zant::CompositeMembers(zant::WMI)));
  rows.push_back(Unscored(u"@PSI_UNSCORED", zant::CompositeMembers(zant::PSI)));
  rows.push_back(Scored(u"@PSI_SCORED", zant::CompositeMembers(zant::PSI)));
  rows.push_back(Scored(u"@SPOKEN_ANSWERS_SCORED", clinical::kSpokenAnswers));
  rows.push_back(Scored(u"@TIMED_HANDLING_SCORED", clinical::kTimedHandling));
  rows.push_back(Scored(u"@LITTLE_HANDLING_SCORED", clinical::kLittleHandling));
  rows.push_back(Named(u"@WMI_SUBTESTS_APART", [](const NarrativeSources& s) {
    return IndexSubtestsApartFromMean(s.scores, s.options.zantCompositeDiff, zant::WMI);
  }));
  // The scores a note compares, and how far apart they are.
  for (TokenRow& row : ComparedScoreRows()) rows.push_back(std::move(row));
  // The ability score named as the client's ("Ann's ZANT-III Full Scale IQ"),
  // since the sentence opens with the MOX-III index.
  rows.push_back({.token = QStringLiteral("@IQ_GM_reference"), .value = [](const PassInputs& in) {
                    const QString whose = in.sources.scores.text("GetCaseFirstName").trimmed() + QStringLiteral("'s");
                    return TokenValue(CompareAbilityWithMemory(in.sources, mox::GM, whose).reference);
                  }});
  for (TokenRow& row : AbilityScoreWordRows()) rows.push_back(std::move(row));
  // The level at which the options test the ability against memory: ".01" or ".05".
  rows.push_back({.token = QStringLiteral("@SIGLEV"), .value = [](const PassInputs& in) {
                    return TokenValue(AbilityMemoryLevel(in.sources.options));
                  }});
  return rows;
}

}  // namespace

const TokenPass& ClinicalReviewPass() {
  // "@him" comes before "@himself" and takes its start, so "@himself" reads
  // "him" or "her" followed by "self".
  static const TokenPass pass{
      .name = QStringLiteral("Clinical Review"), .homeTable = ParagraphTable::ClinicalReview, .rows = ClinicalReviewRows()};
  return pass;
}

void WriteClinicalReview(NarrativeContext& context) {
  const NarrativeSources& sources = context.sources;
  Prompter& prompter = context.prompter;
  ParagraphSink& sink = context.sink;
  ClinicalReviewFacts facts{.sources = sources, .zant = sources.selection.zant, .mox = sources.selection.mox};

  Guarded(prompter, [&] { facts.ranking = RankZantIndexes(sources.scores); });
  Guarded(prompter, [&] { facts.highestApart = IndexStandsApart(facts.ranking, sources.scores, 1); });
  Guarded(prompter, [&] { facts.lowestApart = IndexStandsApart(facts.ranking, sources.scores, 2); });
  facts.critical = ReadCriticalValues(sources, facts.mox, prompter);

  // The identifying block of the batteries reviewed, or of those ticked when
  // none has a score (their date lines then go).
  const bool noneReviewed = !facts.zant && !facts.mox;
  const bool zantTicked = facts.zant || (noneReviewed && sources.unscored.zant);
  const bool moxTicked = facts.mox || (noneReviewed && sources.unscored.mox);
  sink.addParagraph(QStringLiteral("CR0035"));
  if (zantTicked && moxTicked) {
    sink.addParagraph(QStringLiteral("CR0031"));
  } else if (zantTicked) {
    sink.addParagraph(QStringLiteral("CR0030"));
  } else if (moxTicked) {
    sink.addParagraph(QStringLiteral("CR0032"));
  }
  if (sources.unscored.zant || sources.unscored.mox) {
    sink.addBlankLines();
    WriteUnscoredNotices(context, kClinicalReviewUnscoredNotices);
  }

  bool anyFinding = false;
  bool anyNote = false;
  for (const ClinicalReviewRule& rule : ClinicalReviewRules()) {
    // A condition that fails to evaluate leaves its note out.
    bool holds = false;
    Guarded(prompter, [&] { holds = rule.holds(facts); });
    if (!holds) continue;
    if (rule.blankLinesBefore) sink.addBlankLines();
    sink.addParagraph(QLatin1String(rule.key));
    anyNote = true;
    anyFinding = anyFinding || rule.finding;
  }
  if (!anyFinding && (facts.zant || facts.mox)) {
    sink.addBlankLines();
    sink.addParagraph(QLatin1String(anyNote ? kNothingElseToFlagKey : kNothingToFlagKey));
  }

  const PassInputs inputs = context.inputs();
  for (const TokenRow& row : ClinicalReviewPass().rows) {
    Guarded(prompter, [&] { ReplaceRow(row, inputs, context.tokens); });
  }
}

QStringList ClinicalReviewKeys() {
  QStringList keys;
  for (const char* key : kReviewHeadingKeys) keys << QLatin1String(key);
  keys << QLatin1String(kNothingToFlagKey) << QLatin1String(kNothingElseToFlagKey);
  keys << QLatin1String(kClinicalReviewUnscoredNotices.zant) << QLatin1String(kClinicalReviewUnscoredNotices.mox);
  for (const ClinicalReviewRule& rule : ClinicalReviewRules()) keys << QLatin1String(rule.key);
  return keys;
}
