#pragma once

// The options of the case that the narrative reports read. A plain record, so
// the program fills it from its options and a test writes the values it needs.
// Work that reads another option adds its field here.
struct NarrativeOptions {
  // The page header on every printed page but the first (report heading option 1).
  bool pageHeader = true;
  // Significance level of ZANT-III composite differences: 0 .05, 1 .15. It
  // also chooses the critical values of the index checks.
  int zantCompositeDiff = 0;

  // MOX-III: the level of index-pair and subtest-pair differences (0 = .05, 1 = .15).
  int moxIndexTestDiff = 0;
  // MOX-III: the level of ability-memory differences (0 = .01, 1 = .05).
  int moxMemAbility = 0;
  // The ZANT-III score compared with memory: 0 VIQ, 1 PIQ, 2 FSIQ, 3 none.
  int zantAbilityIndex = 2;
  // The ability-memory method: false the predicted difference, true the simple difference.
  bool memoryMethod = false;
  // Confidence level of the ZANT-III intervals: 0 95 %, 1 90 %.
  int zantConfInterval = 0;
  // The case's date format, in which every date of a report is written: a
  // row number of kDateFormats (date_formats.h).
  int dateFormat = 0;
};
