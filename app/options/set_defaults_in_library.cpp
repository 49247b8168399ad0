#include "library/scoring_library.h"
#include "scoring_option_push.h"

void SetDefaultsInDllStruct(const OptionSet& options) {
  for (const ScoringOptionPush& push : ScoringOptionPushes(options)) {
    // The library has no MOX-III test record yet, so it takes only the
    // ZANT-III options; the MOX-III ones join when it offers SetMoxOptionValue.
    if (push.family == ScoringOptionFamily::Zant) K32(SetZantOptionValue)(push.option, push.value);
  }
}
