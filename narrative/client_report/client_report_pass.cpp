#include "background_pass.h"
#include "case_info_pass.h"
#include "client_report.h"
#include "client_report_readings.h"
#include "joined_list.h"
#include "mox_numbers.h"
#include "mox_rule.h"
#include "percentile_words.h"
#include "score_band_chart.h"
#include "score_pass.h"
#include "zant_numbers.h"

#include <string_view>

namespace {

TokenRow ValueRow(const QString& token, std::function<TokenValue(const PassInputs&)> value) {
  return {.token = token, .value = std::move(value)};
}
TokenRow ValueRow(const char16_t* token, std::function<TokenValue(const PassInputs&)> value) {
  return ValueRow(QString::fromUtf16(token), std::move(value));
}

// A score of the library named by its getter and number.
struct LibraryScore {
  std::string_view getter;
  std::string_view percentileGetter;
  int which;
};
constexpr LibraryScore ZantScore(int composite) { return {"GetZantCompositeIQIndex", "GetZantCompositePR", composite}; }
constexpr LibraryScore MoxScore(int index) { return {"GetMoxPrimaryIndex", "GetMoxPrimaryIndexPercentile", index}; }

// The score's class; empty when the score is missing, and no paragraph then
// asks for it.
TokenRow Class(const char16_t* token, LibraryScore score) {
  return ValueRow(token, [=](const PassInputs& in) {
    return TokenValue(ClassOrPlaceholder(in, in.sources.scores.text(score.getter, {score.which}), {}));
  });
}

// Where the score stands among people of the client's age, in the plain words
// the report explains the range names with once ("well below average" for
// Extremely Low); empty when the score is missing.
TokenRow Words(const QString& token, LibraryScore score) {
  static const char* const kBandWords[] = {"well below average", "below average",      "a little below average",
                                           "average",            "a little above average", "above average",
                                           "well above average"};
  return ValueRow(token, [=](const PassInputs& in) {
    const QString text = in.sources.scores.text(score.getter, {score.which});
    if (text.isEmpty()) return TokenValue(QString());
    return TokenValue(QLatin1String(kBandWords[ScoreBand(LeadingNumber(text)) - 1]));
  });
}

// The score's percentile rank in words, keeping the library's bounds ("below
// 1"); empty when the score or its percentile is missing.
TokenRow RankRow(const QString& token, LibraryScore score, QString (*words)(const QString&)) {
  return ValueRow(token, [=](const PassInputs& in) {
    if (in.sources.scores.text(score.getter, {score.which}).isEmpty()) return TokenValue(QString());
    return TokenValue(words(in.sources.scores.text(score.percentileGetter, {score.which})));
  });
}
TokenRow PercentileRow(const char16_t* token, LibraryScore score) {
  return RankRow(QString::fromUtf16(token), score, PercentileRankWords);
}
// "about 45 in 100", "fewer than 1 in 100": the people who scored the same or lower.
TokenRow People(const QString& token, LibraryScore score) { return RankRow(token, score, PercentileShareWords); }
TokenRow People(const char16_t* token, LibraryScore score) { return People(QString::fromUtf16(token), score); }

// The scores the report tells in plain words, by the name in their tokens:
// "@<name>WORDS", and "@<name>PEOPLE" where the scale rows above lack it.
struct PlainScore {
  const char* name;
  LibraryScore score;
  bool people;
};
constexpr PlainScore kPlainScores[] = {
    {"FSIQ", ZantScore(zant::FSIQ), false}, {"VIQ", ZantScore(zant::VIQ), false}, {"PIQ", ZantScore(zant::PIQ), false},
    {"VCI", ZantScore(zant::VCI), true},    {"POI", ZantScore(zant::POI), true},  {"WMI", ZantScore(zant::WMI), true},
    {"PSI", ZantScore(zant::PSI), true},    {"GM", MoxScore(mox::GM), true},       {"WM", MoxScore(mox::WM), true},
    {"IMM", MoxScore(mox::IMM), true},
};
void AppendPlainRows(std::vector<TokenRow>& rows) {
  for (const PlainScore& plain : kPlainScores) {
    const QString name = QStringLiteral("@") + QLatin1String(plain.name);
    rows.push_back(Words(name + QStringLiteral("WORDS"), plain.score));
    if (plain.people) rows.push_back(People(name + QStringLiteral("PEOPLE"), plain.score));
  }
}

// A chart of the scores, one column each; a missing score marks no cell.
ScoreBandChart Chart(const PassInputs& in, const std::vector<LibraryScore>& columns) {
  ScoreBandChart chart;
  int column = 0;
  for (const LibraryScore& score : columns) {
    const QString text = in.sources.scores.text(score.getter, {score.which});
    if (!text.isEmpty()) MarkScoreBand(std::int16_t(LeadingNumber(text)), chart, column);
    ++column;
  }
  return chart;
}

// The chart's cell tokens: the prefix, the column's digit and the row's digit,
// column by column from row 1 (below 70) to row 7 (130 and above).
void AppendChartRows(std::vector<TokenRow>& rows, const QString& prefix, std::vector<LibraryScore> columns) {
  for (int column = 0; column < int(columns.size()); ++column) {
    for (int row = 1; row <= 7; ++row) {
      rows.push_back({.token = prefix + QString::number(column + 1) + QString::number(row),
                      .value = [=](const PassInputs& in) { return TokenValue(Chart(in, columns).cell(row, column)); }});
    }
  }
}

}  // namespace

