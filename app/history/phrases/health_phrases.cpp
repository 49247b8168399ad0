#include "history/history_items.h"
#include "history/phrases/format_item_list.h"
#include "history/phrases/phrase_rules.h"
#include "history/phrases/screen_phrase_getters.h"

namespace {

// The captions of the ticked medication boxes: not empty exactly when a box
// is ticked, which is all that the writers ask of it.
QString TreatedConditions(const HistoryAnswers& answers) {
  QStringList captions;
  for (int box : answers.row(HistoryTableId::Health).medicationBoxes()) captions << MedicationCaption(box);
  return FormatItemList(captions);
}

}  // namespace

std::vector<PhraseGetter> HealthPhraseGetters() {
  static constexpr ListPhrase kLists[] = {
      {.getter = "GetHealthAccordingTo", .list = "AccordingTo", .unknown = "Unknown"},
  };
  static constexpr TickedListPhrase kTickedLists[] = {
      {.getter = "GetHealthDiagnoses", .list = "Diagnosed", .other = "OtherPsyDisorder"},
  };
  static constexpr BoxPhrase kBoxes[] = {
      {.getter = "GetMedications", .box = "CurrentMed", .form = TextForm::Trimmed},
  };
  std::vector<PhraseGetter> getters;
  AddGetters(getters, HistoryTableId::Health, kLists);
  AddGetters(getters, HistoryTableId::Health, kTickedLists);
  AddGetters(getters, HistoryTableId::Health, kBoxes);
  getters.push_back({.name = "GetTreatedConditions", .answer = TreatedConditions});
  return getters;
}
