#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The display texts of the MOX-III vocabularies. Each is empty for a bad index;
// the fixed names are views of constant texts.

// The text of an option for its stored value: option 0 the value itself;
// 1 "90%" / "95%", 2 ".15" / ".05", 3 ".05" / ".01" for nonzero / zero;
// 4 the ability's name, empty for a value outside 0 to 2.
std::string GetMoxOptionText(int32_t option);

std::string_view GetMoxDetailNameText(int32_t detail);
std::string_view GetMoxPrimaryNameText(int32_t subtest);
std::string_view GetMoxAuditoryNameText(int32_t score);
std::string_view GetMoxSupplementalNameText(int32_t score);
std::string_view GetMoxIndexNameText(int32_t index);
std::string_view GetMoxAuditoryCompositeNameText(int32_t composite);
// The primary or supplemental name of an entry of the combined list.
std::string_view GetMoxCombinedSubtestNameText(int32_t entry);