const TokenPass& ClientReportPass() {
  // "@EXAMINER_TITLE" comes before "@EXAMINER"; "@him" takes the start of
  // "@himself".
  static const TokenPass pass = [] {
    TokenPass made{.name = QStringLiteral("Client report"), .homeTable = ParagraphTable::Client, .rows = {}};
    std::vector<TokenRow>& rows = made.rows;
    rows = {
        LibraryTextRow(u"@LNAME", "GetCaseLastName"),
        LibraryTextRow(u"@MI", "GetCaseMiddleInitial"),
        LibraryTextRow(u"@FNAME", "GetCaseFirstName"),
        BatteryAgeRow(),
        ReportDateRow(),
    };
    for (TokenRow& row : PronounRows()) rows.push_back(std::move(row));
    rows.insert(rows.end(), {
        LibraryDateRow(u"@ZANTTestDate", "GetZantDateOfTest"),
        LibraryDateRow(u"@MOXTestDate", "GetMoxDateOfTest"),
        Class(u"@FSIQRANGE", ZantScore(zant::FSIQ)),
        Class(u"@PRANGE", ZantScore(zant::PIQ)),
        Class(u"@VRANGE", ZantScore(zant::VIQ)),
        PercentileRow(u"@VIQPR", ZantScore(zant::VIQ)),
        PercentileRow(u"@FSIQPR", ZantScore(zant::FSIQ)),
        PercentileRow(u"@PIQPR", ZantScore(zant::PIQ)),
        People(u"@VIQPEOPLE", ZantScore(zant::VIQ)),
        People(u"@FSIQPEOPLE", ZantScore(zant::FSIQ)),
        People(u"@PIQPEOPLE", ZantScore(zant::PIQ)),
        Class(u"@VCIRANGE", ZantScore(zant::VCI)),
        PercentileRow(u"@VCIPR", ZantScore(zant::VCI)),
        Class(u"@POIRANGE", ZantScore(zant::POI)),
        PercentileRow(u"@POIPR", ZantScore(zant::POI)),
        Class(u"@WMIRANGE", ZantScore(zant::WMI)),
        PercentileRow(u"@WMIPR", ZantScore(zant::WMI)),
        Class(u"@PSIRANGE", ZantScore(zant::PSI)),
        PercentileRow(u"@PSIPR", ZantScore(zant::PSI)),
        Class(u"@PIQRANGE", ZantScore(zant::PIQ)),
        Class(u"@VIQRANGE", ZantScore(zant::VIQ)),
        PercentileRow(u"@GMPR", MoxScore(mox::GM)),
        PercentileRow(u"@WMPR", MoxScore(mox::WM)),
        PercentileRow(u"@IMMPR", MoxScore(mox::IMM)),
        Class(u"@GM_CLASS", MoxScore(mox::GM)),
        Class(u"@WM_CLASS", MoxScore(mox::WM)),
        Class(u"@IMM_CLASS", MoxScore(mox::IMM)),
        HeadingLineRow(u"@EXAMINER_TITLE", "GetCaseExaminerTitle"),
        HeadingLineRow(u"@EXAMINER", "GetCaseExaminer"),
    });
    for (TokenRow& row : ReferralRows()) rows.push_back(std::move(row));
    AppendPlainRows(rows);
    // The scores the report tells as estimates or as too uneven, as the
    // writer weighed them.
    for (auto [token, list] : {std::pair{u"@ESTIMATED_SCORES", &EstimatedScores},
                               {u"@UNEVEN_SCALES", &UnevenScales},
                               {u"@UNEVEN_INDEXES", &UnevenIndexes}}) {
      rows.push_back(ValueRow(token, [list](const PassInputs& in) { return TokenValue(JoinedList(list(in.states.zant))); }));
    }
    rows.push_back(ValueRow(u"@TESTING_DIFFICULTIES", [](const PassInputs& in) {
      return TokenValue(TestingDifficultyWords(in.sources.phrases));
    }));
    AppendChartRows(rows, QStringLiteral("@TOK"), {ZantScore(zant::VIQ), ZantScore(zant::PIQ)});
    AppendChartRows(rows, QStringLiteral("@l"), {MoxScore(mox::WM), MoxScore(mox::IMM), MoxScore(mox::GM)});
    return made;
  }();
  return pass;
}
