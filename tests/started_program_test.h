#pragma once

#include <QApplication>
#include <gtest/gtest.h>

#include <vector>

#include "library/scoring_library.h"
#include "modal_script.h"
#include "program/messages.h"
#include "program/program.h"
#include "program_folder.h"
#include "scripted_prompter.h"
#include "shell/main_window.h"
#include "start_steps.h"
#include "user_steps.h"

// A test of the whole program on a program folder of its own, every message
// box recorded: start() starts it and answers its start-up windows in order.
class StartedProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallMessages(&prompter); }
  void TearDown() override { InstallMessages(nullptr); }

  void start(Program& program, std::vector<ModalScript::Step> steps) {
    ModalScript script(std::move(steps));
    ASSERT_TRUE(program.start());
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    QApplication::setActiveWindow(program.mainWindow());
  }

  // The program's second run: nothing of the first left in the scoring
  // library, the user logged in and the first client opened.
  void startAgainOnTheFirstClient(Program& again, const QString& user, const QString& password) {
    K32(ResetDemografData)();
    K32(ResetZantData)();
    K32(ResetMoxData)();
    prompter.clear();
    start(again, {Notice(), LogIn(user, password)});
    ModalScript open({ChooseFirstClient()});
    Trigger(again.mainWindow(), "mnuFileOpen");
    EXPECT_TRUE(open.finished());
  }

  ProgramFolder folder;
  ScriptedPrompter prompter;
};
