/*
 * Turns MOX-III option values and vocabulary indexes into display text. Each name lookup checks
 * its index with the vocabulary's own range check and returns either a view into the constant
 * tables of mox_vocabularies.h or an empty view. Option texts are built as strings because option
 * 0 formats the stored number itself.
 */
#include "mox/mox_names.h"

#include <array>
#include <string_view>

#include "core/index_checks.h"
#include "core/option_texts.h"
#include "core/number_format.h"
#include "mox/mox_record.h"
#include "mox/mox_vocabularies.h"

namespace {

// Options 1 to 3; the program's option screens and reports show these as they stand.
constexpr std::array<OptionTexts, 3> kLevelOptionTexts = {{
    {"90%", "95%"},
    {".15", ".05"},
    {".05", ".01"},
}};

}  // namespace

std::string GetMoxOptionText(int32_t option) {
  // Options share the ZANT-III flag range check (0 to 4); any other option gives an empty string
  // before the stored setting is read.
  if (!IsZantFlagValid(option)) return {};
  const int32_t value = GetMoxOptionSetting(option);
  switch (option) {
    case kMoxOptionSmallestDifference: return FormatInt(value);
    case kMoxOptionAbility: return IsMoxAbilityValid(value) ? std::string(kMoxAbilityNames[value]) : std::string();
    default: {
      // Only options 1 to 3 reach this branch, so subtracting kMoxOptionIntervalLevel maps them to
      // rows 0 to 2. For example, option 2 picks row 1, and any nonzero stored value, not just 1,
      // takes the nonzero text.
      const OptionTexts& texts = kLevelOptionTexts[option - kMoxOptionIntervalLevel];
      return std::string(value != 0 ? texts.nonzero : texts.zero);
    }
  }
}

std::string_view GetMoxDetailNameText(int32_t detail) {
  return IsMoxDetailSlotValid(detail) ? kMoxDetailScores[detail].name : std::string_view();
}

std::string_view GetMoxPrimaryNameText(int32_t subtest) {
  return IsMoxPrimarySubtestValid(subtest) ? kMoxPrimarySubtests[subtest].name : std::string_view();
}

std::string_view GetMoxAuditoryNameText(int32_t score) {
  return IsMoxAuditorySlotValid(score) ? kMoxAuditoryScores[score].name : std::string_view();
}

std::string_view GetMoxSupplementalNameText(int32_t score) {
  return IsMoxSupplementalSlotValid(score) ? kMoxSupplementalScores[score].name : std::string_view();
}

std::string_view GetMoxIndexNameText(int32_t index) {
  return IsMoxIndexValid(index) ? kMoxIndexes[index].name : std::string_view();
}

std::string_view GetMoxAuditoryCompositeNameText(int32_t composite) {
  return IsMoxAuditoryCompositeValid(composite) ? kMoxAuditoryComposites[composite].name : std::string_view();
}

std::string_view GetMoxCombinedSubtestNameText(int32_t entry) {
  if (!IsMoxCombinedSubtestValid(entry)) return {};
  const MoxCombinedSubtestInfo& info = kMoxCombinedSubtests[entry];
  // A combined entry only points into the primary or supplemental list, and the called lookup
  // checks that score index again.
  return info.primary ? GetMoxPrimaryNameText(info.score) : GetMoxSupplementalNameText(info.score);
}
