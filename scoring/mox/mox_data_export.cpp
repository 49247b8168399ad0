/*
 * Builds one export line for the current MOX-III case and writes it through WriteExportLine. The
 * field order is fixed: case fields, then the raw, scaled and reference-group values of each
 * primary subtest, the ability name and score, a predicted-method block and a simple-method block
 * for each index, the auditory scores, and finally the supplemental scores. Missing integers are
 * written as empty text by FormatIntOrEmpty, so a missing value leaves an empty field in its
 * place.
 */
#include "mox/mox_data_export.h"

#include "core/index_checks.h"
#include "core/number_format.h"
#include "dataexport/export_file.h"
#include "dataexport/export_line.h"
#include "mox/mox_ability_memory.h"
#include "mox/mox_names.h"
#include "mox/mox_raw_scores.h"
#include "mox/mox_record.h"
#include "mox/mox_scores.h"
#include "mox/mox_vocabularies.h"
#include "state/library_state.h"

namespace {

void AddInt(ExportLine& line, int32_t value) { line.AddText(FormatIntOrEmpty(value)); }

}  // namespace

std::string BuildMoxExportLine() {
  ExportLine line;
  AddCaseExportFields(line, GlobalState().caseRecord, MoxRecord().dateOfTest);
  // Each subtest contributes three fields in a fixed order, and reordering them shifts every later
  // column.
  for (int32_t subtest = 0; subtest < kMoxPrimaryCount; ++subtest) {
    AddInt(line, GetMoxPrimaryRawScoreValue(subtest));
    AddInt(line, GetMoxPrimaryScaledScoreValue(subtest));
    AddInt(line, GetMoxPrimaryRefGroupValue(subtest));
  }
  line.AddText(GetMoxOptionText(kMoxOptionAbility));
  // No ability chosen, no ability score: an empty name never stands beside a score.
  AddInt(line, GetMoxAbilityScoreValue());
  // The predicted-method block holds the index, the predicted index and the significance text for
  // each index.
  for (int32_t index = 0; index < kMoxIndexCount; ++index) {
    AddInt(line, GetMoxPrimaryIndexValue(index));
    AddInt(line, GetMoxPrimaryIndexPredMemPredValue(index));
    line.AddText(GetMoxAbilityMemorySigLevelText(MoxAbilityMemoryMethod::kPredicted, index));
  }
  // The simple-method block repeats each index score beside its simple-method significance text.
  // Neither block exports a difference or a critical value.
  for (int32_t index = 0; index < kMoxIndexCount; ++index) {
    AddInt(line, GetMoxPrimaryIndexValue(index));
    line.AddText(GetMoxAbilityMemorySigLevelText(MoxAbilityMemoryMethod::kSimple, index));
  }
  for (int32_t score = 0; score < kMoxAuditoryCount; ++score) {
    AddInt(line, GetMoxAuditoryRawScoreValue(score));
    AddInt(line, GetMoxAuditoryScaledScoreValue(score));
    AddInt(line, GetMoxAuditoryRefGroupValue(score));
  }
  for (int32_t score = 0; score < kMoxSupplementalCount; ++score) {
    AddInt(line, GetMoxSupplementalRawScoreValue(score));
    // Percentage scores put their percentile-rank texts in the scaled and reference-group columns,
    // so both kinds of score fill the same two columns.
    if (IsMoxPercentageScore(score)) {
      line.AddText(GetMoxSupplementalScaledScorePRText(score));
      line.AddText(GetMoxSupplementalRefGroupPRText(score));
    } else {
      line.AddText(GetMoxSupplementalScaledScoreText(score));
      line.AddText(GetMoxSupplementalRefGroupText(score));
    }
  }
  return line.Finished();
}

int16_t ExportMoxDataToFile(const char* fileName, const char* mode) {
  // The line is built in full before the write, and the result of WriteExportLine is returned
  // unchanged.
  return WriteExportLine(fileName, mode, BuildMoxExportLine());
}
