// A history answer that cannot be read while a report is built costs only
// what needs it: the rest of the report is built, every other token is
// replaced, and one message after the build names the answer.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

#include <set>
#include <span>
#include <stdexcept>
#include <string>

#include "narrative_report.h"
#include "plain_token_target.h"
#include "qt_test_app.h"
#include "report_codes.h"
#include "report_entries.h"
#include "rich_text_editor.h"
#include "sample_case.h"
#include "table_phrase_source.h"
#include "table_score_source.h"
#include "scripted_prompter.h"
#include "token_pass.h"
#include "unreadable_answer.h"
#include "unreadable_answers.h"
#include "zant_cautions.h"

namespace {

TEST(UnreadableAnswers, OneMessageNamesTheAnswersOnceEach) {
  struct Case {
    QStringList getters;
    const char* expected;
  };
  const Case cases[] = {
      {{"GetMaritalStatus", "GetMaritalStatus"},
       "Error: 1 history answer could not be read: GetMaritalStatus. The report leaves out the sentences that "
       "need it; check it on the history screens."},
      {{"GetA", "GetB", "GetC", "GetD", "GetE", "GetF", "GetA"},
       "Error: 6 history answers could not be read: GetA, GetB, GetC, GetD, GetE and 1 more. The report leaves out "
       "the sentences that need them; check them on the history screens."},
  };
  for (const Case& c : cases) {
    UnreadableAnswers unreadable;
    for (const QString& getter : c.getters) unreadable.add(getter);
    EXPECT_EQ(unreadable.message(), QString::fromUtf8(c.expected));
  }
}

// The rows of a pass over a text: a value is read only for a token the text
// holds, and a value that needs an unreadable answer takes its lines out.
TEST(UnreadableAnswers, APassReadsOnlyTheTokensTheTextHoldsAndLeavesOutWhatItCannotRead) {
  QStringList read;
  const auto row = [&](const char* token, bool readable) {
    return TokenRow{.token = token, .value = [&read, token, readable](const PassInputs&) -> TokenValue {
                      read << token;
                      if (!readable) throw UnreadableAnswer("GetMaritalStatus", "damaged");
                      return TokenValue("married");
                    }};
  };
  const TokenPass pass{.name = "history",
                       .rows = {row("@MARITAL", false), row("@ABSENT", false), row("@STATUS", true)}};
  PlainTokenTarget text("Ann is @STATUS.\nHer status is @MARITAL, as @MARITAL says.\nShe works.");
  const TablePhraseSource none;
  const TableScoreSource scores;
  const NarrativeSources sources{.scores = scores, .phrases = none};
  const NarrativeStates states;
  const NarrativeWriters writers;
  pass.run({sources, states, writers}, text);
  EXPECT_EQ(text.text(), "Ann is married.\nShe works.");
  EXPECT_EQ(read, QStringList({"@MARITAL", "@STATUS"})) << "a token the text does not hold is never read";
}

// Entries appended one after another in a paragraph: taking one out leaves
// its neighbours and their line ends as they were.
TEST(UnreadableAnswers, AnEntryTakenOutLeavesItsNeighboursInPlace) {
  QTextDocument document;
  const auto append = [&](const QString& text, int entry) {
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    const int start = end.position();
    end.insertText(text);
    MarkEntry(document, start, entry);
  };
  append("Heading\n", 1);
  append("Ann is single. ", 2);
  append("Her status is @X. ", 3);
  append("She works.\n", 4);
  append("\nNext @X line.\n", 5);
  append("Last.", 6);
  RemoveEntriesAt(document, {document.toPlainText().indexOf("@X")});
  EXPECT_EQ(document.toPlainText(), "Heading\nAnn is single. She works.\n\nNext @X line.\nLast.");
  RemoveEntriesAt(document, {document.toPlainText().indexOf("@X")});
  EXPECT_EQ(document.toPlainText(), "Heading\nAnn is single. She works.\n\nLast.")
      << "an entry that opens a paragraph keeps the line ends before it";
  ClearEntryMarks(document);
  RemoveEntriesAt(document, {0});
  EXPECT_EQ(document.toPlainText(), "Heading\nAnn is single. She works.\n\nLast.") << "no marks are left";
}

// Fails every getter.
const std::string kEveryGetter = "*";

// The sample client's answers, one getter failing (or every one): it reads
// what the report asks for and records which getters were read.
class OneAnswerFails : public PhraseSource {
 public:
  OneAnswerFails(const PhraseSource& answers, std::string failing, std::set<std::string>* read = nullptr)
      : answers_(answers), failing_(std::move(failing)), read_(read) {}

 protected:
  QString getText(std::string_view getter) const override {
    check(getter);
    return answers_.text(getter);
  }
  bool getTruth(std::string_view getter) const override {
    check(getter);
    return answers_.truth(getter);
  }
  int getClientAge() const override { return answers_.clientAge(); }
  std::optional<int> getHighestEducation(EducationRow row) const override { return answers_.highestEducation(row); }
  bool getHistoryTaken(HistoryPart part) const override { return answers_.historyTaken(part); }

 private:
  void check(std::string_view getter) const {
    if (read_ != nullptr) read_->emplace(getter);
    if (getter == failing_ || failing_ == kEveryGetter) throw std::runtime_error("the stored answer is damaged");
  }

