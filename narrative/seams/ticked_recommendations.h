#pragma once

#include <QStringList>

#include <optional>

// The recommendations ticked for the case: the keys of their paragraphs in
// tblRecommend, list by list in report order, ascending within a list. None
// when nothing is ticked (or the case has no stored ticks), in which case the
// report has no recommendations section at all.
class TickedRecommendations {
 public:
  virtual ~TickedRecommendations() = default;
  virtual std::optional<QStringList> selectedKeys() const = 0;
};

// No recommendation ticked.
class NoTickedRecommendations : public TickedRecommendations {
 public:
  std::optional<QStringList> selectedKeys() const override { return std::nullopt; }
};

// A given list of keys, for tests; an empty list is nothing ticked.
class ListedRecommendations : public TickedRecommendations {
 public:
  explicit ListedRecommendations(QStringList keys) : keys_(std::move(keys)) {}
  std::optional<QStringList> selectedKeys() const override {
    if (keys_.isEmpty()) return std::nullopt;
    return keys_;
  }

 private:
  QStringList keys_;
};
