#include "clinical_review_rules.h"

#include <cstdlib>
#include <optional>
#include <span>

#include "clinical_review_names.h"
#include "introduction_frame.h"
#include "iq_not_interpreted.h"
#include "language_background.h"
#include "mox_ability_memory.h"
#include "frequency_ratings.h"
#include "rating_scales.h"
#include "zant_battery.h"
#include "zant_numbers.h"

using zant::CompositeMembers;

namespace {

using F = const ClinicalReviewFacts&;

const ClinicalReviewFacts::Getters kOrientation = GroupGetters(BehaviorGroup::Orientation);
const ClinicalReviewFacts::Getters kExpressive = GroupGetters(BehaviorGroup::Expressive);
const ClinicalReviewFacts::Getters kReceptive = GroupGetters(BehaviorGroup::Receptive);
const ClinicalReviewFacts::Getters kAffect = GroupGetters(BehaviorGroup::Affect);
const ClinicalReviewFacts::Getters kMotor = GroupGetters(BehaviorGroup::Motor);

// What the history records of hearing or of vision: the problem ticked, the
// aid (hearing aids, corrective lenses) and the client's report of difficulty.
struct Sense {
  const char* problem;
  const char* aid;
  const char* difficulties;
};
const Sense kHearing = {.problem = "GetProblemHearing", .aid = "GetHearingAids", .difficulties = "GetHearingDifficulties"};
const Sense kVision = {.problem = "GetProblemVision", .aid = "GetCorrectiveLenses", .difficulties = "GetVisionDifficulties"};

// The answers as recorded. Every client the other reports caution about the
// sense for (the problem ticked, the aid inadequate, or difficulty reported)
// gets exactly one of its notes.
enum class SenseRecord { None, AidInadequateReported, AidInadequate, AidWornReported, Reported, TickedOnly };

SenseRecord Recorded(F f, const Sense& sense) {
  const bool inadequate = f.rated(sense.aid, {ratings::AidUse::RequiredButNotWorn, ratings::AidUse::WornButInadequate});
  const bool reported = f.rated(sense.difficulties, {ratings::DifficultyReport::Reported});
  if (inadequate) return reported ? SenseRecord::AidInadequateReported : SenseRecord::AidInadequate;
  if (reported) return f.rated(sense.aid, {ratings::AidUse::RequiredAndWorn}) ? SenseRecord::AidWornReported : SenseRecord::Reported;
  return f.set(sense.problem) ? SenseRecord::TickedOnly : SenseRecord::None;
}

// Something of the session was recorded: an answer the Interpretive report
// counts, a problem area ticked or an orientation rated.
bool SessionObserved(F f) {
  return AnythingAnsweredOfTestSession(f.sources.phrases) ||
         f.anySet({"GetProblemVision", "GetProblemHearing", "GetProblemMotor", "GetProblemEnglish", "GetProblemSpeech",
                   "GetProblemExpressive", "GetProblemReceptive", "GetProblemAffect"}) ||
         f.anyRated(kOrientation, {ratings::Orientation::Yes, ratings::Orientation::No, ratings::Orientation::Variable});
}

// Some subtest of the slots has a scaled score: a note names only subtests that were given.
bool AnyScaled(F f, std::span<const int> subtestSlots) {
  for (int slot : subtestSlots) {
    if (!f.scaledMissing(slot)) return true;
  }
  return false;
}

// The ZANT-III in the review, with a subtest scored on the content of spoken
// answers given; the note that would name them as examples has a counterpart
// naming memory tasks instead.
bool SpokenAnswersGiven(F f) { return f.zant && AnyScaled(f, clinical::kSpokenAnswers); }

// Speech ratings outside normal limits.
bool SpeechOutsideNormalLimits(F f) {
  return f.rated("GetSpeechRate", {ratings::SpeechRate::VeryFast, ratings::SpeechRate::VerySlow}) ||
         f.rated("GetSpeechVolume", {ratings::SpeechVolume::VeryLoud, ratings::SpeechVolume::VeryQuiet}) ||
         f.rated("GetSpeechRhythm", {ratings::SpeechRhythm::Remarkable}) ||
         f.rated("GetSpeechAmount", {ratings::SpeechAmount::Excessive, ratings::SpeechAmount::Sparse}) ||
         f.rated("GetSpeechAccent", {ratings::SpeechAccent::DifficultToUnderstand});
}

bool AnyScaledMissing(F f, std::span<const int> subtestSlots) {
  for (int slot : subtestSlots) {
    if (f.scaledMissing(slot)) return true;
  }
  return false;
}

bool AnySubtestDiffSignificant(F f, std::span<const int> subtestSlots) {
  for (int slot : subtestSlots) {
    if (f.subtestDiffSignificant(slot)) return true;
  }
  return false;
}

int WorkingMemoryCode(F f) {
  bool allSignificant = false;
  return f.checks().CheckWMISubtests(allSignificant);
}

int ProcessingSpeedCode(F f) {
  bool allSignificant = false;
  return f.checks().CheckPSISubtests(allSignificant);
}

// The three Working Memory subtests present and their check code 2: some, not
// all, apart from their mean. With none apart the Interpretive report says
// they do not differ, with all apart it reads them one by one; only here
// does their order add something.
bool WorkingMemoryOrderReadable(F f, int& arithmetic, int& digitSpan, int& letterNumber) {
  arithmetic = f.scaled(zant::Arithmetic);
  digitSpan = f.scaled(zant::DigitSpan);
  letterNumber = f.scaled(zant::LetterNumberSequencing);
  return arithmetic > 0 && digitSpan > 0 && letterNumber > 0 && WorkingMemoryCode(f) == 2;
}

// The ZANT-III Working Memory Index minus the MOX-III Working Memory index,
// both batteries in the review and both scores present; 0 otherwise.
int WorkingMemoryIndexesApart(F f) {
  if (!f.zant || !f.mox) return 0;
  const int wmi = f.composite(zant::WMI);
  const int wm = f.moxIndex(mox::WM);
  return wmi > 0 && wm > 0 ? wmi - wm : 0;
}

// The first check that keeps a scale IQ the library gives from being read as one score.
bool VerbalIqFailsFor(F f, ScaleIqFailure reason) {
  return f.zant && f.composite(zant::VIQ) > 0 && f.checks().VIQFailure() == reason;
}
bool PerformanceIqFailsFor(F f, ScaleIqFailure reason) {
  return f.zant && f.composite(zant::PIQ) > 0 && f.checks().PIQFailure() == reason;
}

// A pair of MOX-III scores: 1 when a is significantly above b, -1 when b is
// significantly above a, 0 otherwise (a score or the critical value missing).
int PairDirection(int a, int b, std::optional<double> critical) {
  if (DiffersBeyond(a, b, critical, false)) return 1;
  if (DiffersBeyond(b, a, critical, false)) return -1;
  return 0;
}

int LogicalMemoryOverPairs(F f, int immediateOrDelayed) {
  return immediateOrDelayed == 1 ? PairDirection(f.moxScaled(mox::LM1), f.moxScaled(mox::VPA1), f.critical.lm1Vpa1)
                                 : PairDirection(f.moxScaled(mox::LM2), f.moxScaled(mox::VPA2), f.critical.lm2Vpa2);
}

int FacesOverFamilyPictures(F f, int immediateOrDelayed) {
  return immediateOrDelayed == 1
             ? PairDirection(f.moxScaled(mox::Faces1), f.moxScaled(mox::FamPic1), f.critical.faces1FamPic1)
             : PairDirection(f.moxScaled(mox::Faces2), f.moxScaled(mox::FamPic2), f.critical.faces2FamPic2);
}

// Over the immediate and the delayed pair: +1 when one or both go the first
// way and none the other, -1 the reverse, 2 when they go opposite ways, 0
// when neither differs.
int PairPattern(int immediate, int delayed) {
  if (immediate * delayed < 0) return 2;
  return immediate != 0 ? immediate : delayed;
}

// The immediate and the delayed auditory-visual pairs: 1 auditory
// significantly higher, -1 visual, 0 neither (or not comparable).
int ImmediateDirection(F f) { return PairDirection(f.moxIndex(mox::AI), f.moxIndex(mox::VI), f.critical.aiVi); }
int DelayedDirection(F f) { return PairDirection(f.moxIndex(mox::AD), f.moxIndex(mox::VD), f.critical.adVd); }

// Some ZANT-III composite or MOX-III index of the batteries in the report is
// present and below 110, that is Average or lower.
bool SomeResultAverageOrLower(F f) {
  const auto lowish = [](int score) { return score > 0 && score < 110; };
  if (f.zant) {
    for (int composite = zant::VIQ; composite <= zant::PSI; ++composite) {
      if (lowish(f.composite(composite))) return true;
    }
  }
  if (f.mox) {
    for (int index : {mox::AI, mox::VI, mox::IMM, mox::AD, mox::VD, mox::GM, mox::WM}) {
      if (lowish(f.moxIndex(index))) return true;
    }
  }
  return false;
}

// The Working Memory index of the MOX-III against another index, both present.
int WorkingMemoryMinus(F f, int index, bool& present) {
  const int workingMemory = f.moxIndex(mox::WM);
  const int other = f.moxIndex(index);
  present = workingMemory > 0 && other > 0;
  return workingMemory - other;
}

bool WorkingMemoryBelow(F f, int index, double margin) {
  bool present = false;
  const int difference = WorkingMemoryMinus(f, index, present);
  return present && difference < -margin;
}

bool WorkingMemoryAbove(F f, int index, double margin) {
  bool present = false;
  const int difference = WorkingMemoryMinus(f, index, present);
  return present && difference > margin;
}

// The ability score of the options against General Memory, as the scoring
// library compares them by the method and level of the options.
bool AbilityAgainstGeneralMemory(F f, AbilityMemoryState state) {
  return f.zant && f.mox && CompareAbilityWithMemory(f.sources, mox::GM).state == state;
}

// The ability score is an IQ that the Interpretive report gives without
// interpreting it: a difference from it says nothing of memory against ability.
bool AgainstAbilityNotInterpreted(F f) {
  const int composite = ChosenMemoryAbility(f.sources.options).composite;
  return composite >= 0 && LibraryIqNotInterpreted(f.sources, composite);
}

const std::vector<ClinicalReviewRule>& BehaviourRules() {
  static const std::vector<ClinicalReviewRule> rules = {
      // Said as the Interpretive report says it: a behaviour screen never
      // filled in is no observation of the session.
      {.key = "CR10001", .holds = [](F f) { return !SessionObserved(f); }, .finding = false},
      {.key = "CR10000", .holds = [](F f) { return f.anyRated(kOrientation, {ratings::Orientation::No, ratings::Orientation::Variable}); }},
      {.key = "CR10020",
       .holds = [](F f) {
         return f.set("GetProblemSpeech") && f.rated("GetSpeechRate", {ratings::SpeechRate::WithinNormalLimits}) &&
                f.rated("GetSpeechVolume", {ratings::SpeechVolume::WithinNormalLimits}) &&
                f.rated("GetSpeechRhythm", {ratings::SpeechRhythm::WithinNormalLimits}) &&
                f.rated("GetSpeechAmount", {ratings::SpeechAmount::WithinNormalLimits}) &&
                f.rated("GetSpeechAccent", {ratings::SpeechAccent::EasilyUnderstood});
       }},
      // Which of the two holds: a rating outside normal limits, or no rating at all.
      {.key = "CR10023", .holds = [](F f) { return f.set("GetProblemSpeech") && SpeechOutsideNormalLimits(f); }},
      {.key = "CR10024", .holds = [](F f) { return f.set("GetProblemSpeech") && !f.set("GetSpeechKnown"); }},
      {.key = "CR10025", .holds = [](F f) { return f.set("GetProblemExpressive") && f.allRated(kExpressive, ratings::Frequency::No); }},
      // The ZANT-III subtests it names are those given; without one, the memory tasks are named.
      {.key = "CR10028",
       .holds = [](F f) {
         return f.set("GetProblemExpressive") && f.anyRated(kExpressive, kDifficultyShowed) && SpokenAnswersGiven(f);
       }},
      {.key = "CR10029",
       .holds = [](F f) {
         return f.set("GetProblemExpressive") && f.anyRated(kExpressive, kDifficultyShowed) && f.mox &&
                !SpokenAnswersGiven(f);
       }},
      {.key = "CR10030", .holds = [](F f) { return f.set("GetProblemReceptive") && f.allRated(kReceptive, ratings::Frequency::No); }},
      {.key = "CR10032",
       .holds = [](F f) { return f.set("GetProblemReceptive") && f.anyRated(kReceptive, kDifficultyShowed); }},
      {.key = "CR10035", .holds = [](F f) { return f.set("GetProblemAffect") && f.allRated(kAffect, ratings::Severity::No); }},
      {.key = "CR10038", .holds = [](F f) { return f.set("GetProblemAffect") && f.anyRated(kAffect, {ratings::Severity::Mild}); }},
      {.key = "CR10040", .holds = [](F f) { return f.set("GetProblemAffect") && f.anyRated(kAffect, {ratings::Severity::Significant}); }},
      // The caution test the other reports give their English caution on.
      {.key = "CR10045", .holds = [](F f) { return f.sources.phrases.truth("HasEnglishDifficulty"); }},
      {.key = "CR10050", .holds = [](F f) { return Recorded(f, kVision) == SenseRecord::AidInadequateReported; }},
      {.key = "CR10051", .holds = [](F f) { return Recorded(f, kVision) == SenseRecord::AidInadequate; }},
      {.key = "CR10052", .holds = [](F f) { return Recorded(f, kVision) == SenseRecord::AidWornReported; }},
      {.key = "CR10053", .holds = [](F f) { return Recorded(f, kVision) == SenseRecord::Reported; }},
      {.key = "CR10054", .holds = [](F f) { return Recorded(f, kVision) == SenseRecord::TickedOnly; }},
      {.key = "CR10060", .holds = [](F f) { return Recorded(f, kHearing) == SenseRecord::AidInadequateReported; }},
      {.key = "CR10061", .holds = [](F f) { return Recorded(f, kHearing) == SenseRecord::AidInadequate; }},
      {.key = "CR10062", .holds = [](F f) { return Recorded(f, kHearing) == SenseRecord::AidWornReported; }},
      {.key = "CR10063", .holds = [](F f) { return Recorded(f, kHearing) == SenseRecord::Reported; }},
      {.key = "CR10064", .holds = [](F f) { return Recorded(f, kHearing) == SenseRecord::TickedOnly; }},
      {.key = "CR10070", .holds = [](F f) { return f.set("GetProblemMotor"); }},
      {.key = "CR10071", .holds = [](F f) { return f.set("GetProblemMotor") && f.anyRated(kMotor, {ratings::Severity::No}); }},
      {.key = "CR10073", .holds = [](F f) { return f.set("GetProblemMotor") && f.anyRated(kMotor, {ratings::Severity::Mild}); }},
      {.key = "CR10075", .holds = [](F f) { return f.set("GetProblemMotor") && f.anyRated(kMotor, {ratings::Severity::Significant}); }},
  };
  return rules;
}

const std::vector<ClinicalReviewRule>& HistoryRules() {
  static const std::vector<ClinicalReviewRule> rules = {
      {.key = "CR10200",
       .holds = [](F f) { return f.set("GetReasonNeurological") && !f.set("GetReferralNeurological"); }},
      {.key = "CR10205", .holds = [](F f) { return f.set("GetReasonSchool") && !f.set("GetReferralSchool"); }},
      {.key = "CR10216",
       .holds = [](F f) {
         return f.set("GetReasonSchool") && f.taken(HistoryPart::Work) && !f.is("GetNotEmployedReason", {"student"});
       }},
      {.key = "CR10218", .holds = [](F f) { return f.set("GetReasonLanguage") && !f.set("GetReferralLanguage"); }},
      {.key = "CR10220",
       .holds = [](F f) {
         return f.set("GetReasonLanguage") && f.taken(HistoryPart::Behavior) && !f.set("GetProblemSpeech") &&
                !f.set("GetProblemExpressive") && !f.set("GetProblemReceptive") && !f.set("GetProblemEnglish");
       }},
      {.key = "CR10225", .holds = [](F f) { return f.set("GetReasonSocial") && !f.set("GetReferralSocial"); }},
      {.key = "CR10230",
       .holds = [](F f) { return f.set("GetReasonVocational") && !f.set("GetReferralVocational"); }},
      {.key = "CR10235", .holds = [](F f) { return f.set("GetReasonPhysical") && !f.set("GetReferralPhysical"); }},
      {.key = "CR10240", .holds = [](F f) { return f.set("GetReasonVocational") && f.set("GetVocationalItemSsi"); }},
      // Keyed on what the history says of language and schooling, never on an ethnic label.
      {.key = "CR10242", .holds = [](F f) { return ReadLanguageBackground(f.sources.phrases).any(); }},
      {.key = "CR10260",
       .holds = [](F f) { return f.anySet({"GetMotherEducOutsideCountry", "GetFatherEducOutsideCountry"}); }},
      // An age that could not be computed reads 0: its notes say so, and the
      // others give the age.
      {.key = "CR10300",
       .holds = [](F f) { return f.age() > 0 && f.age() <= 49 && f.set("GetNeuroItemDementia"); }},
      {.key = "CR10301", .holds = [](F f) { return f.age() == 0 && f.set("GetNeuroItemDementia"); }},
      {.key = "CR10305", .holds = [](F f) { return f.age() > 0 && f.age() < 18 && f.anySet(DegreeGetters()); }},
      {.key = "CR10306", .holds = [](F f) { return f.age() == 0 && f.anySet(DegreeGetters()); }},
      {.key = "CR10310",
       .holds = [](F f) {
         return f.age() > 50 && f.is("GetNotEmployedReason", {"student"}) && f.set("GetReasonSchool");
       }},
      {.key = "CR10315",
       .holds = [](F f) {
         return f.age() >= 51 &&
                f.anySet({"GetNeuroItemDementia", "GetNeuroItemMemory", "GetNeuroItemAttention"});
       }},
      {.key = "CR10320",
       .holds = [](F f) { return f.age() > 50 && f.set("GetNeuroItemDementia") && f.anySet(DegreeGetters()); }},
      {.key = "CR10325",
       .holds = [](F f) {
         return f.age() >= 51 && f.set("GetNeuroItemDementia") &&
                f.anySet({"GetClientEducLessThan8th", "GetClientEduc8thTo11th"});
       }},
      {.key = "CR10330",
       .holds = [](F f) {
         return f.set("GetReasonNeurological") && f.anySet({"GetClientEducMasters", "GetClientEducDoctoral"}) &&
                SomeResultAverageOrLower(f);
       }},
  };
  return rules;
}

const std::vector<ClinicalReviewRule>& ScoreRules() {
  static const std::vector<ClinicalReviewRule> rules = {
      // The two batteries' Working Memory indexes 10 or more points apart, by the higher one.
      {.key = "CR10700", .holds = [](F f) { return WorkingMemoryIndexesApart(f) >= 10; }},
      {.key = "CR10701", .holds = [](F f) { return WorkingMemoryIndexesApart(f) <= -10; }},
      // All three apart: the check's code 0 for the other reason, Arithmetic
      // and Digit Span missing, leaves no index to compute.
      {.key = "CR10705",
       .holds = [](F f) {
         bool allSignificant = false;
         return f.zant && f.composite(zant::WMI) > 0 && f.checks().CheckWMISubtests(allSignificant) == 0 &&
                allSignificant;
       }},
      // The first check that keeps the VIQ from being read as one score.
      {.key = "CR10715", .holds = [](F f) { return VerbalIqFailsFor(f, ScaleIqFailure::IndexSubtests); }},
      {.key = "CR10716", .holds = [](F f) { return VerbalIqFailsFor(f, ScaleIqFailure::SubtestsApart); }},
      {.key = "CR10718", .holds = [](F f) { return VerbalIqFailsFor(f, ScaleIqFailure::SubtestsMissing); }},
      {.key = "CR10717", .holds = [](F f) { return VerbalIqFailsFor(f, ScaleIqFailure::RareDifference); }},
      {.key = "CR10725",
       .holds = [](F f) { return f.zant && f.ranking[3].composite == zant::WMI && f.lowestApart; }},
      {.key = "CR10730",
       .holds = [](F f) { return f.zant && f.ranking[0].composite == zant::WMI && f.highestApart; }},
      // Read as "the check gives the code 2": some of the Working Memory
      // subtests stand apart from their mean, not all, so their order adds to
      // what the Interpretive report says of them.
      {.key = "CR10731",
       .holds = [](F f) {
         int arithmetic = 0, digitSpan = 0, letterNumber = 0;
         return f.zant && WorkingMemoryOrderReadable(f, arithmetic, digitSpan, letterNumber) &&
                arithmetic < digitSpan && arithmetic < letterNumber;
       }},
      {.key = "CR10732",
       .holds = [](F f) {
         int arithmetic = 0, digitSpan = 0, letterNumber = 0;
         return f.zant && WorkingMemoryOrderReadable(f, arithmetic, digitSpan, letterNumber) &&
                digitSpan < arithmetic && letterNumber < arithmetic;
       }},
      {.key = "CR10735", .holds = [](F f) { return f.mox && WorkingMemoryBelow(f, mox::GM, 10.2); }},
      {.key = "CR10736", .holds = [](F f) { return f.mox && WorkingMemoryBelow(f, mox::IMM, 10.3); }},
      // Both indexes are the MOX-III's, so the note stands with or without the ZANT-III.
      {.key = "CR10740", .holds = [](F f) { return f.mox && WorkingMemoryAbove(f, mox::GM, 10.2); }},
      {.key = "CR10741", .holds = [](F f) { return f.mox && WorkingMemoryAbove(f, mox::IMM, 10.3); }},
      {.key = "CR10800", .holds = [](F f) { return f.set("GetReasonLanguage"); }},
      // Ratings without the difficulty ticked; with it ticked, CR10028 and
      // CR10032 have said it.
      {.key = "CR10805",
       .holds = [](F f) {
         return f.anySet({"GetExpressiveOccasItems", "GetExpressiveFreqItems"}) && !f.set("GetProblemExpressive");
       }},
      {.key = "CR10810",
       .holds = [](F f) {
         return f.anySet({"GetReceptiveOccasItems", "GetReceptiveFreqItems"}) && !f.set("GetProblemReceptive");
       }},
      {.key = "CR10815",
       .holds = [](F f) {
         return f.zant && f.compositeDiffSignificant(zant::VIQ, zant::PIQ) && f.checks().CheckPIQComponents() &&
                f.checks().CheckVIQComponents();
       }},
      {.key = "CR10820",
       .holds = [](F f) {
         return f.zant && AnySubtestDiffSignificant(f, clinical::kVerbalMarked);
       }},
      // Why the VCI cannot be read as one score: a subtest without a scaled
      // score, or all three apart.
      {.key = "CR10823",
       .holds = [](F f) {
         return f.zant && !UnscoredSubtests(f.sources.scores, CompositeMembers(zant::VCI)).isEmpty();
       }},
      {.key = "CR10825",
       .holds = [](F f) {
         bool allSignificant = false;
         return f.zant && !f.checks().CheckVCISubtests(allSignificant) && allSignificant;
       }},
      {.key = "CR10827", .holds = [](F f) { return f.mox && ImmediateDirection(f) == 1; }},
      {.key = "CR10826", .holds = [](F f) { return f.mox && ImmediateDirection(f) == -1; }},
      {.key = "CR10828",
       .holds = [](F f) {
         return f.mox && PairDirection(f.moxIndex(mox::AD), f.moxIndex(mox::VD), f.critical.adVd) == 1;
       }},
      {.key = "CR10829",
       .holds = [](F f) {
         return f.mox && PairDirection(f.moxIndex(mox::AD), f.moxIndex(mox::VD), f.critical.adVd) == -1;
       }},
      // What the immediate indexes show beside a delayed difference, on the
      // line after it: the same difference, none, or the opposite one.
      {.key = "CR10832",
       .holds = [](F f) { return f.mox && DelayedDirection(f) != 0 && ImmediateDirection(f) == DelayedDirection(f); },
       .blankLinesBefore = false},
      {.key = "CR10833",
       .holds = [](F f) {
         return f.mox && DelayedDirection(f) != 0 && ImmediateDirection(f) == 0 && f.moxIndex(mox::AI) > 0 &&
                f.moxIndex(mox::VI) > 0 && f.critical.aiVi.has_value();
       },
       .blankLinesBefore = false},
      {.key = "CR10834",
       .holds = [](F f) { return f.mox && DelayedDirection(f) != 0 && ImmediateDirection(f) == -DelayedDirection(f); },
       .blankLinesBefore = false},
      // The subtest pairs name the higher score; what a pattern may mean is
      // said once, by CR40000 to CR40030.
      {.key = "CR10830", .holds = [](F f) { return f.mox && LogicalMemoryOverPairs(f, 1) == 1; }},
      {.key = "CR10831", .holds = [](F f) { return f.mox && LogicalMemoryOverPairs(f, 1) == -1; }},
      {.key = "CR10835", .holds = [](F f) { return f.mox && LogicalMemoryOverPairs(f, 2) == 1; }},
      {.key = "CR10836", .holds = [](F f) { return f.mox && LogicalMemoryOverPairs(f, 2) == -1; }},
      // The subtests the motor notes name are those given: with handling
      // under time limits, and with little handling to compare them with.
      {.key = "CR10905",
       .holds = [](F f) {
         return f.zant && f.set("GetProblemMotor") && AnyScaled(f, clinical::kTimedHandling) &&
                AnyScaled(f, clinical::kLittleHandling);
       }},
      {.key = "CR10906",
       .holds = [](F f) {
         return f.zant && f.set("GetProblemMotor") && AnyScaled(f, clinical::kTimedHandling) &&
                !AnyScaled(f, clinical::kLittleHandling);
       }},
      {.key = "CR10915",
       .holds = [](F f) {
         return f.zant && AnySubtestDiffSignificant(f, clinical::kPerformanceMarked);
       }},
      {.key = "CR10920",
       .holds = [](F f) {
         bool allSignificant = false;
         return f.zant && !f.checks().CheckPOISubtests(allSignificant) && allSignificant;
       }},
      {.key = "CR10921",
       .holds = [](F f) {
         return f.zant && !UnscoredSubtests(f.sources.scores, CompositeMembers(zant::POI)).isEmpty();
       }},
      {.key = "CR10935", .holds = [](F f) { return f.mox && FacesOverFamilyPictures(f, 1) == 1; }},
      {.key = "CR10936", .holds = [](F f) { return f.mox && FacesOverFamilyPictures(f, 1) == -1; }},
      {.key = "CR10940", .holds = [](F f) { return f.mox && FacesOverFamilyPictures(f, 2) == 1; }},
      {.key = "CR10941", .holds = [](F f) { return f.mox && FacesOverFamilyPictures(f, 2) == -1; }},
      // Read as "the check gives a code other than 0": the speed scores can be
      // read, so the note on their motor demands applies; with one of the two
      // given, to that one alone.
      {.key = "CR11000",
       .holds = [](F f) {
         return f.zant && f.set("GetProblemMotor") && ProcessingSpeedCode(f) != 0 &&
                !AnyScaledMissing(f, CompositeMembers(zant::PSI));
       }},
      {.key = "CR11001",
       .holds = [](F f) {
         return f.zant && f.set("GetProblemMotor") && AnyScaled(f, CompositeMembers(zant::PSI)) &&
                AnyScaledMissing(f, CompositeMembers(zant::PSI));
       }},
      {.key = "CR11003",
       .holds = [](F f) {
         return f.set("GetProblemAffect") && f.anyRated({"GetAffectEffort", "GetAffectTiredness"}, {ratings::Severity::Mild});
       }},
      {.key = "CR11005",
       .holds = [](F f) {
         return f.set("GetProblemAffect") && f.anyRated({"GetAffectEffort", "GetAffectTiredness"}, {ratings::Severity::Significant});
       }},
      // The first check that keeps the PIQ from being read as one score.
      {.key = "CR11015", .holds = [](F f) { return PerformanceIqFailsFor(f, ScaleIqFailure::IndexSubtests); }},
      {.key = "CR11016", .holds = [](F f) { return PerformanceIqFailsFor(f, ScaleIqFailure::SubtestsApart); }},
      {.key = "CR11018", .holds = [](F f) { return PerformanceIqFailsFor(f, ScaleIqFailure::SubtestsMissing); }},
      {.key = "CR11017", .holds = [](F f) { return PerformanceIqFailsFor(f, ScaleIqFailure::RareDifference); }},
      // Both speed subtests present and apart; both missing is CR30030's.
      {.key = "CR11025",
       .holds = [](F f) {
         return f.zant && ProcessingSpeedCode(f) == 0 && !AnyScaledMissing(f, CompositeMembers(zant::PSI));
       }},
      {.key = "CR11030",
       .holds = [](F f) {
         if (!f.zant) return false;
         const int psi = f.composite(zant::PSI);
         const int poi = f.composite(zant::POI);
         return psi > 0 && poi > 0 && poi < psi && f.compositeDiffSignificant(zant::PSI, zant::POI);
       }},
      {.key = "CR11035",
       .holds = [](F f) {
         if (!f.zant) return false;
         const int psi = f.composite(zant::PSI);
         const int poi = f.composite(zant::POI);
         return psi > 0 && poi > 0 && psi < poi && f.compositeDiffSignificant(zant::POI, zant::PSI);
       }},
      {.key = "CR11040",
       .holds = [](F f) { return f.zant && f.ranking[0].composite == zant::PSI && f.highestApart; }},
      {.key = "CR11045",
       .holds = [](F f) { return f.zant && f.ranking[3].composite == zant::PSI && f.lowestApart; }},
      {.key = "CR30000",
       .holds = [](F f) { return f.zant && f.compositeMissing(zant::VIQ) && !f.compositeMissing(zant::PIQ); }},
      {.key = "CR30001",
       .holds = [](F f) { return f.zant && !f.compositeMissing(zant::VIQ) && f.compositeMissing(zant::PIQ); }},
      {.key = "CR30002",
       .holds = [](F f) { return f.zant && f.compositeMissing(zant::VIQ) && f.compositeMissing(zant::PIQ); }},
      // A subtest without a score, and the scale IQ computed without it, or not computed (said above).
      {.key = "CR30005",
       .holds = [](F f) {
         return f.zant && AnyScaledMissing(f, CompositeMembers(zant::VIQ)) && !f.compositeMissing(zant::VIQ);
       }},
      {.key = "CR30006",
       .holds = [](F f) {
         return f.zant && AnyScaledMissing(f, CompositeMembers(zant::VIQ)) && f.compositeMissing(zant::VIQ);
       }},
      {.key = "CR30020",
       .holds = [](F f) {
         return f.zant && AnyScaledMissing(f, CompositeMembers(zant::POI)) && !f.compositeMissing(zant::PIQ);
       }},
      {.key = "CR30021",
       .holds = [](F f) {
         return f.zant && AnyScaledMissing(f, CompositeMembers(zant::POI)) && f.compositeMissing(zant::PIQ);
       }},
      {.key = "CR30025",
       .holds = [](F f) {
         return f.zant && AnyScaledMissing(f, CompositeMembers(zant::WMI));
       }},
      {.key = "CR30030",
       .holds = [](F f) { return f.zant && AnyScaledMissing(f, CompositeMembers(zant::PSI)); }},
      {.key = "CR30034",
       .holds = [](F f) {
         const int composite = ChosenMemoryAbility(f.sources.options).composite;
         return f.zant && f.mox && composite >= 0 && f.compositeMissing(composite) && f.moxIndex(mox::GM) > 0;
       }},
      {.key = "CR30035",
       .holds = [](F f) { return AbilityAgainstGeneralMemory(f, AbilityMemoryState::AbilityHigher) && !AgainstAbilityNotInterpreted(f); }},
      {.key = "CR30036",
       .holds = [](F f) { return AbilityAgainstGeneralMemory(f, AbilityMemoryState::AbilityHigher) && AgainstAbilityNotInterpreted(f); }},
      {.key = "CR30037",
       .holds = [](F f) { return AbilityAgainstGeneralMemory(f, AbilityMemoryState::AbilityLower) && !AgainstAbilityNotInterpreted(f); }},
      {.key = "CR30038",
       .holds = [](F f) { return AbilityAgainstGeneralMemory(f, AbilityMemoryState::AbilityLower) && AgainstAbilityNotInterpreted(f); }},
      {.key = "CR30055",
       .holds = [](F f) {
         if (!f.mox) return false;
         const QString orientation = f.sources.scores.text("GetMoxSupplementalRawScore", {0});
         return !orientation.isEmpty() && LeadingNumber(orientation) < 10 && f.set("GetOrientationUnknownItems");
       }},
      {.key = "CR30060",
       .holds = [](F f) {
         if (!f.mox) return false;
         const QString orientation = f.sources.scores.text("GetMoxSupplementalRawScore", {0});
         return !orientation.isEmpty() && LeadingNumber(orientation) > 10 && f.set("GetOrientationNoItems");
       }},
      // What the subtest pairs' differences may mean, said once: opposite ways
      // in the immediate and the delayed pair, or one way in one or both.
      {.key = "CR40000",
       .holds = [](F f) { return f.mox && PairPattern(LogicalMemoryOverPairs(f, 1), LogicalMemoryOverPairs(f, 2)) == 2; }},
      {.key = "CR40005",
       .holds = [](F f) { return f.mox && PairPattern(LogicalMemoryOverPairs(f, 1), LogicalMemoryOverPairs(f, 2)) == -1; }},
      {.key = "CR40010",
       .holds = [](F f) { return f.mox && PairPattern(LogicalMemoryOverPairs(f, 1), LogicalMemoryOverPairs(f, 2)) == 1; }},
      {.key = "CR40020",
       .holds = [](F f) { return f.mox && PairPattern(FacesOverFamilyPictures(f, 1), FacesOverFamilyPictures(f, 2)) == 2; }},
      {.key = "CR40025",
       .holds = [](F f) { return f.mox && PairPattern(FacesOverFamilyPictures(f, 1), FacesOverFamilyPictures(f, 2)) == -1; }},
      {.key = "CR40030",
       .holds = [](F f) { return f.mox && PairPattern(FacesOverFamilyPictures(f, 1), FacesOverFamilyPictures(f, 2)) == 1; }},
      // The FSIQ is named only where the ZANT-III is in the review.
      {.key = "CR40200",
       .holds = [](F f) {
         if (!f.mox || !f.zant) return false;
         const int fsiq = f.composite(zant::FSIQ);
         return fsiq > 0 && fsiq < 80 && f.anySet({"GetClientEducMasters", "GetClientEducDoctoral"});
       },
       .blankLinesBefore = false},
      {.key = "CR40300",
       .holds = [](F f) {
         if (!f.zant || !f.mox || !f.set("GetReasonSchool")) return false;
         const int generalMemory = f.moxIndex(mox::GM);
         return f.composite(zant::FSIQ) > 110 && f.composite(zant::VIQ) > 110 && generalMemory > 0 &&
                generalMemory < 80;
       },
       .blankLinesBefore = false},
  };
  return rules;
}

}  // namespace

const std::vector<ClinicalReviewRule>& ClinicalReviewRules() {
  static const std::vector<ClinicalReviewRule> rules = [] {
    std::vector<ClinicalReviewRule> all;
    for (const auto* section : {&BehaviourRules(), &HistoryRules(), &ScoreRules()}) {
      all.insert(all.end(), section->begin(), section->end());
    }
    return all;
  }();
  return rules;
}
