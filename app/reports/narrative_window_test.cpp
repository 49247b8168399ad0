// An edited narrative report is never closed silently: every way that closes
// its window asks one question (Save As, Discard, Cancel) first.

#include <QAction>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "cases/case_lifecycle.h"
#include "cases/case_record.h"
#include "program/file_dialogs.h"
#include "program/product.h"
#include "qt_prompter.h"
#include "reports/narrative_reports.h"
#include "reports/narrative_window.h"
#include "rich_text_editor.h"
#include "screens/registered_screens.h"
#include "scripted_file_chooser.h"
#include "shell/main_window.h"
#include "testing/program_fixture.h"

namespace {

// openReport writes kBuilt and marks it unchanged, and the edit appends kTyped, so an edited
// report reads kBuilt + kTyped.
const QString kBuilt = QStringLiteral("The report as it was built.");
const QString kTyped = QStringLiteral(" Typed by the examiner.");

// One way that closes the report window, and whether it ends the program.
struct ClosingWay {
  const char* name;
  std::function<void(class ReportClosingTest&)> close;
  // A way that ends the program is checked by the closed database and the hidden main window, not
  // by the report screen being gone.
  bool endsProgram = false;
  // The way asks a question of its own about the open report window, which the
  // save question then stands in for.
  bool warnsOfOpenReport = false;
};

// How the user answers the save question.
enum class Answer { Cancel, Discard, SaveAs, SaveAsCancelled, SaveAsFails };

class ReportClosingTest : public ProgramFixture {
 public:
  void trigger(const char* name) {
    QAction* action = window->command(QLatin1String(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }

  std::unique_ptr<MainWindow> window;
  NarrativeReportWindow* report = nullptr;
  // A real case record to open; gCaseID is then set back to a new client so that every round
  // starts on one.
  std::int16_t storedCase = 0;

 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    InstallFileDialogs(&files);
    makeWindow();
    K32(SetCaseFirstName)("Ann");
    K32(SetCaseLastName)("Lee");
    ASSERT_TRUE(CreateDatabaseCaseRecord());
    storedCase = gCaseID;
    gCaseID = kNewCaseId;
  }
  void TearDown() override {
    // Lets queued events from the last closed windows run before the main window is destroyed.
    QCoreApplication::processEvents();
    SetNarrativePrinterChoice(nullptr);
    window.reset();
    InstallFileDialogs(nullptr);
    ProgramFixture::TearDown();
  }

  // The main window with every screen, the demographics screen and in front
  // of it a report as built; `edited` types into it.
  void openReport(bool edited) {
    // A way that ends the program closes the database, so the next round opens it again,
    // exclusively.
    if (!gDB.has_value()) gDB.emplace(Database::open(databaseFile(), OpenMode::Exclusive));
    gCaseID = kNewCaseId;
    // A fresh main window for each round, since an ending way leaves the old one hidden.
    makeWindow();
    window->screens().show(0);
    report = NarrativeWindow();
    report->setReportTitle(QStringLiteral("ZANT Report"));
    report->TxInterpReport->setPlainText(kBuilt);
    // Marking the built text unchanged stands in for the state right after a build.
    report->markUnchanged();
    ShowNarrativeWindow();
    if (edited) {
      // Typing at the end marks the document modified, and the prompter is cleared afterwards so
      // that only the closing way's questions count.
      report->TxInterpReport->setSelectionStart(-1);
      QTest::keyClicks(report->TxInterpReport->view(), kTyped);
    }
    prompter.clear();
  }

  void makeWindow() {
    window.reset();
    window = std::make_unique<MainWindow>();
    RegisterScreens(window->screens());
    window->show();
    QApplication::setActiveWindow(window.get());
  }

  // Answers the save question as `answer` says, and the file dialog after it.
  QString scriptAnswer(Answer answer) {
    const QString file = QString::fromStdString((folder.path() / "edited.rtf").string());
    switch (answer) {
      case Answer::Cancel: prompter.answerNext(MessageAnswer::Cancel); break;
      case Answer::Discard: prompter.answerNext(MessageAnswer::Discard); break;
      case Answer::SaveAs:
        prompter.answerNext(MessageAnswer::SaveAs);
        files.answerNext(file);
        break;
      case Answer::SaveAsCancelled:
        prompter.answerNext(MessageAnswer::SaveAs);
        files.cancelNext();
        break;
      case Answer::SaveAsFails:
        prompter.answerNext(MessageAnswer::SaveAs);
        files.answerNext(QString::fromStdString((folder.path() / "no such folder" / "edited.rtf").string()));
        break;
    }
    return file;
  }

  bool reportOpen() const { return window->screens().findByTag(QStringLiteral("REPORT")) != nullptr; }

  ScriptedFileChooser files;
};

// Answers the program's real message boxes in turn with the buttons given, as
// the user clicks them, and notes each box's text; a box past them is noted
// and closed unanswered. Polls from the boxes' own event loops.
class BoxClicks : public QObject {
 public:
  explicit BoxClicks(QList<QMessageBox::StandardButton> presses) : presses_(std::move(presses)) {
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    // A zero-interval timer fires whenever the event loop is idle, including the modal box's own
    // nested loop, so the box is found while it is blocking.
    timer_.start(0);
  }
  const QStringList& texts() const { return texts_; }

