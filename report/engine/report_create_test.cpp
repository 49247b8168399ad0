/*
 * Tests ReportCreate and the report-kind helpers on a RecordedReport, which keeps a log of the
 * document's calls and printed texts, with fake inputs, scores and prompter. Stub writers append
 * their section name and the room in force to `written`, and print a "section ..." paragraph, so
 * order can be checked both in `written` and in the document log. The two section tables cover the
 * selection cases: a missing writer, a graph, an explicit room of 0, and a MOX-III entry with no
 * writer. `written` is file-level, so SetUp must clear it before each test.
 */
#include "report_create.h"

#include <gtest/gtest.h>

#include <array>

#include "qt_test_app.h"
#include "recorded_report.h"
#include "report_kind.h"

namespace {

// What the stub writers saw: each section's name with the room in force.
QStringList written;

// A template, so that each section gets its own plain function that fits a constexpr table;
// Stub<0, 'Z'> logs "Z0 room 2160" when the room in force is 2160.
template <int kIndex, char kBattery>
void Stub(ReportContext& report) {
  written << QStringLiteral("%1%2 room %3").arg(QLatin1Char(kBattery)).arg(kIndex).arg(report.gReportRoomNeeded);
  report.doc.printParagraph(QStringLiteral("section %1%2").arg(QLatin1Char(kBattery)).arg(kIndex));
}

// Moves the text down without printing anything; the notice test below expects a y of 15000 to
// pass the notice's top.
void PushesTextDown(ReportContext& report) { report.doc.setCurrentY(15000); }

// Z1 leaves roomNeeded unset, so it keeps the room of the section before it; Z4 sets the room to 0
// explicitly; Z2 is never selected because it has no writer.
constexpr std::array<ReportSection, 5> kZant = {{
    {.index = 0, .roomNeeded = 2160, .writer = Stub<0, 'Z'>},
    {.index = 1, .graph = true, .writer = Stub<1, 'Z'>},
    {.index = 2, .roomNeeded = 3600, .writer = nullptr},  // not built
    {.index = 3, .roomNeeded = 5040, .writer = Stub<3, 'Z'>},
    {.index = 4, .roomNeeded = 0, .writer = Stub<4, 'Z'>},
}};
// M1 is a graph, and it sets the room to 0 when it runs; M11 has no writer, so its switch alone
// never selects it.
constexpr std::array<ReportSection, 3> kMox = {{
    {.index = 0, .roomNeeded = 3960, .writer = Stub<0, 'M'>},
    {.index = 1, .roomNeeded = 0, .graph = true, .writer = Stub<1, 'M'>},
    {.index = 11, .roomNeeded = 0},  // stands for no table
}};
const ReportSections kSections{kZant, kMox};

class ReportCreateTest : public ::testing::Test {
 protected:
  // Gives the MOX-III test a date and one detail score, so every test starts with these MOX-III
  // values in the fake.
  void SetUp() override {
    written.clear();
    recorded.fake.scores.setText("GetMoxDateOfTest", {}, QStringLiteral("6/11/2024"));
    recorded.fake.scores.setText("GetMoxDetailScore", {7}, QStringLiteral("36"));
  }

  ReportInputs& in() { return recorded.fake.inputs; }

  // Both batteries chosen and aged alike, MOX-III section 0 on.
  void bothBatteries(const QString& moxAge) {
    in().selection.mox = true;
    in().moxAgeCaption = moxAge;
    in().options.moxSections[0] = 1;
  }

  QStringList printed() const { return recorded.doc.printedTexts(); }

