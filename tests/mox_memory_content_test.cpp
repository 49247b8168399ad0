// The memory parts of the Interpretive reports against the scoring library's
// own values for the same case: what the Statistical report's ability-memory
// table prints (the method's difference and its significance) is what the
// text says, at both ends of the range, by both methods and at both levels;
// an index that cannot be computed is said so; the wording fits every age.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/library_score_source.h"
#include "library_client.h"
#include "narrative_registry.h"
#include "narrative_report.h"
#include "qt_test_app.h"
#include "rich_text_editor.h"
#include "scripted_prompter.h"

namespace {

// Sets every raw score of a slot or detail at `share` of its largest value,
// those of the left-out details excepted.
void SetClient(double zantShare, double moxShare, const std::vector<int>& leftOutDetails = {}) {
  ASSERT_NO_FATAL_FAILURE(OpenLibraryWithClient());
  for (int slot = 0; slot < 20; ++slot) {
    int maximum = 200;
    while (maximum > 0 && K32(SetZantRawScore)(slot, std::to_string(maximum).c_str()) != 1) --maximum;
    int score = int(maximum * zantShare + 0.5);
    if (K32(SetZantRawScore)(slot, std::to_string(score).c_str()) != 1) ++score;  // the spans refuse 1
    ASSERT_EQ(K32(SetZantRawScore)(slot, std::to_string(score).c_str()), 1) << slot;
  }
  for (int detail = 0; detail < 53; ++detail) {
    int maximum = 64;
    while (maximum > 0 && K32(SetMoxDetailScore)(detail, std::to_string(maximum).c_str()) != 1) --maximum;
    const bool leftOut = std::find(leftOutDetails.begin(), leftOutDetails.end(), detail) != leftOutDetails.end();
    const std::string score = leftOut ? std::string() : std::to_string(int(maximum * moxShare + 0.5));
    ASSERT_EQ(K32(SetMoxDetailScore)(detail, score.c_str()), 1) << detail;
  }
}

// The report of the code for the case in the library, whose options the
// program keeps equal to the narrative options.
QString Report(int code, const NarrativeOptions& options, bool trace = false) {
  K32(SetMoxOptionValue)(3, options.moxMemAbility);
  K32(SetMoxOptionValue)(4, options.zantAbilityIndex);
  const LibraryScoreSource scores;
  RichTextEditor editor;
  ScriptedPrompter prompter;
  const ReportSelection selection{.cancelled = false,
                                  .reportType = code == 5 ? ReportSelection::kClinicalReviewChoice : ReportSelection::kInterpretiveChoice,
                                  .zant = code != 2,
                                  .mox = true};
  const NarrativeSources sources{.scores = scores, .selection = selection, .options = options};
  EXPECT_TRUE(BuildNarrativeReport({.code = code,
                                    .paragraphDatabase = TORVA_BIN_DIR "/ReptData.mdb",
                                    .baseRateDatabase = TORVA_BIN_DIR "/ZantMoxNewTables.mdb",
                                    .modes = {.trace = trace}},
                                   editor, sources, RegisteredNarrative(), prompter));
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join('\n').toStdString();
  return editor.plainText();
}

QString Text(const char* getter, int index) { return LibraryScoreSource().text(getter, {index}); }

// What no report says: no token, no placeholder, no unread value; and, in
// the MOX-III report, no word that excludes a client under 18.
void ExpectNothingUnread(const QString& text, const std::string& what, bool moxOnly) {
  QStringList never = {"@", "NO_", "-1 percent", " of 0 "};
  if (moxOnly) never << "adult";
  for (const QString& word : never) {
    EXPECT_FALSE(text.contains(word)) << what << ": \"" << word.toStdString() << "\" in\n" << text.toStdString();
  }
}

enum Comparison { kEqual, kMemoryLower, kMemoryHigher };

// The sentence on one memory index against the ability: the index and its
// score, the relation, and what it is compared with, all from the library.
QString Sentence(const char* name, int index, Comparison comparison, bool simple) {
  const QString fsiq = LibraryScoreSource().text("GetZantCompositeIQIndex", {2});
  const QString reference = simple ? QStringLiteral("her ZANT-III Full Scale IQ of %1").arg(fsiq)
                                   : QStringLiteral("the score of %1 predicted from her ZANT-III Full Scale IQ of %2")
                                         .arg(Text("GetMoxPrimaryIndexPredMemPred", index), fsiq);
  const char* relation = comparison == kEqual         ? "does not differ significantly from"
                         : comparison == kMemoryLower ? "is significantly lower than"
                                                      : "is significantly higher than";
  return QStringLiteral("%1 Index of %2 %3 %4").arg(QLatin1String(name), Text("GetMoxPrimaryIndex", index),
                                                      QLatin1String(relation), reference);
}

TEST(MoxMemoryContent, AbilityAgainstMemoryIsTheLibrarysComparisonAtBothEndsByBothMethodsAndLevels) {
  struct Case {
    const char* client;
    double zantShare, moxShare;
    bool simple;
    int level;  // 0 .01, 1 .05
    // The library's values of the case, as its Statistical report prints them.
    Comparison immediate, general;
    const char* key;
  };
  // FSIQ 52 with Immediate Memory 64 and General Memory 57: predicted 71 for
  // both, differences 7 (ns) and 14 (.01); simple differences -12 (.05) and -5 (ns).
  // FSIQ 143 with Immediate Memory 131 and General Memory 121: predicted 126
  // for both, differences -5 and 5 (ns); simple differences 12 (.05) and 22 (.01).
  const Case cases[] = {
      {"FSIQ 52", 0.2, 0.3, false, 0, kEqual, kMemoryLower, "MOX2210"},
      {"FSIQ 52", 0.2, 0.3, false, 1, kEqual, kMemoryLower, "MOX2210"},
      {"FSIQ 52", 0.2, 0.3, true, 0, kEqual, kEqual, "MOX2200"},
      {"FSIQ 52", 0.2, 0.3, true, 1, kMemoryHigher, kEqual, "MOX2260"},
      {"FSIQ 143", 0.85, 0.85, false, 0, kEqual, kEqual, "MOX2200"},
      {"FSIQ 143", 0.85, 0.85, false, 1, kEqual, kEqual, "MOX2200"},
      {"FSIQ 143", 0.85, 0.85, true, 0, kEqual, kMemoryLower, "MOX2210"},
      // General Memory is beyond .01, so beyond the chosen .05 too, though the
      // library marks only the chosen level with its "*".
      {"FSIQ 143", 0.85, 0.85, true, 1, kMemoryLower, kMemoryLower, "MOX2240"},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(SetClient(c.zantShare, c.moxShare));
    const NarrativeOptions options{.moxMemAbility = c.level, .zantAbilityIndex = 2, .memoryMethod = c.simple};
    const std::string what = std::string(c.client) + (c.simple ? " simple" : " predicted") + (c.level ? " .05" : " .01");
    const QString traced = Report(7, options, true);
    EXPECT_TRUE(traced.contains(QStringLiteral("** %1").arg(c.key))) << what;
    for (int code : {2, 7}) {
      const QString text = Report(code, options);
      ExpectNothingUnread(text, what, code == 2);
      EXPECT_TRUE(text.contains(Sentence("Immediate Memory", 2, c.immediate, c.simple))) << what << "\n"
                                                                                          << text.toStdString();
      EXPECT_TRUE(text.contains(Sentence("General Memory", 6, c.general, c.simple))) << what;
      EXPECT_TRUE(text.contains(QStringLiteral("at the %1 level").arg(c.level ? ".05" : ".01"))) << what;
    }
    // The Clinical Review notes the same General Memory comparison.
    const QString review = Report(5, options);
    EXPECT_EQ(review.contains("General Memory Index is significantly lower than"), c.general == kMemoryLower) << what;
    EXPECT_EQ(review.contains("General Memory Index is significantly higher than"), c.general == kMemoryHigher)
        << what;
  }
}

TEST(MoxMemoryContent, AnIndexThatCannotBeComputedIsSaidSoAndTheOthersAreStillDescribed) {
  // Faces I and II, Family Pictures I and II and Spatial Span not given: the
  // visual indexes, Immediate, General and Working Memory cannot be computed.
  ASSERT_NO_FATAL_FAILURE(SetClient(0.5, 0.5, {7, 12, 20, 21, 30, 33}));
  ASSERT_TRUE(Text("GetMoxPrimaryIndex", 6).isEmpty());
  ASSERT_FALSE(Text("GetMoxPrimaryIndex", 0).isEmpty());
  for (int code : {2, 7}) {
    const QString text = Report(code, {});
    const std::string what = "code " + std::to_string(code);
    ExpectNothingUnread(text, what, code == 2);
    for (const char* said : {
             "Working Memory Index could not be computed, because no score was obtained on Spatial Span.",
             "Immediate Memory Index could not be computed, because no score was obtained on Faces I and Family "
             "Pictures I.",
             "General Memory Index could not be computed, because no score was obtained on Faces II and Family "
             "Pictures II.",
             "On the MOX-III, Ann's General Memory Index could not be computed.",
         }) {
      EXPECT_TRUE(text.contains(QLatin1String(said))) << what << ": " << said << "\n" << text.toStdString();
    }
    // The auditory indexes stand with their scores.
    EXPECT_TRUE(text.contains(QStringLiteral("Auditory Immediate Index, for material that was heard, is %1")
                                  .arg(Text("GetMoxPrimaryIndex", 0))))
        << what;
    EXPECT_TRUE(text.contains(QStringLiteral("Auditory Delayed Index, for heard material recalled after a delay, is %1")
                                  .arg(Text("GetMoxPrimaryIndex", 3))))
        << what;
    // No opening of a section with nothing of its own after it: modality and retention need the visual indexes.
    EXPECT_FALSE(text.contains("Memory can differ for material that is heard and material that is seen")) << what;
    EXPECT_FALSE(text.contains("Retention compares what")) << what;
  }
}

TEST(MoxMemoryContent, TheWordingFitsTheYoungestAndTheOldestClient) {
  for (const char* birthYear : {"1984", "1911"}) {  // 16 and 89 at the test in June 2000
    ASSERT_NO_FATAL_FAILURE(SetClient(0.5, 0.5));
    K32(SetCaseDateOfBirthYear)(birthYear);
    ASSERT_FALSE(Text("GetMoxPrimaryIndex", 6).isEmpty()) << birthYear;
    const QString text = Report(2, {});
    ExpectNothingUnread(text, birthYear, true);
    EXPECT_TRUE(text.contains("people her age")) << birthYear << "\n" << text.toStdString();
  }
}

}  // namespace
