#include "caution_words.h"

#include <algorithm>

#include "joined_list.h"

namespace {

bool SameSet(const NamedCautions& a, const NamedCautions& b) { return a.topics == b.topics && a.words == b.words; }

}  // namespace

QString CautionsAbout(const QStringList& topics) {
  if (topics.isEmpty()) return {};
  QStringList about;
  for (const QString& topic : topics) about << QStringLiteral("about ") + topic;
  return (topics.size() == 1 ? QStringLiteral("the caution ") : QStringLiteral("the cautions ")) + JoinedList(about);
}

NamedCautions CautionsGivenAbove(const QStringList& topics, const QString& subject) {
  if (topics.isEmpty()) return {};
  return {.topics = topics, .words = CautionsAbout(topics) + QStringLiteral(" given above"), .subject = subject};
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
