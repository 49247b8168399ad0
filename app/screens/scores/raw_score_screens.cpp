/*
 * Builds the three raw-score screens from constant descriptions. Each of the two batteries bundles
 * several things: the library setter and getter for its slots, the refusal message, the query for
 * the stored row and the object-name prefixes for boxes, labels and frames. Each screen spec
 * points at one battery and names its frames, the first and last slot it shows, the digit count
 * per slot and the messages for a new case or an invalid stored score. Both MOX pages share one
 * battery and so one stored row. The factory functions wrap a spec in a fresh RawScoreScreen.
 */
#include "screens/scores/raw_score_screens.h"

#include "library/scoring_library.h"
#include "scores/raw_score_rows.h"
#include "screens/scores/raw_score_screen.h"

namespace {

// The library returns nonzero when it takes the text and 0 when it refuses it. The tests see 1 and
// 0.
bool SetZantScore(int slot, const QString& text) {
  return K32(SetZantRawScore)(slot, ScoringTextArg(text).constData()) != 0;
}
// Empty text when the slot holds no score.
QString ZantScore(int slot) { return K32_TEXT(GetZantRawScore, slot); }

bool SetMoxScore(int slot, const QString& text) {
  return K32(SetMoxDetailScore)(slot, ScoringTextArg(text).constData()) != 0;
}
QString MoxScore(int slot) { return K32_TEXT(GetMoxDetailScore, slot); }

// Coding and Copy run to 133.
int ZantDigits(int slot) { return slot == K32_ZANT_SLOT_DIGIT_SYMBOL || slot == K32_ZANT_SLOT_DIGIT_SYMBOL_COPY ? 3 : 2; }
// Every MOX detail score fits in two digits, the largest being 40.
int MoxDigits(int) { return 2; }

// The refusal text differs between the batteries in case and punctuation. Screens show it as
// given, followed by the range line.
const ScoreBattery kZant{kZantScoreSlots,
                         SetZantScore,
                         ZantScore,
                         ZantUpdateDatabaseRawScores,
                         "Invalid raw score entered",
                         "SELECT ScoresString FROM tblZantRawScores WHERE CaseID = ?",
                         "txtRS",
                         "lblZant",
                         "fraZant"};

const ScoreBattery kMox{kMoxScoreSlots,
                        SetMoxScore,
                        MoxScore,
                        MoxUpdateDatabaseRawScores,
                        "Invalid Raw Score Entered.",
                        "SELECT ScoresString FROM tblMoxRawScores WHERE CaseID = ?",
                        "txtMoxWork",
                        "lblMox",
                        "fraMox"};

// The ZANT-III digit-span total is computed by the library and never read back.
const RawScoreScreenSpec kZantScreen{1,
                                     "ZANT1",
                                     "ZANT-III Raw Scores",
                                     &kZant,
                                     ZantScoreFrames,
                                     K32_ZANT_SLOT_PICTURE_COMPLETION,
                                     K32_ZANT_SLOT_LONGEST_SPAN_BACKWARD,
                                     ZantDigits,
                                     "Attempting to load form Zant1 from db for caseid = new case.",
                                     "Loading ZANT invalid raw score from database.",
                                     " in Form Zant1 Load Sub",
                                     1,
                                     false,
                                     -1,
                                     3};

// The first page also loads the second, so that the library holds all 53 scores.
const RawScoreScreenSpec kMoxScreen1{2,
                                     "MOX1",
                                     "MOX-III Raw Scores (Screen 1 of 2)",
                                     &kMox,
                                     MoxScoreFrames1,
                                     0,
                                     22,
                                     MoxDigits,
                                     "Attempting to load form MOX1 from db for caseid = new case.",
                                     "Loading MOX1 invalid raw score from database.",
                                     " in Form MOX1 Load Sub",
                                     2,
                                     true,
                                     3,
                                     3};

// Slots 23 to 52 complete the 53 MOX slots.
const RawScoreScreenSpec kMoxScreen2{3,
                                     "MOX2",
                                     "MOX-III Raw Scores (Screen 2 of 2)",
                                     &kMox,
                                     MoxScoreFrames2,
                                     23,
                                     52,
                                     MoxDigits,
                                     "Attempting to load form Mox2 from db for caseid = new case.",
                                     "Loading Mox2 invalid raw score from database.",
                                     " in Form Mox2 Load Sub",
                                     2,
                                     true,
                                     -1,
                                     3};

}  // namespace

// Each call builds a new screen around a spec with static storage, so the spec and battery
// pointers outlive every screen.
DataScreen* MakeZantScoreScreen() { return new RawScoreScreen(kZantScreen); }
DataScreen* MakeMoxScoreScreen1() { return new RawScoreScreen(kMoxScreen1); }
DataScreen* MakeMoxScoreScreen2() { return new RawScoreScreen(kMoxScreen2); }
