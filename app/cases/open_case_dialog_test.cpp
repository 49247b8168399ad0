/*
 * Tests OpenCaseDialog against a database prepared by ProgramFixture. addCase stores one client
 * across three tables, and Column reads one column of the dialog's rows in the order shown. The
 * tests check the listing, hidden id and title after show, that each sort press turns the order,
 * and that OK, a double-click and Cancel give the expected tag.
 */
#include "cases/open_case_dialog.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "testing/program_fixture.h"

namespace {

class OpenCaseDialogTest : public ProgramFixture {
 protected:
  // Writes the same CaseID into all three tables, so the rows belong to one case in the list.
  void addCase(int id, const char* last, const char* first, const char* zantDate, const char* examiner) {
    db().execute("INSERT INTO tblCaseData (CaseID, LastName, FirstName) VALUES (?, ?, ?)", {id, last, first});
    db().execute("INSERT INTO tblZantRawScores (CaseID, TestDate) VALUES (?, ?)", {id, zantDate});
    db().execute("INSERT INTO tblExaminer (CaseID, name) VALUES (?, ?)", {id, examiner});
  }

  // Reads one column of the shown rows. Column 4 is the hidden case id, so comparing ids tells the
  // order.
  static QStringList Column(const OpenCaseDialog& dialog, int column) {
    QStringList values;
    for (const CaseListRow& row : dialog.rows()) values << row[column];
    return values;
  }
};

TEST_F(OpenCaseDialogTest, ListsEveryClientSortedByNameWhenShown) {
  addCase(1, "Moss", "Eli", "02/03/2021", "Kim");
  // This placeholder test date appears as an empty text in the expected row below.
  addCase(2, "Abel", "Ann", "__/__/____", "Abe");
  // A case without its examiner or raw-score rows is still listed.
  db().execute("INSERT INTO tblCaseData (CaseID, LastName) VALUES (3, 'Cole')");
  OpenCaseDialog dialog;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open ZANT-III-MOX-III Writer Client"));
  // Sorted by name: the name column joins last and first names with a comma, or gives the last
  // name alone when the first is missing.
  EXPECT_EQ(dialog.rows(), (QList<CaseListRow>{{"Abel, Ann", "", "", "Abe", "2"},
                                              {"Cole", "", "", "", "3"},
                                              {"Moss, Eli", "02/03/2021", "", "Kim", "1"}}));
  EXPECT_TRUE(dialog.flex->isColumnHidden(4));
  // The dialog was only shown, with nothing chosen, so the tag keeps its starting value.
  EXPECT_EQ(dialog.tag(), QStringLiteral("CANCEL"));
}

TEST_F(OpenCaseDialogTest, SortButtonsTurnTheOrderOnEveryPress) {
  addCase(1, "Moss", "Eli", "02/03/2021", "Kim");
  addCase(2, "Abel", "Ann", "01/01/2022", "Zed");
  addCase(3, "Cole", "Cy", "05/06/2020", "Abe");
  OpenCaseDialog dialog;
  dialog.show();
  // The column heads are the buttons.
  QHeaderView* heads = dialog.flex->horizontalHeader();
  // A real click 5 pixels into the head of column 3 goes through the sectionClicked connection
  // instead of calling pressSortButton.
  QTest::mouseClick(heads->viewport(), Qt::LeftButton, {},
                    QPoint(heads->sectionViewportPosition(3) + 5, heads->height() / 2));
  // Column 3 holds the examiner, and sorting it descending gives ids 2, 1, 3.
  EXPECT_EQ(Column(dialog, 4), (QStringList{"2", "1", "3"}));  // first press: descending
  dialog.pressSortButton(3);
  // A second press on the same column gives ascending order, ids 3, 1, 2.
  EXPECT_EQ(Column(dialog, 4), (QStringList{"3", "1", "2"}));
  dialog.pressSortButton(0);  // another button goes on turning
  // The order turns again, to descending by name, so the ids read 1, 3, 2.
  EXPECT_EQ(Column(dialog, 4), (QStringList{"1", "3", "2"}));
}

TEST_F(OpenCaseDialogTest, OkTakesTheCurrentRowsIdAndCancelSaysCancel) {
  addCase(7, "Moss", "Eli", "", "");
  addCase(12, "Abel", "Ann", "", "");
  {
    OpenCaseDialog dialog;
    dialog.show();
    // After the initial name sort, case 12 is the top and current row, so OK takes its id.
    dialog.cmdBtn[0]->click();
    EXPECT_EQ(dialog.tag(), QStringLiteral("12"));
  }
  {
    OpenCaseDialog dialog;
    dialog.show();
    // Row 1 in sorted order is case 7. The single click makes it current before the double-click
    // chooses it.
    const QRect second = dialog.flex->visualRect(dialog.flex->model()->index(1, 0));
    QTest::mouseClick(dialog.flex->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(dialog.flex->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(dialog.tag(), QStringLiteral("7"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  {
    OpenCaseDialog dialog;
    dialog.show();
    // Even with a row current, Cancel takes no id.
    dialog.flex->setCurrentIndex(dialog.flex->model()->index(1, 0));
    dialog.cmdBtn[1]->click();
    EXPECT_EQ(dialog.tag(), QStringLiteral("CANCEL"));
  }
}

}  // namespace
