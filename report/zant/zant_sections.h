/*
 * Declares the eleven section functions, each of which draws its part of the report through the
 * ReportContext it is given by reference.
 */
#pragma once

// A forward declaration is enough because the functions only take the context by reference.
class ReportContext;

// The ZANT-III sections of the Statistical report, by their switch number.

void ReportZantIqScoresTable(ReportContext& report);                       // 0
void ReportZantIndexScoresTable(ReportContext& report);                    // 1
void ReportZantGraphIqAndIndexScores(ReportContext& report);               // 2
void ReportZantSubtestScoresTable(ReportContext& report);                  // 3
void ReportZantGraphSubtestByScale(ReportContext& report);                 // 4
void ReportZantGraphSubtestByIndex(ReportContext& report);                 // 5
void ReportZantCompositeDiff(ReportContext& report);                       // 6
void ReportZantSubtestMeanTable(ReportContext& report);                    // 7
void ReportZantDigitSpanDiscrepanciesTable(ReportContext& report);         // 8
void ReportZantDigitSymbolOptionalProceduresTable(ReportContext& report);  // 9
void ReportZantDataTable(ReportContext& report);                           // 10
