/*
 * Tests the number box by typing at the end, pasting over the whole text and counting
 * inputRefused.
 */
#include "number_box.h"

#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "qt_test_app.h"

namespace {

using Accepts = NumberBox::Accepts;

struct InputCase {
  Accepts accepts;
  int limit;
  const char* before;
  const char* typed;  // typed at the end, key by key
  const char* pasted;  // pasted over the whole text; nullptr: none
  const char* after;
  // How many times inputRefused is raised, one for each refused key or paste.
  int refusals;
};

TEST(NumberBox, TakesOnlyWhatItsKindAllowsTypedOrPasted) {
  const InputCase cases[] = {
      // Counts: digits and one decimal point, two characters.
      {Accepts::DecimalNumber, 2, "", "1a2", nullptr, "12", 1},
      {Accepts::DecimalNumber, 2, "", "1.", nullptr, "1.", 0},
      {Accepts::DecimalNumber, 2, "", ".5", nullptr, ".5", 0},
      {Accepts::DecimalNumber, 2, "", "123", nullptr, "12", 1},
      {Accepts::DecimalNumber, 0, "", "1.5.", nullptr, "1.5", 1},
      {Accepts::DecimalNumber, 0, "", " -", nullptr, "", 2},
      {Accepts::DecimalNumber, 0, "3.2", "", "N/A", "3.2", 1},
      {Accepts::DecimalNumber, 0, "3.2", "", "2.75", "2.75", 0},
      {Accepts::DecimalNumber, 0, "", "", "1,5", "", 1},
      // Years: digits only.
      {Accepts::Digits, 2, "", "1.", nullptr, "1", 1},
      {Accepts::Digits, 2, "", "4y", nullptr, "4", 1},
      {Accepts::Digits, 2, "", "", "12", "12", 0},
      {Accepts::Digits, 2, "", "", "123", "", 1},
  };
  for (const InputCase& c : cases) {
    NumberBox box(c.accepts, c.limit);
    box.setText(QLatin1String(c.before));
    QSignalSpy refused(&box, &NumberBox::inputRefused);
    box.setFocus();
    // Puts the cursor at the end so the keys are appended.
    box.end(false);
    QTest::keyClicks(&box, QLatin1String(c.typed));
    if (c.pasted != nullptr) {
      // Selecting all makes the paste replace the text, so the filter judges the pasted text
      // alone: "N/A" is refused and "3.2" stays.
      box.selectAll();
      QApplication::clipboard()->setText(QLatin1String(c.pasted));
      box.paste();
    }
    EXPECT_EQ(box.text(), QLatin1String(c.after)) << c.typed << " / " << (c.pasted ? c.pasted : "");
    EXPECT_EQ(refused.count(), c.refusals) << c.typed << " / " << (c.pasted ? c.pasted : "");
  }
}

TEST(NumberBox, ShowsASetTextWholeAndKeepsItFromGrowing) {
  NumberBox box(Accepts::DecimalNumber, 2);
  QSignalSpy refused(&box, &NumberBox::inputRefused);
  SetBoxText(&box, QStringLiteral("1.5"));
  EXPECT_EQ(box.text(), "1.5");
  EXPECT_EQ(refused.count(), 0);

  box.end(false);
  // "1.5" is already past the limit of 2, and "1.57" would exceed its shown length of 3, so the
  // key is refused.
  QTest::keyClicks(&box, "7");
  EXPECT_EQ(box.text(), "1.5");
  EXPECT_EQ(refused.count(), 1);
  // Selects the "5" so that the typed "7" replaces it and the length stays the same.
  box.setSelection(2, 1);
  QTest::keyClicks(&box, "7");
  EXPECT_EQ(box.text(), "1.7");  // an edit that keeps the length
  for (int i = 0; i < 3; ++i) QTest::keyClick(&box, Qt::Key_Backspace);
  // The backspaces leave an empty box with a shown length of 0, so the limit of 2 applies again
  // and "3" is the second refusal.
  QTest::keyClicks(&box, "253");
  EXPECT_EQ(box.text(), "25");  // back under the limit, the limit holds again
  EXPECT_EQ(refused.count(), 2);
}

}  // namespace
