#pragma once

#include <filesystem>

#include "program/globals.h"
#include "reports/display_report.h"
#include "reports/narrative_reports.h"
#include "testing/history_screens_fixture.h"

// The history screens with the narrative reports registered, building from
// the program's own paragraph database.
class NarrativeProgramFixture : public HistoryScreensFixture {
 protected:
  void SetUp() override {
    HistoryScreensFixture::SetUp();
    std::filesystem::create_symlink(TORVA_BIN_DIR "/ReptData.mdb", folder / "ReptData.mdb");
    gProgramFolder = QString::fromStdString(folder.path().string()) + u'/';
    ForgetReportBuilders();
    RegisterNarrativeReports();
  }
  void TearDown() override {
    ForgetReportBuilders();
    HistoryScreensFixture::TearDown();
  }
};
