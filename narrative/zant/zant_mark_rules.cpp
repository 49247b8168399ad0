/*
 * Tables of mark paragraphs for the verbal comprehension, perceptual organization and working
 * memory indexes, plus a single processing speed rule. Each row pairs a step number for the error
 * box with the marks its subtests must carry, an optional extra test on the narrative state, and
 * the paragraph key. The accessors hand out the rows in table order. Under the header's
 * kShortFormCut the last two rows of the first two tables, which concern a subtest outside the
 * index, are dropped.
 */
#include "zant_mark_rules.h"

#include "zant_narrative_state.h"
#include "zant_numbers.h"
#include "zant_tables.h"

namespace {

// The first row needs all three index subtests marked 'R'; the rows after it each need one subtest
// marked 'S' or 'W'.
const MarkRule kVerbalComprehensionRules[] = {
    {.step = 60, .marks = {{zant::Vocabulary, 'R'}, {zant::Information, 'R'}, {zant::Similarities, 'R'}},
     .also = nullptr, .key = "ZANT505"},
    {.step = 61, .marks = {{zant::Vocabulary, 'S'}}, .also = nullptr, .key = "ZANT515"},
    {.step = 62, .marks = {{zant::Similarities, 'S'}}, .also = nullptr, .key = "ZANT530"},
    {.step = 63, .marks = {{zant::Information, 'S'}}, .also = nullptr, .key = "ZANT531"},
    {.step = 64, .marks = {{zant::Vocabulary, 'W'}}, .also = nullptr, .key = "ZANT520"},
    {.step = 65, .marks = {{zant::Similarities, 'W'}}, .also = nullptr, .key = "ZANT540"},
    {.step = 66, .marks = {{zant::Information, 'W'}}, .also = nullptr, .key = "ZANT541"},
    {.step = 67, .marks = {{zant::Comprehension, 'S'}}, .also = nullptr, .key = "ZANT550"},
    {.step = 68, .marks = {{zant::Comprehension, 'W'}}, .also = nullptr, .key = "ZANT555"},
};

// The last two rows concern Picture Arrangement, which carries no 'R' row here; these are the rows
// a short form cuts.
const MarkRule kPerceptualOrganizationRules[] = {
    {.step = 70, .marks = {{zant::PictureCompletion, 'R'}, {zant::BlockDesign, 'R'}, {zant::MatrixReasoning, 'R'}},
     .also = nullptr, .key = "ZANT506"},
    {.step = 71, .marks = {{zant::PictureCompletion, 'S'}}, .also = nullptr, .key = "ZANT533"},
    {.step = 72, .marks = {{zant::BlockDesign, 'S'}}, .also = nullptr, .key = "ZANT532"},
    {.step = 73, .marks = {{zant::MatrixReasoning, 'S'}}, .also = nullptr, .key = "ZANT516"},
    {.step = 74, .marks = {{zant::PictureCompletion, 'W'}}, .also = nullptr, .key = "ZANT543"},
    {.step = 75, .marks = {{zant::BlockDesign, 'W'}}, .also = nullptr, .key = "ZANT542"},
    {.step = 76, .marks = {{zant::MatrixReasoning, 'W'}}, .also = nullptr, .key = "ZANT521"},
    {.step = 77, .marks = {{zant::PictureArrangement, 'W'}}, .also = nullptr, .key = "ZANT560"},
    {.step = 78, .marks = {{zant::PictureArrangement, 'S'}}, .also = nullptr, .key = "ZANT565"},
};

// This table has no short-form cut; rows 162 and 163 both need a Digit Span strength, and 163 also
// needs its extra test to hold.
const MarkRule kWorkingMemoryRules[] = {
    {.step = 160,
     .marks = {{zant::Arithmetic, 'R'}, {zant::DigitSpan, 'R'}, {zant::LetterNumberSequencing, 'R'}},
     .also = nullptr, .key = "ZANT507"},
    {.step = 161, .marks = {{zant::Arithmetic, 'S'}}, .also = nullptr, .key = "ZANT535"},
    {.step = 162, .marks = {{zant::DigitSpan, 'S'}}, .also = nullptr, .key = "ZANT534"},
    // A rare backward span, when one was entered: without it there is no
    // frequency to speak of, although the frequency then reads 0.
    {.step = 163, .marks = {{zant::DigitSpan, 'S'}},
     .also = [](const ZantNarrativeState& s) { return s.DSBFreqEntered && s.DSBFreq < 50; }, .key = "ZANT525"},
    {.step = 164, .marks = {{zant::LetterNumberSequencing, 'S'}}, .also = nullptr, .key = "ZANT517"},
    {.step = 165, .marks = {{zant::Arithmetic, 'W'}}, .also = nullptr, .key = "ZANT545"},
    {.step = 166, .marks = {{zant::DigitSpan, 'W'}}, .also = nullptr, .key = "ZANT544"},
    {.step = 167, .marks = {{zant::LetterNumberSequencing, 'W'}}, .also = nullptr, .key = "ZANT522"},
    {.step = 168, .marks = {{zant::DigitSpan, 'W'}, {zant::LetterNumberSequencing, 'W'}},
     .also = [](const ZantNarrativeState& s) {
       // Both scaled scores must be below 7 and the backward frequency above 50; a frequency of
       // exactly 50 satisfies neither this test nor the one at step 163.
       return Scaled(s, ZantSubtest::DigitSpan) < 7 && Scaled(s, ZantSubtest::LetterNumberSequencing) < 7 &&
              s.DSBFreq > 50;
     },
     .key = "ZANT524"},
};

// A single rule rather than a table: both processing speed subtests marked 'R'.
const MarkRule kProcessingSpeedEven = {
    .step = 183, .marks = {{zant::DigitSymbolCoding, 'R'}, {zant::SymbolSearch, 'R'}}, .also = nullptr,
    .key = "ZANT508"};

}  // namespace

// The static arrays convert to spans over all their rows.
std::span<const MarkRule> VerbalComprehensionMarkRules() { return kVerbalComprehensionRules; }
std::span<const MarkRule> PerceptualOrganizationMarkRules() { return kPerceptualOrganizationRules; }
std::span<const MarkRule> WorkingMemoryMarkRules() { return kWorkingMemoryRules; }
const MarkRule& ProcessingSpeedEvenRule() { return kProcessingSpeedEven; }
