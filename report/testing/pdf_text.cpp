/*
 * Reads a PDF's page texts and page count by running the poppler command-line tools and parsing
 * their standard output; Run is the shared step for both.
 */
#include "pdf_text.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // A start failure, a timeout after 60000 ms or a nonzero exit gives an empty string.
  // PdfPageTexts then splits that into one empty page and drops it, returning an empty list, while
  // PdfPageCount finds no match and returns 0.
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QStringList PdfPageTexts(const QString& path) {
  QStringList pages = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                          .split(u'\f');
  // pdftotext ends every page with a form feed, the last one too.
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

int PdfPageCount(const QString& path) {
  const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
  const QRegularExpressionMatch match = pages.match(Run(QStringLiteral("pdfinfo"), {path}));
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}
