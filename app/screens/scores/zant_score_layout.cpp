#include "screens/scores/score_layout.h"

const std::vector<ScoreFrame>& ZantScoreFrames() {
  static const std::vector<ScoreFrame> frames = {
      {"1. Picture Completion", {Line(0, "Total Raw Score (0 to 25)")}},
      {"2. Vocabulary", {Line(1, "Total Raw Score (0 to 66)")}},
      {"3. Digit Symbol",
       {Line(2, "Coding (0 to 133)"), Line(3, "Pairing (0 to 18) (Optional)"),
        Line(4, "Free Recall  (0 to 9) (Optional)"), Line(5, "Copy (0 to 133) (Optional)")}},
      {"4. Similarities", {Line(6, "Total Raw Score (0 to 33)")}},
      {"5. Block Design", {Line(7, "Total Raw Score (0 to 68)")}},
      {"6. Arithmetic", {Line(8, "Total Raw Score (0 to 22)")}},
      {"7. Matrix Reasoning", {Line(9, "Total Raw Score (0 to 26)")}},
      {"8. Digit Span",
       {Line(10, "Digits Forward Total Score (0 to 16)"),
        Line(11, "Digits Backward Total Score (0 to 14)"),
        {ScoreRowKind::Heading, "Longest Digits", {-1, -1, -1}},
        Line(18, "Forward (0, 2 to 9)"),
        Line(19, "Backward (0, 2 to 8)"),
        // The library computes the total and refuses to take it.
        {ScoreRowKind::Hidden, "Digit Span Total", {20, -1, -1}}}},
      {"9. Information", {Line(12, "Total Raw Score (0 to 28)")}},
      {"10. Picture Arrangement", {Line(13, "Total Raw Score (0 to 22)")}},
      {"11. Comprehension", {Line(14, "Total Raw Score (0 to 33)")}},
      {"12. Symbol Search (Optional)", {Line(15, "Total Raw Score (0 to 60)")}},
      {"13. Letter-Number Sequencing (Optional)", {Line(16, "Total Raw Score (0 to 21)")}},
      {"14. Object Assembly (Optional)", {Line(17, "Total Raw Score (0 to 52)")}},
  };
  return frames;
}
