#pragma once

#include <array>
#include <vector>

// How a raw-score screen lays out its boxes: frames of rows, each row a label
// and up to three boxes, one box per slot of the scoring library. The frame
// and label captions are also the row labels of the Statistical report's
// raw-score pages.

enum class ScoreRowKind {
  Scores,   // a label and its boxes
  Heading,  // a bold heading over the rows below it
  Hidden,   // a slot the screen does not show (a computed score, or a label the report reads)
};

struct ScoreRow {
  ScoreRowKind kind;
  const char* label;
  std::array<int, 3> boxSlots;  // -1 where there is no box
};

struct ScoreFrame {
  const char* caption;
  std::vector<ScoreRow> rows;
  // Heads over the box columns of a grid of rows with several boxes.
  std::vector<const char*> columnHeads = {};
  // A note in place of boxes.
  const char* note = nullptr;
};

// A row of one box.
inline ScoreRow Line(int slot, const char* label) { return {ScoreRowKind::Scores, label, {slot, -1, -1}}; }

// The frames of the ZANT-III raw-score screen.
const std::vector<ScoreFrame>& ZantScoreFrames();
// The frames of the first and of the second MOX-III raw-score screen.
const std::vector<ScoreFrame>& MoxScoreFrames1();
const std::vector<ScoreFrame>& MoxScoreFrames2();
