#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The recommendation check lists: 24 lists on 20 tabs. Each list stores the
// ticks of a case as one bit mask (bit i = item i) in the field of
// tblRecommendations that bears its name. An item's number is the list's
// offset plus its 1-based position, so the second list of a split tab
// continues the numbering of the first; the paragraph key of an item is the
// list's document stem (tblRecommendationsDocs) followed by that number.
struct RecommendationList {
  const char* name;         // the list, and its field of tblRecommendations
  int tab;                  // 0 to 19
  const char* tabCaption;   // of its tab
  const char* listCaption;  // "" for the second list of a split tab
  std::vector<const char*> items;
  int offset;
};

inline constexpr int kRecommendationListCount = 24;
inline constexpr int kRecommendationTabCount = 20;

// The lists in tab order, which is also the order of their fields.
const std::array<RecommendationList, kRecommendationListCount>& RecommendationLists();

// The position of the list of that name in RecommendationLists(); nullopt for none.
std::optional<int> RecommendationListIndex(const QString& name);

// The ticks of every list of a case, in the order of RecommendationLists().
using RecommendationMasks = std::array<std::uint32_t, kRecommendationListCount>;

// The number of the item at 0-based `position` of a list with that offset.
inline int RecommendationItemNumber(int offset, int position) { return offset + position + 1; }

// The paragraph key of an item: the stem followed by the number, no blank, no leading zeros.
QString RecommendationKey(const QString& stem, int itemNumber);
