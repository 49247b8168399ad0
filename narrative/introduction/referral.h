#pragma once

#include <QString>
#include <QStringList>

#include <array>

#include "narrative_context.h"

// The keys of one report's referral paragraphs: by the three facts (reasons,
// name, relationship given) in the order yes-yes-yes, yes-yes-no, yes-no-yes,
// yes-no-no, no-yes-yes, no-yes-no, no-no-yes; for a client who referred
// himself, with reasons and without; and the detail of a ticked reason by its
// category (school, language, social, vocational, physical, neurological).
struct ReferralKeys {
  std::array<const char*, 7> byFacts;
  std::array<const char*, 2> selfReferred;
  std::array<const char*, 6> details;
  // Follows the error's description in the writer's warning box.
  const char* errorPlace;
};

// The Interpretive report's introduction and the Client report.
extern const ReferralKeys kIntroductionReferralKeys;
extern const ReferralKeys kClientReferralKeys;

// Appends the paragraph of the three referral facts, then, when reasons are
// given, one detail paragraph for each category whose reason is ticked and
// whose list is given, one sentence each. The relationship is given when it
// can follow "his" or "her" ("vocational counselor"); a self-referral ("self")
// chooses its own paragraph, whatever the name. A fact whose getter fails is told in a warning box and counts as
// absent; a failing detail is told and left out.
void WriteReferral(const ReferralKeys& keys, NarrativeContext& context);

QStringList ReferralKeysOf(const ReferralKeys& keys);
