/*
 * Empty bodies for both forms of the loaders' progress hook.
 */
#include "norms/load_progress.h"

void ReportLoadProgress(const char* /*title*/, int32_t /*stepCount*/) {}

void ReportLoadProgress() {}
