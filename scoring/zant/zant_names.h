#pragma once

#include <cstdint>
#include <string>

// The display texts of the ZANT-III vocabularies. Each is empty for a bad index.

// The text of an option for its stored value (nonzero or zero).
std::string GetZantOptionText(int32_t option);

// A subtest's abbreviation; "??" for a slot without one.
std::string GetZantSubtestAbbreviationText(int32_t slot);
// A subtest's name; "??????????" for a slot without one.
std::string GetZantSubtestNameText(int32_t slot);
// "Name (ABR)"; "(Name ABR)" for the supplementary subtests; a fixed odd text
// for the slots without a name.
std::string GetZantSubtestNameWithAbbreviationText(int32_t slot);

std::string GetZantCompositeAbbreviationText(int32_t composite);
std::string GetZantCompositeNameText(int32_t composite);
// "Name a-Name b", for any two composites.
std::string GetZantCompositeDifferenceNameText(int32_t a, int32_t b);
