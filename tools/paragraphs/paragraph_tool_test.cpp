// The paragraph files' reader and the database the tool makes of them.

#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "db_error.h"
#include "fixture_paragraphs.h"
#include "paragraph_database_writer.h"
#include "paragraph_rtf.h"
#include "paragraph_source.h"
#include "paragraph_store.h"
#include "qt_test_app.h"
#include "rtf_reader.h"
#include "testing/document_probe.h"

namespace {

// The temporary folder as a std::filesystem::path; QTemporaryDir removes it and its contents when
// it goes out of scope.
std::filesystem::path Path(const QTemporaryDir& dir) { return dir.path().toStdString(); }

// Creates missing parent folders first, so a case can name "tblZANT/x.txt" inside an empty folder;
// ASSERT_TRUE returns only from this helper, not from the calling test.
void WriteFile(const std::filesystem::path& path, const QByteArray& content) {
  std::filesystem::create_directories(path.parent_path());
  QFile file(QString::fromStdString(path.string()));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

// The message of the refusal of the folder, "" when it is read.
QString Refusal(const std::filesystem::path& folder) {
  // Only ParagraphSourceError is caught, so any other exception escapes and fails the test.
  try {
    ReadParagraphFolder(folder);
    return {};
  } catch (const ParagraphSourceError& error) {
    return QString::fromStdString(error.what());
  }
}

TEST(ParagraphMarkup, LinesBecomeRunsWithTheirAttributes) {
  struct Case {
    const char* line;
    MarkupParagraph expected;
  };
  // MarkupRun's fields run text, bold, italic, underline, so {"both", true, true} is bold and
  // italic and {"under", false, false, true} is only underlined.
  const Case cases[] = {
      {"plain text", {false, {{"plain text"}}}},
      {"<center><b>Title</b>", {true, {{"Title", true}}}},
      {"a <b>bold <i>both</i></b> <u>under</u>",
       {false, {{"a "}, {"bold ", true}, {"both", true, true}, {" "}, {"under", false, false, true}}}},
      {"Name:<tab>@FNAME", {false, {{"Name:\t@FNAME"}}}},
      {"p < .05 and <25% stay text", {false, {{"p < .05 and <25% stay text"}}}},
      {"<br>", {false, {}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseMarkupLine(QString::fromUtf8(c.line)), c.expected) << c.line;
  }
}

TEST(ParagraphMarkup, RefusesWhatItDoesNotKnow) {
  // Each line breaks one rule: an unknown tag, an attribute left open, a closing with nothing
  // open, closings out of order, an attribute opened twice, <center> not at the start, <br> beside
  // text, and </tab>, which is refused as unknown markup.
  const char* refused[] = {"<p>text</p>", "a <b>bold", "a </b>", "<b><i>x</b></i>", "<b><b>x</b></b>",
                           "text <center>", "a <br>", "</tab>"};
  for (const char* line : refused) {
    EXPECT_THROW(ParseMarkupLine(QString::fromUtf8(line)), MarkupError) << line;
  }
}

TEST(ParagraphFile, EntriesHoldTheirLinesCommentsAndPlace) {
  // Mixes LF and CRLF lines, a comment before any key, which is dropped, and padded text, so
  // trimming and \r handling are checked together.
  const QString file = QStringLiteral(
      "# a file comment\n"
      "[SUM100]\n"
      "# the summary's heading\n"
      "<b>Summary</b>\n"
      "\n"
      "[sum130]\r\n"
      "# MOX-III only\r\n"
      "First line.\r\n"
      "  Second line, its blanks trimmed.  \r\n");
  const std::vector<ParagraphEntry> entries = ParseParagraphFile(ParagraphTable::Summary, "summary.txt", file);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].key, "SUM100");
  EXPECT_EQ(entries[0].comments, QStringList({"the summary's heading"}));
  EXPECT_EQ(entries[0].line, 2);
  EXPECT_EQ(entries[1].key, "sum130");
  EXPECT_EQ(entries[1].plainText(), "First line.\nSecond line, its blanks trimmed.");
  EXPECT_EQ(entries[1].line, 6);
}

TEST(ParagraphFile, RefusesNamingTheLine) {
  struct Case {
    const char* content;
    int line;
    const char* says;
  };
  // The no-text cases report the key line, 1, not the line where the entry ended; a key holding a
  // blank, an empty key and a key of 26 characters are each refused at their own line.
  const Case cases[] = {
      {"text first\n[A1]\nx\n", 1, "before the first [KEY]"},
      {"[A1]\nx\n[A 2]\ny\n", 3, "key line"},
      {"[A1]\nx\n[]\n", 3, "key line"},
      {"[A1]\n# nothing but a comment\n\n[A2]\ny\n", 1, "[A1] has no text"},
      {"[A1]\n<br>\n", 1, "[A1] has no text"},
      {"[A1]\nfine\n[A2]\nbad <blink>\n", 4, "unknown markup <blink>"},
      {"[THIS_KEY_IS_MUCH_TOO_LONG]\nx\n", 1, "up to 20"},
  };
  for (const Case& c : cases) {
    try {
      ParseParagraphFile(ParagraphTable::Zant, "f.txt", QString::fromUtf8(c.content));
      ADD_FAILURE() << "accepted: " << c.content;
    } catch (const ParagraphSourceError& error) {
      EXPECT_EQ(error.line(), c.line) << c.content;
      // The message must begin with the file, a colon and the line, the form ParagraphSourceError
      // builds when the line is above 0.
      EXPECT_TRUE(QString::fromStdString(error.what()).startsWith(QStringLiteral("f.txt:%1: ").arg(c.line)));
      EXPECT_TRUE(QString::fromStdString(error.what()).contains(QLatin1String(c.says))) << error.what();
    }
  }
}

TEST(ParagraphFolder, RefusesBadFoldersFilesAndDuplicateKeys) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> files;
    const char* says;
  };
  const Case cases[] = {
      {"unknown table folder", {{"tblZant/x.txt", "[A1]\nx\n"}}, "no paragraph table has this name"},
      {"a file that is not text", {{"tblZANT/notes.md", "x"}}, "only .txt files"},
      {"a key twice in two files, letter case aside",
       {{"tblSummary/a.txt", "[SUM130]\nx\n"}, {"tblSummary/b.txt", "# c\n[sum130]\ny\n"}},
       "b.txt:2: [sum130] is in tblSummary already, at "},
      {"not UTF-8", {{"tblZANT/x.txt", "[A1]\ncaf\xe9\n"}}, "not UTF-8"},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    // Each case gets its own temporary folder, so one case's files never reach another.
    for (const auto& [name, content] : c.files) WriteFile(Path(dir) / name, content);
    // The second Refusal call runs only when the expectation fails, to show the message actually
    // given.
    EXPECT_TRUE(Refusal(Path(dir)).contains(QLatin1String(c.says))) << c.name << ": " << Refusal(Path(dir)).toStdString();
  }

  // The same key in two tables is two paragraphs.
  QTemporaryDir dir;
  // The same key in two tables passes because duplicates are sought per table, and README.md at
  // the top is skipped because it is not a folder.
  WriteFile(Path(dir) / "tblSummary/a.txt", "[X1]\nx\n");
  WriteFile(Path(dir) / "tblClient/a.txt", "[X1]\ny\n");
  WriteFile(Path(dir) / "README.md", "files beside the table folders are not read");
  EXPECT_EQ(Refusal(Path(dir)), QString());
}

