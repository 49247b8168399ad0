#include "text_measurer.h"

#include <QFontInfo>
#include <gtest/gtest.h>

#include "qt_test_app.h"

namespace printdoc {
namespace {

class TextMeasurerTest : public ::testing::Test {
 protected:
  FontSpec serif12;  // "Times New Roman" 12, the report's base font
  TextMeasurer measurer;
};

TEST_F(TextMeasurerTest, WindowsFontNamesMapToInstalledMetricCompatibleFonts) {
  const std::pair<const char*, const char*> kMap[] = {
      {"Times New Roman", "Liberation Serif"}, {"times new roman", "Liberation Serif"},
      {"Arial", "Liberation Sans"},            {"Courier New", "Liberation Mono"},
      {"No Such Font 123", "Liberation Serif"},
  };
  for (const auto& [name, family] : kMap) {
    SCOPED_TRACE(name);
    EXPECT_EQ(installedFamilyFor(name), QString::fromLatin1(family));
    FontSpec spec;
    spec.name = name;
    // The font the system resolves really is that family, so it is installed.
    EXPECT_EQ(QFontInfo(makeFont(spec)).family(), QString::fromLatin1(family));
  }
}

TEST_F(TextMeasurerTest, MeasuresAtOnePixelPerTwipWithTheStandardAdvances) {
  // Standard advances of the serif and sans faces, in thousandths of an em:
  // blank 250 and "M" 889 (serif), blank 278 and "M" 833 (sans); 12 points is
  // 240 twips.
  EXPECT_NEAR(measurer.width(serif12, " "), 60.0, 0.5);
  EXPECT_NEAR(measurer.width(serif12, "M"), 213.4, 0.5);
  FontSpec sans = serif12;
  sans.name = "Arial";
  EXPECT_NEAR(measurer.width(sans, " "), 66.7, 0.5);
  EXPECT_NEAR(measurer.width(sans, "M"), 199.9, 0.5);
  // Twice the size, twice the width.
  FontSpec serif24 = serif12;
  serif24.size = 24;
  EXPECT_NEAR(measurer.width(serif24, "Verbal IQ"), 2 * measurer.width(serif12, "Verbal IQ"), 1.0);
  // Single line spacing of the 12-point serif: 13.8 points.
  EXPECT_NEAR(measurer.lineMetrics(serif12).lineSpacing, 276.0, 1.0);
}

TEST_F(TextMeasurerTest, WrapsAtBlanksKeepingInnerAndLeadingBlanks) {
  const double twoWords = measurer.width(serif12, "alpha beta");
  struct Case {
    const char* text;
    double width;
    QStringList lines;
  };
  const Case kCases[] = {
      {"alpha beta gamma", twoWords + 1, {"alpha beta", "gamma"}},
      // A continuation line does not start with the blanks of the break.
      {"alpha beta     gamma", twoWords + 1, {"alpha beta", "gamma"}},
      // Inner runs of blanks and leading blanks stay as they are.
      {"VIQ    Verbal IQ", 5000, {"VIQ    Verbal IQ"}},
      {"    Vocabulary", 5000, {"    Vocabulary"}},
      // Trailing blanks stay while they fit, and go when they do not.
      {"12        ", 5000, {"12        "}},
      {"12        ", measurer.width(serif12, "12  ") + 1, {"12  "}},
      // Hard line breaks.
      {"one\ntwo", 5000, {"one", "two"}},
      {"", 5000, {""}},
      {" ", 5000, {" "}},
  };
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.text);
    EXPECT_EQ(measurer.wrap(serif12, test.text, test.width, test.width), test.lines);
  }
}

TEST_F(TextMeasurerTest, NoLineIsWiderThanItsWidthAndNoLetterIsLost) {
  const QString text = "Individuals from the standardization sample represented by the percentages";
  const double firstWidth = 3000;
  const double restWidth = 2000;
  const QStringList lines = measurer.wrap(serif12, text, firstWidth, restWidth);
  ASSERT_GT(lines.size(), 2);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    EXPECT_LE(measurer.width(serif12, lines[i]), (i == 0 ? firstWidth : restWidth) + 0.01) << lines[i].toStdString();
  }
  EXPECT_EQ(lines.join(" "), text);
}

TEST_F(TextMeasurerTest, CutsAWordLongerThanTheLine) {
  const QString word = "Supercalifragilistic";
  const double width = measurer.width(serif12, word) / 2;
  const QStringList lines = measurer.wrap(serif12, word, width, width);
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines.join(""), word);
  for (const QString& line : lines) EXPECT_LE(measurer.width(serif12, line), width + 0.01);
}

TEST_F(TextMeasurerTest, CutsAHyphenatedWordAfterItsLastHyphenThatFits) {
  struct Case {
    const char* text;
    const char* fits;  // the longest start that fits the line
    const char* firstLine;
  };
  const Case kCases[] = {
      {"MOX-III", "MOX-I", "MOX-"},
      {"Let-Num-Seq", "Let-Num-S", "Let-Num-"},
      {"-Supercalifragilistic", "-Supercal", "-Supercal"},  // a leading hyphen is no place to break
  };
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.text);
    const double width = measurer.width(serif12, test.fits) + 1;
    const QStringList lines = measurer.wrap(serif12, test.text, width, width);
    EXPECT_EQ(lines.value(0), QLatin1String(test.firstLine));
    EXPECT_EQ(lines.join(QString()), QLatin1String(test.text));
  }
}

TEST_F(TextMeasurerTest, FitOneLineCutsTheEnd) {
  EXPECT_EQ(measurer.fitOneLine(serif12, "Jane Doe", 5000), "Jane Doe");
  const QString cut = measurer.fitOneLine(serif12, "Performance IQ", measurer.width(serif12, "Perform") + 1);
  EXPECT_EQ(cut, "Perform");
}

}  // namespace
}  // namespace printdoc
