#include "text_box.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "qt_test_app.h"

namespace {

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
  Paste(box, ",x,");
  EXPECT_EQ(box.text(), "AxB");
  EXPECT_EQ(box.cursorPosition(), 2);
}

TEST(TextBox, CommasStayWhereTheBoxTakesThem) {
  TextBox box;
  QTest::keyClicks(&box, "Ph.D., ABPP");
  EXPECT_EQ(box.text(), "Ph.D., ABPP");
}

TEST(TextBox, TextOutsideLatin1IsRefusedWholeAndNamed) {
  TextBox box;
  box.setLatin1Only(true);
  QSignalSpy refused(&box, &TextBox::charactersRefused);

  Paste(box, QString::fromUtf8("Zoë Müller"));  // Latin-1 letters are welcome
  EXPECT_EQ(box.text(), QString::fromUtf8("Zoë Müller"));
  EXPECT_EQ(refused.count(), 0);

  box.clear();
  Paste(box, QString::fromUtf8("Łukasz Żak"));
  EXPECT_EQ(box.text(), "");
  ASSERT_EQ(refused.count(), 1);
  EXPECT_EQ(refused.at(0).at(0).toString(), QString::fromUtf8("ŁŻ"));

  box.setText("Ann");
  box.setCursorPosition(3);
  // A key that types a character outside Latin-1 (QTest types ASCII only).
  QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("€"));
  QApplication::sendEvent(&box, &euro);
  EXPECT_EQ(box.text(), "Ann");
  EXPECT_EQ(refused.count(), 2);
}

TEST(TextBox, PastingRespectsTheLengthLimit) {
  TextBox box;
  box.setRefusesCommas(true);
  box.setMaxLength(6);
  Paste(box, "Abc,defghij");
  EXPECT_EQ(box.text(), "Abcde");  // cut to six, then the comma is left out
}

}  // namespace