TEST(ParagraphRtf, AnEntryIsRtfInTheBodyFontEndingInOneParagraphMark) {
  const std::vector<MarkupParagraph> paragraphs = {ParseMarkupLine("<center><b>Title</b>"), ParseMarkupLine("<br>"),
                                                   ParseMarkupLine("Body <i>text</i>")};
  const QByteArray rtf = EntryRtf(paragraphs);
  EXPECT_TRUE(rtf.contains("\\deftab720")) << rtf.toStdString();
  QTextDocument document;
  ASSERT_TRUE(ReadRtf(rtf, document));
  // The last line ends in a blank, then the paragraph mark.
  EXPECT_EQ(document.toPlainText(), "Title\n\nBody text \n");
  EXPECT_EQ(EntryText(paragraphs), "Title\n\nBody text ");
  const QString described = DescribeDocument(document);
  EXPECT_TRUE(described.startsWith("P center")) << described.toStdString();
  EXPECT_TRUE(described.contains("\"Title\" Times New Roman 12 b")) << described.toStdString();
  EXPECT_TRUE(described.contains("\"text\" Times New Roman 12 i")) << described.toStdString();
}

TEST(ParagraphDatabase, KeysAreFoundWithoutRegardToCaseAndListedInKeyOrder) {
  QTemporaryDir dir;
  // Keys are written in the order SUM130, SUM100, sum155; all() is expected to list them sorted,
  // and find to match a key in another letter case but only in the table named.
  ParagraphStore store = ParagraphStore::open(BuildParagraphDatabaseFromText(
      Path(dir), {{ParagraphTable::Summary, "[SUM130]\n# c\nThirty.\n[SUM100]\n# c\nHundred.\n[sum155]\n# c\nx\n"}}));
  const std::optional<QByteArray> found = store.find(ParagraphTable::Summary, "sum130");
  ASSERT_TRUE(found.has_value());
  QTextDocument document;
  ASSERT_TRUE(ReadRtf(*found, document));
  // The stored RTF keeps its paragraph mark after the trailing blank; only EntryText drops it.
  EXPECT_EQ(document.toPlainText(), "Thirty. \n");
  EXPECT_FALSE(store.find(ParagraphTable::Summary, "SUM131").has_value());
  EXPECT_FALSE(store.find(ParagraphTable::Zant, "SUM130").has_value());

  QStringList keys;
  for (const StoredParagraph& paragraph : store.all(ParagraphTable::Summary)) keys << paragraph.key;
  EXPECT_EQ(keys, QStringList({"SUM100", "SUM130", "sum155"}));
}

