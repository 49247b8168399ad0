/*
 * Tests HelpBook on a small folder written by the test and checks the help folder shipped with the
 * program. The first test traces ordering, keyword parsing, lookups and search over three topics.
 * The ShippedHelp tests check that each keyword the program asks for opens a topic, and that each
 * topic has a title and keywords and is linked from contents. They also check that no keyword
 * belongs to two topics, and that every link in any .html file names a file in the folder.
 */
#include "help_book.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "qt_test_app.h"
#include "testing/shipped_help.h"

namespace {

void Write(const QTemporaryDir& dir, const QString& name, const QString& html) {
  QFile file(dir.filePath(name));
  // ASSERT_TRUE returns only from Write, so the calling test goes on after a failed open.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(html.toUtf8());
}

// Puts the keywords in a meta tag of the form ReadTopic's pattern expects: name first, then
// content, in double quotes.
QString Topic(const QString& title, const QString& keywords, const QString& body) {
  return "<html><head><title>" + title + "</title><meta name=\"keywords\" content=\"" + keywords +
         "\"></head><body>" + body + "</body></html>";
}

QStringList Files(const HelpBook& book) {
  QStringList files;
  for (const HelpTopic& topic : book.topics()) files << topic.file;
  return files;
}

TEST(HelpBook, ReadsTopicsInContentsOrderWithTheirKeywords) {
  QTemporaryDir dir;
  Write(dir, "contents.html",
        "<html><head><title>Book</title></head><body><a href=\"b.html\">B</a> <a href=\"a.html#part\">A</a></body></html>");
  Write(dir, "a.html", Topic("Alpha", " First Key ;Second;; ", "alpha words"));
  Write(dir, "b.html", Topic("Beta", "Other", "beta words"));
  // z.html is not linked, so it comes after the linked topics even though Aardvark sorts before
  // both of their titles.
  Write(dir, "z.html", Topic("Aardvark", "Unlisted", "not in the contents"));

  HelpBook book(dir.path());
  EXPECT_EQ(book.contentsTitle(), "Book");
  // b.html is linked first, so it comes first; the a.html#part link still counts for a.html.
  EXPECT_EQ(Files(book), (QStringList{"b.html", "a.html", "z.html"}));
  EXPECT_EQ(book.topics()[1].title, "Alpha");
  // The surrounding blanks and the empty entry between ;; are dropped.
  EXPECT_EQ(book.topics()[1].keywords, (QStringList{"First Key", "Second"}));

  ASSERT_NE(book.topicForKeyword("  first key "), nullptr);
  EXPECT_EQ(book.topicForKeyword("FIRST KEY")->file, "a.html");
  // Keywords match only whole: "First" is the start of "First Key", not a keyword.
  EXPECT_EQ(book.topicForKeyword("First"), nullptr);
  EXPECT_EQ(book.keywords(), (QStringList{"First Key", "Other", "Second", "Unlisted"}));
  // Prefixes ignore case: "s" finds Second.
  EXPECT_EQ(book.keywords("s"), QStringList{"Second"});

  // Words match in any order and case; only a.html holds both.
  QList<const HelpTopic*> found = book.search("WORDS alpha");
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found[0]->file, "a.html");
  // a.html and b.html both contain "words"; z.html does not.
  EXPECT_EQ(book.search("words").size(), 2);
  // Blanks alone make no words, hence no result.
  EXPECT_TRUE(book.search("   ").isEmpty());
}

// The keywords the program asks the help for.
const char* const kProgramKeywords[] = {
    "How Do I?", "Options Screen", "Opening an Existing Client Record", "Acknowledgements", "Export",
    "Required MOX Information",
};

TEST(ShippedHelp, HasATopicForEveryKeywordTheProgramAsksFor) {
  HelpBook book(kShippedHelpFolder);
  for (const char* keyword : kProgramKeywords) {
    EXPECT_NE(book.topicForKeyword(keyword), nullptr) << keyword;
  }
}

TEST(ShippedHelp, EveryTopicIsTitledListedAndReachableByKeyword) {
  HelpBook book(kShippedHelpFolder);
  QFile contents(QDir(kShippedHelpFolder).filePath(HelpBook::contentsFile()));
  ASSERT_TRUE(contents.open(QIODevice::ReadOnly));
  const QString contentsHtml = QString::fromUtf8(contents.readAll());
  QSet<QString> seen;
  for (const HelpTopic& topic : book.topics()) {
    // ReadTopic falls back to the file name as the title, so equality means the <title> is missing
    // or blank.
    EXPECT_NE(topic.title, topic.file) << "no title in " << topic.file.toStdString();
    EXPECT_FALSE(topic.keywords.isEmpty()) << topic.file.toStdString();
    // A plain text match, stricter than LinkedFiles: it needs the quote right after href= and no
    // #part after the file name.
    EXPECT_TRUE(contentsHtml.contains("href=\"" + topic.file + "\"")) << topic.file.toStdString() << " not in contents";
    for (const QString& keyword : topic.keywords) {
      // Keywords are compared lower-cased, as topicForKeyword ignores case; a second topic with a
      // keyword already seen could never be opened by it.
      EXPECT_FALSE(seen.contains(keyword.toLower())) << keyword.toStdString() << " opens two topics";
      seen.insert(keyword.toLower());
    }
  }
}

TEST(ShippedHelp, EveryLinkLeadsToATopic) {
  // Unlike LinkedFiles, this pattern is case sensitive and needs no <a tag, so every href is
  // checked. An href to a web address fails folder.exists too, while one that is only #part
  // captures nothing.
  const QRegularExpression link(R"re(href\s*=\s*"([^"#]+))re");
  const QDir folder(kShippedHelpFolder);
  for (const QString& name : folder.entryList({"*.html"}, QDir::Files)) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    for (const QRegularExpressionMatch& match : link.globalMatch(html)) {
      EXPECT_TRUE(folder.exists(match.captured(1))) << name.toStdString() << " links to " << match.captured(1).toStdString();
    }
  }
}

}  // namespace
