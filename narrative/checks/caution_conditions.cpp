/*
 * Reads each caution condition from the history answers through PhraseSource and packs them into a
 * CautionConditions. The four difficulty flags come from truth tests. The four problem flags are
 * set only when the getter's text is exactly "X". Each read passes false to IfReadable as its
 * fallback.
 */
#include "caution_conditions.h"

#include <string_view>

#include "language_background.h"
#include "phrase_source.h"
#include "unreadable_answer.h"

CautionConditions ReadCautionConditions(const PhraseSource& phrases) {
  const auto truth = [&](std::string_view test) { return IfReadable([&] { return phrases.truth(test); }, false); };
  const auto ticked = [&](std::string_view getter) {
    return IfReadable([&] { return phrases.text(getter) == u"X"; }, false);
  };
  return {.vision = truth("HasVisionDifficulty"),
          .motor = truth("HasMotorDifficulty"),
          .english = truth("HasEnglishDifficulty"),
          .hearing = truth("HasHearingDifficulty"),
          .speech = ticked("GetProblemSpeech"),
          .expressive = ticked("GetProblemExpressive"),
          .receptive = ticked("GetProblemReceptive"),
          .affect = ticked("GetProblemAffect"),
          .languageBackground = ReadLanguageBackground(phrases).any()};
}
