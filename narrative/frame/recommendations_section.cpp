#include "recommendations_section.h"

#include <optional>

#include "frame_guard.h"

bool WriteRecommendations(NarrativeContext& context) {
  const QString error = QStringLiteral("Error writing recommendations");
  ParagraphSink& sink = context.sink;
  std::optional<QStringList> keys;
  RunGuarded(context, error, [&] { keys = context.sources.recommendations.selectedKeys(); });
  if (!keys) return false;
  RunGuarded(context, error, [&] { sink.selectTable(ParagraphTable::Recommend); });
  RunGuarded(context, error, [&] { sink.addBlankLines(); });
  RunGuarded(context, error, [&] { sink.addParagraph(QStringLiteral("REC000")); });
  for (const QString& key : *keys) {
    RunGuarded(context, error, [&] { sink.insertAfter(QStringLiteral("\n")); });
    RunGuarded(context, error, [&] { sink.addParagraph(key); });
  }
  return true;
}
