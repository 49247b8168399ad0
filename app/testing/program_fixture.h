#pragma once

#include <QMdiArea>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "case_database_builder.h"
#include "library/scoring_library.h"
#include "navigation/screen_manager.h"
#include "options/option_set.h"
#include "program/globals.h"
#include "program/messages.h"
#include "reports/report_state.h"
#include "qt_test_app.h"
#include "scripted_prompter.h"
#include "temp_dir.h"

// What most tests of the program need: the scoring library, a case database
// as installed in a temporary folder open as gDB, a scripted prompter for
// every message box, and fresh program state.
class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    ASSERT_TRUE(ScoringLibrary::IsOpen() ||
                ScoringLibrary::Open(QStringLiteral(TORVA_BIN_DIR "/libKestrin32.so"), &error))
        << error.toStdString();
    InstallMessages(&prompter);
    const std::filesystem::path data = std::filesystem::path(TORVA_SOURCE_DIR) / "data" / "db";
    CreateCaseDatabaseIfMissing(databaseFile(), data / "schema.sql", data / "installed_rows.sql");
    gDB.emplace(Database::open(databaseFile(), OpenMode::Exclusive));
    gCaseID = kNewCaseId;
    gUserName = QStringLiteral("admin");
    gLoginTries = 0;
    gOptionsTab = 0;
    gOptions = OptionSet{};
    gOptionsForNewClients = false;
    // A report window of an earlier test may have been left open when its screens went.
    gStatViewerActive = false;
    gReportWindowOpen = false;
    gReportSelection = ReportSelection{};
    K32(ResetDemografData)();
    K32(ResetZantData)();
    K32(ResetMoxData)();
  }

  void TearDown() override {
    screens.reset();
    area.reset();
    gDB.reset();
    InstallMessages(nullptr);
  }

  std::filesystem::path databaseFile() const { return folder / "TORVA.MDB"; }
  Database& db() { return *gDB; }

  // Moves the case database, as it is, to `file` (in a folder made full later, say) and opens it there as gDB.
  void moveDatabaseTo(const std::filesystem::path& file) {
    gDB.reset();
    std::filesystem::copy_file(databaseFile(), file);
    gDB.emplace(Database::open(file, OpenMode::Exclusive));
  }

  // A screen manager over an MDI area of its own, installed as the program's.
  ScreenManager& makeScreens() {
    area = std::make_unique<QMdiArea>();
    area->resize(800, 600);
    screens = std::make_unique<ScreenManager>(area.get());
    InstallScreens(screens.get());
    return *screens;
  }

  TempDir folder;
  ScriptedPrompter prompter;
  std::unique_ptr<QMdiArea> area;
  std::unique_ptr<ScreenManager> screens;
};
