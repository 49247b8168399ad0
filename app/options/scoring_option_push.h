#pragma once

#include <vector>

#include "option_set.h"

// The scoring library's two families of options.
enum class ScoringOptionFamily { Zant, Mox };

// One option value handed to the library.
struct ScoringOptionPush {
  ScoringOptionFamily family;
  int option;
  int value;

  bool operator==(const ScoringOptionPush&) const = default;
};

// The option values the library receives from a set, in the order they are
// handed over: ZANT-III options 0 to 6, then MOX-III options 1, 2, 3, 4 and 0.
std::vector<ScoringOptionPush> ScoringOptionPushes(const OptionSet& options);

// Hands the scoring options of `options` to the library.
void SetDefaultsInDllStruct(const OptionSet& options = gOptions);
