#include "client_report.h"

#include "referral.h"
#include "zant_numbers.h"

namespace {

const QString kLineFeed = QStringLiteral("\n");

// The scores the report's paragraphs are chosen by, as whole numbers (a
// missing score counts 0).
struct ClientScores {
  int VIQ = 0, PIQ = 0, FSIQ = 0, VCI = 0, POI = 0, WMI = 0, PSI = 0;
};

// An index paragraph and the index score it depends on.
struct IndexParagraph {
  int ClientScores::*score;
  const char* key;
};
// Three indexes present: the paragraph that names the missing one.
constexpr IndexParagraph kOneIndexMissing[] = {
    {&ClientScores::POI, "CL140"},
    {&ClientScores::PSI, "CL141"},
    {&ClientScores::VCI, "CL139"},
    {&ClientScores::WMI, "CL138"},
};
// Two or fewer present: a paragraph for each present index.
constexpr IndexParagraph kIndexPresent[] = {
    {&ClientScores::POI, "CL142"},
    {&ClientScores::PSI, "CL143"},
    {&ClientScores::VCI, "CL144"},
    {&ClientScores::WMI, "CL145"},
};

void WriteZantResults(NarrativeContext& context, ClientScores& s) {
  ParagraphSink& sink = context.sink;
  const auto add = [&](const char* key) { sink.addParagraph(QLatin1String(key)); };
  sink.addBlankLines();
  add("CL115");
  sink.addBlankLines();
  add("CL116");
  sink.addBlankLines();
  add("CL120");
  if (s.VIQ < 2 || s.PIQ < 2) {
    sink.addBlankLines();
  } else {
    add("CL128");
  }

  s.FSIQ = context.sources.scores.leadingNumber("GetZantCompositeIQIndex", {zant::FSIQ});
  const int fsiqCheck = context.writers.checkFSIQ(context.inputs());
  if (s.FSIQ > 1 && (fsiqCheck == 1 || fsiqCheck == 2)) {
    add("CL121");
    add("CL123");
  } else if (s.FSIQ > 1 && fsiqCheck == 0) {
    add("CL122");
    add("CL123");
  } else if (s.FSIQ < 1 && fsiqCheck == 0) {
    if (s.VIQ > 1) add("CL134");
    if (s.PIQ > 1) add("CL136");
  }

  int present = 0;
  for (const IndexParagraph& index : kIndexPresent) present += s.*index.score > 1 ? 1 : 0;
  if (present == 4) {
    add("CL137");
  } else if (present == 3) {
    for (const IndexParagraph& index : kOneIndexMissing) {
      if (s.*index.score < 1) add(index.key);
    }
  } else {
    for (const IndexParagraph& index : kIndexPresent) {
      if (s.*index.score > 1) add(index.key);
    }
  }
}

void WriteClientParagraphs(NarrativeContext& context) {
  const NarrativeSources& sources = context.sources;
  const bool zant = sources.selection.zant;
  const bool mox = sources.selection.mox;
  ParagraphSink& sink = context.sink;
  const auto add = [&](const char* key) { sink.addParagraph(QLatin1String(key)); };

  ClientScores scores;
  const auto composite = [&](int which) { return sources.scores.leadingNumber("GetZantCompositeIQIndex", {which}); };
  scores.VCI = composite(zant::VCI);
  scores.WMI = composite(zant::WMI);
  scores.PSI = composite(zant::PSI);
  scores.POI = composite(zant::POI);
  scores.VIQ = composite(zant::VIQ);
  scores.PIQ = composite(zant::PIQ);

  if (zant) add(mox ? "CL041" : "CL040");
  if (!zant && mox) add("CL042");
  sink.addBlankLines();
  add("CL103");
  if (zant) add(mox ? "CL107" : "CL104");
  if (!zant && mox) add("CL105");

  if (sources.phrases.isSet("GetReferralReasons")) {
    sink.addBlankLines();
    add("CL1001");
    WriteIntroductionReferralForClientReport(context);
    // One line end closes the section: a carriage return after it would make
    // a second empty line before the blank lines of the next section.
    sink.insertAfter(kLineFeed);
  }

  if (zant) {
    sink.addBlankLines();
    add("CL109");
    sink.addBlankLines();
    add("CL110");
  }
  if (zant && sources.scores.number("IsZantDateOfTestValid") == 1) WriteZantResults(context, scores);
  if (mox && sources.scores.number("IsMoxDateOfTestValid") == 1) {
    sink.addBlankLines();
    add("CL130");
    sink.addBlankLines();
    add("CL131");
    sink.insertAfter(kLineFeed);
    add("CL132");
  }
  add("CL135");
}

}  // namespace

void WriteIntroductionReferralForClientReport(NarrativeContext& context) { WriteReferral(kClientReferralKeys, context); }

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
  QStringList keys = {"CL040", "CL041", "CL042", "CL103", "CL107", "CL104", "CL105", "CL1001"};
  keys << ReferralKeysOf(kClientReferralKeys);
  keys << QStringList{"CL109", "CL110", "CL115", "CL116", "CL120", "CL128", "CL121", "CL122", "CL123", "CL134", "CL136",
                      "CL137"};
  for (const IndexParagraph& index : kOneIndexMissing) keys << QLatin1String(index.key);
  for (const IndexParagraph& index : kIndexPresent) keys << QLatin1String(index.key);
  keys << QStringList{"CL130", "CL131", "CL132", "CL135"};
  return keys;
}
