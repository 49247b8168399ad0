#include "background_pass.h"
#include "case_info_pass.h"
#include "client_report.h"
#include "index_checks.h"
#include "score_band_chart.h"
#include "score_pass.h"
#include "zant_numbers.h"

#include <string_view>

namespace {

// The age text of the heading: the ZANT-III age when the ZANT-III is in the
// report, else the MOX-III age when the MOX-III is, else empty.
QString AgeText(const PassInputs& in) {
  if (in.sources.selection.zant) return in.sources.scores.text("GetZantAge");
  if (in.sources.selection.mox) return in.sources.scores.text("GetMoxAge");
  return {};
}

IndexChecks Checks(const PassInputs& in) { return IndexChecks(in.sources.scores, in.sources.options.zantCompositeDiff); }

TokenRow Row(const char16_t* token, std::function<TokenValue(const PassInputs&)> value) {
  return {.token = QString::fromUtf16(token), .value = std::move(value)};
}

// A score of the library named by its getter and number.
struct Score {
  std::string_view getter;
  std::string_view percentileGetter;
  int which;
};
constexpr Score Zant(int composite) { return {"GetZantCompositeIQIndex", "GetZantCompositePR", composite}; }
constexpr Score Mox(int index) { return {"GetMoxPrimaryIndex", "GetMoxPrimaryIndexPercentile", index}; }
constexpr int kMoxGM = 6, kMoxWM = 7, kMoxIMM = 2;

// The score's class, or the placeholder when the score is missing.
TokenRow Class(const char16_t* token, Score score, const char16_t* placeholder) {
  return Row(token, [=](const PassInputs& in) {
    return TokenValue(
        ClassOrPlaceholder(in, in.sources.scores.text(score.getter, {score.which}), QString::fromUtf16(placeholder)));
  });
}

// The score's percentile text, or the placeholder when the score or its percentile is missing.
TokenRow Percentile(const char16_t* token, Score score, const char16_t* placeholder) {
  return Row(token, [=](const PassInputs& in) {
    const QString percentile = in.sources.scores.text(score.percentileGetter, {score.which});
    const bool missing = in.sources.scores.text(score.getter, {score.which}).isEmpty() || percentile.isEmpty();
    return TokenValue(missing ? QString::fromUtf16(placeholder) : percentile);
  });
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
        Row(u"@AGE", [](const PassInputs& in) { return TokenValue(AgeText(in)); }),
        ReportDateRow(),
    };
    for (TokenRow& row : PronounRows()) rows.push_back(std::move(row));
    rows.insert(rows.end(), {
        LibraryTextRow(u"@ZANTTestDate", "GetZantDateOfTest"),
        LibraryTextRow(u"@MOXTestDate", "GetMoxDateOfTest"),
        Row(u"@FSIQRANGE", [](const PassInputs& in) { return TokenValue(Checks(in).GetFSIQRangeText()); }),
        Row(u"@PRANGE", [](const PassInputs& in) { return TokenValue(Checks(in).GetPIQRangeText()); }),
        Row(u"@VRANGE", [](const PassInputs& in) { return TokenValue(Checks(in).GetVIQRangeText()); }),
        Percentile(u"@VIQPR", Zant(zant::VIQ), u"NO_VIQ_PR"),
        Percentile(u"@FSIQPR", Zant(zant::FSIQ), u"NO_FSIQ_PR"),
        Percentile(u"@PIQPR", Zant(zant::PIQ), u"NO_PIQ_PR"),
        Class(u"@VCIRANGE", Zant(zant::VCI), u"NO_VCI_RANGE"),
        Percentile(u"@VCIPR", Zant(zant::VCI), u"NO_VCI_PR"),
        Class(u"@POIRANGE", Zant(zant::POI), u"NO_POI_RANGE"),
        Percentile(u"@POIPR", Zant(zant::POI), u"NO_POI_PR"),
        Class(u"@WMIRANGE", Zant(zant::WMI), u"NO_WMI_RANGE"),
        Percentile(u"@WMIPR", Zant(zant::WMI), u"NO_WMI_PR"),
        Class(u"@PSIRANGE", Zant(zant::PSI), u"NO_PSI_RANGE"),
        Percentile(u"@PSIPR", Zant(zant::PSI), u"NO_PSI_PR"),
        Class(u"@PIQRANGE", Zant(zant::PIQ), u"NO_PIQ_RANGE"),
        Class(u"@VIQRANGE", Zant(zant::VIQ), u"NO_VIQ_RANGE"),
        Percentile(u"@GMPR", Mox(kMoxGM), u"NO_GM_PR"),
        Percentile(u"@WMPR", Mox(kMoxWM), u"NO_WM_PR"),
        Percentile(u"@IMMPR", Mox(kMoxIMM), u"NO_IMM_PR"),
        Class(u"@GM_CLASS", Mox(kMoxGM), u"NO_GM_CLASS"),
        Class(u"@WM_CLASS", Mox(kMoxWM), u"NO_WM_CLASS"),
        Class(u"@IMM_CLASS", Mox(kMoxIMM), u"NO_IMM_CLASS"),
        LibraryTextRow(u"@EXAMINER_TITLE", "GetCaseExaminerTitle"),
        LibraryTextRow(u"@EXAMINER", "GetCaseExaminer"),
        HistoryTextRow(u"@REFERRAL_NAME", "GetReferralName"),
        HistoryTextRow(u"@REFERRAL_REASON", "GetReferralReasons"),
        HistoryTextRow(u"@REFERRAL_RELATIONSHIP", "GetReferralRelationship"),
        HistoryTextRow(u"@REFERRAL_NEUROLOGICAL", "GetReferralNeurological"),
        HistoryTextRow(u"@REFERRAL_PHYSICAL", "GetReferralPhysical"),
        HistoryTextRow(u"@REFERRAL_SOCIAL", "GetReferralSocial"),
        HistoryTextRow(u"@REFERRAL_VOCATIONAL", "GetReferralVocational"),
        HistoryTextRow(u"@REFERRAL_SCHOOL", "GetReferralSchool"),
        HistoryTextRow(u"@REFERRAL_LANGUAGE", "GetReferralLanguage"),
    });
    AppendChartRows(rows, QStringLiteral("@TOK"), {Zant(zant::VIQ), Zant(zant::PIQ)});
    AppendChartRows(rows, QStringLiteral("@l"), {Mox(kMoxWM), Mox(kMoxIMM), Mox(kMoxGM)});
    return made;
  }();
  return pass;
}
