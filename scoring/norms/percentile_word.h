#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The percentile text a composite norm table keeps for a percentile word:
// values below 1 read "<1", above 99 ">99", others the word cut before its
// first "." (12.5 reads 12). A qualified extreme keeps its qualifier: "<x"
// with x at most 1 reads "<1", ">x" with x at least 99 reads ">99"; other
// qualifiers are dropped. The text is cut to `maxLength` characters.
std::string NormalizePercentileWord(std::string_view word, std::size_t maxLength);
