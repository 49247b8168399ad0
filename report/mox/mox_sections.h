#pragma once

class ReportContext;

// The MOX-III sections of the Statistical report, by their switch number
// (11 and 12 stand for no table).

void ReportMoxPrimaryIndexScoreTable(ReportContext& report);       // 0
void ReportMoxGraphPrimaryIndexScores(ReportContext& report);      // 1
void ReportMoxPrimarySubtestScoreTable(ReportContext& report);     // 2
void ReportMoxGraphOfPrimarySubtestScores(ReportContext& report);  // 3
void ReportMoxAuditoryProcessScoreTable(ReportContext& report);    // 4
void ReportMoxAuditoryCompositeScores(ReportContext& report);      // 5
void ReportMoxGraphAuditoryComposites(ReportContext& report);      // 6
void ReportMoxSupplementalScores(ReportContext& report);           // 7
void ReportMoxPrimaryIndexDifferences(ReportContext& report);      // 8
void ReportMoxAMDiffPredicted(ReportContext& report);              // 9
void ReportMoxAMDiffSimple(ReportContext& report);                 // 10
void ReportMoxDataTablePart1(ReportContext& report);               // 13, first page
void ReportMoxDataTablePart2(ReportContext& report);               // 13, second page

// Section 13: both raw-score pages.
void ReportMoxDataTables(ReportContext& report);
