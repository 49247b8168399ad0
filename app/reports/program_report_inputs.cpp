/*
 * Gathers the Statistical report's inputs from the program's globals. RawScoreFramesOf turns a
 * screen layout's score frames into caption-and-label lists ordered by box slot.
 * ProgramReportInputs fills a ReportInputs from gOptions, the age texts of the score source, the
 * dialog's selection, the version and the report texts, then adds the raw-score frames of the ZANT
 * and both MOX layouts.
 */
#include "reports/program_report_inputs.h"

#include <QDate>

#include <algorithm>

#include "age_caption.h"
#include "options/option_set.h"
#include "program/globals.h"
#include "program/product.h"
#include "score_source.h"
#include "shell/program_texts.h"

// Only Scores rows count, and a negative slot is skipped. Example: row "A" with slots {3, -1} and
// row "B" with {1} give B at 1, then A at 3.
std::vector<RawScoreFrame> RawScoreFramesOf(const std::vector<ScoreFrame>& frames) {
  std::vector<RawScoreFrame> result;
  for (const ScoreFrame& frame : frames) {
    RawScoreFrame reported{QString::fromLatin1(frame.caption), {}};
    for (const ScoreRow& row : frame.rows) {
      if (row.kind != ScoreRowKind::Scores) continue;
      for (int slot : row.boxSlots) {
        if (slot >= 0) reported.labels.push_back({QString::fromLatin1(row.label), slot});
      }
    }
    // The stable sort keeps the row order for labels that share a slot.
    std::stable_sort(reported.labels.begin(), reported.labels.end(),
                     [](const RawScoreLabel& a, const RawScoreLabel& b) { return a.slot < b.slot; });
    result.push_back(std::move(reported));
  }
  return result;
}

// Only pointers to scores and prompter are stored, so both must outlive every use of the returned
// inputs.
ReportInputs ProgramReportInputs(const ScoreSource& scores, Prompter& prompter, const ReportSelection& selection,
                                 printdoc::PageSize pageSize) {
  ReportInputs inputs;
  inputs.scores = &scores;
  inputs.prompter = &prompter;
  ReportOptions& options = inputs.options;
  options.reportHeading = gOptions.reportHeadOptions[kReportHeading];
  options.pageHeader = gOptions.reportHeadOptions[kPageHeader];
  // The gray-bar and band switches are nonzero-means-on integers in gOptions.
  options.grayBars = gOptions.grayBars != 0;
  options.graphBands = gOptions.graphBands != 0;
  options.dateFormat = gOptions.dateFormat;
  options.zantStrengthWeakness = gOptions.zantStrengthWeakness;
  // The copies assume each section array in options is at least as long as its table of options in
  // gOptions.
  std::copy(gOptions.zantTableOptions.begin(), gOptions.zantTableOptions.end(), options.zantSections.begin());
  std::copy(gOptions.moxTableOptions.begin(), gOptions.moxTableOptions.end(), options.moxSections.begin());
  inputs.selection = selection;
  inputs.zantAgeCaption = AgeCaption(scores.text("GetZantAge"));
  inputs.moxAgeCaption = AgeCaption(scores.text("GetMoxAge"));
  inputs.version = gVersion;
  // The date is read each time today is called, not when the inputs are built.
  inputs.today = [] { return QDate::currentDate(); };
  inputs.pageSize = pageSize;
  inputs.texts = {.productName = kProductName, .makerLine = ReportMakerLine(), .noticeLines = {ReportReproductionNotice(), ReportRightsLine()}};
  inputs.zantRawScoreFrames = RawScoreFramesOf(ZantScoreFrames());
  inputs.moxRawScoreFrames1 = RawScoreFramesOf(MoxScoreFrames1());
  inputs.moxRawScoreFrames2 = RawScoreFramesOf(MoxScoreFrames2());
  return inputs;
}
