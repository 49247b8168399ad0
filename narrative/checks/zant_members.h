#pragma once

#include <span>

// The subtests (the library's slots) that make up each ZANT-III composite:
// the core subtests of the Verbal and Performance IQs and the subtests of each
// index. The Full Scale IQ is made of both IQs' subtests and has no list of
// its own; any other number has none.
//
// The lists keep the order the Clinical Review names them in; the
// interpretation names subtests in its fixed order (ZantSubtests()).
std::span<const int> CompositeMembers(int composite);
