/*
 * Tests for table_layout, from cell placement and text alignment to wrapping, row height and the
 * rules each border style draws. RuledBoxTest builds whole tables through FlowDocument, the way
 * the report does: a header row, shaded body rows and a closing row. It then checks that the
 * rules, column lines and gray bars of the rows join into one closed box on the page.
 */
#include "table_layout.h"

#include <gtest/gtest.h>

#include <set>

#include "flow_document.h"
#include "qt_test_app.h"

namespace printdoc {
namespace {

std::vector<double> lefts(const std::vector<TableCell>& cells) {
  std::vector<double> out;
  for (const TableCell& cell : cells) out.push_back(cell.left);
  return out;
}

std::vector<double> widths(const std::vector<TableCell>& cells) {
  std::vector<double> out;
  for (const TableCell& cell : cells) out.push_back(cell.width);
  return out;
}

// This copies, in page order, the items that hold alternative T.
template <class T>
std::vector<T> itemsOf(const std::vector<PageItem>& items) {
  std::vector<T> out;
  for (const PageItem& item : items) {
    if (const T* one = std::get_if<T>(&item)) out.push_back(*one);
  }
  return out;
}

// It returns the first run with exactly this text, or nullptr if there is none.
const TextRun* runWithText(const std::vector<TextRun>& runs, const QString& text) {
  for (const TextRun& run : runs) {
    if (run.text == text) return &run;
  }
  return nullptr;
}
// The answer points into `runs`, so they must outlive it: never a temporary.
const TextRun* runWithText(std::vector<TextRun>&& runs, const QString& text) = delete;

// The fixture shares one default TextMeasurer, which gives the same widths and line metrics that
// the layout code uses.
class TableLayoutTest : public ::testing::Test {
 protected:
  TextMeasurer measurer;
};

TEST_F(TableLayoutTest, CellsFollowTheColumnWidths) {
  const TableFormat format = parseTableFormat("<+1440|>+900|>+900|>+1440|>+900|<+2160;");
  const auto cells = arrangeTableCells(format, {"Verbal IQ", "58    ", "105     ", "99-110      ", "63    ", "Average"}, false);
  // The lefts are running sums of the widths: 0, 1440, 1440 + 900 = 2340, 3240, 4680 and 5580.
  EXPECT_EQ(lefts(cells), (std::vector<double>{0, 1440, 2340, 3240, 4680, 5580}));
  EXPECT_EQ(widths(cells), (std::vector<double>{1440, 900, 900, 1440, 900, 2160}));
  EXPECT_EQ(cells[1].align, HorizontalAlign::Right);
  EXPECT_EQ(cells[5].align, HorizontalAlign::Left);
}

TEST_F(TableLayoutTest, RowsWithFewerOrMoreCellsThanTheFormat) {
  const TableFormat format = parseTableFormat("<+3600|>+900|>+900|>+900;");
  // A body row gets empty cells, so its column lines run through.
  const auto body = arrangeTableCells(format, {"  ", "  ", "  "}, false);
  EXPECT_EQ(lefts(body), (std::vector<double>{0, 3600, 4500, 5400}));
  EXPECT_EQ(body[3].text, "");
  // A header row spans its last cell over the columns left over.
  const auto header = arrangeTableCells(format, {"Subtest", "Scores"}, true);
  EXPECT_EQ(lefts(header), (std::vector<double>{0, 3600}));
  EXPECT_EQ(widths(header), (std::vector<double>{3600, 2700}));
  // Texts beyond the format are dropped.
  const auto twoColumns = arrangeTableCells(parseTableFormat("+<5040|>+1800;"), {"  ", "  ", "  "}, false);
  EXPECT_EQ(twoColumns.size(), 2u);
}

TEST_F(TableLayoutTest, TextSitsInsideItsCellByTheColumnAlignment) {
  const TableFormat format = parseTableFormat("<+2000|^+2000|>+2000;");
  auto cells = arrangeTableCells(format, {"left", "middle", "right   "}, false);
  // The default style has no space, 100 spacing, no rules and no shade. The left run starts at the
  // 60 padding. The centred run is centred on 3000, the middle of 2000 to 4000. The right run ends
  // at 6000 − 60.
  const TableRowLayout row = layoutTableRow(cells, TableRowStyle{}, measurer);
  const auto runs = itemsOf<TextRun>(row.items);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_DOUBLE_EQ(runs[0].x, kCellPadding);
  EXPECT_NEAR(runs[1].x + runs[1].width / 2, 3000, 0.01);
  // The trailing blanks keep the right-aligned value away from the line.
  EXPECT_NEAR(runs[2].x + runs[2].width, 6000 - kCellPadding, 0.01);
  // The word "right" alone must end at least 150 short of the padded edge, which only the trailing
  // blanks can do.
  EXPECT_LT(runs[2].x + measurer.width(cells[2].font, "right"), 6000 - kCellPadding - 150);
}

TEST_F(TableLayoutTest, PlusColumnsWrapAndGrowTheRowOthersKeepOneLine) {
  const QString name = "Performance Intelligence Quotient";
  // At 100 spacing one line advances by exactly the font's lineSpacing.
  const double oneLine = measurer.lineMetrics(FontSpec{}).lineSpacing;
  // 25 above and 25 below add 50 to each row's height.
  const TableRowStyle style{25, 25, 100, {}, std::nullopt};

  auto wrapping = arrangeTableCells(parseTableFormat("<+1440|>+900;"), {name, "105"}, false);
  const TableRowLayout grown = layoutTableRow(wrapping, style, measurer);
  const auto grownRuns = itemsOf<TextRun>(grown.items);
  EXPECT_GE(grownRuns.size(), 4u);  // three or more lines of the name, and the score
  // The score takes one run, so the name took runs − 1 lines, and the tallest cell sets the
  // height.
  EXPECT_NEAR(grown.height, 50 + (grownRuns.size() - 1) * oneLine, 0.01);

  // Without "+" each cell holds one line, cut to fit 1440 − 120 = 1320.
  auto cut = arrangeTableCells(parseTableFormat("<1440|>900;"), {name, "105"}, false);
  const TableRowLayout single = layoutTableRow(cut, style, measurer);
  const auto singleRuns = itemsOf<TextRun>(single.items);
  ASSERT_EQ(singleRuns.size(), 2u);
  EXPECT_NEAR(single.height, 50 + oneLine, 0.01);
  EXPECT_TRUE(name.startsWith(singleRuns[0].text));
  EXPECT_LE(singleRuns[0].width, 1440 - 2 * kCellPadding);
}

// Three columns give four column lines. The horizontal rules run 0 to 3240 + 900 + 1800 = 5940.
// With kBorderNone no rules are drawn, header rows get rules above and below, body rows get column
// lines only, and closing rows add a rule below.
TEST_F(TableLayoutTest, BorderStylesGiveTheirRules) {
  struct Case {
    int style;
    size_t verticals;
    bool above;
    bool below;
  };
  const Case kCases[] = {{kBorderNone, 0, false, false},
                         {kBorderHeaderRow, 4, true, true},
                         {kBorderBodyRows, 4, false, false},
                         {kBorderClosingRow, 4, false, true}};
  const TableFormat format = parseTableFormat("<+3240|>+900|>+1800;");
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.style);
    auto cells = arrangeTableCells(format, {"a", "b", "c"}, false);
    const TableRowLayout row =
        layoutTableRow(cells, TableRowStyle{0, 0, 100, tableRulesFor(test.style), std::nullopt}, measurer);
    size_t verticals = 0;
    bool above = false;
    bool below = false;
    for (const LineShape& line : itemsOf<LineShape>(row.items)) {
      if (line.from.x() == line.to.x()) {
        ++verticals;
        EXPECT_EQ(line.from.y(), 0);
        EXPECT_EQ(line.to.y(), row.height);
      } else {
        EXPECT_EQ(line.from.x(), 0);
        EXPECT_EQ(line.to.x(), 5940);
        above = above || line.from.y() == 0;
        below = below || line.from.y() == row.height;
      }
    }
    EXPECT_EQ(verticals, test.verticals);
    EXPECT_EQ(above, test.above);
    EXPECT_EQ(below, test.below);
  }
}

