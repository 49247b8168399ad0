#pragma once

#include <QString>

class IndexChecks;
class ScoreSource;
struct NarrativeSources;

// Why a ZANT-III score that exists is not read as one score, as a clause that
// says which holds, too uneven or too incomplete, and names the scores that
// make it so. Read from the library's values, so every report that gives the
// reason gives the same one. Empty for a score that is read as one score or
// is missing (for the VCI and POI: whose IQ is missing).
//
//   the FSIQ: "the scores that make it up are too uneven to be summarized by
//     one number: the Verbal IQ and the Performance IQ differ by an amount
//     that is rare in the norm sample", or "neither the Verbal IQ nor the
//     Performance IQ that it combines can be read as one score: its verbal
//     scores are too uneven (...) and its performance scores too incomplete
//     (...)", where the scores in brackets give way to ", as described below"
//     in a report whose scale sections follow and say the same
//   the Verbal or Performance IQ: "the scores that make it up are too
//     incomplete to be summarized by one number: no score was given for
//     Arithmetic and Digit Span"
//   the VCI or POI as a scale's second choice ("neither the Verbal IQ nor the
//     Verbal Comprehension Index"): "the scores they would combine are too
//     uneven to be summarized in this way: Vocabulary, Similarities and
//     Information each differ significantly from their mean", the scores
//     again giving way to ", as described below" where the index's own
//     paragraph follows
enum class ScaleDetails { Here, Below };
QString NotReadReason(const IndexChecks& checks, const ScoreSource& scores, int composite,
                      ScaleDetails details = ScaleDetails::Here);

// The same with the index checks at the options' level of composite differences.
QString NotReadReason(const NarrativeSources& sources, int composite, ScaleDetails details = ScaleDetails::Here);
