#pragma once

#include <QDate>

#include "report_inputs.h"
#include "scripted_prompter.h"
#include "table_score_source.h"

// What a test of the Statistical report needs: a fake ZANT-III case in a table
// of scores, inputs that print every ZANT-III section with gray bars and
// bands, a fixed report date, and a prompter that records every warning.
//
//   FakeReport fake;
//   fake.scores.setText("GetZantCompositeIQIndex", {0}, "");   // a gap
//   RecordingDocument doc;
//   ReportContext report(doc, fake.inputs, sections);
struct FakeReport {
  FakeReport();
  FakeReport(const FakeReport&) = delete;
  FakeReport& operator=(const FakeReport&) = delete;

  TableScoreSource scores;
  ScriptedPrompter prompter;
  ReportInputs inputs;
};

// The report date of FakeReport: 12 June 2024.
inline const QDate kFakeReportDate(2024, 6, 12);

// Fills the table with a complete ZANT-III case: names, raw, scaled and
// composite scores with their intervals, ranks, standard errors,
// comparisons and the case's particulars.
void FillFakeZantCase(TableScoreSource& scores);

// The ZANT-III raw-score screen's frames, cut down to three for tests.
std::vector<RawScoreFrame> FakeZantRawScoreFrames();
