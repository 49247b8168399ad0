#pragma once

#include <vector>

#include "report_codes.h"
#include "token_pass.h"

// The token passes of the Interpretive reports. A pass that is not registered
// yet (none) is left out of every report.
struct NarrativePasses {
  const TokenPass* background = nullptr;
  const TokenPass* zant = nullptr;
  const TokenPass* mox = nullptr;
  const TokenPass* caseInfo = nullptr;
  const TokenPass* scores = nullptr;
};

// The passes of an Interpretive code in the order they run, the registered
// ones only; none for any other code. The order decides which pass takes a
// token that several passes know, and a shorter token that begins a longer one.
std::vector<const TokenPass*> PassesOfCode(ReportCode code, const NarrativePasses& passes);
