#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <vector>

#include "page.h"
#include "report_selection.h"

class Prompter;
class ScoreSource;

// The options of the case that the Statistical report follows.
struct ReportOptions {
  int reportHeading = 1;  // not 0: the heading block opens the report
  int pageHeader = 1;     // 1: the running header from page 2 on and the last page's notice
  bool grayBars = false;  // light gray on every second body row of a table
  bool graphBands = false;  // qualitative bands in the profile graphs
  int dateFormat = 0;       // a row number of kDateFormats (date_formats.h)
  int zantStrengthWeakness = 0;  // 0 against the overall mean, else the verbal and performance means
  // One switch per section, by the options' section number; not 0 selects it.
  std::array<int, 11> zantSections{};
  std::array<int, 14> moxSections{};
};

// A row label of a raw-score page: the caption of an entry box's label and the
// library slot the box fills.
struct RawScoreLabel {
  QString text;
  int slot = 0;
};

// A frame of a raw-score screen: its caption and its labels in number order.
struct RawScoreFrame {
  QString caption;
  std::vector<RawScoreLabel> labels;
};

// Texts the program writes into the report.
struct ReportTexts {
  QString productName;                 // also ends the last page: "<product> version <version>"
  QString makerLine;                   // under the report's title
  std::array<QString, 2> noticeLines;  // at the foot of the last page, one line each at 8 pt
};

// Everything the Statistical report reads. The program fills it from the
// case in hand; tests fill it with fixed values. Nothing in the report reads
// a widget.
struct ReportInputs {
  const ScoreSource* scores = nullptr;  // the scoring library's getters
  Prompter* prompter = nullptr;         // the warning boxes of failed steps
  ReportOptions options;
  ReportSelection selection;
  // The demographics screen's age captions (AgeCaption).
  QString zantAgeCaption;
  QString moxAgeCaption;
  QString version;               // the program's version text
  std::function<QDate()> today;  // the report date
  printdoc::PageSize pageSize = printdoc::PageSize::letter();
  ReportTexts texts;
  // The raw-score screens' captions, which label the raw-score pages: the
  // ZANT-III screen, and the first and second MOX-III screens (one page each).
  std::vector<RawScoreFrame> zantRawScoreFrames;
  std::vector<RawScoreFrame> moxRawScoreFrames1;
  std::vector<RawScoreFrame> moxRawScoreFrames2;
};