  RecordedReport recorded{kSections};
};

// The remaining six switches stay 0, so only Z0, Z1 and Z4 run, and Z4's explicit 0 shows up as
// "room 0".
TEST_F(ReportCreateTest, WritesTheSelectedSectionsInOrderWithTheirRoom) {
  in().options.zantSections = {1, 1, 1, 0, 2};
  ReportCreate(recorded.report);
  // Section 2 has no writer, 3 is off, 4's switch counts as on; the graph leaves the room as it stood.
  EXPECT_EQ(written, (QStringList{"Z0 room 2160", "Z1 room 2160", "Z4 room 0"}));
  EXPECT_TRUE(recorded.report.gReportLastPage);
}

// With no entered ZANT-III raw score, the graph Z1 is skipped, while the table sections Z0, Z3 and
// Z4 still run, each with its own room.
TEST_F(ReportCreateTest, GraphsNeedAnEnteredRawScore) {
  for (int slot = 0; slot < 21; ++slot) recorded.fake.scores.setText("GetZantRawScore", {slot}, QString());
  ReportCreate(recorded.report);
  EXPECT_EQ(written, (QStringList{"Z0 room 2160", "Z3 room 5040", "Z4 room 0"}));
}

TEST_F(ReportCreateTest, TheHeadingNamesTheKindAndItsAges) {
  const QString zantAge = QStringLiteral("74 years 3 months 3 days");
  const QString moxAge = QStringLiteral("74 years 3 months 4 days");
  const struct {
    const char* name;
    bool zantChosen;
    bool moxChosen;
    QString moxAge;
    int moxSwitch;
    QStringList expected;
  } cases[] = {
      {"ZANT-III only", true, false, moxAge, 1,
       {"ZANT-III Statistical Report", "AGE: 74 years 3 months 3 days", "ZANT-III (06/10/2024)"}},
      {"MOX-III chosen alone", false, true, moxAge, 1,
       {"MOX-III Statistical Report", "AGE: 74 years 3 months 4 days", "MOX-III (06/11/2024)"}},
      {"both, same age", true, true, zantAge, 1,
       {"ZANT-III and MOX-III Statistical Report", "AGE: 74 years 3 months 3 days", "ZANT-III (06/10/2024)",
        "MOX-III (06/11/2024)"}},
      {"both, other ages", true, true, moxAge, 1,
       {"ZANT-III and MOX-III Statistical Report", "ZANT-III (06/10/2024 74 years 3 months 3 days)",
        "MOX-III (06/11/2024 74 years 3 months 4 days)"}},
      {"both chosen, no MOX-III section", true, true, moxAge, 0,
       {"ZANT-III Statistical Report", "AGE: 74 years 3 months 3 days", "ZANT-III (06/10/2024)"}},
  };
  // Each case builds a fresh RecordedReport, so no selection or document state carries over from
  // the previous case.
  for (const auto& c : cases) {
    RecordedReport recorded{kSections};
    ReportInputs& in = recorded.fake.inputs;
    in.selection.zant = c.zantChosen;
    in.selection.mox = c.moxChosen;
    in.moxAgeCaption = c.moxAge;
    in.options.moxSections[0] = c.moxSwitch;
    recorded.fake.scores.setText("GetMoxDateOfTest", {}, QStringLiteral("6/11/2024"));
    ReportCreate(recorded.report);
    const QStringList texts = recorded.doc.printedTexts();
    QStringList heading;
    // Keeps only the title, AGE and test-date lines, so each case compares just the lines that
    // depend on the kind.
    for (const QString& text : texts) {
      if (text.contains(u"Statistical Report") || text.startsWith(u"AGE: ") || text.startsWith(u"ZANT-III (") ||
          text.startsWith(u"MOX-III (")) {
        heading << text;
      }
    }
    EXPECT_EQ(heading, c.expected) << c.name;
    // The maker's line follows the title in every case, including the one where ReportKind drops
    // MOX-III because section 0 is off.
    EXPECT_TRUE(texts.contains(QStringLiteral("The Maker"))) << c.name;
  }
}

TEST_F(ReportCreateTest, TheHeadingBlockListsTheClientAndTheExaminer) {
  // Format 1 turns the padded date of birth into "1950/03/07"; the 12 lines are the left column,
  // its blank line, the right column, and the " " that opens the tests block.
  in().options.dateFormat = 1;
  ReportCreate(recorded.report);
  const QStringList texts = printed();
  const qsizetype name = texts.indexOf(QStringLiteral("NAME: Jane Q. Sample"));
  ASSERT_GE(name, 0);
  EXPECT_EQ(texts.mid(name, 12),
            (QStringList{"NAME: Jane Q. Sample", "AGE: 74 years 3 months 3 days", "DATE OF BIRTH: 1950/03/07",
                         "SEX: Female", "ID: C-1047", "", "REPORT DATE: 2024/06/12", "EXAMINER: R. Diaz",
                         "TITLE: Psychologist", "LIC/CERT: PSY 4411", "TEST SITE: North Clinic", " "}));
}

TEST_F(ReportCreateTest, WithTheHeadingOffTheFirstSectionOpensTheReport) {
  in().options.reportHeading = 0;
  ReportCreate(recorded.report);
  // With reportHeading 0, no heading step runs, so the first printed paragraph is Z0's.
  EXPECT_EQ(printed().value(0), QStringLiteral("section Z0"));
}

TEST_F(ReportCreateTest, TheMoxSectionsOfBothBatteriesStartOnANewPage) {
  bothBatteries(in().zantAgeCaption);
  in().options.zantSections = {1, 0, 0, 0, 0};
  // MOX-III section 0 is the first one selected and is among the sections without a page of their
  // own, so newPage falls between Z0 and M0.
  ReportCreate(recorded.report);
  const QStringList log = recorded.doc.log();
  const qsizetype newPage = log.indexOf(QStringLiteral("newPage()"));
  EXPECT_GT(newPage, log.indexOf(QStringLiteral("printParagraph(section Z0)")));
  EXPECT_LT(newPage, log.indexOf(QStringLiteral("printParagraph(section M0)")));
}

TEST_F(ReportCreateTest, AMoxGraphFirstNeedsNoExtraPage) {
  bothBatteries(in().zantAgeCaption);
  // M11 has no writer, so the first MOX-III section is 1, which is not in the list, and no page is
  // opened; no notice page is opened either.
  in().options.moxSections = {0, 1};
  ReportCreate(recorded.report);
  EXPECT_EQ(written.last(), QStringLiteral("M1 room 0"));
  EXPECT_TRUE(recorded.doc.callsTo(QStringLiteral("newPage")).empty());
}

TEST_F(ReportCreateTest, AFailingStepIsWarnedOfAndTheReportGoesOn) {
  // The failing getter is reported through the prompter with the heading step's suffix; its line
  // still prints with an empty value, and the later lines and sections still run.
  recorded.fake.scores.failOn("GetCaseSex");
  ReportCreate(recorded.report);
  EXPECT_EQ(recorded.fake.prompter.texts(), QStringList{"The scoring library failed in GetCaseSex. in ReportHeading"});
  EXPECT_TRUE(printed().contains(QStringLiteral("SEX: ")));
  EXPECT_TRUE(printed().contains(QStringLiteral("ID: C-1047")));
  EXPECT_EQ(written.size(), 4);
}

TEST_F(ReportCreateTest, TextThatReachesTheNoticeLineSendsTheNoticeToANewPage) {
  const std::array<ReportSection, 1> longSection = {{{.index = 0, .roomNeeded = 0, .writer = PushesTextDown}}};
  const struct {
    int pageHeader;
    bool newPage;
  } cases[] = {{1, true}, {0, false}};
  for (const auto& c : cases) {
    // An empty MOX-III table leaves only the one ZANT-III writer; only pageHeader 1 may move the
    // notice to a page of its own.
    RecordedReport recorded{ReportSections{longSection, {}}};
    recorded.fake.inputs.options.pageHeader = c.pageHeader;
    ReportCreate(recorded.report);
    EXPECT_EQ(recorded.doc.callsTo(QStringLiteral("newPage")).size(), c.newPage ? 1u : 0u) << c.pageHeader;
  }
}

TEST(ReportKind, FollowsTheAgeCaptionsAndTheSelectedSections) {
  const QString age = QStringLiteral("40 years 1 month 2 days");
  const QString other = QStringLiteral("40 years 1 month 3 days");
  const QString none = QStringLiteral("Age is out of range.");
  const struct {
    QString zantAge;
    QString moxAge;
    int zantSwitch;
    int moxSwitch;
    int kind;
  } cases[] = {
      {age, none, 1, 1, kZantOnly},    {none, age, 1, 1, kMoxOnly},       {age, age, 1, 1, kBothSameAge},
      {age, other, 1, 1, kBothOtherAges}, {age, age, 0, 1, kMoxOnly},       {age, age, 0, 0, kNothingToPrint},
      {none, none, 1, 1, kNothingToPrint},
  };
  // The MOX-III switches are zeroed and only section 0 is set, so the MOX-III side depends on one
  // switch; the test expects the "out of range" caption to count as no age.
  for (const auto& c : cases) {
    RecordedReport recorded{kSections};
    ReportInputs& in = recorded.fake.inputs;
    in.zantAgeCaption = c.zantAge;
    in.moxAgeCaption = c.moxAge;
    in.options.zantSections.fill(c.zantSwitch);
    in.options.moxSections.fill(0);
    in.options.moxSections[0] = c.moxSwitch;
    EXPECT_EQ(ReportKind(recorded.report), c.kind) << c.zantAge.toStdString() << " / " << c.moxAge.toStdString();
  }
}

TEST(ReportKind, SectionsWithoutWritersAreNotSelected) {
  RecordedReport recorded{kSections};
  // Switch 11 is on, but its entry has no writer, so there is no MOX-III selection and
  // FirstMoxTableSelected gives -1.
  recorded.fake.inputs.options.moxSections.fill(0);
  recorded.fake.inputs.options.moxSections[11] = 1;
  EXPECT_FALSE(AnyMoxTableSelected(recorded.report));
  EXPECT_EQ(FirstMoxTableSelected(recorded.report), -1);
  recorded.fake.inputs.options.moxSections[1] = 1;
  EXPECT_EQ(FirstMoxTableSelected(recorded.report), 1);
}

}  // namespace
