#include "history/history_items.h"
#include "history/phrases/answer_wording.h"
#include "history/phrases/phrase_rules.h"
#include "history/phrases/screen_phrase_getters.h"

namespace {

// How a sentence says where the client lives ("@He reportedly lives ...").
constexpr ItemWords kLivingWords[] = {
    {.item = "alone", .words = "alone"},
    {.item = "with room-mate(s)", .words = "with one or more roommates"},
    {.item = "with parents", .words = "with parents"},
    {.item = "in a supported living arrangement", .words = "in a supported living arrangement"},
    {.item = "with spouse/children", .words = "with a spouse or children"},
};

// The marital status as it follows "is reportedly".
constexpr ItemWords kMaritalWords[] = {
    {.item = "single", .words = "single"},
    {.item = "married", .words = "married"},
    {.item = "divorced", .words = "divorced"},
};

// A count of the household, as typed and in the words of a sentence.
struct CountWords {
  const char* getter;
  const char* wordsGetter;
  const char* box;
  const char* one;
  const char* many;
};
constexpr CountWords kCounts[] = {
    {.getter = "GetChildrenNumber", .wordsGetter = "GetChildrenWords", .box = "QtyChildren", .one = "child",
     .many = "children"},
    {.getter = "GetSiblingNumber", .wordsGetter = "GetSiblingWords", .box = "QtySiblingsHome", .one = "sibling",
     .many = "siblings"},
};

// A count's text. An unknown marital status greys the counts on the screen,
// where they keep their texts, which then say nothing.
QString CountText(const HistoryAnswers& answers, const char* box) {
  const HistoryRow& row = answers.row(HistoryTableId::Personal);
  if (row.chosenItem("MartialStatus") == kUnknownItem) return {};
  return BoxText(row, box, TextForm::Trimmed);
}

}  // namespace

std::vector<PhraseGetter> PersonalPhraseGetters() {
  static constexpr ListOrOtherPhrase kLists[] = {
      {.getter = "GetMaritalStatus",
       .list = "MartialStatus",
       .other = "MaritalStatusOther",
       .form = TextForm::Trimmed,
       .unknown = "unknown"},
      {.getter = "GetLivingArrangement",
       .list = "CurLivingArrangement",
       .other = "CurrentLivingOther",
       .form = TextForm::Trimmed,
       .unknown = "unknown"},
      // The one list whose other text is kept as typed, and whose unknown
      // item is looked for in the choice alone.
      {.getter = "GetEthnicity",
       .list = "Ethnicity",
       .other = "EthnicityOther",
       .form = TextForm::AsTyped,
       .unknown = "Unknown",
       .test = UnknownTest::OnChoice},
  };
  static constexpr BoxPhrase kBoxes[] = {
      {.getter = "GetLivingYears", .box = "LivingArrYears", .form = TextForm::Trimmed},
      {.getter = "GetLivingMonths", .box = "LivingArrMonths", .form = TextForm::Trimmed},
  };
  std::vector<PhraseGetter> getters;
  AddGetters(getters, HistoryTableId::Personal, kLists);
  AddGetters(getters, HistoryTableId::Personal, kBoxes);
  getters.push_back(
      ListWordsGetter("GetLivingArrangementWords", HistoryTableId::Personal, "CurLivingArrangement", kLivingWords));
  getters.push_back(ListWordsGetter("GetMaritalStatusWords", HistoryTableId::Personal, "MartialStatus", kMaritalWords));
  for (const CountWords& count : kCounts) {
    getters.push_back({.name = count.getter,
                       .answer = [count](const HistoryAnswers& answers) { return CountText(answers, count.box); },
                       .compares = {{HistoryTableId::Personal, "MartialStatus", kUnknownItem}}});
    getters.push_back({.name = count.wordsGetter,
                       .answer = [count](const HistoryAnswers& answers) {
                         return CountInWords(CountText(answers, count.box), count.one, count.many);
                       },
                       .compares = {{HistoryTableId::Personal, "MartialStatus", kUnknownItem}}});
  }
  getters.push_back({.name = "GetLivingLength", .answer = [](const HistoryAnswers& answers) {
                       const HistoryRow& row = answers.row(HistoryTableId::Personal);
                       return YearsAndMonths(BoxText(row, "LivingArrYears", TextForm::Trimmed),
                                             BoxText(row, "LivingArrMonths", TextForm::Trimmed));
                     }});
  return getters;
}
