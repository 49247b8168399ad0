/*
 * Writes the title and identification paragraphs of each heading entry whose code matches, into
 * the Zant table.
 */
#include "headings.h"

#include "frame_guard.h"
#include "frame_keys.h"

void WriteHeadings(ReportCode code, NarrativeContext& context) {
  const QString error = QStringLiteral("Error writing headings");
  for (const HeadingKeys& headings : kHeadingKeys) {
    // Every matching entry writes its pair; a code with no entry writes nothing.
    if (headings.code != code) continue;
    RunGuarded(context, error, [&] { context.sink.selectTable(ParagraphTable::Zant); });
    RunGuarded(context, error, [&] { context.sink.addParagraph(QLatin1String(headings.title)); });
    RunGuarded(context, error, [&] { context.sink.addParagraph(QLatin1String(headings.identification)); });
  }
}
