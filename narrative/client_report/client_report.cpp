#include "client_report.h"

#include "caution_conditions.h"
#include "client_report_readings.h"
#include "index_interpretation.h"
#include "joined_list.h"
#include "mox_numbers.h"
#include "referral.h"
#include "score_source.h"
#include "unreadable_answer.h"
#include "unscored_batteries.h"
#include "zant_fill.h"
#include "zant_numbers.h"

namespace {

const QString kLineFeed = QStringLiteral("\n");

// With all four indexes, one paragraph; with three, the paragraph that names
// the missing one; with two or fewer, a paragraph for each present index.
constexpr IndexParagraphKey kClientIndexMissing[] = {
    {zant::POI, "CL140"}, {zant::PSI, "CL141"}, {zant::VCI, "CL139"}, {zant::WMI, "CL138"}};
constexpr IndexParagraphKey kClientIndexPresent[] = {
    {zant::POI, "CL142"}, {zant::PSI, "CL143"}, {zant::VCI, "CL144"}, {zant::WMI, "CL145"}};
constexpr IndexParagraphKeys kClientIndexParagraphs{
    .allFour = "CL137", .oneMissing = kClientIndexMissing, .eachScored = kClientIndexPresent};

// A MOX-III index of the Client report and its line, written one way when
// the library gives the score and another when it cannot.
struct MoxIndexLine {
  mox::Index index;
  const char* present;
  const char* missing;
};
constexpr MoxIndexLine kMoxIndexLines[] = {
    {.index = mox::WM, .present = "CL146", .missing = "CL147"},
    {.index = mox::IMM, .present = "CL148", .missing = "CL149"},
    {.index = mox::GM, .present = "CL150", .missing = "CL151"},
};

// A note on a list of scores: its paragraph for one score and for more.
void AddListNote(ParagraphSink& sink, const QStringList& scores, const char* one, const char* more) {
  if (scores.isEmpty()) return;
  sink.addParagraph(QLatin1String(scores.size() == 1 ? one : more));
}

// The two scales, the Full Scale IQ and the indexes, as the interpretation
// reads them (FillZantReadings). What the scores are (CL120) is said only
// when a scale's paragraph follows it.
void WriteZantScores(NarrativeContext& context) {
  ParagraphSink& sink = context.sink;
  const ZantNarrativeState& s = context.states.zant;
  const auto add = [&](const char* key) { sink.addParagraph(QLatin1String(key)); };
  {
    SectionOpening scales(sink);
    sink.addBlankLines();
    add("CL120");
    scales.opened();
    if (s.VIQ < 2 || s.PIQ < 2) {
      sink.addBlankLines();
    } else {
      sink.addChart(QStringLiteral("CL128"));
    }

    const int fsiqCheck = context.writers.checkFSIQ(context.inputs());
    if (s.FSIQ > 1 && (fsiqCheck == 1 || fsiqCheck == 2)) {
      add("CL121");
      add("CL123");
    } else if (s.FSIQ > 1 && fsiqCheck == 0) {
      // Uneven parts, or only tasks not given.
      add(FullScaleUneven(s) ? "CL122" : "CL124");
      add("CL123");
    } else if (s.FSIQ < 1 && fsiqCheck == 0) {
      if (s.VIQ > 1) add("CL134");
      if (s.PIQ > 1) add("CL136");
    }
    // The scales as the interpretation weighs them: estimated from the tasks
    // given, or too uneven to be read as one score.
    AddListNote(sink, EstimatedScores(s), "CL125", "CL126");
    AddListNote(sink, UnevenScales(s), "CL127", "CL129");
  }

  // The indexes as the summary reads them (ReadIndexes). The scale paragraphs
  // here never give an index in place of its IQ, so every index present is
  // described among the indexes.
  for (const IndexParagraphKey& index : IndexParagraphsOf(ReadIndexes(s), kClientIndexParagraphs)) add(index.key);
  AddListNote(sink, UnevenIndexes(s), "CL152", "CL153");
}

// The ZANT-III section: its heading and what the test is, then (with a valid
// test date) how to read the scores and the scores; the heading and the
// explanations stand only when a score's paragraph follows them.
void WriteZantSection(NarrativeContext& context) {
  ParagraphSink& sink = context.sink;
  const auto add = [&](const char* key) { sink.addParagraph(QLatin1String(key)); };
  SectionOpening section(sink);
  sink.addBlankLines();
  add("CL109");
  sink.addBlankLines();
  add("CL110");
  section.opened();
  if (context.sources.scores.number("IsZantDateOfTestValid") != 1) return;
  // What the interpretation reads as one score, and how the IQs were computed.
  FillZantReadings(context.sources, context.states.zant);
  SectionOpening explanations(sink);
  sink.addBlankLines();
  add("CL115");
  sink.addBlankLines();
  add("CL116");
  explanations.opened();
  WriteZantScores(context);
}

// The MOX-III section: its heading and how to read the scores, a line for each
// of the three memory indexes (one that could not be computed says so), and
// the chart when it has a score to show.
void WriteMoxSection(NarrativeContext& context) {
  ParagraphSink& sink = context.sink;
  sink.addBlankLines();
  sink.addParagraph(QStringLiteral("CL130"));
  sink.addBlankLines();
  sink.addParagraph(QStringLiteral("CL131"));
  bool anyPresent = false;
  for (const MoxIndexLine& line : kMoxIndexLines) {
    const bool present = !context.sources.scores.text("GetMoxPrimaryIndex", {line.index}).isEmpty();
    anyPresent = anyPresent || present;
    sink.insertAfter(kLineFeed);
    sink.addParagraph(QLatin1String(present ? line.present : line.missing));
  }
  if (!anyPresent) return;
  sink.insertAfter(kLineFeed);
  sink.addChart(QStringLiteral("CL132"));
}

// The difficulties noted during testing that the other reports caution may
// have lowered the scores, said once before the closing when a section with
// scores stands above it.
constexpr const char* kTestingDifficulties = "CL155";

void WriteClientParagraphs(NarrativeContext& context) {
  const NarrativeSources& sources = context.sources;
  const bool zant = sources.selection.zant;
  const bool mox = sources.selection.mox;
  ParagraphSink& sink = context.sink;
  const auto add = [&](const char* key) { sink.addParagraph(QLatin1String(key)); };

  // The title of the batteries reported, or of those ticked when none has a score.
  const bool noneReported = !zant && !mox;
  const bool zantTitle = zant || (noneReported && sources.unscored.zant);
  const bool moxTitle = mox || (noneReported && sources.unscored.mox);
  if (zantTitle) add(moxTitle ? "CL041" : "CL040");
  if (!zantTitle && moxTitle) add("CL042");
  sink.addBlankLines();
  add("CL103");
  if (zant) add(mox ? "CL107" : "CL104");
  if (!zant && mox) add("CL105");
  WriteUnscoredNotices(context, kClientUnscoredNotices);

  // Reasons that cannot be read leave the section out; the build names the answer.
  if (IfReadable([&] { return sources.phrases.isSet("GetReferralReasons"); }, false)) {
    SectionOpening referral(sink);
    sink.addBlankLines();
    add("CL1001");
    referral.opened();
    WriteIntroductionReferralForClientReport(context);
    // One line end closes the section: a carriage return after it would make
    // a second empty line before the blank lines of the next section.
    sink.insertAfter(kLineFeed);
  }

  if (zant) WriteZantSection(context);
  const bool moxScores = mox && sources.scores.number("IsMoxDateOfTestValid") == 1;
  if (moxScores) WriteMoxSection(context);
  const bool zantScores = zant && sources.scores.number("IsZantDateOfTestValid") == 1;
  if ((zantScores || moxScores) && !TestingDifficultyWords(sources.phrases).isEmpty()) {
    sink.addBlankLines();
    add(kTestingDifficulties);
  }
  add("CL135");
}

}  // namespace