  const PhraseSource& answers_;
  std::string failing_;
  std::set<std::string>* read_;
};

struct Built {
  QString text;
  QStringList keys;  // from the trace labels
  QStringList messages;
};

Built Build(int code, const SampleCase& sample, const PhraseSource& phrases) {
  RichTextEditor editor;
  ScriptedPrompter prompter;
  const NarrativeSources sources = sample.sources().withPhrases(phrases);
  BuildNarrativeReport({.code = ReportCode(code),
                        .paragraphDatabase = TORVA_BIN_DIR "/ReptData.mdb",
                        .baseRateDatabase = TORVA_BIN_DIR "/ZantMoxNewTables.mdb",
                        .modes = {.trace = true}},
                       editor, sources, sample.registry(), prompter);
  Built built{.text = editor.plainText(), .keys = {}, .messages = prompter.texts()};
  static const QRegularExpression kLabel(QStringLiteral("(?:^| )((?:INTR|ZANT|zant|MOX|mox|SUM|sum|REC|CR|CL)\\d+)"));
  for (const QRegularExpressionMatch& label : kLabel.globalMatch(built.text)) built.keys << label.captured(1);
  return built;
}

// For each code, each getter the sample client's report reads fails in turn.
TEST(UnreadableAnswers, EachAnswerThatFailsCostsOnlyWhatNeedsItInEveryReport) {
  const SampleCase sample;
  // A referral fact that cannot be read counts as not given: the sentence
  // names the referral by what can be read.
  std::set<std::pair<std::string, QString>> readableInstead = {
      {"GetReferralName", "INTR1005"}, {"GetReferralRelationshipWords", "INTR1010"},
      {"GetReferralName", "CL1005"},   {"GetReferralRelationshipWords", "CL1010"}};
  // A caution that cannot be read counts as not noted: a sentence that
  // presents a score as a summary stands without it, and so do the memory
  // summary's sentences.
  for (const char* getter : {"HasVisionDifficulty", "HasMotorDifficulty", "HasHearingDifficulty", "HasEnglishDifficulty",
                             "GetProblemSpeech", "GetProblemExpressive", "GetProblemReceptive", "GetProblemAffect",
                             "GetDominantLanguage", "GetClientEducOutsideCountry"}) {
    for (std::span<const Endorsement> endorsements : {PartEndorsements(), SummaryEndorsements()}) {
      for (const Endorsement& endorsement : endorsements) readableInstead.insert({getter, endorsement.key});
    }
    for (const char* memory : {"sum130", "sum161", "sum163"}) readableInstead.insert({getter, memory});
  }
  for (int code : {kMoxInterpretiveReport, kZantInterpretiveReport, kClinicalReviewReport, kClientReport,
                   kBothInterpretiveReport}) {
    std::set<std::string> read;
    const OneAnswerFails nothingFails(sample.sources().phrases, "", &read);
    const Built whole = Build(code, sample, nothingFails);
    ASSERT_TRUE(whole.messages.isEmpty()) << code << ": " << whole.messages.join('\n').toStdString();
    ASSERT_FALSE(read.empty()) << code;
    // What stands with no history answer readable at all needs none of them.
    const OneAnswerFails everythingFails(sample.sources().phrases, kEveryGetter);
    const Built bare = Build(code, sample, everythingFails);
    ASSERT_EQ(bare.messages.size(), 1) << code << ": " << bare.messages.join('\n').toStdString();
    for (const std::string& getter : read) {
      const OneAnswerFails failing(sample.sources().phrases, getter);
      const Built built = Build(code, sample, failing);
      const std::string what = "code " + std::to_string(code) + ", " + getter;
      ASSERT_EQ(built.messages.size(), 1) << what << ": " << built.messages.join('\n').toStdString();
      EXPECT_TRUE(built.messages[0].contains(QString::fromStdString(getter) + QStringLiteral("."))) << what;
      EXPECT_FALSE(built.text.contains(u'@')) << what;
      for (const QString& key : built.keys) {
        EXPECT_TRUE(whole.keys.contains(key) || readableInstead.contains({getter, key}))
            << what << ": " << key.toStdString() << " stands where the whole report has no such paragraph";
      }
      for (const QString& key : whole.keys) {
        if (bare.keys.contains(key)) {
          EXPECT_TRUE(built.keys.contains(key)) << what << ": " << key.toStdString() << " is lost";
        }
      }
    }
  }
}

// An answer no paragraph of the report needs is never read, so its failure
// changes nothing.
TEST(UnreadableAnswers, AnAnswerNoParagraphNeedsChangesNothing) {
  const SampleCase sample;
  const OneAnswerFails nothingFails(sample.sources().phrases, "");
  const OneAnswerFails rhythmFails(sample.sources().phrases, "GetSpeechRhythm");
  const Built whole = Build(kBothInterpretiveReport, sample, nothingFails);
  const Built built = Build(kBothInterpretiveReport, sample, rhythmFails);
  EXPECT_TRUE(built.messages.isEmpty()) << built.messages.join('\n').toStdString();
  EXPECT_EQ(built.text, whole.text);
}

}  // namespace
