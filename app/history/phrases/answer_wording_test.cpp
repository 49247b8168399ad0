// Answers in the words of a sentence: no check-list label, and singular or
// plural by the number.

#include "history/phrases/answer_wording.h"

#include <gtest/gtest.h>

#include "history/history_items.h"
#include "history/phrases/phrase_test_cases.h"

namespace {

// The failure message prints both inputs separated by "|", so an empty years or months value stays
// visible.
TEST(AnswerWording, CountsYearsAndMonths) {
  const struct {
    const char* years;
    const char* months;
    const char* words;
  } cases[] = {
      {"6", "4", "6 years and 4 months"}, {"1", "1", "1 year and 1 month"}, {"1", "", "1 year"},
      {"", "4", "4 months"},              {"0", "4", "4 months"},          {"3", "0", "3 years"},
      {"0", "0", ""},                     {"", "", ""},                    {"1.5", "", "1.5 years"},
  };
  for (const auto& c : cases) EXPECT_EQ(YearsAndMonths(c.years, c.months), c.words) << c.years << "|" << c.months;
}

// The cases cover single grades with and without endings, each kind of separator, both range
// words, text that is not grades, and input that is only whitespace.
TEST(AnswerWording, NamesGradesAsASentenceDoes) {
  const struct {
    const char* typed;
    const char* words;
  } cases[] = {
      {"3", "grade 3"},
      {" 3rd ", "grade 3rd"},
      {"K", "grade K"},
      {"3, 5", "grades 3 and 5"},
      {"3 and 5", "grades 3 and 5"},
      {"2,3,4", "grades 2, 3 and 4"},
      {"1-6", "grades 1 through 6"},
      {"1 to 6", "grades 1 through 6"},
      // Text that is not a list of grades is introduced as given.
      {"first and third", "the grades given as \u201Cfirst and third\u201D"},
      {"middle school", "the grades given as \u201Cmiddle school\u201D"},
      {"  ", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GradesInWords(QString::fromUtf8(c.typed)), QString::fromUtf8(c.words)) << c.typed;
  }
}

// "1.5 times" shows that a count that is not a whole number is kept as typed, while 0 and empty
// input give "".
TEST(AnswerWording, CountsTimes) {
  const struct {
    const char* typed;
    const char* words;
  } cases[] = {{"1", "once"}, {"2", "twice"}, {"3", "3 times"}, {"0", ""}, {"", ""}, {"1.5", "1.5 times"}};
  for (const auto& c : cases) EXPECT_EQ(TimesInWords(c.typed), c.words) << c.typed;
}

// The singular and plural forms are passed in. Negative counts and counts that are not whole
// numbers give "", leaving the sentence to quote the typed text.
TEST(AnswerWording, CountsPeople) {
  const struct {
    const char* typed;
    const char* words;
  } cases[] = {{"0", "no children"}, {" 1 ", "1 child"}, {"3", "3 children"},
               // Anything but a whole number is introduced as typed.
               {"two", ""}, {"1.5", ""}, {"-1", ""}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(CountInWords(c.typed, "child", "children"), c.words) << c.typed;
}

// The cases check case folding, a trailing period, and both word orders of an ending with "grade".
// "10-11" matches no form and so gives "".
TEST(AnswerWording, SaysAGradeOrYearAfterIs) {
  const struct {
    const char* typed;
    const char* words;
  } cases[] = {
      {"10", "in grade 10"},
      {"Grade 10", "in grade 10"},
      {"10th", "in the 10th grade"},
      {" 10TH grade. ", "in the 10th grade"},
      {"2nd year", "in the 2nd year"},
      {"Year 2", "in year 2"},
      {"K", "in kindergarten"},
      {"Junior", "a junior"},
      {"sophomore year", "a sophomore"},
      // Any other form is introduced as typed.
      {"second semester", ""},
      {"10-11", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GradeOrYearInWords(QString::fromUtf8(c.typed)), c.words) << c.typed;
}

// An article or possessive is stripped only when a word follows it, and the self-referral
// spellings give "" whatever their case or trailing period.
TEST(AnswerWording, NamesTheReferralSourceAfterHisOrHer) {
  const struct {
    const char* typed;
    const char* words;
  } cases[] = {
      {"vocational counselor", "vocational counselor"},
      {" The school nurse ", "school nurse"},
      {"client's attorney", "attorney"},
      {"PCP", "PCP"},
      // The client's own referral is no relationship that follows "his".
      {"self", ""},
      {"Self-referred.", ""},
      {"client", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RelationshipWords(QString::fromUtf8(c.typed)), c.words) << c.typed;
}

TEST(AnswerWording, GettersGiveTheWordsOfTheAnswers) {
  // Each case names a getter, the answers given as (table, field, value), and the expected text. A
  // list field takes the item index, a tick list takes a bit mask in which 1 << n ticks item n, a
  // typed box takes a string and a number field takes a double.
  const PhraseCase cases[] = {
      {"GetLivingArrangementWords", {{P, "CurLivingArrangement", 4}}, "with a spouse or children"},
      {"GetLivingArrangementWords", {{P, "CurLivingArrangement", 1}}, "with one or more roommates"},
      // A typed arrangement has a sentence of its own.
      {"GetLivingArrangementWords",
       {{P, "CurLivingArrangement", 5}, {P, "CurrentLivingOther", "with a cousin"}},
       ""},
      {"GetLivingLength", {{P, "LivingArrYears", 6.0}, {P, "LivingArrMonths", 4.0}}, "6 years and 4 months"},
      {"GetLivingLength", {{P, "LivingArrYears", 1.0}}, "1 year"},
      {"GetRegularPlacementGradeWords", {{E, "RegGradePlace", " 1-6 "}}, "grades 1 through 6"},
      {"GetRetentionGradeWords", {{E, "GradeRetain", "3"}}, "grade 3"},
      {"GetRetentionTimesWords", {{E, "GradeRetainTimes", 2.0}}, "twice"},
      {"GetHealthDiagnosisWords",
       {{H, "Diagnosed", 1 << 4 | 1 << 16 | 1 << 19}},
       "asthma or chronic obstructive pulmonary disease, back pain or other chronic pain and an anxiety disorder"},
      // "No major medical problems" and the typed condition are not among the list.
      {"GetHealthDiagnosisWords", {{H, "Diagnosed", 1 | 1 << 7 | 1 << 20}, {H, "OtherPsyDisorder", "lupus"}},
       "diabetes"},
      {"GetHealthDiagnosisWords", {{H, "Diagnosed", 1}}, ""},
      {"GetHealthOtherDiagnosis", {{H, "Diagnosed", 1 << 20}, {H, "OtherPsyDisorder", " lupus "}}, "lupus"},
      {"GetHealthOtherDiagnosis", {{H, "Diagnosed", 1 << 7}, {H, "OtherPsyDisorder", "lupus"}}, ""},
      {"GetTreatedConditionWords",
       {{H, "Diagnosed", 1 << 4 | 1 << 16}, {H, "Medication", "4,16"}},
       "asthma or chronic obstructive pulmonary disease and back pain or other chronic pain"},
      {"GetWorkPastAttendanceWords", {{W, "PastAttend", 0}}, "an excellent work attendance record"},
      {"GetWorkCurrentAttendanceWords", {{W, "CurAttend", 0}}, "good work attendance"},
      {"GetWorkCurrentAttendanceWords", {{W, "CurAttend", 3}, {W, "CurrentWorkAttendanceOther", "half days"}}, ""},
      {"GetCurrentJobLengthWords", {{W, "LenCurJob", 4}}, "11 years or more"},
      {"GetPreviousJobLengthWords", {{W, "LenPrevJob", 2}}, "two to five years"},
      {"GetPreviousJobLengthWords", {{W, "LenPrevJob", 5}}, ""},
      {"GetMaritalStatusWords", {{P, "MartialStatus", 1}}, "married"},
      {"GetMaritalStatusWords", {{P, "MartialStatus", 3}, {P, "MaritalStatusOther", "widowed"}}, ""},
      {"GetChildrenWords", {{P, "QtyChildren", 1.0}}, "1 child"},
      {"GetSiblingWords", {{P, "QtySiblingsHome", 0.0}}, "no siblings"},
      {"GetReferralRelationshipWords", {{R, "RefRelation", " the vocational counselor "}}, "vocational counselor"},
      {"GetReferralRelationshipWords", {{R, "RefRelation", "self"}}, ""},
      {"GetSelfReferral", {{R, "RefRelation", " Self-referred "}}, "X"},
      {"GetSelfReferral", {{R, "RefRelation", "school counselor"}}, ""},
      {"GetSchoolPastSocialWords", {{W, "PastSchSocial", 0}}, "reportedly had no social or conduct difficulties at school"},
      {"GetSchoolCurrentSocialWords", {{W, "CurSchSocial", 5}}, "has reportedly been suspended from school"},
      {"GetSchoolCurrentSocialWords", {{W, "CurSchSocial", 7}, {W, "CurrentSchoolSocialDifficultiesOther", "shy"}},
       ""},
      {"GetStudentGradeWords", {{W, "GradeYear", "10th grade"}}, "in the 10th grade"},
  };
  // A getter marks a true answer with "X", as the GetSelfReferral cases show.
  ExpectPhrases(cases);
}

// Every listed item has words, and none of them is a check-list label: a new
// item added to a list must be given its words.
TEST(AnswerWording, EveryListedItemHasWordsWithoutALabel) {
  // Each entry ties a words getter to its table, the list it reads, and the item list whose
  // indexes are chosen below. Both job-length getters share one item list, and both school-social
  // getters share another.
  const struct {
    const char* getter;
    HistoryTableId table;
    const char* list;
    const ItemList& items;
  } lists[] = {
      {"GetLivingArrangementWords", P, "CurLivingArrangement", kLivingArrangementItems},
      {"GetWorkPastAttendanceWords", W, "PastAttend", kPastWorkAttendanceItems},
      {"GetWorkCurrentAttendanceWords", W, "CurAttend", kCurrentWorkAttendanceItems},
      {"GetCurrentJobLengthWords", W, "LenCurJob", kJobLengthItems},
      {"GetPreviousJobLengthWords", W, "LenPrevJob", kJobLengthItems},
      {"GetSchoolPastAttendanceWords", W, "PastSchAttend", kPastSchoolAttendanceItems},
      {"GetSchoolCurrentAttendanceWords", W, "CurSchAttend", kCurrentSchoolAttendanceItems},
      {"GetMaritalStatusWords", P, "MartialStatus", kMaritalStatusItems},
      {"GetSchoolPastSocialWords", W, "PastSchSocial", kSchoolSocialItems},
      {"GetSchoolCurrentSocialWords", W, "CurSchSocial", kSchoolSocialItems},
  };
  // Each item is chosen alone by its index. Its words must be non-empty and must not keep the
  // check-list marks "/" or "(s)", so a new item without words fails here.
  for (const auto& list : lists) {
    for (int index = 0; index < list.items.count(); ++index) {
      const QString item = list.items.item(index);
      // The other item and "unknown" have no words of their own; the cases above show an other
      // choice giving "".
      if (item == kOtherItem || item == u"unknown") continue;
      const std::vector<Given> given = {{list.table, list.list, index}};
      const QString words = PhrasesOf(given).text(list.getter);
      EXPECT_FALSE(words.isEmpty()) << list.getter << " " << item.toStdString();
      EXPECT_FALSE(words.contains(u'/') || words.contains(u"(s)")) << words.toStdString();
    }
  }
  // Each diagnosis bit is ticked alone. Index 0 and the last index are skipped; the cases above
  // show that Diagnosed = 1 alone gives "".
  for (int index = 1; index < kDiagnosisItems.count() - 1; ++index) {
    const QString words = PhrasesOf({{H, "Diagnosed", 1 << index}}).text("GetHealthDiagnosisWords");
    EXPECT_FALSE(words.isEmpty()) << kDiagnosisItems.item(index).toStdString();
    EXPECT_FALSE(words.contains(u'/')) << words.toStdString();
  }
}

}  // namespace
