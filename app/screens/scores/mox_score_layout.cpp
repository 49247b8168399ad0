/*
 * Describes the two raw-score pages of the Mox battery as frames. Each frame has a caption and
 * score rows, and each row ties its label to the slot numbers of its boxes. Slots 0 to 22 are on
 * the first page and 23 to 37 on the second, followed by the Visual Reproduction design grid. Each
 * table is built once, on the first call, and is returned by reference.
 */
#include "screens/scores/score_layout.h"

namespace {

// A design row of the Visual Reproduction grid: VR I, VR II and Copy.
ScoreRow Design(int row, const char* label) { return {ScoreRowKind::Scores, label, {38 + row, 43 + row, 48 + row}}; }

}  // namespace

// Frame 7 has no rows and no column heads, only its note, because all of its scores are entered in
// frame 17 on the second page.
const std::vector<ScoreFrame>& MoxScoreFrames1() {
  static const std::vector<ScoreFrame> frames = {
      {"1. Information and Orientation (Optional)", {Line(0, "Total Score (0 to 14)")}},
      {"2. Logical Memory I",
       {Line(1, "Story A - Recall Unit (0 to 25)"), Line(2, "Story A - Thematic Unit (0 to 7)"),
        Line(3, "Story B - 1st Recall Unit (0 to 25)"), Line(4, "Story B - 1st Recall Thematic Unit (0 to 8)"),
        Line(5, "Story B - 2nd Recall Unit (0 to 25)"), Line(6, "Story B - 2nd Recall Thematic Unit (0 to 8)")}},
      {"3. Faces I", {Line(7, "Recognition Total Score (0 to 48)")}},
      {"4. Verbal Paired Associates I",
       {Line(8, "List A Recall (0 to  8)"), Line(9, "List B Recall (0 to  8)"), Line(10, "List C Recall (0 to  8)"),
        Line(11, "List D Recall (0 to  8)")}},
      {"5. Family Pictures I", {Line(12, "Recall Total Score (0 to 64)")}},
      {"6. Word Lists I (Optional) ",
       {Line(13, "Trial 1 Recall (0 to 12)"), Line(14, "Trial 2 Recall (0 to 12)"),
        Line(15, "Trial 3 Recall (0 to 12)"), Line(16, "Trial 4 Recall (0 to 12)"), Line(17, "List B Recall (0 to 12)"),
        Line(18, "Short-Delay Recall (0 to 12)")}},
      {"7. Visual Reproduction I (Optional) ",
       {},
       {},
       "See section 17. Visual Reproduction II on next screen to enter all design scores for VRI, VRII, and Copy."},
      {"8. Letter-Number Sequencing ", {Line(19, "Total Score (0 to 21)")}},
      {"9. Spatial Span ", {Line(20, "Forward Total Score (0 to 16)"), Line(21, "Backward Total Score (0 to 16)")}},
      {"10. Mental Control (Optional)", {Line(22, "Total Score  (0 to 40)")}},
  };
  return frames;
}

// Frame 17 has two single scores, 36 and 37, and then the five-row design grid. Its three column
// heads stand above the first grid row.
const std::vector<ScoreFrame>& MoxScoreFrames2() {
  static const std::vector<ScoreFrame> frames = {
      {"11. Digit Span (Optional)",
       {Line(23, "Forward Total Score (0 to 16)"), Line(24, "Backward Total Score (0 to 14)")}},
      {"12. Logical Memory II ",
       {Line(25, "Story A - Recall Unit (0 to 25)"), Line(26, "Story A - Thematic Unit (0 to 7)"),
        Line(27, "Story B - Recall Unit (0 to 25)"), Line(28, "Story B - Thematic Unit (0 to 8)"),
        Line(29, "Recognition Total Score (0 to 30)")}},
      {"13. Faces II", {Line(30, "Recognition Total Score (0 to 48)")}},
      {"14. Verbal Paired Associates II",
       {Line(31, "Recall Total Score (0 to 8)"), Line(32, "Recognition Total Score (0 to 24)")}},
      {"15. Family Pictures II", {Line(33, "Recall Total Score (0 to 64)")}},
      {"16. Word Lists II (Optional)",
       {Line(34, "Recall Total Score (0 to 12)"), Line(35, "Recognition Total Score (0 to 24)")}},
      {"17. Visual Reproduction II (Optional)",
       {Line(36, "Recognition Total Score (0 to 48)"), Line(37, "Discrimination Total Score (0 to 7)"),
        Design(0, "Design A (0 to 10)"), Design(1, "Design B (0 to 10)"), Design(2, "Design C (0 to 18)"),
        Design(3, "Design D (0 to 34)"), Design(4, "Design E (0 to 32)")},
       {"VR I", "VR II", "Copy"}},
  };
  return frames;
}
