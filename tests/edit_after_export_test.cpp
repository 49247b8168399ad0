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

  // The text "v" that `sql` reads for the first client.
  static QString storedIn(const Database& db, SqlText sql) {
    Recordset row = db.query(sql);
    return row.eof() ? QStringLiteral("<no row>") : QString::fromStdString(row.value("v").text().value_or("<null>"));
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

  // A first client with a date of ZANT-III testing is stored and `toScreen`
  // goes to a screen; both files are exported, and at once `keys` are typed
  // into `field`, which is never left: the screen is left by the next screen
  // or by closing the program. `stored` must then read `expected`.
  void expectTypedAtOnceAfterTheExportStored(const std::function<void()>& toScreen, const char* field,
                                             const QString& keys,
                                             const std::function<QString(const Database&)>& stored,
                                             const QString& expected) {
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
        toScreen();
        exportBoth(window, here);

        TypeInto(field, keys);
        c.leave(window);
        if (c.storedBeforeClosing) {
          EXPECT_EQ(stored(CaseDatabase()), expected);
          window->close();
        }
      }
      EXPECT_EQ(stored(Database::open(here.database(), OpenMode::ReadOnly)), expected);
    }
  }

  ScriptedFileChooser chooser;
};

// The main window is active again only once the event loop has turned after
// the export dialog; until then the fields see no focus come or go.
TEST_F(EditAfterExportTest, AnExaminerTypedAtOnceAfterTheExportIsStored) {
  expectTypedAtOnceAfterTheExportStored([] {}, "txtExaminer", QStringLiteral("R. Diaz"),
                                        [](const Database& db) { return storedIn(db, "SELECT name AS v FROM tblExaminer WHERE CaseID = 1"); },
                                        QStringLiteral("R. Diaz"));
}

TEST_F(EditAfterExportTest, ARawScoreTypedAtOnceAfterTheExportIsStored) {
  expectTypedAtOnceAfterTheExportStored(
      [] {
        ClickNext();
        ASSERT_EQ(Screens().active()->tag(), QStringLiteral("ZANT1"));
      },
      "txtRS(1)", QStringLiteral("12"),
      [](const Database& db) {
        return storedIn(db, "SELECT ScoresString AS v FROM tblZantRawScores WHERE CaseID = 1").section(',', 0, 2);
      },
      QStringLiteral("-1,12,-1"));
}

}  // namespace
