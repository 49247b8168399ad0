/*
 * Hands each push to the scoring library in the order ScoringOptionPushes gives, choosing the
 * ZANT-III or MOX-III setter by its family.
 */
#include "library/scoring_library.h"
#include "scoring_option_push.h"

void SetDefaultsInDllStruct(const OptionSet& options) {
  for (const ScoringOptionPush& push : ScoringOptionPushes(options)) {
    if (push.family == ScoringOptionFamily::Zant) {
      K32(SetZantOptionValue)(push.option, push.value);
    } else {
      K32(SetMoxOptionValue)(push.option, push.value);
    }
  }
}
