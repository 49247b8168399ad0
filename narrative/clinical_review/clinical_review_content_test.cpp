// tblClinicalReview against the Clinical Review: one entry for each key the
// review can append, and no entry it never uses.

#include <gtest/gtest.h>

#include "clinical_review.h"
#include "paragraph_source.h"

namespace {

TEST(ClinicalReviewContent, TheTableHoldsEveryKeyTheReviewCanAppendAndNoOther) {
  QStringList written;
  for (const ParagraphEntry& entry : ReadParagraphFolder(TORVA_SOURCE_DIR "/data/paragraphs")) {
    if (entry.table == ParagraphTable::ClinicalReview) written << entry.key;
  }
  QStringList reachable = ClinicalReviewKeys();
  written.sort();
  reachable.sort();
  EXPECT_EQ(written, reachable);
  EXPECT_EQ(reachable.size(), 135)
      << "4 headings, the two notes that nothing was flagged, the two on a battery without scores and 127 notes";
  EXPECT_EQ(reachable.removeDuplicates(), 0);
}

}  // namespace
