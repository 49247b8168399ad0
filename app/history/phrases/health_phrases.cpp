#include "history/history_items.h"
#include "history/phrases/answer_wording.h"
#include "history/phrases/phrase_rules.h"
#include "history/phrases/screen_phrase_getters.h"
#include "joined_list.h"

namespace {

// The ticked medication boxes beside ticked diagnoses. A box whose diagnosis
// is not ticked is greyed on the screen and keeps its tick, which says nothing.
std::vector<int> TreatmentBoxes(const HistoryAnswers& answers) {
  const HistoryRow& row = answers.row(HistoryTableId::Health);
  std::vector<int> boxes = row.medicationBoxes();
  std::erase_if(boxes, [&row](int box) { return !row.ticked("Diagnosed", box); });
  return boxes;
}

// The captions of the ticked medication boxes: not empty exactly when a box
// is ticked, which is all that the writers ask of it.
QString TreatedConditions(const HistoryAnswers& answers) {
  QStringList captions;
  for (int box : TreatmentBoxes(answers)) captions << MedicationCaption(box);
  return JoinedList(captions);
}

// How a sentence names each condition of the list ("@FNAME has reportedly been
// diagnosed with ..."); "no major medical problems" has its own sentence.
constexpr ItemWords kConditionWords[] = {
    {.item = "hyperactivity disorder", .words = "hyperactivity disorder"},
    {.item = "attention deficit disorder", .words = "attention deficit disorder"},
    {.item = "severe allergy", .words = "a severe allergy"},
    {.item = "asthma/chronic obstructive pulmonary disease",
     .words = "asthma or chronic obstructive pulmonary disease"},
    {.item = "seizure disorder", .words = "a seizure disorder"},
    {.item = "brain injury", .words = "a brain injury"},
    {.item = "diabetes", .words = "diabetes"},
    {.item = "depression", .words = "depression"},
    {.item = "alcohol use disorder", .words = "an alcohol use disorder"},
    {.item = "HIV infection", .words = "HIV infection"},
    {.item = "drug use disorder", .words = "a drug use disorder"},
    {.item = "hypertension", .words = "hypertension"},
    {.item = "heart disease", .words = "heart disease"},
    {.item = "brain trauma", .words = "brain trauma"},
    {.item = "headaches", .words = "headaches"},
    {.item = "back pain/other chronic pain", .words = "back pain or other chronic pain"},
    {.item = "dizziness and balance problem", .words = "a dizziness and balance problem"},
    {.item = "sleep disturbances", .words = "sleep disturbances"},
    {.item = "anxiety disorder", .words = "an anxiety disorder"},
};

// The ticked conditions of the list in the words of a sentence; "no major
// medical problems" and the other condition's text are not among them.
QString DiagnosisWords(const HistoryAnswers& answers) {
  QStringList conditions;
  for (const QString& item : answers.row(HistoryTableId::Health).tickedItems("Diagnosed")) {
    const QString words = WordsFor(item, kConditionWords);
    if (!words.isEmpty()) conditions << words;
  }
  return JoinedList(conditions);
}

// The other condition's text, trimmed, when its item is ticked.
QString OtherDiagnosis(const HistoryAnswers& answers) {
  const HistoryRow& row = answers.row(HistoryTableId::Health);
  if (!row.tickedItems("Diagnosed").contains(kOtherItem)) return {};
  return BoxText(row, "OtherPsyDisorder", TextForm::Trimmed);
}

// The conditions whose medication box is ticked, in the words of a sentence.
QString TreatedConditionWords(const HistoryAnswers& answers) {
  QStringList conditions;
  for (int box : TreatmentBoxes(answers)) {
    conditions << WordsFor(MedicationCaption(box), kConditionWords);
  }
  conditions.removeAll(QString());
  return JoinedList(conditions);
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
  PhraseGetter diagnoses{.name = "GetHealthDiagnosisWords", .answer = DiagnosisWords};
  for (const ItemWords& row : kConditionWords) {
    diagnoses.compares.push_back({HistoryTableId::Health, "Diagnosed", QString::fromLatin1(row.item)});
  }
  getters.push_back(std::move(diagnoses));
  getters.push_back({.name = "GetHealthOtherDiagnosis",
                     .answer = OtherDiagnosis,
                     .compares = {{HistoryTableId::Health, "Diagnosed", kOtherItem}}});
  getters.push_back({.name = "GetTreatedConditionWords", .answer = TreatedConditionWords});
  return getters;
}
