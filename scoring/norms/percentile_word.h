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

// The percentile text an index norm table keeps for a percentile word. The
// value is read from the number after an optional "<" or ">"; a value below 1
// reads "<1" and one above 99 reads ">99", unless the qualifier points the
// other way; every other word stands as written, cut before its first ".".
// Unlike NormalizePercentileWord, every qualifier is kept: "<5" reads "<5",
// ">99" reads ">99". The text is cut to `maxLength` characters.
std::string NormalizeQualifiedPercentileWord(std::string_view word, std::size_t maxLength);
