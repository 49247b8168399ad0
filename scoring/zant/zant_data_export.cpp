/*
 * Builds the ZANT-III export line of the current case and writes it to a file. The case fields
 * come first, then the composites in index order, then the raw, scaled and reference-group fields
 * of each subtest in the fixed export order; MISSING scores become empty fields through
 * FormatIntOrEmpty.
 */
#include "zant/zant_data_export.h"

#include <array>

#include "core/number_format.h"
#include "dataexport/export_file.h"
#include "dataexport/export_line.h"
#include "state/library_state.h"
#include "zant/zant_record.h"
#include "zant/zant_scores.h"
#include "zant/zant_slots.h"

namespace {

// The subtests in the order of the line: PC, VO, DSY, SI, BD, AR, MR, DSP, INF, PA, CO, SS, LN, OA.
constexpr std::array<int32_t, kZantSubtestCount> kExportSubtestOrder = {
    kZantSlotPC, kZantSlotVO, kZantSlotDSY, kZantSlotSI,  kZantSlotBD, kZantSlotAR, kZantSlotMR,
    kZantSlotDSP, kZantSlotINF, kZantSlotPA, kZantSlotCO, kZantSlotSS, kZantSlotLN, kZantSlotOA};

}  // namespace

std::string BuildZantExportLine() {
  ExportLine line;
  AddCaseExportFields(line, GlobalState().caseRecord, ZantRecord().dateOfTest);
  for (int32_t composite = 0; composite < kZantCompositeCount; ++composite) {
    line.AddText(FormatIntOrEmpty(GetZantCompositeIQIndexValue(composite)));
  }
  // Three fields per subtest, so the order of kExportSubtestOrder fixes the columns of the line.
  for (int32_t slot : kExportSubtestOrder) {
    line.AddText(FormatIntOrEmpty(GetZantRawScoreValue(slot)));
    line.AddText(FormatIntOrEmpty(GetZantScaledScoreValue(slot)));
    line.AddText(GetZantRefGroupText(slot));
  }
  return line.Finished();
}

int16_t ExportZantDataToFile(const char* fileName, const char* mode) {
  // The line is built in full before the file is written.
  return WriteExportLine(fileName, mode, BuildZantExportLine());
}
