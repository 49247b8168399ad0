#include "language_background.h"

#include <QStringList>

#include "joined_list.h"

#include "phrase_source.h"
#include "unreadable_answer.h"

QString LanguageBackground::phrase() const {
  QStringList facts;
  if (!otherDominantLanguage.isEmpty()) {
    facts << QStringLiteral("a dominant language other than English (%1)").arg(otherDominantLanguage);
  }
  if (schooledAbroad) facts << QStringLiteral("schooling outside the country");
  return JoinedList(facts);
}

QString OtherDominantLanguage(const PhraseSource& phrases) {
  const QString language = phrases.text("GetDominantLanguage").trimmed();
  // The list has no English item; a language typed in its other box may be English.
  if (language.compare(QLatin1String("English"), Qt::CaseInsensitive) == 0) return {};
  return language;
}

bool SchooledAbroad(const PhraseSource& phrases) { return phrases.isSet("GetClientEducOutsideCountry"); }

LanguageBackground ReadLanguageBackground(const PhraseSource& phrases) {
  // Each fact on its own: one whose answer cannot be read is not recorded,
  // and the facts that can be read still count.
  return {.otherDominantLanguage = IfReadable([&] { return OtherDominantLanguage(phrases); }, QString()),
          .schooledAbroad = IfReadable([&] { return SchooledAbroad(phrases); }, false)};
}
