/*
 * Builds the recommendations section from the ticked keys: WriteRecommendations reads the keys,
 * then writes an opening paragraph and each key in its own paragraph, with WithCrisisHelp putting
 * the crisis-help key after the last key that CallsForCrisisHelp matches.
 */
#include "recommendations_section.h"

#include <QRegularExpression>

#include <optional>

#include "frame_guard.h"

bool CallsForCrisisHelp(const QString& key) {
  static const QRegularExpression kMoodAndWorry(QStringLiteral("^(RECDEPRESS|RECANXIETY)[0-9]+$"),
                                                QRegularExpression::CaseInsensitiveOption);
  return kMoodAndWorry.match(key).hasMatch();
}

QStringList WithCrisisHelp(const QStringList& keys) {
  QStringList written = keys;
  // Scanning from the end finds the last match, so {RECDEPRESS1, RECX, RECANXIETY2} gets the
  // crisis key once, after RECANXIETY2.
  for (qsizetype i = written.size() - 1; i >= 0; --i) {
    if (CallsForCrisisHelp(written[i])) {
      written.insert(i + 1, kCrisisHelpKey);
      break;
    }
  }
  return written;
}

bool WriteRecommendations(NarrativeContext& context) {
  const QString error = QStringLiteral("Error writing recommendations");
  ParagraphSink& sink = context.sink;
  std::optional<QStringList> keys;
  RunGuarded(context, error, [&] { keys = context.sources.recommendations.selectedKeys(); });
  // If the guarded read did not assign keys, the function returns false before writing anything.
  if (!keys) return false;
  RunGuarded(context, error, [&] { sink.selectTable(ParagraphTable::Recommend); });
  RunGuarded(context, error, [&] { sink.addBlankLines(); });
  RunGuarded(context, error, [&] { sink.addParagraph(QStringLiteral("REC000")); });
  for (const QString& key : WithCrisisHelp(*keys)) {
    RunGuarded(context, error, [&] { sink.insertAfter(QStringLiteral("\n")); });
    RunGuarded(context, error, [&] { sink.addParagraph(key); });
  }
  return true;
}