// The drawing sequence of a report table: a header row under style 6, body
// rows under style 5 (every second one shaded), a closing row under style 2.
class RuledBoxTest : public TableLayoutTest {
 protected:
  // This mirrors the table code of the sample: the header with a false last flag, body rows with
  // true, and every second body row ((i + 1) even) in light gray. It ends with a closing row of
  // blank cells that the body format pads to its full column count.
  void drawBox(FlowDocument& doc, const QString& headerFormat, const QString& header,
               const QString& bodyFormat, const QStringList& rows) {
    doc.setSpaceBefore(25);
    doc.setSpaceAfter(25);
    doc.setAlignment(3);
    doc.setTableBorder(kBorderHeaderRow);
    doc.addTableRows(headerFormat, header, "", std::nullopt, std::nullopt, false);
    doc.setTableBorder(kBorderBodyRows);
    for (qsizetype i = 0; i < rows.size(); ++i) {
      const std::optional<Rgb> shade = (i + 1) % 2 == 0 ? std::optional<Rgb>(kLightGray) : std::nullopt;
      doc.addTableRows(bodyFormat, "", rows[i], std::nullopt, shade, true);
    }
    doc.setTableBorder(kBorderClosingRow);
    doc.addTableRows(bodyFormat, "", "  |  |  ;", std::nullopt, std::nullopt, true);
  }
};

