#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>

#include "library/scoring_library.h"
#include "modal_script.h"
#include "program/globals.h"
#include "program/messages.h"
#include "program/program.h"
#include "program_folder.h"
#include "qt_test_app.h"
#include "score_box.h"
#include "scripted_prompter.h"
#include "start_steps.h"
#include "user_steps.h"

namespace {

// The program folder of the program that the test below starts in a process of its own.
constexpr const char* kFolderVariable = "TORVA_SIGNALLED_PROGRAM_FOLDER";
const std::pair<int, const char*> kScores[] = {{0, "18"}, {1, "45"}, {2, "17"}};

// The program that the test below signals: it enters a client, types the
// ZANT-III scores, the last one still in its box, says "ready" and runs until
// the system tells it to end. Not run on its own.
TEST(ProgramToldToEnd, DISABLED_TypesScoresAndRunsUntilTold) {
  const QString folder = qEnvironmentVariable(kFolderVariable);
  ASSERT_FALSE(folder.isEmpty());
  ScriptedPrompter prompter;
  InstallMessages(&prompter);
  Program program(folder);
  {
    ModalScript script({Notice(), SetPassword(QStringLiteral("pw1")), LogIn(QStringLiteral("admin"), QStringLiteral("pw1"))});
    ASSERT_TRUE(program.start());
  }
  QApplication::setActiveWindow(program.mainWindow());
  Type("txtFirst", QStringLiteral("Maria"));
  Type("txtLast", QStringLiteral("Okafor"));
  Type("txtDOB", QStringLiteral("02141961"));
  Type("txtZantDOT", QStringLiteral("06102024"));
  ClickNext();
  for (const auto& [slot, score] : kScores) {
    const QByteArray name = QStringLiteral("txtRS(%1)").arg(slot).toLatin1();
    if (slot == kScores[std::size(kScores) - 1].first) {
      TypeInto<ScoreBox>(name.constData(), QLatin1String(score));
    } else {
      Type<ScoreBox>(name.constData(), QLatin1String(score));
    }
  }
  // Once the event loop runs, the program listens for the signal.
  QTimer::singleShot(0, [] {
    std::printf("ready\n");
    std::fflush(stdout);
  });
  EXPECT_EQ(program.run(), 0);
  EXPECT_FALSE(gDB.has_value()) << "the program ended its own way";
  InstallMessages(nullptr);
}

TEST(ProgramToldToEnd, ScoresTypedBeforeSigtermAreStoredAfterARestart) {
  ProgramFolder folder;
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QLatin1String(kFolderVariable), folder.path());
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(environment);
  program.setProcessChannelMode(QProcess::MergedChannels);
  program.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=ProgramToldToEnd.DISABLED_TypesScoresAndRunsUntilTold")});
  ASSERT_TRUE(program.waitForStarted());
  // The time limits only keep a broken program from hanging the test.
  QByteArray output;
  while (!output.contains("ready\n") && program.waitForReadyRead(120000)) output += program.readAll();
  ASSERT_TRUE(output.contains("ready\n")) << output.toStdString();

  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  ASSERT_TRUE(program.waitForFinished(120000));
  output += program.readAll();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << output.toStdString();
  EXPECT_EQ(program.exitCode(), 0) << output.toStdString();

  ScriptedPrompter prompter;
  InstallMessages(&prompter);
  Program again(folder.path());
  {
    ModalScript script({Notice(), LogIn(QStringLiteral("admin"), QStringLiteral("pw1"))});
    ASSERT_TRUE(again.start());
  }
  {
    ModalScript open({ChooseFirstClient()});
    Trigger(again.mainWindow(), "mnuFileOpen");
    EXPECT_TRUE(open.finished());
  }
  Trigger(again.mainWindow(), "mnuWindowScreen1");
  for (const auto& [slot, score] : kScores) {
    const QByteArray name = QStringLiteral("txtRS(%1)").arg(slot).toLatin1();
    EXPECT_EQ(ScreenField<ScoreBox>(name.constData())->text(), QLatin1String(score)) << slot;
    EXPECT_EQ(K32_TEXT(GetZantRawScore, slot), QLatin1String(score)) << slot;
  }
  again.mainWindow()->close();
  InstallMessages(nullptr);
}

}  // namespace
