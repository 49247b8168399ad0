#include "scorefiles/import_battery.h"

#include "library/scoring_library.h"
#include "scorefiles/import_line.h"
#include "scorefiles/zant_subtest_order.h"
#include "scores/raw_score_rows.h"

namespace {

// The library judges each subtest's raw score by its own range. The digit-span
// total is computed by the library and not stored by the import.
bool ZantScoreTaken(int field, const QString& value) {
  const int index = static_cast<int>(ZantScoreFields().indexOf(field));
  if (index < 0) return false;
  const int slot = kScoreFileSubtestOrder[index];
  if (slot == zant::DigitSpan) return true;
  const QString score = value == QLatin1String("-1") ? QString() : value;
  return K32(SetZantRawScore)(slot, ScoringTextArg(score).constData()) != 0;
}

// The line's MOX-III scores are sums and differences of detail scores, which
// the library computes and never takes, so it has no check for them: the only
// values it refuses are detail scores outside 0 to their maximum, and a line
// holds none. Judging a sum would copy the library's formulas and maxima into
// the program. The import stores none of these scores.
bool MoxScoreTaken(int, const QString&) { return true; }

}  // namespace

const ImportBattery kZantImport{
    .name = "ZANT3",
    .tag = "(ZANT)",
    .fields = 60,
    .table = "tblZantRawScores",
    .ageField = "ZantAge",
    .otherTable = "tblMoxRawScores",
    .otherSlots = kMoxScoreSlots,
    .testDate = LibraryDate::ZantTest,
    .scoreFields = ZantScoreFields,
    .scoresString = ScoreString_ZANT,
    .scoreTaken = ZantScoreTaken,
    .emptied = "The digit span scores (forward, backward and their total) were left empty: the file holds only the "
               "total, which cannot be split."};

const ImportBattery kMoxImport{
    .name = "MOX3",
    .tag = "(MOX)",
    .fields = 173,
    .table = "tblMoxRawScores",
    .ageField = "MoxAge",
    .otherTable = "tblZantRawScores",
    .otherSlots = kZantScoreSlots,
    .testDate = LibraryDate::MoxTest,
    .scoreFields = MoxScoreFields,
    .scoresString = ScoreString_MOX,
    .scoreTaken = MoxScoreTaken,
    .emptied = "All MOX-III raw scores were left empty: the file holds sums of them, from which the single scores "
               "cannot be recovered."};

const ImportBattery* ImportBatteryOf(int fields) {
  for (const ImportBattery* battery : {&kZantImport, &kMoxImport}) {
    if (battery->fields == fields) return battery;
  }
  return nullptr;
}
