#include "report_text_check.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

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
// affect and motivation given above"), or a reference back to a set named
// before it in the paragraph ("the same cautions", "the same cautions as the
// FSIQ").
const QRegularExpression kCautions(QStringLiteral(
    "the (same )?(cautions?)\\b(?: (about .+? given (?:above|below)(?: and the cautions? about .+? given below)?))?"
    "( as the [a-zA-Z ]+)?"));

// Within one paragraph (line): no set of cautions named in full when it was
// named before; "the same caution(s)" after a set of that size named last,
// "the same caution(s) as ..." after one named earlier.
QStringList CautionFindings(const QString& line, const QString& where) {
  QStringList findings;
  QStringList named;
  std::vector<bool> plurals;
  bool lastPlural = false;
  bool any = false;
  for (auto match = kCautions.globalMatch(line); match.hasNext();) {
    const QRegularExpressionMatch found = match.next();
    const bool plural = found.captured(2) == u"cautions" || found.captured(3).contains(QLatin1String(" and the caution"));
    if (!found.captured(1).isEmpty()) {
      const bool earlier = !found.captured(4).isEmpty();
      const bool fits = earlier ? std::find(plurals.begin(), plurals.end(), plural) != plurals.end()
                                : any && plural == lastPlural;
      if (!fits) findings << QStringLiteral("\"%1\" without that set named before it: %2").arg(found.captured(0), where);
      lastPlural = plural;
    } else if (!found.captured(3).isEmpty()) {
      if (named.contains(found.captured(0))) {
        findings << QStringLiteral("a set of cautions named twice in a paragraph: %1").arg(where);
      }
      named << found.captured(0);
      plurals.push_back(plural);
      lastPlural = plural;
      any = true;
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