TEST(ParagraphDatabase, ARefusedBuildLeavesTheDatabaseAsItWas) {
  QTemporaryDir dir;
  // Builds a good database first, then puts a broken file among the sources so that the rebuild is
  // refused.
  const std::filesystem::path target = BuildParagraphDatabaseFromText(Path(dir), {{ParagraphTable::Zant, "[A1]\nx\n"}});
  WriteFile(Path(dir) / "paragraphs/tblZANT/broken.txt", "[A2]\n<blink>\n");
  EXPECT_THROW(BuildParagraphDatabase(Path(dir) / "paragraphs", ParagraphSchemaFile(), target), ParagraphSourceError);
  ParagraphStore store = ParagraphStore::open(target);
  EXPECT_TRUE(store.find(ParagraphTable::Zant, "A1").has_value());
  // Only the database and the paragraphs folder may remain, so a refused build must leave no
  // partial or temporary file beside them.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path(dir)), std::filesystem::directory_iterator()), 2)
      << "nothing but the database and the sources";
}

TEST(ParagraphDatabase, AMissingOrDamagedFileIsNamed) {
  QTemporaryDir dir;
  const std::filesystem::path missing = Path(dir) / "ReptData.mdb";
  const std::filesystem::path damaged = Path(dir) / "damaged.mdb";
  // The damaged file is text rather than a database, and empty.mdb is made by Database::open in
  // Create mode with nothing added; each of the three must be refused with its path in the
  // message.
  WriteFile(damaged, "not a database at all, but long enough to look like a file's first page....");
  const std::filesystem::path empty = Path(dir) / "empty.mdb";
  { Database::open(empty, OpenMode::Create); }
  for (const std::filesystem::path& file : {missing, damaged, empty}) {
    try {
      ParagraphStore::open(file);
      ADD_FAILURE() << "opened " << file;
    } catch (const DbError& error) {
      EXPECT_TRUE(QString::fromStdString(error.what()).contains(QString::fromStdString(file.string())))
          << error.what();
    }
  }
}

}  // namespace
