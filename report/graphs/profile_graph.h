#pragma once

#include <QString>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "graph_geometry.h"

class ReportContext;

// A profile graph of the Statistical report, as data: its box, its scale, the
// marks with their positions and groups, the captions and the legend. One
// routine draws such a graph (DrawProfileGraph); graphs that label their marks
// otherwise build on the same steps (OpenGraphPage, PlaceMarks,
// DrawGraphFrame, DrawMarks, PrintLegend).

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

// How the title block of a graph's page leads to the box. Each is a new page,
// two blank lines and the title in bold italic 14; then:
enum class GraphTitleBlock {
  kTwoBlankLines,  // two blank lines, the base font, the box below
  kOneBlankLine,   // one blank line in the title's font, the box below
  kIndentedBox,    // as kTwoBlankLines, then one blank line indented by 1440, which moves the box right as far
};

// The new page with the graph's title block, ready to draw: the box (width by
// height) has its top left corner 360 right of the line start, under the
// title block, and at least `headroom` below the title's foot, so that what
// the graph prints above its box never covers the title.
PlotBox OpenGraphPage(ReportContext& report, const QString& where, const QString& title, GraphTitleBlock block,
                      float width, float height, float headroom = 0);

// Reads each plotted score and places its mark with its bar; none where the
// score is missing.
std::vector<std::optional<ScoreMark>> PlaceMarks(ReportContext& report, const QString& where, const PlotBox& box,
                                                 const GraphScale& scale, std::span<const GraphMark> plotted,
                                                 std::string_view scoreGetter, std::string_view semGetter);

// The bands of the scale when the option is on, the box and its dotted grid
// lines. The pen is left dotted.
void DrawGraphFrame(ReportContext& report, const QString& where, const PlotBox& box, bool compositeScale,
                    std::span<const GridLine> grid);

// The joining lines between neighbouring marks of a group, then every mark
// with its bar.
void DrawMarks(ReportContext& report, const QString& where, std::span<const GraphMark> plotted,
               const std::vector<std::optional<ScoreMark>>& marks);

// The legend at 10 points, its columns from `top` below the box's bottom: one
// paragraph a line, the score in parentheses after it when there is one.
void PrintLegend(ReportContext& report, const QString& where, const PlotBox& box, float top,
                 std::span<const LegendColumn> legend, std::string_view scoreGetter);

// Draws the graph on a new page: title, bands (when the option is on), box,
// grid, joining lines, marks with their bars, abbreviations, axis numbers,
// group captions and legend. A missing score leaves a gap: no mark, no bar and
// no joining line, while its abbreviation and legend line stay.
void DrawProfileGraph(ReportContext& report, const ProfileGraph& graph);
