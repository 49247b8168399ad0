#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>

#include "database.h"
#include "program/file_dialogs.h"
#include "program/globals.h"
#include "scripted_file_chooser.h"
#include "started_program_test.h"

namespace {

class EditAfterExportTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    InstallFileDialogs(&chooser);
  }
  void TearDown() override {
    InstallFileDialogs(nullptr);
    StartedProgramTest::TearDown();
  }

  static QString examinerIn(const Database& db) {
    Recordset row = db.query("SELECT name FROM tblExaminer WHERE CaseID = 1");
    return row.eof() ? QStringLiteral("<no row>") : QString::fromStdString(row.value("name").text().value_or("<null>"));
  }

  // File > Export Database, both files.
  void exportBoth(MainWindow* window, const ProgramFolder& into) {
    chooser.answerNext(QString::fromStdString(into.file("ZANT3.DAT").string()));
    chooser.answerNext(QString::fromStdString(into.file("MOX3.DAT").string()));
    ModalScript script({{QStringLiteral("frmExport"), [](QWidget* dialog) {
                           dialog->findChild<QRadioButton*>(QStringLiteral("optExport(2)"))->click();
                           ModalScript::Click(QStringLiteral("cmdOK"))(dialog);
                         }}});
    Trigger(window, "mnuFileExport");
    EXPECT_TRUE(script.finished());
  }

  ScriptedFileChooser chooser;
};

// The main window is active again only once the event loop has turned after
// the export dialog; until then the fields see no focus come or go.
TEST_F(EditAfterExportTest, AnExaminerTypedAtOnceAfterTheExportIsStored) {
  struct Case {
    const char* leaving;
    std::function<void(MainWindow*)> leave;
    bool storedBeforeClosing;
  };
  const Case cases[] = {
      {"the next screen", [](MainWindow*) { ClickNext(); }, true},
      {"the program closed", [](MainWindow* window) { window->close(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leaving);
    ProgramFolder here;
    {
      Program program(here.path());
      start(program, {Notice(), SetPassword(QStringLiteral("Secret1")), LogIn(QStringLiteral("admin"), QStringLiteral("secret1"))});
      MainWindow* window = program.mainWindow();
      Type("txtFirst", QStringLiteral("Maria"));
      Type("txtLast", QStringLiteral("Okafor"));
      Type("txtZantDOT", QStringLiteral("06102024"));
      Type("txtDOB", QStringLiteral("02141961"));
      ASSERT_EQ(gCaseID, 1);
      exportBoth(window, here);

      TypeInto("txtExaminer", QStringLiteral("R. Diaz"));
      c.leave(window);
      if (c.storedBeforeClosing) {
        EXPECT_EQ(examinerIn(CaseDatabase()), QStringLiteral("R. Diaz"));
        window->close();
      }
    }
    EXPECT_EQ(examinerIn(Database::open(here.database(), OpenMode::ReadOnly)), QStringLiteral("R. Diaz"));
  }
}

}  // namespace
