#pragma once

// Fixtures of the MOX-III interpretation's tests (included by tests only).

#include <filesystem>
#include <string>

#include "database.h"
#include "mox_base_rate_layout.h"
#include "mox_narrative_state.h"

// A base-rate database in the folder, with the program's layout and values
// that tell where they were read: 1000 x the column's place (0 to 3) + 100 x
// the table (1 first index higher, 2 lower) + the difference, so that AI_GT_VI
// of R15 is 115 and AD_LT_VD of R40 is 1240. The row of `leftOut` is left out.
inline std::filesystem::path WriteFixtureBaseRates(const std::filesystem::path& folder, int leftOut = -1) {
  const std::filesystem::path file = folder / kBaseRateDatabaseName;
  Database db = Database::open(file, OpenMode::Create);
  db.runScriptFile(TORVA_SOURCE_DIR "/data/baserates/schema.sql");
  int tableNumber = 1;
  for (const BaseRateTable& table : kBaseRateTables) {
    TableRecordset rows = db.openTable(table.name);
    for (int difference = 0; difference <= kLargestBaseRateDifference; ++difference) {
      if (difference == leftOut) continue;
      rows.addNew();
      rows.setValue(kBaseRateKeyField, BaseRateKey(difference));
      int place = 0;
      for (const BaseRatePair& pair : kBaseRatePairs) {
        rows.setValue(BaseRateColumn(pair, table), 1000 * place++ + 100 * tableNumber + difference);
      }
      rows.update();
    }
    ++tableNumber;
  }
  return file;
}

// A state in which every score is average and every pair of scores agrees:
// indexes 100, scaled scores 10, learning percentiles 50, no ability score,
// critical values of 3.5 for subtest pairs, 12.6 and 13 for the index pairs,
// 12 for the ability against memory. Every value is given.
inline MoxNarrativeState AverageMoxState() {
  MoxNarrativeState s;
  s.AI = s.VI = s.IMM = s.AD = s.VD = s.ARD = s.GM = s.WM = 100;
  s.LM1 = s.Faces1 = s.VPA1 = s.FamPic1 = s.LNS = s.SpatialSpan = 10;
  s.LM2 = s.Faces2 = s.VPA2 = s.FamPic2 = s.AudRec = 10;
  s.AbilityName = "NONE";
  s.STLPercentile = s.LSPercentile = 50;
  s.CritAMWM = s.CritAMIMM = s.CritAMGM = 12;
  s.CritAIVI = 12.6;
  s.CritADVD = 13;
  s.CritSSLNS = s.CritLM1VPA1 = s.CritFaces1FamPic1 = s.CritLM2VPA2 = s.CritFaces2FamPic2 = 3.5;
  s.CritAudRecLM2 = s.CritAudRecVPA2 = 3.5;
  return s;
}
