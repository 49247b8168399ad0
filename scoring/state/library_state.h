#pragma once

#include "case/case_record.h"
#include "mox/mox_test_record.h"
#include "zant/zant_test_record.h"

// Everything the library holds between calls. A plain object, so tests can
// work on a fresh one; the exported functions all share the one instance.
struct LibraryState {
  CaseRecord caseRecord;
  ZantTestRecord zant;
  MoxTestRecord mox;
};

// The instance behind the exported interface, built when the library is loaded.
LibraryState& GlobalState();
