/*
 * Drives a HelpViewer over the help topics the program ships and checks what its browser and lists
 * end up showing: a keyword's topic and then the contents page, a not-found page that quotes the
 * keyword as typed, an index narrowed by a prefix, and word-search results, including the message
 * shown when nothing matches.
 */
#include "help_viewer.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "qt_test_app.h"
#include "testing/shipped_help.h"

namespace {

// Reduces the browser's source URL to a bare file name, so the checks do not depend on where the
// help folder lies.
QString Shown(const HelpViewer& viewer) { return QFileInfo(viewer.browser()->source().toLocalFile()).fileName(); }

TEST(HelpViewer, KeywordShowsItsTopic) {
  HelpViewer viewer(kShippedHelpFolder);
  viewer.showKeyword("options screen");
  EXPECT_EQ(Shown(viewer), "options.html");
  EXPECT_EQ(viewer.browser()->documentTitle(), "The Options screen");
  EXPECT_TRUE(viewer.isVisible());

  viewer.showContents();
  EXPECT_EQ(Shown(viewer), "contents.html");
}

TEST(HelpViewer, UnknownKeywordShowsTopicNotFoundNamingTheKeyword) {
  HelpViewer viewer(kShippedHelpFolder);
  // The keyword carries markup; the plain-text check below passes only if the tags appear
  // literally rather than being rendered as bold.
  viewer.showKeyword("Flux <b>capacitor</b>");
  const QString text = viewer.browser()->toPlainText();
  EXPECT_TRUE(text.contains("Topic not found"));
  EXPECT_TRUE(text.contains("\"Flux <b>capacitor</b>\"")) << text.toStdString();
}

TEST(HelpViewer, IndexNarrowsToKeywordsThatBeginWithTheTypedLetters) {
  HelpViewer viewer(kShippedHelpFolder);
  viewer.showIndex("op");
  const QStringList entries = viewer.indexEntries();
  EXPECT_TRUE(entries.contains("Opening an Existing Client Record"));
  EXPECT_TRUE(entries.contains("Options Screen"));
  // Every entry must begin with the typed letters regardless of case, so "op" keeps both
  // "Opening…" and "Options…".
  for (const QString& entry : entries) EXPECT_TRUE(entry.startsWith("op", Qt::CaseInsensitive)) << entry.toStdString();

  // With no partial, the index must list exactly the book's keywords, in the book's order.
  viewer.showIndex();
  EXPECT_EQ(viewer.indexEntries(), viewer.book().keywords());
}

TEST(HelpViewer, SearchListsTheTopicsThatContainTheWords) {
  HelpViewer viewer(kShippedHelpFolder);
  viewer.showSearch("password");
  const QStringList results = viewer.searchResults();
  EXPECT_TRUE(results.contains("Logging in"));
  EXPECT_TRUE(results.contains("Users and passwords"));

  viewer.showSearch("xylophone");
  // A search with no hits lists one message entry instead of leaving the list empty.
  EXPECT_EQ(viewer.searchResults(), QStringList{"No topic contains these words."});
}

}  // namespace
