#include "mox/mox_names.h"

#include <array>
#include <string_view>

#include "core/index_checks.h"
#include "core/number_format.h"
#include "mox/mox_record.h"
#include "mox/mox_vocabularies.h"

namespace {

struct OptionTexts {
  std::string_view nonzero;
  std::string_view zero;
};

// Options 1 to 3; the program's option screens and reports show these as they stand.
constexpr std::array<OptionTexts, 3> kLevelOptionTexts = {{
    {"90%", "95%"},
    {".15", ".05"},
    {".05", ".01"},
}};

}  // namespace

std::string GetMoxOptionText(int32_t option) {
  if (!IsZantFlagValid(option)) return {};
  const int32_t value = GetMoxOptionSetting(option);
  switch (option) {
    case kMoxOptionSmallestDifference: return FormatInt(value);
    case kMoxOptionAbility: return IsMoxAbilityValid(value) ? std::string(kMoxAbilityNames[value]) : std::string();
    default: {
      const OptionTexts& texts = kLevelOptionTexts[option - kMoxOptionIntervalLevel];
      return std::string(value != 0 ? texts.nonzero : texts.zero);
    }
  }
}

std::string GetMoxDetailNameText(int32_t detail) {
  return IsMoxDetailSlotValid(detail) ? std::string(kMoxDetailScores[detail].name) : std::string();
}

std::string GetMoxPrimaryNameText(int32_t subtest) {
  return IsMoxPrimarySubtestValid(subtest) ? std::string(kMoxPrimarySubtests[subtest].name) : std::string();
}

std::string GetMoxAuditoryNameText(int32_t score) {
  return IsMoxAuditorySlotValid(score) ? std::string(kMoxAuditoryScores[score].name) : std::string();
}

std::string GetMoxSupplementalNameText(int32_t score) {
  return IsMoxSupplementalSlotValid(score) ? std::string(kMoxSupplementalScores[score].name) : std::string();
}

std::string GetMoxIndexNameText(int32_t index) {
  return IsMoxIndexValid(index) ? std::string(kMoxIndexes[index].name) : std::string();
}

std::string GetMoxAuditoryCompositeNameText(int32_t composite) {
  return IsMoxAuditoryCompositeValid(composite) ? std::string(kMoxAuditoryComposites[composite].name)
                                                : std::string();
}

std::string GetMoxCombinedSubtestNameText(int32_t entry) {
  if (!IsMoxCombinedSubtestValid(entry)) return {};
  const MoxCombinedSubtestInfo& info = kMoxCombinedSubtests[entry];
  return info.primary ? GetMoxPrimaryNameText(info.score) : GetMoxSupplementalNameText(info.score);
}
