/*
 * Lists every paragraph the frame can append, each with the report codes whose reports may hold
 * it. Heading pairs go with their own code only. The introduction headings, SUM100, SUM135 and
 * REC000 go with every code InterpretiveCodes gives. The ZANT-III summary keys and their unscored
 * notice go with the codes InterpretiveCodesWith picks for ReportFacts::zant. sum155 goes with the
 * combined report only.
 */
#include "frame_keys.h"

#include "mox_summary.h"
#include "summary.h"
#include "unscored_batteries.h"

std::vector<FrameParagraph> FrameParagraphs() {
  const std::vector<int> interpretive = InterpretiveCodes();
  const std::vector<int> withZant = InterpretiveCodesWith(&ReportFacts::zant);
  std::vector<FrameParagraph> paragraphs;
  for (const HeadingKeys& headings : kHeadingKeys) {
    // Each pair belongs to its own code alone: ZANT0025 and ZANT0028 go with
    // kZantInterpretiveReport only.
    paragraphs.push_back({ParagraphTable::Zant, QLatin1String(headings.title), {headings.code}});
    paragraphs.push_back({ParagraphTable::Zant, QLatin1String(headings.identification), {headings.code}});
  }
  // The sentence of a battery asked for without scores, in the codes that ask for it.
  paragraphs.push_back({ParagraphTable::Zant, QLatin1String(kInterpretiveUnscoredNotices.zant), withZant});
  paragraphs.push_back(
      {ParagraphTable::Zant, QLatin1String(kInterpretiveUnscoredNotices.mox), InterpretiveCodesWith(&ReportFacts::mox)});
  for (const char* key : {"INTR1001", "INTR2001", "INTR3001"}) {
    paragraphs.push_back({ParagraphTable::Introduction, QLatin1String(key), interpretive});
  }
  for (const char* key : {"SUM100", "SUM135"}) {
    paragraphs.push_back({ParagraphTable::Summary, QLatin1String(key), interpretive});
  }
  for (const QString& key : ZantSummaryKeys()) paragraphs.push_back({ParagraphTable::Summary, key, withZant});
  paragraphs.push_back({ParagraphTable::Summary, QStringLiteral("sum155"), {kBothInterpretiveReport}});
  // The memory summary supplies whole entries, codes included, which are moved in as they are.
  for (FrameParagraph& memory : MemorySummaryParagraphs()) paragraphs.push_back(std::move(memory));
  // The recommendations section's opening, written when something is ticked.
  paragraphs.push_back({ParagraphTable::Recommend, QStringLiteral("REC000"), interpretive});
  return paragraphs;
}
