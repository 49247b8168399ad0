#pragma once

#include "token_pass.h"

// The MOX-III token pass (DetokenizeMox): class texts, index and scaled
// scores, percentiles, intervals, the ability-memory words and base rates of
// the MOX-III state. A confidence-interval token is written as a low
// and a high token joined by a hyphen ("@WKGMEMCILO-@WKGMEMCIHI") and is
// replaced whole by the interval ("95-113"). A score the library did not give
// is empty.
const TokenPass& MoxPass();

// The ability score the options compare memory with, in words, for every
// report that names it: "@ABILITY_IQ" ("Verbal IQ"), "@ABILITY_ABBREV"
// ("VIQ") and "@ABILITY_MEASURED", what the ZANT-III part reads it as a
// summary of ("verbal intellectual ability"), and "@ABILITY_NOT_READ", why
// that score is not read as one score when it is not (NotReadReason).
std::vector<TokenRow> AbilityScoreWordRows();
