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

TokenRow Row(const QString& token, std::function<TokenValue(const PassInputs&)> value) {
  return {.token = token, .value = std::move(value)};
}
TokenRow Row(const char16_t* token, std::function<TokenValue(const PassInputs&)> value) {
  return Row(QString::fromUtf16(token), std::move(value));
}

// A score of the library named by its getter and number.
struct Score {
  std::string_view getter;
  std::string_view percentileGetter;
  int which;
};
constexpr Score Zant(int composite) { return {"GetZantCompositeIQIndex", "GetZantCompositePR", composite}; }
constexpr Score Mox(int index) { return {"GetMoxPrimaryIndex", "GetMoxPrimaryIndexPercentile", index}; }

// The score's class; empty when the score is missing, and no paragraph then
// asks for it.
TokenRow Class(const char16_t* token, Score score) {
  return Row(token, [=](const PassInputs& in) {
    return TokenValue(ClassOrPlaceholder(in, in.sources.scores.text(score.getter, {score.which}), {}));
  });
}

// Where the score stands among people of the client's age, in the plain words
// the report explains the range names with once ("well below average" for
// Extremely Low); empty when the score is missing.
TokenRow Words(const QString& token, Score score) {
  static const char* const kBandWords[] = {"well below average", "below average",      "a little below average",
                                           "average",            "a little above average", "above average",
                                           "well above average"};
  return Row(token, [=](const PassInputs& in) {
    const QString text = in.sources.scores.text(score.getter, {score.which});
    if (text.isEmpty()) return TokenValue(QString());
    return TokenValue(QLatin1String(kBandWords[ScoreBand(LeadingNumber(text)) - 1]));
  });
}

// The score's percentile rank in words, keeping the library's bounds ("below
// 1"); empty when the score or its percentile is missing.
TokenRow Rank(const QString& token, Score score, QString (*words)(const QString&)) {
  return Row(token, [=](const PassInputs& in) {
    if (in.sources.scores.text(score.getter, {score.which}).isEmpty()) return TokenValue(QString());
    return TokenValue(words(in.sources.scores.text(score.percentileGetter, {score.which})));
  });
}
TokenRow Percentile(const char16_t* token, Score score) {
  return Rank(QString::fromUtf16(token), score, PercentileRankWords);
}
// "about 45 in 100", "fewer than 1 in 100": the people who scored the same or lower.
TokenRow People(const QString& token, Score score) { return Rank(token, score, PercentileShareWords); }
TokenRow People(const char16_t* token, Score score) { return People(QString::fromUtf16(token), score); }

// The scores the report tells in plain words, by the name in their tokens:
// "@<name>WORDS", and "@<name>PEOPLE" where the scale rows above lack it.
struct PlainScore {
  const char* name;
  Score score;
  bool people;
};
constexpr PlainScore kPlainScores[] = {
    {"FSIQ", Zant(zant::FSIQ), false}, {"VIQ", Zant(zant::VIQ), false}, {"PIQ", Zant(zant::PIQ), false},
    {"VCI", Zant(zant::VCI), true},    {"POI", Zant(zant::POI), true},  {"WMI", Zant(zant::WMI), true},
    {"PSI", Zant(zant::PSI), true},    {"GM", Mox(mox::GM), true},       {"WM", Mox(mox::WM), true},
    {"IMM", Mox(mox::IMM), true},
};
void AppendPlainRows(std::vector<TokenRow>& rows) {
  for (const PlainScore& plain : kPlainScores) {
    const QString name = QStringLiteral("@") + QLatin1String(plain.name);
    rows.push_back(Words(name + QStringLiteral("WORDS"), plain.score));
    if (plain.people) rows.push_back(People(name + QStringLiteral("PEOPLE"), plain.score));
  }
}

// A chart of the scores, one column each; a missing score marks no cell.
ScoreBandChart Chart(const PassInputs& in, const std::vector<Score>& columns) {
  ScoreBandChart chart;
  int column = 0;
  for (const Score& score : columns) {
    const QString text = in.sources.scores.text(score.getter, {score.which});
    if (!text.isEmpty()) MarkScoreBand(std::int16_t(LeadingNumber(text)), chart, column);
    ++column;
  }
  return chart;
}

// The chart's cell tokens: the prefix, the column's digit and the row's digit,
// column by column from row 1 (below 70) to row 7 (130 and above).
void AppendChartRows(std::vector<TokenRow>& rows, const QString& prefix, std::vector<Score> columns) {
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
        Class(u"@FSIQRANGE", Zant(zant::FSIQ)),
        Class(u"@PRANGE", Zant(zant::PIQ)),
        Class(u"@VRANGE", Zant(zant::VIQ)),
        Percentile(u"@VIQPR", Zant(zant::VIQ)),
        Percentile(u"@FSIQPR", Zant(zant::FSIQ)),
        Percentile(u"@PIQPR", Zant(zant::PIQ)),
        People(u"@VIQPEOPLE", Zant(zant::VIQ)),
        People(u"@FSIQPEOPLE", Zant(zant::FSIQ)),
        People(u"@PIQPEOPLE", Zant(zant::PIQ)),
        Class(u"@VCIRANGE", Zant(zant::VCI)),
        Percentile(u"@VCIPR", Zant(zant::VCI)),
        Class(u"@POIRANGE", Zant(zant::POI)),
        Percentile(u"@POIPR", Zant(zant::POI)),
        Class(u"@WMIRANGE", Zant(zant::WMI)),
        Percentile(u"@WMIPR", Zant(zant::WMI)),
        Class(u"@PSIRANGE", Zant(zant::PSI)),
        Percentile(u"@PSIPR", Zant(zant::PSI)),
        Class(u"@PIQRANGE", Zant(zant::PIQ)),
        Class(u"@VIQRANGE", Zant(zant::VIQ)),
        Percentile(u"@GMPR", Mox(mox::GM)),
        Percentile(u"@WMPR", Mox(mox::WM)),
        Percentile(u"@IMMPR", Mox(mox::IMM)),
        Class(u"@GM_CLASS", Mox(mox::GM)),
        Class(u"@WM_CLASS", Mox(mox::WM)),
        Class(u"@IMM_CLASS", Mox(mox::IMM)),
        LibraryTextRow(u"@EXAMINER_TITLE", "GetCaseExaminerTitle"),
        LibraryTextRow(u"@EXAMINER", "GetCaseExaminer"),
    });
    for (TokenRow& row : ReferralRows()) rows.push_back(std::move(row));
    AppendPlainRows(rows);
    // The scores the report tells as estimates or as too uneven, as the
    // writer weighed them.
    for (auto [token, list] : {std::pair{u"@ESTIMATED_SCORES", &EstimatedScores},
                               {u"@UNEVEN_SCALES", &UnevenScales},
                               {u"@UNEVEN_INDEXES", &UnevenIndexes}}) {
      rows.push_back(Row(token, [list](const PassInputs& in) { return TokenValue(JoinedList(list(in.states.zant))); }));
    }
    AppendChartRows(rows, QStringLiteral("@TOK"), {Zant(zant::VIQ), Zant(zant::PIQ)});
    AppendChartRows(rows, QStringLiteral("@l"), {Mox(mox::WM), Mox(mox::IMM), Mox(mox::GM)});
    return made;
  }();
  return pass;
}
