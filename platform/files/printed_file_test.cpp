/*
 * Tests PrintedFile with a real QPrinter writing PDF files. A whole job takes the chosen file's
 * place with mode 0600 and nothing left beside it. A full folder, a write-protected file, a folder
 * removed during the job or a folder that does not exist makes the job fail with the file and the
 * system's reason in detail(), and any earlier file is kept. PrintTwoPages drives each job in the
 * order PrintedFile needs: constructed before the painter begins, finish() after the painter ends.
 */
#include "printed_file.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include "full_folder.h"
#include "qt_test_app.h"

namespace {

// Prints two pages of text to the printer's file; what PrintedFile answers.
// `betweenPages` runs while the job is under way.
bool PrintTwoPages(QPrinter& printer, QString* detail, const std::function<void()>& betweenPages = {}) {
  // Made before painter.begin, since its constructor points the printer at the new file.
  PrintedFile file(printer);
  QPainter painter;
  // The painter never begins when the new file could not be made.
  const bool started = file.ready() && painter.begin(&printer);
  if (started) {
    for (int page = 1; page <= 2; ++page) {
      if (page > 1) {
        // Runs after the first page is drawn, so the printer has begun writing its file.
        if (betweenPages) betweenPages();
        printer.newPage();
      }
      for (int line = 0; line < 60; ++line) {
        painter.drawText(100, 100 + 150 * line, QStringLiteral("Line %1 of the page ").arg(line).repeated(8));
      }
    }
  }
  // painter.end() runs either way; finish() is asked only for a started job, and detail() is read
  // even when the job never started.
  const bool finished = started && file.finish(painter.end());
  *detail = file.detail();
  return finished;
}

std::unique_ptr<QPrinter> PdfPrinter(const QString& path) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  return printer;
}

TEST(PrintedFile, AWholePdfTakesTheChosenFilesPlaceForItsOwnerOnly) {
  QTemporaryDir dir;
  const QString path = dir.filePath("report.pdf");
  QFile earlier(path);
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("an earlier report");
  earlier.close();

  const std::unique_ptr<QPrinter> printer = PdfPrinter(path);
  QString detail;
  EXPECT_TRUE(PrintTwoPages(*printer, &detail));
  // The destructor gave the printer its own file name back.
  EXPECT_EQ(printer->outputFileName(), path) << "the printer keeps the file that was chosen";
  // The same QFile, reopened, now reads the printed PDF at the chosen path.
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  const QByteArray pdf = earlier.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
  struct stat info {};
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
  // The earlier file's mode is not kept: the new file replaced it rather than being written into
  // it.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // Only the chosen name remains, so no new file was left beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList("report.pdf"));
}

TEST(PrintedFile, APdfThatDoesNotFitIsToldWithItsFileAndReasonAndTheEarlierFileStays) {
  FullFolder folder;
  folder.put("report.pdf", "an earlier report");
  const std::unique_ptr<QPrinter> printer = PdfPrinter(folder.filePath("report.pdf"));
  bool printed = true;
  QString detail;
  // PrintTwoPages runs inside whileFull; its answer and detail are carried out through the
  // captures.
  folder.whileFull([&] { printed = PrintTwoPages(*printer, &detail); });
  EXPECT_FALSE(printed);
  // The detail names the chosen path, not the new file's, followed by the folder's reason.
  EXPECT_EQ(detail, QStringLiteral(" (%1: %2)").arg(folder.filePath("report.pdf"), folder.reason()));
  // The earlier file keeps its bytes.
  EXPECT_EQ(folder.read("report.pdf"), "an earlier report");
  EXPECT_EQ(folder.entries(), QStringList("report.pdf"));
}

TEST(PrintedFile, AFileThatCannotBeWrittenIsToldWithTheSystemsReason) {
  struct Case {
    const char* what;
    int earlierMode;  // of an earlier file; 0: none
    bool removeFolder;  // while the job runs
    const char* reason;
  };
  // A write-protected earlier file is refused before the job starts (EACCES), while a folder
  // removed between pages leaves the finished file unreachable (ENOENT); either way the reason
  // comes from the system, not from PrintedFile's own words.
  const Case cases[] = {
      {"a write-protected earlier file", 0444, false, "Permission denied"},
      {"the folder removed during the job", 0, true, "No such file or directory"},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("reports"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/report.pdf");
    if (c.earlierMode != 0) {
      QFile earlier(path);
      ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
      earlier.write("an earlier report");
      earlier.close();
      ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode_t(c.earlierMode)), 0);
    }
    const std::unique_ptr<QPrinter> printer = PdfPrinter(path);
    QString detail;
    const bool printed = PrintTwoPages(*printer, &detail, [&] {
      if (c.removeFolder) {
        // The printer's new file lies in this folder, so it goes too.
        ASSERT_TRUE(QDir(folder).removeRecursively());
      }
    });
    EXPECT_FALSE(printed) << c.what;
    EXPECT_EQ(detail, QStringLiteral(" (%1: %2)").arg(path, QLatin1String(c.reason))) << c.what;
    // With the folder gone there is no earlier file to check.
    if (c.removeFolder) continue;
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly)) << c.what;
    EXPECT_EQ(earlier.readAll(), "an earlier report") << c.what;
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    // The mode stays 0444: the earlier file was never touched.
    EXPECT_EQ(int(info.st_mode & 0777), c.earlierMode) << c.what;
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList("report.pdf")) << c.what;
  }
}

TEST(PrintedFile, AFileThatCannotBeMadeStopsTheJobBeforeItStarts) {
  QTemporaryDir dir;
  // A path through folders that do not exist, so the new file cannot be made.
  const QString path = dir.filePath("no/such/folder/report.pdf");
  const std::unique_ptr<QPrinter> printer = PdfPrinter(path);
  QString detail;
  EXPECT_FALSE(PrintTwoPages(*printer, &detail));
  EXPECT_EQ(detail, QStringLiteral(" (%1: No such file or directory)").arg(path));
  // With no new file, the printer's own file name was never changed.
  EXPECT_EQ(printer->outputFileName(), path);
}

}  // namespace