 private:
  void poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // last_ keeps one box from being answered on two polls, and QPointer clears itself when that
    // box is deleted.
    if (box == nullptr || !box->isVisible() || box == last_) return;
    last_ = box;
    texts_ << box->text();
    // A box beyond the scripted presses is rejected so that an extra question ends the test
    // instead of hanging it.
    if (presses_.isEmpty()) {
      box->reject();
    } else {
      box->button(presses_.takeFirst())->click();
    }
  }

  QList<QMessageBox::StandardButton> presses_;
  QStringList texts_;
  QPointer<QMessageBox> last_;
  QTimer timer_;
};

// Opening the options runs their dialog, which is cancelled.
void CancelTheOptionsDialog() {
  OnNextModal([](QWidget* modal) {
    // The click only happens if the modal has a cmdCancel button; any other modal is left alone.
    if (auto* cancel = modal->findChild<QPushButton*>(QStringLiteral("cmdCancel"))) cancel->click();
  });
}

// Ten ways of closing the report window, from its own buttons to actions that change client or
// bring another screen forward.
const ClosingWay kClosingWays[] = {
    {.name = "its Close button", .close = [](ReportClosingTest& t) { t.report->cmdClose->click(); }},
    {.name = "its close box",
     .close = [](ReportClosingTest& t) { qobject_cast<QMdiSubWindow*>(t.report->parentWidget())->close(); }},
    {.name = "File > Close", .close = [](ReportClosingTest& t) { t.trigger("mnuFileClose"); }},
    {.name = "File > Exit", .close = [](ReportClosingTest& t) { t.trigger("mnuFileExit"); }, .endsProgram = true},
    {.name = "toolbar Exit", .close = [](ReportClosingTest& t) { t.trigger("cmdExit"); }, .endsProgram = true},
    {.name = "the main window's close box", .close = [](ReportClosingTest& t) { t.window->close(); },
     .endsProgram = true},
    {.name = "File > New Client", .close = [](ReportClosingTest& t) { t.trigger("mnuFileNew"); }},
    {.name = "opening a stored client", .close = [](ReportClosingTest& t) { OpenCase(t.storedCase); }},
    {.name = "a data screen coming forward",
     .close = [](ReportClosingTest& t) { t.window->screens().show(0); },
     .warnsOfOpenReport = true},
    {.name = "the options",
     .close =
         [](ReportClosingTest& t) {
           CancelTheOptionsDialog();
           t.trigger("mnuOptionsTables");
           QCoreApplication::processEvents();
         },
     .warnsOfOpenReport = true},
};

// Each of the ten ways is run with each of the five answers, fifty rounds in all. Only Discard and
// a Save As that writes the file may let the window close.
TEST_F(ReportClosingTest, AnEditedReportAsksOnceBeforeAnyWayClosesIt) {
  const struct {
    Answer answer;
    bool closes;
  } answers[] = {{Answer::Cancel, false},
                 {Answer::Discard, true},
                 {Answer::SaveAs, true},
                 {Answer::SaveAsCancelled, false},
                 {Answer::SaveAsFails, false}};
  for (const ClosingWay& way : kClosingWays) {
    for (const auto& [answer, closes] : answers) {
      SCOPED_TRACE(testing::Message() << way.name << ", answer " << static_cast<int>(answer));
      openReport(true);
      const QString edited = report->TxInterpReport->plainText();
      ASSERT_EQ(edited, kBuilt + kTyped);
      const QString caption = report->windowTitle();
      const QString saved = scriptAnswer(answer);
      QFile::remove(saved);

      way.close(*this);

      // The first question must be the save question, and it names the caption captured before
      // closing.
      ASSERT_FALSE(prompter.asked().empty());
      const Message& question = prompter.asked()[0];
      EXPECT_EQ(question.buttons, MessageButtons::SaveAsDiscardCancel);
      EXPECT_TRUE(question.text.contains(QStringLiteral("The %1 has been changed since it was built or last saved.")
                                             .arg(caption)))
          << question.text.toStdString();
      // Only the ways that ask about the open report put that warning in front of the save
      // question.
      EXPECT_EQ(question.text.startsWith(QStringLiteral("The Report Window is open. ")), way.warnsOfOpenReport)
          << question.text.toStdString();
      // Only a failed save adds its own message.
      EXPECT_EQ(prompter.asked().size(), answer == Answer::SaveAsFails ? 2u : 1u) << prompter.texts().join(" | ").toStdString();
      // Zero unscripted prompts and file dialogs mean no way asked anything beyond what the round
      // scripted.
      EXPECT_EQ(prompter.unscripted(), 0);
      EXPECT_EQ(files.unscripted(), 0);

      if (answer == Answer::SaveAs) {
        RichTextEditor readBack;
        ASSERT_TRUE(readBack.loadFromFile(saved));
        EXPECT_EQ(readBack.plainText(), edited);
      } else {
        EXPECT_FALSE(QFile::exists(saved));
      }
      if (closes) {
        if (way.endsProgram) {
          EXPECT_FALSE(gDB.has_value());
          EXPECT_FALSE(window->isVisible());
        } else {
          EXPECT_FALSE(reportOpen());
        }
      } else {
        // Cancelled: the report stays as the examiner left it, and so does the program.
        ASSERT_TRUE(reportOpen());
        EXPECT_EQ(report->TxInterpReport->plainText(), edited);
        EXPECT_TRUE(report->holdsUnsavedWork());
        EXPECT_TRUE(gDB.has_value());
        EXPECT_TRUE(window->isVisible());
        // gCaseID still being the new client shows that New Client and opening a stored client did
        // not go ahead after the cancel.
        EXPECT_EQ(gCaseID, kNewCaseId);
      }
    }
  }
}

// Uses the real message boxes. In each round the first Exit is cancelled, then a second Exit is
// answered; both boxes must show the same text, and after the cancel the focus must be back in the
// report editor.
TEST_F(ReportClosingTest, ACancelledExitLeavesAllAsItWasAndTheNextExitAsksTheSameOneQuestion) {
  const struct {
    QMessageBox::StandardButton second;
    bool ends;
  } answers[] = {{QMessageBox::Discard, true}, {QMessageBox::Save, true}, {QMessageBox::Cancel, false}};
  for (const auto& [second, ends] : answers) {
    SCOPED_TRACE(static_cast<int>(second));
    openReport(true);
    // The real boxes, each of which takes the activation from the main window while it is up.
    QtPrompter boxes(window.get(), kProductName);
    InstallMessages(&boxes);
    QApplication::setActiveWindow(window.get());
    // The click puts the focus in the report editor, so the test can check that a cancel returns
    // it there.
    QTest::mouseClick(report->TxInterpReport->view()->viewport(), Qt::LeftButton);
    ASSERT_TRUE(report->TxInterpReport->view()->hasFocus());
    const QString edited = report->TxInterpReport->plainText();
    const QString saved = QString::fromStdString((folder.path() / "edited.rtf").string());
    QFile::remove(saved);
    // Only the Save answer reaches the file dialog, so only it needs a scripted file.
    if (second == QMessageBox::Save) files.answerNext(saved);

    QStringList asked;
    for (const QMessageBox::StandardButton press : {QMessageBox::Cancel, second}) {
      BoxClicks clicks({press});
      trigger("mnuFileExit");
      // Once the box is gone, the window system gives the main window back its activation, and with
      // it the focus: to the widget that had it, or to the first of the window's fields when none had.
      if (window->isVisible()) window->activateWindow();
      // Ten rounds of processEvents let the activation and focus changes settle before they are
      // checked.
      for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
      ASSERT_EQ(clicks.texts().size(), 1) << clicks.texts().join(" | ").toStdString();
      asked << clicks.texts();
      if (press == QMessageBox::Cancel) {
        // Nothing changed: the report in front as the examiner left it, the program running.
        ASSERT_TRUE(gDB.has_value());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->screens().active(), report);
        EXPECT_TRUE(report->TxInterpReport->view()->hasFocus());
        EXPECT_EQ(report->TxInterpReport->plainText(), edited);
        EXPECT_TRUE(report->holdsUnsavedWork());
      }
    }
    // Identical texts show that the cancelled Exit changed nothing that the second question
    // depends on.
    EXPECT_EQ(asked[1], asked[0]);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("has been changed since it was built or last saved")))
        << asked[0].toStdString();
    EXPECT_EQ(!gDB.has_value(), ends);
    EXPECT_EQ(QFile::exists(saved), second == QMessageBox::Save);
    EXPECT_EQ(files.unscripted(), 0);
    InstallMessages(&prompter);
  }
}

