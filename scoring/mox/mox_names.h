#pragma once

#include <cstdint>
#include <string>

// The display texts of the MOX-III vocabularies. Each is empty for a bad index.

// The text of an option for its stored value: option 0 the value itself;
// 1 "90%" / "95%", 2 ".15" / ".05", 3 ".05" / ".01" for nonzero / zero;
// 4 the ability's name, empty for a value outside 0 to 2.
std::string GetMoxOptionText(int32_t option);

std::string GetMoxDetailNameText(int32_t detail);
std::string GetMoxPrimaryNameText(int32_t subtest);
std::string GetMoxAuditoryNameText(int32_t score);
std::string GetMoxSupplementalNameText(int32_t score);
std::string GetMoxIndexNameText(int32_t index);
std::string GetMoxAuditoryCompositeNameText(int32_t composite);
// The primary or supplemental name of an entry of the combined list.
std::string GetMoxCombinedSubtestNameText(int32_t entry);
