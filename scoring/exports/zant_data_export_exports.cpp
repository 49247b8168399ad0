// The ZANT-III data-export function: a thin wrapper over zant/zant_data_export.h.
#include "kestrin32.h"
#include "zant/zant_data_export.h"

extern "C" {

int16_t ExportZantData(const char* fileName, const char* mode) { return ExportZantDataToFile(fileName, mode); }

}  // extern "C"
