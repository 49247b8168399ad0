#include "mox_cautionary_part.h"

#include <exception>
#include <functional>

#include "caution_words.h"
#include "introduction_frame.h"
#include "language_background.h"
#include "unreadable_answer.h"

namespace {

// The eight conditions noted during testing.
struct Conditions {
  bool V = false, H = false, E = false, M = false;  // vision, hearing, English, motor
  bool s = false, x = false, r = false;             // speech, expressive, receptive language
  bool a = false;                                   // affect
  // What the history says of language and schooling beyond English noted
  // during testing (E): a dominant language other than English, schooling
  // outside the country. Stories and word lists are verbal material in English.
  LanguageBackground language;
  // Anything of the session was recorded: without it, no condition set is no
  // observation, not an observation of no difficulty.
  bool observed = false;
  // Every condition could be read: one that could not is not known to be absent.
  bool complete = true;

  bool L() const { return language.any(); }

  bool anySensory() const { return V || H || E || M; }
  bool anyLanguage() const { return s || x || r; }
  // The true conditions among V, H, E, M as a set, and among s, x, r.
  int sensorySet() const { return (V ? kV : 0) | (H ? kH : 0) | (E ? kE : 0) | (M ? kM : 0); }
  int languageSet() const { return (s ? kS : 0) | (x ? kX : 0) | (r ? kR : 0); }

  static constexpr int kV = 1, kH = 2, kE = 4, kM = 8;
  static constexpr int kS = 1, kX = 2, kR = 4;
};

struct CautionRow {
  int number;
  std::function<bool(const Conditions&)> holds;
};

// A key for exactly this set of V, H, E, M.
CautionRow Sensory(int number, int set) {
  return {number, [set](const Conditions& c) { return c.sensorySet() == set; }};
}
// A key for exactly this set of s, x, r, whatever the others.
CautionRow Language(int number, int set) {
  return {number, [set](const Conditions& c) { return c.languageSet() == set; }};
}

using C = Conditions;

// In the order the keys are tested and written.
const std::vector<CautionRow>& CautionRows() {
  static const std::vector<CautionRow> rows = {
      Sensory(7005, C::kV),
      Sensory(7010, C::kH),
      Sensory(7015, C::kE),
      Sensory(7020, C::kM),
      Sensory(7025, C::kV | C::kH),
      Sensory(7030, C::kV | C::kE),
      Sensory(7035, C::kV | C::kM),
      Sensory(7040, C::kH | C::kE),
      Sensory(7045, C::kH | C::kM),
      Sensory(7050, C::kM | C::kE),
      Sensory(7055, C::kV | C::kH | C::kE),
      Sensory(7060, C::kV | C::kH | C::kM),
      Sensory(7065, C::kV | C::kM | C::kE),
      Sensory(7070, C::kH | C::kM | C::kE),
      Sensory(7075, C::kV | C::kH | C::kE | C::kM),
      {7016, [](const C& c) { return c.L(); }},
      {7001, [](const C& c) {
         return c.complete && c.observed && !c.anySensory() && !c.anyLanguage() && !c.a && !c.L();
       }},
      {7002, [](const C& c) { return c.complete && !c.observed && !c.anySensory() && !c.anyLanguage() && !c.a; }},
      {7115, [](const C& c) { return c.anySensory() && c.anyLanguage(); }},
      Language(7080, C::kS),
      Language(7085, C::kX),
      Language(7090, C::kR),
      Language(7095, C::kS | C::kX),
      Language(7100, C::kS | C::kR),
      Language(7105, C::kX | C::kR),
      Language(7110, C::kS | C::kX | C::kR),
      {7120, [](const C& c) { return c.a && c.anySensory() && !c.anyLanguage(); }},
      {7130, [](const C& c) { return c.a && !c.anySensory() && c.anyLanguage(); }},
      {7140, [](const C& c) { return c.a && c.anySensory() && c.anyLanguage(); }},
      {7150, [](const C& c) { return c.a && !c.anySensory() && !c.anyLanguage(); }},
  };
  return rows;
}

QString Key(int number) { return QStringLiteral("MOX%1").arg(number); }

// What the part cautions about, by the names every part of the report gives them.
QStringList CautionAreas(const Conditions& c) {
  return CautionNames(CautionsOf({.vision = c.V,
                                  .motor = c.M,
                                  .english = c.E,
                                  .hearing = c.H,
                                  .speech = c.s,
                                  .expressive = c.x,
                                  .receptive = c.r,
                                  .affect = c.a,
                                  .languageBackground = c.L()}));
}

const QString kOpening = QStringLiteral("mox7000");

}  // namespace

bool WriteCautionaryPart(NarrativeContext& context) {
  const PhraseSource& phrases = context.sources.phrases;
  // Each statement on its own: one that fails is reported and the part goes on.
  bool unread = false;
  const auto guarded = [&](const std::function<void()>& statement) {
    try {
      statement();
    } catch (const std::exception& error) {
      unread = true;
      if (AlreadyNoted(error)) return;  // told after the report
      context.prompter.tell(QStringLiteral("Error in WriteCautionaryPart function in modMoxdInterp"),
                            MessageIcon::Information);
    }
  };
  Conditions c;
  guarded([&] { c.V = phrases.truth("HasVisionDifficulty"); });
  guarded([&] { c.H = phrases.truth("HasHearingDifficulty"); });
  guarded([&] { c.M = phrases.truth("HasMotorDifficulty"); });
  guarded([&] { c.E = phrases.truth("HasEnglishDifficulty"); });
  guarded([&] { c.s = phrases.text("GetProblemSpeech") == u"X"; });
  guarded([&] { c.x = phrases.text("GetProblemExpressive") == u"X"; });
  guarded([&] { c.r = phrases.text("GetProblemReceptive") == u"X"; });
  guarded([&] { c.a = phrases.text("GetProblemAffect") == u"X"; });
  guarded([&] { c.language.otherDominantLanguage = OtherDominantLanguage(phrases); });
  guarded([&] { c.language.schooledAbroad = SchooledAbroad(phrases); });
  guarded([&] { c.observed = AnythingAnsweredOfTestSession(phrases); });
  c.complete = !unread;
  MoxNarrativeState& state = context.states.mox;
  state.CautionAreas = CautionAreas(c);
  state.LanguageHistory = c.language.phrase();

  guarded([&] { context.sink.addParagraph(kOpening); });
  for (const CautionRow& row : CautionRows()) {
    guarded([&] {
      if (row.holds(c)) context.sink.addParagraph(Key(row.number));
    });
  }
  return true;
}

QStringList CautionaryKeys() {
  QStringList keys = {kOpening};
  for (const CautionRow& row : CautionRows()) keys << Key(row.number);
  return keys;
}
