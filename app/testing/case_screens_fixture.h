#pragma once

#include <QLineEdit>
#include <QTest>

#include "cases/case_lifecycle.h"
#include "screens/registered_screens.h"
#include "testing/program_fixture.h"

// The program's screens over a shown MDI area, on a new case.
class CaseScreensFixture : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    RegisterScreens(makeScreens());
    area->show();
    QApplication::setActiveWindow(area.get());
    InitializeNewCase();
    Screens().show(0);
    prompter.clear();
  }

  // Types into a field as the user would, over what it held, then leaves it.
  static void enter(QLineEdit* box, const QString& keys) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, keys);
    Screens().commitFocusedField();
  }

  // The text field "v" that `sql` reads for the case in hand ("<no row>", "<null>").
  QString stored(SqlText sql) {
    Recordset rows = db().query(sql, {int{gCaseID}});
    return rows.eof() ? QStringLiteral("<no row>") : QString::fromStdString(rows.value("v").text().value_or("<null>"));
  }
};
