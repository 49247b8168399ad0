#pragma once

#include <QString>

#include "caution_words.h"

#include <span>
#include <vector>

struct ZantNarrativeState;

// The cautions the ZANT-III part gives from the test session and the history,
// kept in one record that the part's own sentences and the summary read: a
// sentence that presents a score as a summary names, in the same sentence,
// every caution that bears on that score.

// The kinds of caution paragraph, and the three blocks that give them: A
// after an interpreted FSIQ, B with the comparison of the scales, C when the
// FSIQ is not interpreted.
enum class CautionKind { VisionMotor, English, Hearing, Speech, Affect };
enum class CautionBlock { A, B, C };

// One caution paragraph of the blocks: its test and its key in each block
// (none where the block has no such paragraph). A row marked elseOfPrevious is
// tested only when no row of its run before it held. The names of the
// cautions, and the scores each bears on, come from ZantCautions.
struct ZantCautionRow {
  int step;
  CautionKind kind;
  bool elseOfPrevious;
  bool (*when)(const ZantNarrativeState&);
  const char* blockA;
  const char* blockB;
  const char* blockC;
};
std::span<const ZantCautionRow> ZantCautionRows();
const char* KeyOfBlock(const ZantCautionRow& row, CautionBlock block);
// The rows that hold for the client, in their order.
std::vector<const ZantCautionRow*> CautionRowsThatHold(const ZantNarrativeState& state);

// The caution on language background and schooling, given after the scales
// are described and compared: whenever the history gives a reason for it and
// the part reports ZANT-III scores, one scale's alone as well as both.
bool LanguageCautionGiven(const ZantNarrativeState& state);

// The conditions of the part's cautions, for the one function that decides
// every report's cautions (CautionsOf): the difficulties noted during
// testing, and the language background when the part gives its caution.
CautionConditions ZantCautionConditions(const ZantNarrativeState& state);

// A caution the part gives: the name every report gives it, the scales it
// bears on, and whether it stands after the scales are compared (the
// language caution) or before the scales are described (the blocks, A or C,
// which every noted difficulty reaches).
struct ZantCaution {
  QString topic;
  bool verbal;
  bool performance;
  bool afterComparison;
};
std::vector<ZantCaution> ZantCautions(const ZantNarrativeState& state);

// The score a sentence presents, and where the sentence stands among the
// cautions. The working-memory subtests are spoken tasks: a caution bears on
// the WMI as it bears on the verbal scores.
enum class CautionScope { FullScale, Verbal, Performance, WorkingMemory };
enum class ReferencePlace {
  BeforeCautions,  // the FSIQ paragraphs, before block A: every caution is given below
  WithScales,      // the scale descriptions: the blocks above, the language caution below
  AfterCautions,   // the index sections and the summary: every caution is given above
};
// The cautions that bear on the score, named with where they stand: "the
// caution about hearing given above", "the cautions about vision and motor
// skills and about affect and motivation given above", "the caution about
// English given above and the caution about language background given
// below"; empty when none bears on it.
QString CautionReference(const std::vector<ZantCaution>& cautions, CautionScope scope, ReferencePlace place);
// The same with the topics named, for a sentence that may refer back to the
// cautions its paragraph named before it (CautionNaming).
NamedCautions CautionsNamed(const std::vector<ZantCaution>& cautions, CautionScope scope, ReferencePlace place);

// A sentence that presents a score as a summary, and its twin that says the
// same with the cautions that bear on the score.
struct Endorsement {
  const char* key;
  const char* withCautions;
  CautionScope scope;
};
// The ZANT-III part's sentences (tblZANT) and the summary's (tblSummary).
std::span<const Endorsement> PartEndorsements();
std::span<const Endorsement> SummaryEndorsements();
// The key to write for a sentence: its twin when a caution bears on its
// score; any other key as it is.
QString EndorsementKey(const QString& key, const ZantNarrativeState& state);
