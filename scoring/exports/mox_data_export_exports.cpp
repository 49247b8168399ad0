// The MOX-III data-export function: a thin wrapper over mox/mox_data_export.h.
#include "kestrin32.h"
#include "mox/mox_data_export.h"

extern "C" {

int16_t ExportMoxData(const char* fileName, const char* mode) { return ExportMoxDataToFile(fileName, mode); }

}  // extern "C"