TEST_F(RuledBoxTest, MakesAClosedBoxWithColumnLinesRulesAndGrayBars) {
  FlowDocument doc;
  doc.startDocument();
  // The table's top is where the flow stands before the first row, and its bottom is where it
  // stands after the closing row.
  const double top = doc.currentY();
  drawBox(doc, "<+3240|^+900|^+1800;", "Subtest Level|Raw Score|Cumulative Percentage;", "<+3240|>+900|>+1800;",
          {"Longest Digit Span Forward*|7    |45    ;", "Longest Digit Span Backward*|5    |60    ;",
           "Digits Forward - Backward**|2    |52    ;"});
  const double bottom = doc.currentY();
  const double left = doc.leftMargin();
  const auto& items = doc.page(1).items;

  // Horizontal rules: above and below the header, and under the closing row.
  std::vector<double> rules;
  for (const LineShape& line : itemsOf<LineShape>(items)) {
    if (line.from.y() != line.to.y()) continue;
    EXPECT_EQ(line.from.x(), left);
    EXPECT_EQ(line.to.x(), left + 5940);
    rules.push_back(line.from.y());
  }
  // There are three horizontal rules: above the header, below it, and under the closing row. Body
  // rows add none.
  ASSERT_EQ(rules.size(), 3u);
  EXPECT_EQ(rules[0], top);
  EXPECT_GT(rules[1], top);
  EXPECT_EQ(rules[2], bottom);

  // Column lines run without a gap from the top rule to the bottom rule at
  // each column edge.
  for (double x : {left, left + 3240, left + 4140, left + 5940}) {
    SCOPED_TRACE(x);
    std::vector<std::pair<double, double>> spans;
    for (const LineShape& line : itemsOf<LineShape>(items)) {
      if (line.from.x() == x && line.to.x() == x) spans.emplace_back(line.from.y(), line.to.y());
    }
    std::sort(spans.begin(), spans.end());
    ASSERT_FALSE(spans.empty());
    EXPECT_EQ(spans.front().first, top);
    for (size_t i = 1; i < spans.size(); ++i) EXPECT_EQ(spans[i].first, spans[i - 1].second);
    EXPECT_EQ(spans.back().second, bottom);
  }

  // One gray bar, behind the second body row, the whole box wide.
  const auto bars = itemsOf<RectShape>(items);
  // With three body rows, only the second is shaded. The point at its text's baseline must fall
  // inside the bar.
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].brush.color, kLightGray);
  EXPECT_EQ(bars[0].pen.style, kPenNone);
  EXPECT_EQ(bars[0].rect.left(), left);
  EXPECT_EQ(bars[0].rect.width(), 5940);
  const auto runs = itemsOf<TextRun>(items);
  const TextRun* second = runWithText(runs, "Longest Digit Span Backward*");
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(bars[0].rect.contains(QPointF(second->x, second->baseline)));
}

