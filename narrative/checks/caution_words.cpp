#include "caution_words.h"

#include "joined_list.h"

QString CautionsAbout(const QStringList& topics) {
  if (topics.isEmpty()) return {};
  QStringList about;
  for (const QString& topic : topics) about << QStringLiteral("about ") + topic;
  return (topics.size() == 1 ? QStringLiteral("the caution ") : QStringLiteral("the cautions ")) + JoinedList(about);
}

NamedCautions CautionsGivenAbove(const QStringList& topics) {
  if (topics.isEmpty()) return {};
  return {.topics = topics, .words = CautionsAbout(topics) + QStringLiteral(" given above")};
}

QString CautionNaming::name(qsizetype paragraph, const NamedCautions& cautions) {
  if (cautions.topics.isEmpty()) return {};
  const bool same = paragraph == paragraph_ && cautions.topics == last_.topics && cautions.words == last_.words;
  paragraph_ = paragraph;
  last_ = cautions;
  if (!same) return cautions.words;
  return cautions.topics.size() == 1 ? QStringLiteral("the same caution") : QStringLiteral("the same cautions");
}
