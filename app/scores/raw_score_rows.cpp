#include "scores/raw_score_rows.h"

#include <QStringList>

#include <algorithm>

#include "library/scoring_library.h"
#include "options/option_set.h"
#include "program/globals.h"
#include "scores/scores_string.h"
#include "screens/demographics/demographics_access.h"
#include "table_recordset.h"

namespace {

QString EmptyDateMask() { return gDateMask[std::clamp<int>(gOptions.dateFormat, 0, 2)]; }

void FillRow(TableRecordset& row, bool dateValid, int dateKind, const char* ageField, const QString& age,
             const QStringList& scores) {
  const QString testDate = dateValid ? DemographicsDateText(dateKind) : EmptyDateMask();
  row.setValue("TestDate", testDate.toStdString());
  row.setValue(ageField, age.toStdString());
  row.setValue("ScoresString", BuildScoresString(scores).toStdString());
}

}  // namespace

void ZantFillDatabaseFields(TableRecordset& row) {
  QStringList scores;
  for (int slot = 0; slot < kZantScoreSlots; ++slot) scores << K32_TEXT(GetZantRawScore, slot);
  FillRow(row, K32(IsZantDateOfTestValid)() != 0, 1, "ZantAge", K32_TEXT(GetZantAge), scores);
}

void MoxFillDatabaseFields(TableRecordset& row) {
  QStringList scores;
  for (int slot = 0; slot < kMoxScoreSlots; ++slot) scores << K32_TEXT(GetMoxDetailScore, slot);
  FillRow(row, K32(IsMoxDateOfTestValid)() != 0, 2, "MoxAge", K32_TEXT(GetMoxAge), scores);
}
