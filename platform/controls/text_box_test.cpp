/*
 * Drives TextBox with real key events and clipboard pastes, then checks the text, the cursor
 * position and the charactersRefused signal for comma refusal, Latin-1 filtering and the length
 * limit.
 */
#include "text_box.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "qt_test_app.h"

namespace {

// Goes through the system clipboard, so each paste replaces whatever the clipboard held and
// reaches the box the way a user's paste would.
void Paste(TextBox& box, const QString& text) {
  QApplication::clipboard()->setText(text);
  box.paste();
}

TEST(TextBox, CommasAreRefusedWhetherTypedOrPasted) {
  TextBox box;
  box.setRefusesCommas(true);
  QTest::keyClicks(&box, "Smith, Jr");
  EXPECT_EQ(box.text(), "Smith Jr");

  box.clear();
  Paste(box, "Doe,, Jane,");
  EXPECT_EQ(box.text(), "Doe Jane");
  EXPECT_EQ(box.cursorPosition(), box.text().size());

  // The comma goes wherever it was pasted; the text around it stays.
  box.setText("AB");
  box.setCursorPosition(1);
  // Validation sees "A,x,B" with the cursor at 4. Removing the comma at 3 moves the cursor to 3,
  // and removing the one at 1 moves it to 2.
  Paste(box, ",x,");
  EXPECT_EQ(box.text(), "AxB");
  EXPECT_EQ(box.cursorPosition(), 2);
}

TEST(TextBox, CommasStayWhereTheBoxTakesThem) {
  TextBox box;
  QTest::keyClicks(&box, "Ph.D., ABPP");
  EXPECT_EQ(box.text(), "Ph.D., ABPP");
}

TEST(TextBox, CharactersOutsideLatin1AreLeftOutAndTheRestKeptWhereItWent) {
  struct Case {
    const char* before;  // the text, with "|" where the cursor stands
    const char* input;
    bool typed;  // else pasted
    const char* after;   // with "|" where the cursor ends
    const char* refused;
  };
  // Pasting "Łukża" at 3 gives "Dr ŁukżaKim" with the cursor at 8. Dropping Ł at 3 and ż at 5 each
  // pull it back one, leaving 6. A repeated character is reported once, so the two Ł in the fifth
  // case yield one.
  const Case cases[] = {
      {"Ann|", "\u0395", true, "Ann|", "\u0395"},
      {"|Lee", "\u20ac", true, "|Lee", "\u20ac"},
      {"|", "\u0395lena", false, "lena|", "\u0395"},
      {"Dr |Kim", "\u0141uk\u017ca", false, "Dr uka|Kim", "\u0141\u017c"},
      {"A|", "x\u0141y\u0141z\u20ac", false, "Axyz|", "\u0141\u20ac"},
      {"|", "\U0001F600ok\u200b", false, "ok|", "\U0001F600\u200b"},
      {"Zo|", "\u00eb M\u00fcller", false, "Zo\u00eb M\u00fcller|", ""},  // Latin-1 letters are welcome
  };
  for (const Case& c : cases) {
    TextBox box;
    box.setLatin1Only(true);
    QSignalSpy refused(&box, &TextBox::charactersRefused);
    const QString before = QString::fromUtf8(c.before);
    // The "|" marker is taken out of the text, and its index becomes the cursor position.
    box.setText(QString(before).remove(QLatin1Char('|')));
    box.setCursorPosition(static_cast<int>(before.indexOf(QLatin1Char('|'))));
    const QString input = QString::fromUtf8(c.input);
    if (c.typed) {
      // A key that types the character (QTest types ASCII only).
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, input);
      QApplication::sendEvent(&box, &key);
    } else {
      Paste(box, input);
    }
    QCoreApplication::processEvents();
    QString shown = box.text();
    // Putting the marker back at the cursor lets text and cursor be compared as one string.
    shown.insert(box.cursorPosition(), QLatin1Char('|'));
    EXPECT_EQ(shown, QString::fromUtf8(c.after)) << c.input;
    const QString expected = QString::fromUtf8(c.refused);
    // A signal comes only when something was refused, so input of Latin-1 letters alone must emit
    // none.
    ASSERT_EQ(refused.count(), expected.isEmpty() ? 0 : 1) << c.input;
    if (!expected.isEmpty()) {
      EXPECT_EQ(refused.at(0).at(0).toString(), expected) << c.input;
    }
  }
}

TEST(TextBox, PastingRespectsTheLengthLimit) {
  TextBox box;
  box.setRefusesCommas(true);
  box.setMaxLength(6);
  Paste(box, "Abc,defghij");
  EXPECT_EQ(box.text(), "Abcde");  // cut to six, then the comma is left out
}

}  // namespace
