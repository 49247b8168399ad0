/*
 * Builds one comma-separated export line per case from the stored case and the scoring library's
 * computed scores. Each Build function first refuses a case whose own texts do not fit Latin-1.
 * PushCaseHead then resets the library with the case's options, pushes its names, sex and dates,
 * and writes the nine opening fields. Next the stored raw scores are loaded and written, with "-1"
 * for an empty slot, and the library's scores are read back in a fixed order. The MOX-III line
 * also loads the case's ZANT-III date and scores before its own, so the library has an ability
 * score for the ability-memory comparisons. LineWriter gathers the Latin-1 bytes.
 */
#include "scorefiles/export_lines.h"

#include "library/scoring_library.h"
#include "scorefiles/export_texts.h"
#include "scorefiles/library_case_push.h"
#include "scorefiles/zant_subtest_order.h"

namespace {

// Counts of library indexes each loop reads, from 0 up to the count minus one; the counts fix the
// line's field total.
constexpr int kZantComposites = 7;
constexpr int kMoxPrimarySubtests = 11;
constexpr int kMoxIndexes = 8;
constexpr int kMoxAuditoryScores = 6;
constexpr int kMoxSupplementalScores = 23;
// Supplemental scores with percentages in place of scaled scores.
constexpr bool HasPercentages(int score) { return score == 0 || score == 21; }
// The names of the ability scores that MOX-III option 4 chooses.
const char* const kAbilityNames[] = {"VIQ", "PIQ", "FSIQ"};

class LineWriter {
 public:
  LineWriter() { bytes_.reserve(1024); }
  void field(const QString& text) {
    // Every field, the last included, is followed by a comma, so a line of n fields holds n commas
    // before the CR LF.
    bytes_ += QuotedField(text.toLatin1());
    bytes_ += ',';
  }
  void emptyFields(int count) {
    for (int i = 0; i < count; ++i) bytes_ += ',';
  }
  void scores(const QStringList& slotValues) {
    // An empty slot is written as "-1", the same text the import reads as no score.
    for (const QString& value : slotValues) field(value.isEmpty() ? QStringLiteral("-1") : value);
  }
  QByteArray finish() {
    bytes_ += "\r\n";
    // The bytes are moved out, so each Build function uses a fresh writer for its one line.
    return std::move(bytes_);
  }

 private:
  QByteArray bytes_;
};

// Why the stored texts cannot be written as Latin-1, or "".
QString NonLatin1Field(const ExportCase& exported) {
  const std::pair<const char*, const QString*> texts[] = {
      {"first name", &exported.firstName}, {"middle initial", &exported.middleInitial},
      {"last name", &exported.lastName},   {"ID", &exported.id},
      {"sex", &exported.sex},              {"examiner", &exported.examiner}};
  // Only the first failing field is named, e.g. a last name holding a character above U+00FF gives
  // "the last name holds characters that Latin-1 cannot hold".
  for (const auto& [name, text] : texts) {
    if (!IsLatin1Text(*text)) return QStringLiteral("the %1 holds characters that Latin-1 cannot hold").arg(QLatin1String(name));
  }
  return {};
}

// Resets the library for the case, pushes its identifying data and dates and
// writes fields 1 to 9.
void PushCaseHead(const ExportCase& exported, LibraryDate testDate, K32Text (*age)(), LineWriter& line) {
  // The reset comes first so that no value of the case pushed before stays in the library for this
  // one.
  ResetDllForCase(exported.options);
  K32(SetCaseFirstName)(ScoringTextArg(exported.firstName).constData());
  K32(SetCaseMiddleInitial)(ScoringTextArg(exported.middleInitial).constData());
  K32(SetCaseLastName)(ScoringTextArg(exported.lastName).constData());
  K32(SetCaseID)(ScoringTextArg(exported.id).constData());
  // Only texts starting with F or M set the sex; any other leaves whatever the reset left.
  if (exported.sex.startsWith(QLatin1Char('F'))) K32(SetCaseSexValue)(0);
  if (exported.sex.startsWith(QLatin1Char('M'))) K32(SetCaseSexValue)(1);
  const int format = exported.options.dateFormat;
  // Each date is pushed in the case's date format, and the returned text is what the line writes
  // in its field.
  const QString birth = SetDllDate(exported.birthDate, LibraryDate::Birth, format);
  const QString tested = SetDllDate(exported.testDate, testDate, format);
  for (const QString* text : {&exported.firstName, &exported.middleInitial, &exported.lastName, &exported.id}) {
    line.field(*text);
  }
  line.field(birth);
  line.field(tested);
  // The library's age text is read only after both dates are pushed and becomes digits, e.g. "45
  // years, 3 months, 2 days" becomes 0450302.
  line.field(AgeTextToDigits(TakeScoringText(age())));
  line.field(exported.sex);
  line.field(exported.examiner);
}

// For each primary index writes the index and the two values the given getters return for it. An
// index the library leaves empty writes three empty fields without calling the getters, so the
// field count stays the same.
void WriteIndexTriples(LineWriter& line, K32Text (*second)(int32_t), K32Text (*third)(int32_t)) {
  for (int index = 0; index < kMoxIndexes; ++index) {
    const QString score = K32_TEXT(GetMoxPrimaryIndex, index);
    if (score.isEmpty()) {
      line.emptyFields(3);
      continue;
    }
    line.field(score);
    line.field(TakeScoringText(second(index)));
    line.field(TakeScoringText(third(index)));
  }
}

}  // namespace

