#include "caution_words.h"

#include <algorithm>
#include <iterator>

#include "joined_list.h"

namespace {

bool SameSet(const NamedCautions& a, const NamedCautions& b) { return a.topics == b.topics && a.words == b.words; }

// Both batteries' topics, in the order they are named.
const char* const kTopicOrder[] = {
    "vision", "vision and motor skills", "motor skills", "English", "hearing", "speech and language",
    "understanding or expressing language", "speech", "expressive language", "receptive language",
    "affect and motivation", "language background",
};

qsizetype TopicRank(const QString& topic) {
  for (qsizetype rank = 0; rank < qsizetype(std::size(kTopicOrder)); ++rank) {
    if (topic == QLatin1String(kTopicOrder[rank])) return rank;
  }
  return qsizetype(std::size(kTopicOrder));
}

}  // namespace

QStringList InCautionOrder(QStringList topics) {
  std::stable_sort(topics.begin(), topics.end(),
                   [](const QString& a, const QString& b) { return TopicRank(a) < TopicRank(b); });
  return topics;
}

QString CautionsAbout(const QStringList& topics) {
  if (topics.isEmpty()) return {};
  QStringList about;
  for (const QString& topic : InCautionOrder(topics)) about << QStringLiteral("about ") + topic;
  return (topics.size() == 1 ? QStringLiteral("the caution ") : QStringLiteral("the cautions ")) + JoinedList(about);
}

NamedCautions CautionsGivenAbove(const QStringList& topics, const QString& subject) {
  if (topics.isEmpty()) return {};
  return {.topics = InCautionOrder(topics),
          .words = CautionsAbout(topics) + QStringLiteral(" given above"),
          .subject = subject};
}

QString CautionNaming::name(qsizetype paragraph, const NamedCautions& cautions) {
  if (cautions.topics.isEmpty()) return {};
  if (paragraph != paragraph_) {
    paragraph_ = paragraph;
    named_.clear();
    last_ = {};
  }
  const QString same = cautions.topics.size() == 1 ? QStringLiteral("the same caution") : QStringLiteral("the same cautions");
  const bool sameAsLast = SameSet(cautions, last_);
  last_ = cautions;
  if (sameAsLast) return same;
  const auto earlier = std::find_if(named_.begin(), named_.end(), [&](const NamedCautions& before) {
    return SameSet(cautions, before) && !before.subject.isEmpty();
  });
  if (earlier != named_.end()) return same + QStringLiteral(" as ") + earlier->subject;
  named_.push_back(cautions);
  return cautions.words;
}
