// A section's opening stands only when something follows it: on the recording
// sink and in the report editor alike, nested or not.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include "editor_paragraph_sink.h"
#include "fixture_paragraphs.h"
#include "missing_paragraphs.h"
#include "paragraph_store.h"
#include "qt_test_app.h"
#include "recording_paragraph_sink.h"
#include "rich_text_editor.h"
#include "scripted_prompter.h"

namespace {

// A heading (SUM100) after a blank line, then what the section's writer does.
void Section(ParagraphSink& sink, const std::function<void()>& content) {
  // The opening is the blank lines and SUM100 written between constructing section and calling
  // opened(). The cases expect all of it gone when content() adds no paragraph or real text.
  SectionOpening section(sink);
  sink.addBlankLines();
  sink.addParagraph("SUM100");
  section.opened();
  content();
}

struct OpeningCase {
  const char* name;
  std::function<void(ParagraphSink&)> write;
  // The blank lines show up as two LF steps before the heading.
  QStringList steps;  // after the paragraph SUM135 that stands before the section
  // In the editor each fixture paragraph comes out as its key in ‹› followed by a space.
  QString text;       // the same, in the editor
};

std::vector<OpeningCase> Cases() {
  return {
      {"a paragraph follows", [](ParagraphSink& sink) { Section(sink, [&] { sink.addParagraph("SUM123"); }); },
       {LF, LF, "SUM100", "SUM123"}, "\n\n‹SUM100› ‹SUM123› "},
      {"nothing follows", [](ParagraphSink& sink) { Section(sink, [] {}); }, {}, ""},
      {"only line ends follow", [](ParagraphSink& sink) { Section(sink, [&] { sink.addBlankLines(); }); }, {}, ""},
      {"an empty inner section under a paragraph",
       [](ParagraphSink& sink) {
         // The outer section has SUM123, so it stays, while the empty inner section is taken back,
         // leaving no stray blank lines or second SUM100.
         Section(sink, [&] {
           sink.addParagraph("SUM123");
           Section(sink, [] {});
         });
       },
       {LF, LF, "SUM100", "SUM123"}, "\n\n‹SUM100› ‹SUM123› "},
      {"an inner section with a paragraph keeps both openings",
       [](ParagraphSink& sink) { Section(sink, [&] { Section(sink, [&] { sink.addParagraph("SUM123"); }); }); },
       {LF, LF, "SUM100", LF, LF, "SUM100", "SUM123"}, "\n\n‹SUM100› \n\n‹SUM100› ‹SUM123› "},
      {"an empty inner section is all there is", [](ParagraphSink& sink) { Section(sink, [&] { Section(sink, [] {}); }); },
       {}, ""},
  };
}

// Each case starts after SUM135, so taking back an opening must stop at the section's own mark;
// cutting back too far would lose SUM135.
TEST(SectionOpening, OnTheRecordingSink) {
  for (const OpeningCase& c : Cases()) {
    RecordingParagraphSink sink;
    sink.addParagraph("SUM135");
    c.write(sink);
    EXPECT_EQ(sink.steps(), QStringList{"SUM135"} + c.steps) << c.name;
  }
}

TEST(SectionOpening, InTheReportEditor) {
  QTemporaryDir dir;
  // The editor sink reads real paragraphs, so a fixture database is built in a temporary folder
  // that lives for the whole test.
  ParagraphStore store = ParagraphStore::open(BuildFixtureParagraphDatabase(dir.path().toStdString()));
  for (const OpeningCase& c : Cases()) {
    RichTextEditor editor;
    ScriptedPrompter prompter;
    MissingParagraphs missing;
    // After each case, the prompter's questions and the missing list are checked to show that no
    // case asked a question or lacked a paragraph.
    EditorParagraphSink sink(editor, store, prompter, {}, missing);
    sink.selectTable(ParagraphTable::Summary);
    sink.addParagraph("SUM135");
    c.write(sink);
    // The editor must match the recording sink case by case: a removed opening leaves only
    // SUM135's text.
    EXPECT_EQ(editor.plainText(), "‹SUM135› " + c.text) << c.name;
    EXPECT_TRUE(prompter.asked().empty() && missing.empty()) << c.name;
  }
}

}  // namespace
