#include "caution_words.h"

#include "joined_list.h"

QString CautionsAbout(const QStringList& topics) {
  if (topics.isEmpty()) return {};
  QStringList about;
  for (const QString& topic : topics) about << QStringLiteral("about ") + topic;
  return (topics.size() == 1 ? QStringLiteral("the caution ") : QStringLiteral("the cautions ")) + JoinedList(about);
}
