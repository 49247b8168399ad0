#pragma once

#include <QString>

#include <vector>

#include "paragraph_table.h"
#include "report_codes.h"

// The heading paragraphs of each Interpretive code, in tblZANT: a title and
// the identifying block.
struct HeadingKeys {
  ReportCode code;
  const char* title;
  const char* identification;
};
inline constexpr HeadingKeys kHeadingKeys[] = {
    {.code = kMoxInterpretiveReport, .title = "ZANT0027", .identification = "ZANT0029"},
    {.code = kZantInterpretiveReport, .title = "ZANT0025", .identification = "ZANT0028"},
    {.code = kBothInterpretiveReport, .title = "ZANT0026", .identification = "ZANT0030"},
};

// A paragraph that the frame can append, and the codes in whose reports it can appear.
struct FrameParagraph {
  ParagraphTable table;
  QString key;
  std::vector<int> codes;
};

// Every paragraph the frame itself can append (headings, the introduction's
// three headings, the summary, its closing paragraph "SUM135", the
// recommendations' opening "REC000"). The paragraphs that open the battery
// parts belong to the work that writes those parts.
std::vector<FrameParagraph> FrameParagraphs();
