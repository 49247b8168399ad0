#pragma once

#include <QApplication>
#include <gtest/gtest.h>

#include <vector>

#include "modal_script.h"
#include "program/messages.h"
#include "program/program.h"
#include "program_folder.h"
#include "scripted_prompter.h"
#include "shell/main_window.h"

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

  ProgramFolder folder;
  ScriptedPrompter prompter;
};