void WriteIntroductionReferralForClientReport(NarrativeContext& context) { WriteReferral(kClientReferralKeys, context); }

QString TestingDifficultyWords(const PhraseSource& phrases) {
  QStringList words;
  for (const Caution& caution : CautionsOf(ReadCautionConditions(phrases))) {
    if (!caution.plainWords.isEmpty()) words << caution.plainWords;
  }
  return JoinedList(words);
}

bool WriteClientReport(NarrativeContext& context) {
  try {
    WriteClientParagraphs(context);
    ClientReportPass().run(context.inputs(), context.tokens);
    return true;
  } catch (const std::exception& error) {
    context.prompter.tell(QStringLiteral("Error: %1 (writing Client report)").arg(QString::fromStdString(error.what())),
                          MessageIcon::Critical, QStringLiteral("Report Error"));
    return false;
  }
}

QStringList ClientReachableKeys() {
  QStringList keys = {"CL040", "CL041", "CL042", "CL103", "CL107", "CL104", "CL105",
                      kClientUnscoredNotices.zant, kClientUnscoredNotices.mox, "CL1001"};
  keys << ReferralKeysOf(kClientReferralKeys);
  keys << QStringList{"CL109", "CL110", "CL115", "CL116", "CL120", "CL128", "CL121", "CL122", "CL124", "CL123", "CL134", "CL136",
                      "CL125", "CL126", "CL127", "CL129", kClientIndexParagraphs.allFour};
  for (const IndexParagraphKey& index : kClientIndexMissing) keys << QLatin1String(index.key);
  for (const IndexParagraphKey& index : kClientIndexPresent) keys << QLatin1String(index.key);
  keys << QStringList{"CL152", "CL153", "CL130", "CL131"};
  for (const MoxIndexLine& line : kMoxIndexLines) keys << QLatin1String(line.present) << QLatin1String(line.missing);
  keys << QStringList{"CL132", kTestingDifficulties, "CL135"};
  return keys;
}
