#pragma once

#include <QString>

#include <string_view>
#include <vector>

#include "graph_geometry.h"

class ReportContext;

// A profile graph of the Statistical report, as data: its box, its scale, the
// marks with their positions and groups, the captions and the legend. One
// routine draws every graph (DrawProfileGraph).

// A plotted score: the library number its getters take, the abbreviation
// printed above and below it, its x from the box's left edge, its group (marks
// are joined only within a group).
struct GraphMark {
  int source = 0;
  const char* abbreviation = "";
  float x = 0;
  int group = 0;
};

// A group caption, printed above and below the box: at the x of a mark plus
// dx, or centred on that mark.
struct GraphCaption {
  const char* text = "";
  int mark = 0;  // index into the graph's marks
  float dx = 0;
  bool centred = false;
};

// A legend line: its text and the library number of its score, or -1 for a
// line without a score.
struct LegendLine {
  const char* text = "";
  int source = -1;
};

// A legend column, x from the box's left edge.
struct LegendColumn {
  float x = 0;
  std::vector<LegendLine> lines;
};

// A dotted grid line, from the box's top left corner.
struct GridLine {
  float x1 = 0;
  float y1 = 0;
  float x2 = 0;
  float y2 = 0;
};

struct ProfileGraph {
  QString title;
  QString where;  // the routine's name in warnings: " in ReportZant...!"
  float width = 0;
  float height = 0;
  bool compositeScale = true;  // composite bands and axis (45 to 155), else scaled (1 to 19)
  GraphScale marks;            // where the marks lie, and their clip values
  std::vector<GridLine> grid;
  std::vector<GraphMark> plotted;
  std::vector<GraphCaption> captions;
  std::vector<LegendColumn> legend;
  std::string_view scoreGetter;  // the score of a source, "" when missing
  std::string_view semGetter;    // its standard error as text
};

// Draws the graph on a new page: title, bands (when the option is on), box,
// grid, joining lines, marks with their bars, abbreviations, axis numbers,
// group captions and legend. A missing score leaves a gap: no mark, no bar and
// no joining line, while its abbreviation and legend line stay.
void DrawProfileGraph(ReportContext& report, const ProfileGraph& graph);