CaseLine BuildZantRecordLine(const ExportCase& exported) {
  // The check runs before anything is pushed, so a refused case leaves the library unchanged.
  if (QString problem = NonLatin1Field(exported); !problem.isEmpty()) return {{}, problem};
  LineWriter line;
  PushCaseHead(exported, LibraryDate::ZantTest, K32(GetZantAge), line);
  const PushedScores scores = LoadZantScoresString(exported.scores);
  // A stored score string the library refuses drops the whole line and gives the reason instead.
  if (!scores.problem.isEmpty()) return {{}, scores.problem};
  line.scores(scores.values);
  for (int composite = 0; composite < kZantComposites; ++composite) {
    line.field(K32_TEXT(GetZantCompositeIQIndex, composite));
  }
  // Subtests follow the file's order, not slot order, each as its scaled score then its reference
  // group.
  for (int slot : kScoreFileSubtestOrder) {
    line.field(K32_TEXT(GetZantScaledScore, slot));
    line.field(K32_TEXT(GetZantRefGroup, slot));
  }
  return {line.finish(), {}};
}

CaseLine BuildMoxRecordLine(const ExportCase& exported) {
  if (QString problem = NonLatin1Field(exported); !problem.isEmpty()) return {{}, problem};
  LineWriter line;
  PushCaseHead(exported, LibraryDate::MoxTest, K32(GetMoxAge), line);
  // The ZANT-III scores give the ability score of the ability-memory comparisons.
  SetDllDate(exported.zantTestDate, LibraryDate::ZantTest, exported.options.dateFormat);
  if (const PushedScores zant = LoadZantScoresString(exported.zantScores); !zant.problem.isEmpty()) {
    // The prefix tells a fault in the ZANT-III scores apart from one in the MOX-III scores.
    return {{}, QStringLiteral("ZANT-III: ") + zant.problem};
  }
  const PushedScores scores = LoadMoxScoresString(exported.scores);
  if (!scores.problem.isEmpty()) return {{}, scores.problem};
  line.scores(scores.values);
  for (int subtest = 0; subtest < kMoxPrimarySubtests; ++subtest) {
    line.field(K32_TEXT(GetMoxPrimaryScaledScore, subtest));
    line.field(K32_TEXT(GetMoxPrimaryRefGroup, subtest));
  }
  const int ability = K32(GetMoxOptionValue)(4);
  // Option 4 values 0 to 2 pick the name and the ZANT-III composite of the same index, e.g. 2
  // writes "FSIQ" and composite 2. Any other value writes a space and an empty field.
  const bool chosen = ability >= 0 && ability <= 2;
  line.field(chosen ? QLatin1String(kAbilityNames[ability]) : QStringLiteral(" "));
  line.field(chosen ? K32_TEXT(GetZantCompositeIQIndex, ability) : QString());
  WriteIndexTriples(line, K32(GetMoxPrimaryIndexPredMemPred), K32(GetMoxPrimaryIndexPredMemSigLevel));
  WriteIndexTriples(line, K32(GetMoxPrimaryIndexSimpDiffDiff), K32(GetMoxPrimaryIndexSimpDiffSigLevel));
  for (int score = 0; score < kMoxAuditoryScores; ++score) {
    line.field(K32_TEXT(GetMoxAuditoryScaledScore, score));
    line.field(K32_TEXT(GetMoxAuditoryRefGroup, score));
  }
  for (int score = 0; score < kMoxSupplementalScores; ++score) {
    // Supplemental scores 0 and 21 are read through the percentage getters and all others through
    // the scaled ones.
    if (HasPercentages(score)) {
      line.field(K32_TEXT(GetMoxSupplementalScaledScorePR, score));
      line.field(K32_TEXT(GetMoxSupplementalRefGroupPR, score));
    } else {
      line.field(K32_TEXT(GetMoxSupplementalScaledScore, score));
      line.field(K32_TEXT(GetMoxSupplementalRefGroup, score));
    }
  }
  return {line.finish(), {}};
}
