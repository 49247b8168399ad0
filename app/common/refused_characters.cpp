/*
 * Finds the characters of a text above Latin-1 and names them with their code points in a
 * sentence. It also wires a text box so that each refusal it reports becomes an information
 * message.
 */
#include "refused_characters.h"

#include <QStringList>

#include "joined_list.h"
#include "prompter.h"
#include "text_box.h"

QString CharactersOutsideLatin1(const QString& text) {
  QList<char32_t> found;
  for (char32_t c : text.toUcs4()) {
    // Code points above 0xFF are outside Latin-1; each is kept once, at its first place.
    if (c > 0xFF && !found.contains(c)) found << c;
  }
  return QString::fromUcs4(found.constData(), found.size());
}

QString NamedCharacters(const QString& characters) {
  QStringList named;
  for (char32_t c : characters.toUcs4()) {
    // The code point tells apart characters that look alike or show nothing.
    named << QStringLiteral("%1 (U+%2)")
                 .arg(QString::fromUcs4(&c, 1), QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0')));
  }
  return JoinedList(named);
}

QString RefusedCharactersMessage(const QString& characters) {
  // Counted in code points, so one character outside the basic plane, which takes two UTF-16
  // units, still reads as singular.
  const bool one = characters.toUcs4().size() == 1;
  return QStringLiteral("The %1 %2 cannot be stored in this field, so %3 left out. "
                        "Please use only Western European (Latin-1) characters.")
      .arg(one ? QStringLiteral("character") : QStringLiteral("characters"), NamedCharacters(characters),
           one ? QStringLiteral("it was") : QStringLiteral("they were"));
}

void AcceptOnlyLibraryText(TextBox* box, Prompter& prompter) {
  box->setLatin1Only(true);
  QObject::connect(box, &TextBox::charactersRefused, box, [&prompter](const QString& characters) {
    prompter.tell(RefusedCharactersMessage(characters), MessageIcon::Information);
  });
}
