// RTF as a real word processor writes it, and RTF of ours as one reads it.
// The fixtures in testdata/ were made once from the documents beside them
// (make_word_processor_fixtures.sh).
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "qt_test_app.h"
#include "rich_text_editor.h"
#include "rtf_reader.h"
#include "rtf_writer.h"
#include "testing/document_probe.h"

namespace {

QByteArray Fixture(const char* name) {
  // TORVA_SOURCE_DIR is a compile-time path to the source tree. A missing file is reported, and
  // empty bytes are returned, which ReadRtf then refuses.
  QFile file(QString(TORVA_SOURCE_DIR) + "/platform/richtext/testdata/" + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

TEST(WordProcessorRtf, FormattedDocumentKeepsEveryProperty) {
  QTextDocument document;
  QString error;
  ASSERT_TRUE(ReadRtf(Fixture("formatted.rtf"), document, &error)) << error.toStdString();
  // The run with a line break keeps it inside one run, written here as \line by the description.
  // The last two paragraph lines show empty paragraphs, the final one coming from the last
  // paragraph mark.
  const char* expected = R"(P center li=0 ri=0 fi=0 sb=0 sa=144 sl=single tabs=
  "Report of the Session" Liberation Sans 14 b
P justify li=720 ri=360 fi=360 sb=180 sa=90 sl=150% tabs=
  "Plain, " Liberation Serif 12
  "bold" Liberation Serif 12 b
  ", " Liberation Serif 12
  "italic" Liberation Serif 12 i
  ", " Liberation Serif 12
  "underlined" Liberation Serif 12 u
  " and " Liberation Serif 12
  "red" Liberation Serif 12 #c00000
  " words, then " Liberation Serif 12
  "small sans" Liberation Sans 9
  " text." Liberation Serif 12
P left li=0 ri=0 fi=0 sb=0 sa=0 sl=single tabs=L1440,C4320,R7200,D8640
  "Name	Centre	Right	12.50" Liberation Serif 12
P left li=0 ri=0 fi=0 sb=0 sa=0 sl=single tabs=
  "Café costs €3 — “quoted” Ω Č\line after a line break" Liberation Serif 12
P left li=0 ri=0 fi=0 sb=0 sa=0 sl=single tabs=
P left li=0 ri=0 fi=0 sb=0 sa=0 sl=single tabs=
  "Last paragraph." Liberation Serif 12
P left li=0 ri=0 fi=0 sb=0 sa=0 sl=single tabs=)";
  EXPECT_EQ(DescribeDocument(document).toStdString(), expected);
  // toPlainText turns the line break into "\n", so sections 3 and 4 (the fourth and fifth lines)
  // are the two halves of that one paragraph.
  EXPECT_EQ(document.toPlainText().section('\n', 3, 4), QString::fromUtf8("Café costs €3 — “quoted” Ω Č\nafter a line break"));
}

TEST(WordProcessorRtf, ListsAndTablesGiveTheirText) {
  QTextDocument document;
  ASSERT_TRUE(ReadRtf(Fixture("letter.rtf"), document));
  // Each list item's bullet comes out as "•" and a tab. Each table row ends with a tab after its
  // last cell and then a paragraph break.
  EXPECT_EQ(document.toPlainText(),
            QString::fromUtf8("Summary of Findings\nScores were within the expected range.\n"
                              "•\tFirst point \n•\tSecond point \nScale\tScore\t\nMemory\t104\t\n"
                              "Signed, the examiner\n"));
  const QString description = DescribeDocument(document);
  // A hanging indent: li=709 with fi=-283 and a tab stop at 709, so the text after the bullet
  // lines up with the indent.
  EXPECT_TRUE(description.contains("P left li=709 ri=0 fi=-283 sb=0 sa=0 sl=single tabs=L709"));
  EXPECT_TRUE(description.contains("\"within\" Liberation Serif 12 i"));
  EXPECT_TRUE(description.contains("P right"));
}

TEST(WordProcessorRtf, FixturesSurviveOurWriter) {
  for (const char* name : {"formatted.rtf", "letter.rtf"}) {
    SCOPED_TRACE(name);
    QTextDocument first;
    ASSERT_TRUE(ReadRtf(Fixture(name), first));
    QTextDocument second;
    ASSERT_TRUE(ReadRtf(WriteRtf(first), second));
    // Only the descriptions are compared here, not the bytes. A fixture's own RTF differs from
    // what WriteRtf produces.
    EXPECT_EQ(DescribeDocument(second), DescribeDocument(first));
  }
}

// Runs only where LibreOffice is installed; the build and CI do not need it.
TEST(WordProcessorRtf, LibreOfficeReadsTheTextWeWrite) {
  const QString office = QStandardPaths::findExecutable("soffice");
  // Checked through the executable's presence on PATH, so the test is skipped rather than failing.
  if (office.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  QTemporaryDir folder;
  RichTextEditor editor;
  ASSERT_TRUE(editor.setRtf(Fixture("formatted.rtf")));
  editor.setSelectionStart(-1);
  ASSERT_TRUE(editor.setSelectedRtf("{\\rtf1\\pard\\qc{\\b Appended \\u8212? heading}\\par"
                                    "\\pard\\li1440\\fi-720\\tx1440 1.\\tab caf\\'e9 item}"));
  const QString saved = folder.filePath("ours.rtf");
  ASSERT_TRUE(editor.saveToFile(saved));

  QProcess process;
  // The converter gets its own profile inside the temporary folder and writes UTF-8 text named
  // after the input, ours.txt, into that folder.
  process.start(office, {"-env:UserInstallation=file://" + folder.filePath("profile"), "--headless",
                         "--convert-to", "txt:Text (encoded):UTF8", "--outdir", folder.path(), saved});
  // 180000 ms is three minutes, for a slow first start of the converter.
  ASSERT_TRUE(process.waitForFinished(180000)) << "LibreOffice did not finish";
  QFile text(folder.filePath("ours.txt"));
  ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << process.readAllStandardError().toStdString();
  QString converted = QString::fromUtf8(text.readAll());
  // The converter's output may start with a byte order mark and use CRLF. Both are removed so that
  // the text compares with the editor's.
  converted.remove(QChar(0xFEFF)).replace("\r\n", "\n");
  // A word processor drops the empty paragraph after the last paragraph mark.
  EXPECT_EQ(converted.trimmed(), editor.plainText().trimmed());
}

}  // namespace
