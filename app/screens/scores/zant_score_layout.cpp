/*
 * Describes the ZANT-III screen as fourteen numbered frames of rows, each row tied to one library
 * slot by its constant.
 */
#include "screens/scores/score_layout.h"

#include "kestrin32.h"

// Built once on first call and returned by reference, so every caller shares one table. The
// caption texts matter beyond display: a row label's first parenthesis that begins with a digit,
// such as "(0, 2 to 9)", becomes the range shown under a refusal. Frame numbers and notes like
// "(Optional)" are stripped from that line.
const std::vector<ScoreFrame>& ZantScoreFrames() {
  static const std::vector<ScoreFrame> frames = {
      {"1. Picture Completion", {Line(K32_ZANT_SLOT_PICTURE_COMPLETION, "Total Raw Score (0 to 25)")}},
      {"2. Vocabulary", {Line(K32_ZANT_SLOT_VOCABULARY, "Total Raw Score (0 to 66)")}},
      {"3. Digit Symbol",
       {Line(K32_ZANT_SLOT_DIGIT_SYMBOL, "Coding (0 to 133)"),
        Line(K32_ZANT_SLOT_INCIDENTAL_PAIRING, "Pairing (0 to 18) (Optional)"),
        Line(K32_ZANT_SLOT_INCIDENTAL_FREE_RECALL, "Free Recall  (0 to 9) (Optional)"),
        Line(K32_ZANT_SLOT_DIGIT_SYMBOL_COPY, "Copy (0 to 133) (Optional)")}},
      {"4. Similarities", {Line(K32_ZANT_SLOT_SIMILARITIES, "Total Raw Score (0 to 33)")}},
      {"5. Block Design", {Line(K32_ZANT_SLOT_BLOCK_DESIGN, "Total Raw Score (0 to 68)")}},
      {"6. Arithmetic", {Line(K32_ZANT_SLOT_ARITHMETIC, "Total Raw Score (0 to 22)")}},
      {"7. Matrix Reasoning", {Line(K32_ZANT_SLOT_MATRIX_REASONING, "Total Raw Score (0 to 26)")}},
      {"8. Digit Span",
       {Line(K32_ZANT_SLOT_SPAN_FORWARD, "Digits Forward Total Score (0 to 16)"),
        Line(K32_ZANT_SLOT_SPAN_BACKWARD, "Digits Backward Total Score (0 to 14)"),
        {ScoreRowKind::Heading, "Longest Digits", {-1, -1, -1}},
        Line(K32_ZANT_SLOT_LONGEST_SPAN_FORWARD, "Forward (0, 2 to 9)"),
        Line(K32_ZANT_SLOT_LONGEST_SPAN_BACKWARD, "Backward (0, 2 to 8)"),
        // The library computes the total and refuses to take it.
        {ScoreRowKind::Hidden, "Digit Span Total", {K32_ZANT_SLOT_DIGIT_SPAN_TOTAL, -1, -1}}}},
      {"9. Information", {Line(K32_ZANT_SLOT_INFORMATION, "Total Raw Score (0 to 28)")}},
      {"10. Picture Arrangement", {Line(K32_ZANT_SLOT_PICTURE_ARRANGEMENT, "Total Raw Score (0 to 22)")}},
      {"11. Comprehension", {Line(K32_ZANT_SLOT_COMPREHENSION, "Total Raw Score (0 to 33)")}},
      {"12. Symbol Search (Optional)", {Line(K32_ZANT_SLOT_SYMBOL_SEARCH, "Total Raw Score (0 to 60)")}},
      {"13. Letter-Number Sequencing (Optional)",
       {Line(K32_ZANT_SLOT_LETTER_NUMBER_SEQUENCING, "Total Raw Score (0 to 21)")}},
      {"14. Object Assembly (Optional)", {Line(K32_ZANT_SLOT_OBJECT_ASSEMBLY, "Total Raw Score (0 to 52)")}},
  };
  return frames;
}
