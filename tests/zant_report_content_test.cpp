// What the ZANT-III Interpretive report says of clients scored by the real
// library: every number as the library gives it, a bound kept a bound, a
// missing or prorated score named, no comparison resting on a score the report
// does not interpret, and cautions that follow the history, not the ethnicity.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "library/library_score_source.h"
#include "zant_numbers.h"
#include "library_client.h"
#include "library_report.h"
#include "mox_detail_client.h"
#include "narrative_registry.h"
#include "narrative_report.h"
#include "qt_test_app.h"
#include "rich_text_editor.h"
#include "scripted_prompter.h"
#include "table_phrase_source.h"
#include "zant_scaled_client.h"

namespace {

// A report of the code in trace mode: every paragraph is preceded by its key.
QString Report(int code, const PhraseSource& phrases, ScriptedPrompter& prompter) {
  const LibraryScoreSource scores;
  RichTextEditor editor;
  NarrativeSources sources{.scores = scores, .phrases = phrases};
  sources.selection.zant = true;
  EXPECT_TRUE(BuildNarrativeReport({.code = ReportCode(code),
                                    .paragraphDatabase = TORVA_BIN_DIR "/ReptData.mdb",
                                    .baseRateDatabase = {},
                                    .modes = {.trace = true}},
                                   editor, sources, RegisteredNarrative(), prompter));
  return editor.plainText();
}

QString Report(int code, const PhraseSource& phrases = TablePhraseSource()) {
  ScriptedPrompter prompter;
  const QString text = Report(code, phrases, prompter);
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join('\n').toStdString();
  return text;
}

// What no report may hold: a token or placeholder left, a float's digits, a doubled blank line.
void ExpectCleanText(const QString& text, const std::string& client) {
  EXPECT_FALSE(text.contains(u'@')) << client;
  EXPECT_FALSE(text.contains(QLatin1String("NO_"))) << client;
  EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[0-9]\\.[0-9]{4,}")))) << client;
  const QRegularExpressionMatch blank = QRegularExpression(QStringLiteral("\\n[ \\t]*\\n[ \\t]*\\n")).match(text);
  EXPECT_FALSE(blank.hasMatch()) << client << ": " << text.mid(blank.capturedStart() - 80, 160).toStdString();
}

QString Composite(int composite) { return K32_TEXT(GetZantCompositeIQIndex, composite); }

TEST(ZantReportContent, WhatEachClientsReportSaysAgreesWithTheLibrary) {
  struct Case {
    const char* client;
    Client scores;
    // The phrases the report must hold (the library's values filled in) and must not.
    std::function<QStringList()> present;
    QStringList absent;
  };
  const Case cases[] = {
      {"very low", {Even(2, 2)},
       [] {
         EXPECT_EQ(K32_TEXT(GetZantCompositePR, 2), "<1");
         return QStringList{"FSIQ of " + Composite(2), "percentile rank below 1)", " ZANT1035",
                            "fewer than 1 in 100 people her age", " SUM111"};
       },
       {"percentile rank 1)", "about 1 in 100", "about 1 percent"}},
      {"very high", {Even(19, 19)},
       [] {
         EXPECT_EQ(K32_TEXT(GetZantCompositePR, 2), ">99");
         return QStringList{"FSIQ of " + Composite(2), "percentile rank above 99)",
                            "more than 99 in 100 people her age"};
       },
       {"percentile rank 99)", "about 99 in 100"}},
      {"no Similarities: no VCI, a prorated VIQ", {{10, 0, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
       [] {
         return QStringList{" ZANT8090", "no score was given for Similarities.",
                            " ZANT2570", "No score was given for Similarities, so the Verbal IQ", " SUM139"};
       },
       {" of 0", "(0)"}},
      {"no Picture Arrangement and no Object Assembly: a prorated PIQ",
       {{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0, 10, 0}},
       [] {
         return QStringList{" ZANT255", " ZANT2572",
                            "No score was given for Picture Arrangement, so the Performance IQ, and every score "
                            "that includes it, is prorated"};
       },
       {" ZANT2570", " ZANT2574"}},
      {"Verbal Comprehension subtests far apart, perceptual organization even",
       {{15, 3, 10, 10, 12, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
       [] {
         return QStringList{" zant700", " ZANT8095", " ZANT2331", " ZANT271", " ZANT275", " SUM112", " SUM118", " SUM119",
                            " SUM146", "Performance IQ of " + Composite(1)};
       },
       {" SUM116", " SUM117", " SUM124", " ZANT2165"}},
      {"verbal far above performance", {Even(15, 5)},
       [] {
         QString level = K32_TEXT(GetZantCompositeDiffSignificanceLevel, 0, 1);
         level.remove(u'*');
         const QString rate = K32_TEXT(GetZantCompositeDiffFrequency, 0, 1);
         const QString words = rate.startsWith("0.0") ? QStringLiteral("less than 0.1%") : "about " + rate;
         return QStringList{" ZANT2312", " ZANT2313",
                            "The difference of " + K32_TEXT(GetZantCompositeDifference, 0, 1) +
                                " points between her Verbal IQ and Performance IQ is statistically significant "
                                "(p < " + level + "), and a difference this large is found in " + words,
                            " SUM124", "Her Verbal IQ (" + Composite(0) + ") is significantly higher than her "
                                                                          "Performance IQ (" + Composite(1) + ")"};
       },
       {" ZANT2325"}},
      {"sixteen years old", {Even(10, 10), "1984"},
       [] { return QStringList{"people of her age"}; },
       {"adult"}},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(EnterClient(c.scores)) << c.client;
    const QString text = Report(4);
    const QString zant = text.mid(text.indexOf(QLatin1String("Intellectual Functioning")));
    for (const QString& phrase : c.present()) EXPECT_TRUE(text.contains(phrase)) << c.client << ": " << phrase.toStdString();
    for (const QString& phrase : c.absent) {
      EXPECT_FALSE(zant.contains(phrase, Qt::CaseInsensitive)) << c.client << ": " << phrase.toStdString();
    }
    ExpectCleanText(text, c.client);
  }
}

// Where a prorated IQ is first given: right after the FSIQ that includes it.
TEST(ZantReportContent, AProratedIqIsSaidSoWhereItIsFirstGiven) {
  ASSERT_NO_FATAL_FAILURE(EnterClient({{10, 10, 10, 10, 10, 0, 10, 10, 10, 10, 10, 10, 10, 10}}));
  K32_TEXT(GetZantCompositeSumScaledScores, 0);
  ASSERT_EQ(K32(GetZantFlag)(0), 1) << "the library prorated the VIQ";
  const QString text = Report(4);
  const qsizetype fsiq = text.indexOf(QLatin1String(" ZANT255"));
  const qsizetype note = text.indexOf(QLatin1String(" ZANT2570"));
  ASSERT_GT(fsiq, 0);
  EXPECT_GT(note, fsiq);
  EXPECT_LT(note, text.indexOf(QLatin1String("Verbal IQ of ")));
  EXPECT_TRUE(text.contains(QLatin1String("No score was given for Comprehension, so the Verbal IQ")));
  EXPECT_EQ(text.count(QLatin1String(" ZANT2570")), 1) << "said once";
}

// A backward span whose frequency a float cannot hold exactly is printed as
// the library writes it.
TEST(ZantReportContent, TheBackwardSpanFrequencyIsPrintedAsTheLibraryWritesIt) {
  // Digit Span a strength within working memory, and a long backward span.
  Client client{Even(10, 10)};
  client.scaled[2] = client.scaled[6] = 8;
  client.scaled[3] = 14;
  client.longestBackward = 7;
  ASSERT_NO_FATAL_FAILURE(EnterClient(client));
  QString frequency = K32_TEXT(GetZantLongestDigSpanBackwardFrequency);
  ASSERT_TRUE(frequency.endsWith(u'%'));
  frequency.chop(1);
  ASSERT_LT(frequency.toDouble(), 50);
  ASSERT_NE(double(frequency.toFloat()), frequency.toDouble()) << "pick a span whose frequency a float cannot hold";
  const QString text = Report(4);
  EXPECT_TRUE(text.contains(" ZANT525"));
  EXPECT_TRUE(text.contains("about " + frequency + "% of people her age")) << text.toStdString();
  ExpectCleanText(text, "backward span");
}

// The same client under every ethnicity the history offers reads the same,
// but for the sentence that reports the ethnicity; the language caution
// follows the dominant language, whichever scale is higher.
TEST(ZantReportContent, TheEthnicityChangesNothingButTheSentenceThatReportsIt) {
  // The sentence, with its key: "INTR2000" when the ethnicity is given; when not, and nothing else of the
  // background is answered, "INTR2002" that no background history was recorded.
  const QRegularExpression ethnicitySentence(
      QStringLiteral(" (INTR2000Ann's ethnic background was reported as [^.]*|INTR2002No personal, educational, health or "
                     "work history was recorded for Ann)\\. ?"));
  for (const Scaled& scaled : {Even(13, 7), Even(7, 13)}) {
    ASSERT_NO_FATAL_FAILURE(EnterClient({scaled}));
    for (int code : {4, 5}) {
      QString first;
      for (const char* ethnicity : {"", "White", "African American", "Hispanic", "Asian American", "Native American",
                                    "Pacific Islander", "Cape Verdean"}) {
        TablePhraseSource phrases;
        phrases.setText("GetEthnicity", ethnicity).setText("GetDominantLanguage", "Portuguese");
        QString text = Report(code, phrases);
        // The Clinical Review's own layout is checked with its writer.
        if (code == 4) ExpectCleanText(text, ethnicity);
        EXPECT_FALSE(text.contains(u'@')) << ethnicity;
        if (code == 4) {
          EXPECT_TRUE(text.contains(" ZANT2325")) << ethnicity;
        }
        EXPECT_TRUE(text.contains("a dominant language other than English (Portuguese)")) << ethnicity;
        text.remove(ethnicitySentence);
        if (first.isEmpty()) first = text;
        EXPECT_EQ(text, first) << code << " " << ethnicity;
      }
    }
  }
}

// The caution paragraphs of each topic that a sentence can refer to.
struct CautionTopic {
  const char* topic;
  QStringList keys;
};
const CautionTopic kCautionTopics[] = {
    {"vision", {"ZANT2150", "ZANT2250"}},
    {"motor skills", {"ZANT2155", "ZANT2255"}},
    {"vision and motor skills", {"ZANT2160", "ZANT2260"}},
    {"English", {"ZANT2145", "ZANT2251"}},
    {"hearing", {"ZANT2146", "ZANT2394"}},
    {"speech and language", {"ZANT2263"}},
    {"understanding or expressing language", {"ZANT2261"}},
    {"speech", {"ZANT2262"}},
    {"affect and motivation", {"ZANT2264"}},
    {"language background", {"ZANT2325", "ZANT2326"}},
};

// Every caution a sentence refers to stands where the sentence says: one of
// its paragraphs before "given above", after "given below".
void ExpectCautionReferencesHold(const QString& text, const std::string& client) {
  static const QRegularExpression reference(QStringLiteral("the cautions? (about .+?) given (above|below)"));
  for (auto match = reference.globalMatch(text); match.hasNext();) {
    const QRegularExpressionMatch found = match.next();
    const bool above = found.captured(2) == u"above";
    QString topics = found.captured(1);
    topics.replace(QLatin1String(" and about "), QLatin1String(", about "));
    for (QString topic : topics.split(QLatin1String(", "))) {
      topic.remove(0, 6);  // "about "
      const auto known = std::find_if(std::begin(kCautionTopics), std::end(kCautionTopics),
                                      [&](const CautionTopic& t) { return topic == QLatin1String(t.topic); });
      ASSERT_NE(known, std::end(kCautionTopics)) << client << ": " << topic.toStdString();
      bool standsThere = false;
      for (const QString& key : known->keys) {
        const qsizetype at = above ? text.indexOf(" " + key) : text.indexOf(" " + key, found.capturedEnd());
        standsThere = standsThere || (at >= 0 && (!above || at < found.capturedStart()));
      }
      EXPECT_TRUE(standsThere) << client << ": " << topic.toStdString() << " given " << found.captured(2).toStdString();
    }
  }
}

// A sentence that presents the FSIQ, a scale or an index as a summary, in the
// part and in the summary, carries in itself every caution the report gives
// for that score: it names them, or, where a sentence before it in its
// paragraph named the same ones, refers back to them ("with the same
// cautions", "with the same cautions as the FSIQ" when other cautions stand
// between). Where no caution bears on a score its sentence stays as it was.
TEST(ZantReportContent, EverySentenceThatPresentsAScoreAsASummaryCarriesItsCautions) {
  const struct {
    const char* client;
    Client scores;
    std::function<void(TablePhraseSource&)> history;
    std::function<void()> library;  // what the case needs of the library's values
    QStringList present;            // keys (in this order) and phrases
    QStringList absent;
  } cases[] = {
      {"low profile, affect and motivation", {Even(4, 4)},
       [](TablePhraseSource& p) { p.setText("GetProblemAffect", "X"); },
       [] { EXPECT_LT(Composite(2).toInt(), 70); },
       {" ZANT1031", "with the caution about affect and motivation given below", " ZANT2264", " ZANT2167",
        " ZANT2168", " ZANT509", " SUM311", " SUM316", " SUM319"},
       {" ZANT1030", " ZANT2165", " ZANT2166", " ZANT508", " SUM111", " SUM116", " SUM119"}},
      {"89 years old, hearing", {Even(9, 9), "1911"},
       [](TablePhraseSource& p) { p.setTruth("HasHearingDifficulty", true); },
       [] { EXPECT_TRUE(K32_TEXT(GetZantAge).startsWith("89")); },
       {" ZANT1031", " ZANT2146", " ZANT2167", " ZANT2168", " SUM311",
        "overall intellectual ability, with the caution about hearing given above", " SUM316", " SUM319"},
       {" ZANT1030", " SUM111", " SUM116"}},
      {"split, vision and motor skills: the performance scores only", {Even(13, 6)},
       [](TablePhraseSource& p) { p.setTruth("HasVisionDifficulty", true).setTruth("HasMotorDifficulty", true); },
       [] { EXPECT_EQ(K32_TEXT(GetZantCompositeDiffSignificanceLevel, 0, 1).contains(u'*'), true); },
       {" ZANT2310", " ZANT2260", " ZANT2165", " ZANT2168", " ZANT509", " SUM322",
        "better guide, with the caution about vision and motor skills given above", " SUM116", " SUM319",
        "nonverbal abilities, with the same caution.", " SUM324", "norm sample, with the same caution."},
       {" ZANT2167", " ZANT2166", " SUM316", " SUM119", " SUM124"}},
      {"Arabic dominant and English a difficulty", {Even(8, 11)},
       [](TablePhraseSource& p) { p.setText("GetDominantLanguage", "Arabic").setTruth("HasEnglishDifficulty", true); },
       [] {},
       {" ZANT2251", " ZANT2167",
        "with the caution about English given above and the caution about language background given below",
        " ZANT2168", " ZANT2325", " SUM322", "the cautions about English and about language background given above",
        " SUM316", "verbal abilities, with the same cautions.", " SUM319", "nonverbal abilities, with the same cautions.",
        " SUM324"},
       {" SUM116", " SUM119", " SUM122", " SUM124"}},
      {"schooled abroad alone, FSIQ interpreted", {Even(10, 10)},
       [](TablePhraseSource& p) { p.setText("GetClientEducOutsideCountry", "X"); },
       [] {},
       {" ZANT1031", "with the caution about language background given below", " ZANT2167", " ZANT2168",
        " ZANT2325", " ZANT509", " SUM311", " SUM316", " SUM319"},
       {" ZANT1030", " SUM111"}},
      // The verbal scores without the vision caution stand between the FSIQ and the performance scores.
      {"vision and hearing", {Even(10, 10)},
       [](TablePhraseSource& p) { p.setTruth("HasVisionDifficulty", true).setTruth("HasHearingDifficulty", true); },
       [] {},
       {" SUM311", "intellectual ability, with the cautions about vision and about hearing given above", " SUM316",
        "verbal abilities, with the caution about hearing given above", " SUM319",
        "nonverbal abilities, with the same cautions as the FSIQ."},
       {" SUM111", " SUM116", " SUM119"}},
      // No FSIQ and no performance score: the language caution still follows the scale that has scores.
      {"schooled abroad, the performance subtests not given", {Even(10, 0)},
       [](TablePhraseSource& p) { p.setText("GetClientEducOutsideCountry", "X"); },
       [] { EXPECT_TRUE(Composite(1).isEmpty()); },
       {" ZANT400", " ZANT2167", "with the caution about language background given below", " ZANT710", " ZANT2326",
        " SUM133", " SUM316", "verbal abilities, with the caution about language background given above"},
       {" ZANT2165", " ZANT2325", " SUM116"}},
      {"nothing noted", {Even(10, 10)}, [](TablePhraseSource&) {}, [] {},
       {" ZANT1030", " ZANT2165", " ZANT2166", " ZANT508", " SUM111", " SUM116", " SUM119"},
       {"caution", " ZANT1031", " SUM311"}},
  };
  for (const auto& c : cases) {
    ASSERT_NO_FATAL_FAILURE(EnterClient(c.scores)) << c.client;
    c.library();
    TablePhraseSource phrases;
    c.history(phrases);
    const QString text = Report(4, phrases);
    qsizetype at = 0;
    for (const QString& phrase : c.present) {
      const qsizetype found = text.indexOf(phrase, at);
      EXPECT_GE(found, 0) << c.client << ": " << phrase.toStdString() << " (in this order)";
      if (found >= 0) at = found;
    }
    for (const QString& phrase : c.absent) EXPECT_FALSE(text.contains(phrase)) << c.client << ": " << phrase.toStdString();
    ExpectCautionReferencesHold(text, c.client);
    ExpectCleanText(text, c.client);
  }
}

// Every subtest the library marks a relative strength or weakness has its
// band sentence, a weakness scoring 4 among them.
TEST(ZantReportContent, AWeaknessScoringFourHasItsBandSentence) {
  ASSERT_NO_FATAL_FAILURE(EnterClient({{4, 10, 10, 10, 10, 10, 10, 10, 10, 10, 4, 10, 10, 10}}));
  for (int slot : {zant::Vocabulary, zant::MatrixReasoning}) {
    ASSERT_EQ(K32_TEXT(GetZantScaledScore, slot), "4") << slot;
    ASSERT_TRUE(K32_TEXT(GetZantStrengthWeakness, slot).contains(u'W')) << slot;
  }
  const QString text = Report(4);
  for (const char* phrase : {" ZANT4011", " ZANT4045On Vocabulary, where Ann showed relative weakness",
                             " ZANT5011", " ZANT5045On Matrix Reasoning, where Ann showed relative weakness"}) {
    EXPECT_TRUE(text.contains(QLatin1String(phrase))) << phrase;
  }
}

// The report of the code for the case in the library: the ZANT-III part
// alone (4) or with the MOX-III part (7), in trace mode.
QString ReportOfCode(int code) {
  return LibraryReport({.code = code, .trace = true}, TablePhraseSource());
}

// Every subtest the library marks a relative strength or weakness is named in
// a band sentence ("On Block Design, where ..."), also where the scale IQ is
// not interpreted and its index speaks for the scale, and where the FSIQ is
// not interpreted either.
TEST(ZantReportContent, EverySubtestTheLibraryMarksIsDescribed) {
  struct Case {
    const char* client;
    Scaled scaled;
    QStringList keys;  // the path the report takes, in this order
  };
  const Case cases[] = {
      // Digit Symbol-Coding and Symbol Search apart: the PIQ is not
      // interpreted, the POI speaks for the scale.
      {"PIQ not interpreted, Block Design 14 and Digit Symbol-Coding 4",
       {10, 10, 10, 10, 10, 10, 10, 12, 4, 14, 12, 10, 10, 10}, {" ZANT2175", " ZANT5015", " ZANT8098"}},
      // Arithmetic, Digit Span and Letter-Number Sequencing all apart: the
      // VIQ is not interpreted, the VCI speaks for the scale.
      {"VIQ not interpreted, Arithmetic 18, Digit Span 2, Letter-Number Sequencing 14",
       {10, 10, 18, 2, 10, 10, 14, 10, 10, 10, 10, 10, 10, 10}, {" ZANT2170", " ZANT4015", " ZANT8097"}},
      // Verbal far above performance, a rare difference: the FSIQ is not
      // interpreted, and neither is the PIQ.
      {"FSIQ and PIQ not interpreted, Block Design 9 and Digit Symbol-Coding 2",
       {15, 15, 15, 15, 15, 15, 15, 5, 2, 9, 5, 5, 8, 5}, {" ZANT2310", " ZANT2175", " ZANT5011"}},
  };
  static const QRegularExpression bandSentence(QStringLiteral(" ZANT[45]0[2-5][0-9]On (.+?), (where|Ann showed) "));
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(EnterClient({c.scaled})) << c.client;
    ASSERT_NO_FATAL_FAILURE(SetMemoryShare(0.5));
    for (int code : {4, 7}) {
      const QString text = ReportOfCode(code);
      qsizetype at = 0;
      for (const QString& key : c.keys) {
        const qsizetype found = text.indexOf(key, at);
        EXPECT_GE(found, 0) << c.client << " " << code << ": " << key.toStdString() << "\n" << text.toStdString();
        if (found >= 0) at = found;
      }
      QStringList named;
      for (auto match = bandSentence.globalMatch(text); match.hasNext();) named << match.next().captured(1);
      const QString names = named.join(QStringLiteral("; "));
      // The subtests in the order of kSlots, as the report names them.
      static const char* const kNames[14] = {
          "Vocabulary",         "Similarities",        "Arithmetic",   "Digit Span",       "Information",
          "Comprehension",      "Letter-Number Sequencing", "Picture Completion", "Digit Symbol-Coding",
          "Block Design",       "Matrix Reasoning",    "Picture Arrangement", "Symbol Search", "Object Assembly"};
      int marked = 0;
      for (int i = 0; i < 14; ++i) {
        const QString mark = K32_TEXT(GetZantStrengthWeakness, kSlots[i]);
        if (!mark.contains(u'S') && !mark.contains(u'W')) continue;
        ++marked;
        EXPECT_TRUE(names.contains(QLatin1String(kNames[i])))
            << c.client << " " << code << ": " << kNames[i] << " marked " << mark.toStdString() << " in " << names.toStdString();
      }
      EXPECT_GE(marked, 2) << c.client << ": the library marks a strength and a weakness";
      ExpectCleanText(text, c.client);
    }
  }
}

// An index the part calls only a rough guide has no level or area of
// abilities read into it by the profile, and the scales compared through
// their indexes are named as such. All four indexes Average with Digit
// Symbol-Coding 6 and Symbol Search 14: the band sentence leaves the
// Processing Speed Index aside. Block Design 15 and Digit Symbol-Coding 4:
// the Processing Speed Index, lowest and apart from the rest, is not called a
// weakness of processing speed, nor is its range read into it.
TEST(ZantReportContent, AnIndexCalledARoughGuideIsNotCalledBroadlySimilar) {
  struct Case {
    const char* client;
    Scaled scaled;  // VO SI AR DS IN CO LN, PC CD BD MR PA SS OA
    QStringList present;
    QStringList absent;
  };
  const Case cases[] = {
      {"all indexes Average, Digit Symbol-Coding 6, Symbol Search 14",
       {10, 10, 10, 10, 10, 10, 10, 10, 6, 10, 10, 10, 14, 10},
       {" ZANT274", " ZANT275",
        " ZANT8106All of Ann's four index scores are in the Average range. Leaving aside the Processing Speed Index, "
        "described above as only a rough guide, this suggests that her abilities in the other areas are broadly "
        "similar",
        "Ann's Verbal Comprehension Index and Perceptual Organization Index (100 and 100) are five points or less "
        "apart"},
       {" ZANT8006", "her abilities in these areas are broadly similar", "performance score (100)"}},
      {"Block Design 15, Digit Symbol-Coding 4, the Processing Speed Index lowest",
       {10, 10, 10, 10, 10, 10, 10, 10, 4, 15, 10, 10, 10, 10},
       {" ZANT274",
        " ZANT6016The Processing Speed Index (82) is Ann's lowest index score and is significantly lower than the next "
        "lowest, the Working Memory Index (100); none of the higher three differs significantly from the next. "
        "Because that index is only a rough guide, this is not read as a weakness of the whole area"},
       {" ZANT6015", " ZANT8064", "are a relative weakness"}},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(EnterClient({c.scaled}));
    ASSERT_NO_FATAL_FAILURE(SetMemoryShare(0.5));
    for (int code : {4, 7}) {
      const QString text = ReportOfCode(code);
      for (const QString& phrase : c.present) {
        EXPECT_TRUE(text.contains(phrase)) << c.client << ", code " << code << ": " << phrase.toStdString() << "\n"
                                           << text.toStdString();
      }
      for (const QString& phrase : c.absent) {
        EXPECT_FALSE(text.contains(phrase)) << c.client << ", code " << code << ": " << phrase.toStdString();
      }
      ExpectCleanText(text, c.client);
    }
  }
}

// Where the library has no table for testing this set of subtests against
// their mean, it marks none and gives no significance; the report then finds
// no difference either, it says the subtests could not be tested.
TEST(ZantReportContent, SubtestsTheLibraryCouldNotTestAgainstTheirMeanAreNotSaidToDifferFromItByNone) {
  struct Case {
    const char* client;
    Scaled scaled;
    bool tested;
    QStringList keys;
  };
  const Case cases[] = {
      {"every subtest given", {9, 10, 8, 9, 11, 10, 9, 10, 10, 11, 9, 10, 10, 10}, true, {" ZANT7015", " ZANT7025"}},
      {"Comprehension, Digit Symbol-Coding and Symbol Search not given",
       {9, 10, 8, 9, 11, 0, 9, 10, 0, 11, 9, 10, 0, 10}, false, {" ZANT7014", " ZANT7024"}},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(EnterClient({c.scaled})) << c.client;
    ASSERT_EQ(K32_TEXT(GetZantSigDiffLevel, zant::Vocabulary).trimmed().isEmpty(), !c.tested) << c.client;
    ASSERT_EQ(K32_TEXT(GetZantSigDiffLevel, zant::BlockDesign).trimmed().isEmpty(), !c.tested) << c.client;
    const QString text = Report(4);
    for (const QString& key : c.keys) EXPECT_TRUE(text.contains(key)) << c.client << ": " << key.toStdString();
    EXPECT_EQ(text.contains("differs significantly from her own average subtest score"), c.tested)
        << c.client << "\n" << text.toStdString();
    EXPECT_EQ(text.contains("none can be tested against her own average subtest score"), !c.tested) << c.client;
  }
}

// The affect caution's word on the differences among the scores stands only
// where the scales were compared and differ; the caution on the scores
// themselves stands in every case.
TEST(ZantReportContent, TheAffectCautionSpeaksOfDifferencesOnlyWhereTheScalesWereCompared) {
  const struct {
    const char* client;
    Scaled scaled;
    bool compared;
  } cases[] = {
      {"verbal above performance, the FSIQ read", Even(12, 9), true},
      {"verbal far above performance, the FSIQ not interpreted", Even(15, 5), true},
      {"no performance subtest given", Even(10, 0), false},
      {"no verbal subtest given", Even(0, 10), false},
  };
  TablePhraseSource affect;
  affect.setText("GetProblemAffect", "X");
  for (const auto& c : cases) {
    ASSERT_NO_FATAL_FAILURE(EnterClient({c.scaled}));
    const QString text = Report(4, affect);
    EXPECT_EQ(text.count(" ZANT2264"), 1) << c.client;
    EXPECT_EQ(text.contains(" ZANT2144"), c.compared) << c.client;
  }
}

// A strength predicted for the highest index's area is qualified by the
// relative weakness the report names in that area.
TEST(ZantReportContent, AStrengthPredictedForAnAreaNamesItsRelativeWeakness) {
  ASSERT_NO_FATAL_FAILURE(EnterClient({{10, 10, 10, 10, 10, 10, 10, 15, 10, 16, 9, 13, 10, 14}}));
  ASSERT_GT(Composite(zant::POI).toInt(), 109);
  for (int composite : {zant::VCI, zant::WMI, zant::PSI}) ASSERT_LT(Composite(composite), Composite(zant::POI));
  const QString text = Report(4);
  const qsizetype weakness = text.indexOf(QLatin1String(" ZANT521Ann's Matrix Reasoning score (9)"));
  const qsizetype prediction = text.indexOf(QLatin1String(" ZANT8117"));
  ASSERT_GE(weakness, 0);
  EXPECT_GT(prediction, weakness);
  EXPECT_TRUE(text.contains(QLatin1String("the relative weakness she showed on Matrix Reasoning, noted above")));
  EXPECT_FALSE(text.contains(QLatin1String(" ZANT8017")));
  ExpectCleanText(text, "scatter");
}

// An answer of the history that cannot be read loses only itself.
TEST(ZantReportContent, AFailingCautionAnswerLeavesTheOtherCautions) {
  ASSERT_NO_FATAL_FAILURE(EnterClient({Even(10, 10)}));
  TablePhraseSource phrases;
  phrases.setTruth("HasHearingDifficulty", true).setText("GetProblemAffect", "X").failOn("HasVisionDifficulty");
  ScriptedPrompter prompter;
  const QString text = Report(4, phrases, prompter);
  EXPECT_EQ(prompter.asked().size(), 1u) << prompter.texts().join('\n').toStdString();
  EXPECT_TRUE(text.contains(" ZANT2146")) << "hearing";
  EXPECT_TRUE(text.contains(" ZANT2264")) << "affect";
  EXPECT_FALSE(text.contains(" ZANT2150")) << "no vision caution from an answer never read";
}

}  // namespace