TEST_F(RuledBoxTest, WideHeaderCellsSpanTheBodyColumnsBelowThem) {
  FlowDocument doc;
  doc.startDocument();
  // The header font is 11 and bold. The measurements below must use the same FontSpec, or the
  // widths would not match.
  doc.setFontSize(11);
  doc.setFontBold(true);
  const double top = doc.currentY();
  drawBox(doc, "<+3600|^+900|^+1800|^+1800;",
          "Supplemental Subtests|Raw Score| Scaled Scores Age      Ref|   Percentiles   Age      Ref;",
          "<+3600|>+900|>+900|>+900|>+900|>+900;", {"   Total Score|20     |10     |11     |50     |63     ;"});
  const double left = doc.leftMargin();
  const auto runs = itemsOf<TextRun>(doc.page(1).items);
  // Each wide header cell wraps to a caption line and an "Age      Ref" line,
  // whose blanks set "Age" over the first and "Ref" over the second column
  // that the cell spans.
  EXPECT_NE(runWithText(runs, " Scaled Scores"), nullptr);
  EXPECT_NE(runWithText(runs, "   Percentiles"), nullptr);
  const TextMeasurer measurer;
  FontSpec font;
  font.size = 11;
  font.bold = true;
  std::vector<double> ageRefLines;
  for (const TextRun& run : runs) {
    if (run.text != "Age      Ref") continue;
    ageRefLines.push_back(run.x - left);
    // The header's wide columns cover 4500 to 6300 and 6300 to 8100. A run starting left of 6300
    // belongs to the first. Each line is centred in its 1800 span: "Age" must end before the body
    // column edge at spanLeft + 900, and "Ref" must start after it.
    const double spanLeft = run.x - left < 6300 ? 4500 : 6300;
    EXPECT_NEAR(run.x - left + run.width / 2, spanLeft + 900, 0.01);
    EXPECT_GE(run.x - left, spanLeft);
    EXPECT_LE(run.x - left + measurer.width(font, "Age"), spanLeft + 900);
    EXPECT_GE(run.x - left + run.width - measurer.width(font, "Ref"), spanLeft + 900);
    EXPECT_LE(run.x - left + run.width, spanLeft + 1800);
  }
  EXPECT_EQ(ageRefLines.size(), 2u);

  // Header column lines stand at the header's edges only; body lines at all six.
  std::set<double> headerEdges;
  std::set<double> bodyEdges;
  // Only header lines start at the table's top. All others, the closing row's included, count as
  // body lines.
  for (const LineShape& line : itemsOf<LineShape>(doc.page(1).items)) {
    if (line.from.x() != line.to.x()) continue;
    (line.from.y() == top ? headerEdges : bodyEdges).insert(line.from.x() - left);
  }
  EXPECT_EQ(headerEdges, (std::set<double>{0, 3600, 4500, 6300, 8100}));
  EXPECT_EQ(bodyEdges, (std::set<double>{0, 3600, 4500, 5400, 6300, 7200, 8100}));
}

}  // namespace
}  // namespace printdoc
