#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "clinical_review_facts.h"

// One note of the Clinical Review: its paragraph key and the condition that
// selects it. A note normally starts after a blank line; the two notes that
// comment on the one before them follow it on the next line.
struct ClinicalReviewRule {
  const char* key;
  std::function<bool(const ClinicalReviewFacts&)> holds;
  bool blankLinesBefore = true;
  // False for a note on what could not be checked: it is no finding, so the
  // review still says that the other checks found nothing.
  bool finding = true;
};

// The notes in the order they are tested: behaviour during testing; referral,
// language and schooling, family education and age; scores.
const std::vector<ClinicalReviewRule>& ClinicalReviewRules();
