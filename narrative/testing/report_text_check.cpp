#include "report_text_check.h"

#include <QRegularExpression>

#include "empty_lines.h"

namespace {

struct TextRule {
  QRegularExpression pattern;
  const char* what;
};

const TextRule kRules[] = {
    {QRegularExpression(QStringLiteral("@")), "a token left in"},
    {QRegularExpression(QStringLiteral("NO_")), "a placeholder"},
    {QRegularExpression(QStringLiteral("\\d\\.\\d{4}")), "a number with more than three decimals"},
    {QRegularExpression(QStringLiteral("\\S[ \\t]+$")), "a blank before a line end"},
    // A check-list label pasted into a sentence: "spouse/children", "year(s)".
    // Dates, titles ("Therapy/Counseling") and "and/or" are not labels.
    {QRegularExpression(QStringLiteral("\\b(?!and/or\\b)[a-z][a-z-]*/[a-z]")), "a slash-joined check-list label"},
    {QRegularExpression(QStringLiteral("[a-z]\\(s\\)")), "a check-list label with \"(s)\""},
};

int gUnchecked = 0;

// A set of cautions a sentence names ("the cautions about hearing and about
// affect and motivation given above"), or a reference back to the set named
// before it in the paragraph ("the same cautions").
const QRegularExpression kCautions(QStringLiteral(
    "the (same )?(cautions?)\\b(?: (about .+? given (?:above|below)(?: and the cautions? about .+? given below)?))?"));

// Within one paragraph (line), no set of cautions named again right after it
// was named, and every "the same caution(s)" after a set of that size.
QStringList CautionFindings(const QString& line, const QString& where) {
  QStringList findings;
  QString last;
  bool lastPlural = false;
  for (auto match = kCautions.globalMatch(line); match.hasNext();) {
    const QRegularExpressionMatch found = match.next();
    const bool plural = found.captured(2) == u"cautions" || found.captured(3).contains(QLatin1String(" and the caution"));
    if (!found.captured(1).isEmpty()) {
      if (last.isEmpty() || plural != lastPlural) {
        findings << QStringLiteral("\"%1\" without that set named before it: %2").arg(found.captured(0), where);
      }
    } else if (!found.captured(3).isEmpty()) {
      if (found.captured(0) == last) findings << QStringLiteral("a set of cautions named twice in a row: %1").arg(where);
      last = found.captured(0);
      lastPlural = plural;
    }
  }
  return findings;
}

}  // namespace

UncheckedReports::UncheckedReports() { ++gUnchecked; }
UncheckedReports::~UncheckedReports() { --gUnchecked; }
bool UncheckedReports::active() { return gUnchecked > 0; }

QStringList ReportTextFindings(const QString& text) {
  QStringList findings;
  const QStringList lines = text.split(u'\n');
  int emptyRun = 0;
  for (qsizetype number = 0; number < lines.size(); ++number) {
    const QString& line = lines[number];
    const QString where = QStringLiteral("line %1 \"%2\"").arg(number + 1).arg(line.left(120));
    for (const TextRule& rule : kRules) {
      if (line.contains(rule.pattern)) findings << QStringLiteral("%1: %2").arg(QLatin1String(rule.what), where);
    }
    findings << CautionFindings(line, where);
    emptyRun = IsEmptyLine(line) ? emptyRun + 1 : 0;
    if (emptyRun == 2) findings << QStringLiteral("more than one empty line in a row: line %1").arg(number + 1);
  }
  return findings;
}
