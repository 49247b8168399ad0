#include "refused_characters.h"

#include "prompter.h"
#include "text_box.h"

QString RefusedCharactersMessage(const QString& characters) {
  return QStringLiteral("The characters %1 cannot be stored in this field, so the text was not accepted. "
                        "Please use only Western European (Latin-1) characters.")
      .arg(characters);
}

void AcceptOnlyLibraryText(TextBox* box, Prompter& prompter) {
  box->setLatin1Only(true);
  QObject::connect(box, &TextBox::charactersRefused, box, [&prompter](const QString& characters) {
    prompter.tell(RefusedCharactersMessage(characters), MessageIcon::Information);
  });
}
