/*
 * Implements the ClinicalReviewFacts score reads, each a live call to the score library, and the
 * critical-value test DiffersBeyond. Number reads take the leading number of the library's text,
 * while the missing checks test that text for emptiness, so a rule can tell an absent score from a
 * number.
 */
#include "clinical_review_facts.h"

#include <algorithm>
#include <cstdlib>

#include "composite_significance.h"

bool ClinicalReviewFacts::anySet(const Getters& getters) const {
  return std::any_of(getters.begin(), getters.end(), [&](std::string_view getter) { return set(getter); });
}

// The match is exact against the stored phrase, and an empty list of answers gives false.
bool ClinicalReviewFacts::is(std::string_view getter, const Answers& answers) const {
  const QString answer = phrase(getter);
  return std::any_of(answers.begin(), answers.end(), [&](const char* text) { return answer == QLatin1String(text); });
}

int ClinicalReviewFacts::composite(int composite) const {
  return sources.scores.leadingNumber("GetZantCompositeIQIndex", {composite});
}

bool ClinicalReviewFacts::compositeMissing(int composite) const {
  return sources.scores.text("GetZantCompositeIQIndex", {composite}).isEmpty();
}

bool ClinicalReviewFacts::scaledMissing(int slot) const {
  return sources.scores.text("GetZantScaledScore", {slot}).isEmpty();
}

int ClinicalReviewFacts::scaled(int slot) const { return sources.scores.leadingNumber("GetZantScaledScore", {slot}); }

bool ClinicalReviewFacts::compositeDiffSignificant(int a, int b) const {
  return ReachesChosenLevel(sources.scores.text("GetZantCompositeDiffSignificanceLevel", {a, b}),
                            sources.options.zantCompositeDiff);
}

bool ClinicalReviewFacts::subtestDiffSignificant(int slot) const {
  // Any asterisk in the level text counts as significant, whatever level it marks.
  return sources.scores.text("GetZantSigDiffLevel", {slot}).contains(u'*');
}

int ClinicalReviewFacts::moxIndex(int index) const {
  return sources.scores.leadingNumber("GetMoxPrimaryIndex", {index});
}

int ClinicalReviewFacts::moxScaled(int subtest) const {
  // Without the MOX-III in the report the library is not asked, and the 0 returned reads as a
  // missing score.
  return mox ? sources.scores.leadingNumber("GetMoxPrimaryScaledScore", {subtest}) : 0;
}

bool DiffersBeyond(int a, int b, std::optional<double> critical, bool eitherDirection) {
  if (a <= 0 || b <= 0 || !critical) return false;
  // Example: a 95, b 80, critical 12.5 gives 15 > 12.5, true; with a 80 and b 95 only
  // eitherDirection holds, since a - b is -15.
  const int difference = eitherDirection ? std::abs(a - b) : a - b;
  return difference > *critical;
}
