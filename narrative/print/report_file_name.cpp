/*
 * Builds the file name proposed for a saved report, and maps a report code to the kind named in
 * it. Cleaned turns each refused character into a blank, collapses blank runs and trims dots and
 * blanks at both ends. ProposedReportFileName then joins the non-empty names with a blank and adds
 * the kind after " - ", falling back to "Report".
 */
#include "report_file_name.h"

#include <QStringList>

namespace {

bool Refused(QChar c) {
  return c.unicode() < 0x20 || c.unicode() == 0x7f || QStringView(u"/\\:*?\"<>|").contains(c);
}

// A name part as a file name can hold it.
QString Cleaned(const QString& part) {
  QString cleaned = part;
  for (QChar& c : cleaned) {
    if (Refused(c)) c = u' ';
  }
  cleaned = cleaned.simplified();
  qsizetype first = 0;
  qsizetype last = cleaned.size();
  while (first < last && (cleaned[first] == u'.' || cleaned[first] == u' ')) ++first;
  while (last > first && (cleaned[last - 1] == u'.' || cleaned[last - 1] == u' ')) --last;
  return cleaned.mid(first, last - first);
}

}  // namespace

QString ProposedReportFileName(const QString& lastName, const QString& firstName, const QString& reportKind) {
  QStringList names;
  for (const QString& part : {lastName, firstName}) {
    const QString cleaned = Cleaned(part);
    if (!cleaned.isEmpty()) names << cleaned;
  }
  QStringList parts;
  if (!names.isEmpty()) parts << names.join(u' ');
  const QString kind = Cleaned(reportKind);
  if (!kind.isEmpty()) parts << kind;
  if (parts.isEmpty()) parts << QStringLiteral("Report");
  return parts.join(QStringLiteral(" - ")) + QStringLiteral(".rtf");
}

QString ReportFileKind(ReportCode code) {
  const ReportFacts* facts = FactsOf(code);
  // A code without facts gives an empty kind, which ProposedReportFileName drops.
  return facts != nullptr ? QLatin1String(facts->fileKind) : QString();
}