// An unchanged report, whether as built, saved after an edit, or printed, closes by every way
// without the save question. Ways with their own warning get Yes and ask just that one question.
TEST_F(ReportClosingTest, AReportAsBuiltSavedOrPrintedClosesAsBeforeWithoutTheSaveQuestion) {
  enum class Before { Nothing, EditAndSave, Print };
  const std::pair<Before, const char*> befores[] = {
      {Before::Nothing, "as built"}, {Before::EditAndSave, "edited and saved"}, {Before::Print, "printed"}};
  const QString pdf = QString::fromStdString((folder.path() / "printed.pdf").string());
  // A PDF printer lets mnuFilePrint print without any dialog; printing must leave the document
  // unmodified.
  SetNarrativePrinterChoice([pdf] {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    return printer;
  });
  for (const ClosingWay& way : kClosingWays) {
    for (const auto& [before, what] : befores) {
      SCOPED_TRACE(testing::Message() << way.name << ", " << what);
      openReport(before == Before::EditAndSave);
      if (before == Before::EditAndSave) {
        const QString file = QString::fromStdString((folder.path() / "saved.rtf").string());
        QFile::remove(file);
        files.answerNext(file);
        trigger("mnuFileSaveAs");
      } else if (before == Before::Print) {
        trigger("mnuFilePrint");
        ASSERT_TRUE(QFile::exists(pdf));
      }
      ASSERT_FALSE(report->holdsUnsavedWork());
      // The ways that asked before still ask their own question.
      if (way.warnsOfOpenReport) prompter.answerNext(MessageAnswer::Yes);

      way.close(*this);

      for (const Message& asked : prompter.asked()) {
        EXPECT_NE(asked.buttons, MessageButtons::SaveAsDiscardCancel) << asked.text.toStdString();
      }
      EXPECT_EQ(prompter.asked().size(), way.warnsOfOpenReport ? 1u : 0u) << prompter.texts().join(" | ").toStdString();
      if (way.endsProgram) {
        EXPECT_FALSE(gDB.has_value());
      } else {
        EXPECT_FALSE(reportOpen());
      }
    }
  }
}

// Undoing the only edit brings the document back to the state marked unchanged, so there is
// nothing to save.
TEST_F(ReportClosingTest, AnEditUndoneLeavesTheReportAsBuilt) {
  openReport(true);
  ASSERT_TRUE(report->holdsUnsavedWork());
  report->TxInterpReport->view()->undo();
  EXPECT_EQ(report->TxInterpReport->plainText(), kBuilt);
  EXPECT_FALSE(report->holdsUnsavedWork());
}

// On a stored client, New Client with an edited report asks only the save question. Discard then
// closes the report and starts a new client.
TEST_F(ReportClosingTest, NewClientOnAStoredClientAsksTheSaveQuestionInsteadOfItsOwn) {
  openReport(true);
  gCaseID = storedCase;
  prompter.answerNext(MessageAnswer::Discard);
  trigger("mnuFileNew");
  ASSERT_EQ(prompter.asked().size(), 1u) << prompter.texts().join(" | ").toStdString();
  EXPECT_EQ(prompter.asked()[0].buttons, MessageButtons::SaveAsDiscardCancel);
  EXPECT_EQ(gCaseID, kNewCaseId);
  EXPECT_FALSE(reportOpen());
}

}  // namespace
