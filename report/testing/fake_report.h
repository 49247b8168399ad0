#pragma once

#include <QDate>

#include "report_inputs.h"
#include "scripted_prompter.h"
#include "table_score_source.h"

// What a test of the Statistical report needs: a fake case of both batteries
// in a table of scores, inputs that print every ZANT-III section with gray
// bars and bands (MOX-III neither chosen nor aged, no MOX-III section on: see
// ChooseBothBatteries), a fixed report date, and a prompter that records every
// warning.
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

// Chooses both batteries for the report, with the MOX-III age of the fake case
// and every MOX-III section on.
void ChooseBothBatteries(ReportInputs& inputs);

// The report date of FakeReport: 12 June 2024.
inline const QDate kFakeReportDate(2024, 6, 12);

// Fills the table with a complete ZANT-III case: names, raw, scaled and
// composite scores with their intervals, ranks, standard errors,
// comparisons and the case's particulars.
void FillFakeZantCase(TableScoreSource& scores);

// Fills the table with a complete MOX-III case: detail, raw, scaled and
// reference scores, indexes with their intervals, ranks, classes and standard
// errors, the auditory and supplemental scores, index differences, the
// ability-memory differences against the FSIQ, the options and the test date.
void FillFakeMoxCase(TableScoreSource& scores);

// The ZANT-III raw-score screen's frames, cut down to three for tests.
std::vector<RawScoreFrame> FakeZantRawScoreFrames();
// The two MOX-III raw-score screens' frames, cut down: the first with a frame
// of boxes and the frame without boxes, the second with the design grid's
// frame (two plain boxes and the first design of each run).
std::vector<RawScoreFrame> FakeMoxRawScoreFrames1();
std::vector<RawScoreFrame> FakeMoxRawScoreFrames2();
