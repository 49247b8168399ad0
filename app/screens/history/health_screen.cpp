#include "screens/history/health_screen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "check_list.h"
#include "option_list.h"
#include "screens/history/choice_boxes.h"
#include "screens/history/history_control_maker.h"
#include "screens/history/history_look.h"
#include "text_box.h"

namespace {

const HistoryScreenSpec kHealthSpec = {.number = 7,
                                       .tag = "HEALTH",
                                       .title = "Health Conditions",
                                       .table = HistoryTableId::Health,
                                       .frameCaption = nullptr,
                                       .changedOnEveryVisit = true};

const int kOtherDiagnosis = kDiagnosisItems.indexOf(kOtherItem);

}  // namespace

HealthScreen::HealthScreen(QWidget* parent) : HistoryScreen(kHealthSpec, parent) {
  const HistoryControlMaker maker(table());
  optlstAccording = maker.optionList("optlstAccording", QStringLiteral("HEALTH CONDITIONS"));
  chklstMeds = maker.checkList("chklstMeds");
  txtPsyDis = maker.textBox("txtPsyDis");
  txtListMedications = maker.textBox("txtListMedications");
  chkNoMedProblems = new QCheckBox(kDiagnosisItems.item(kNoMajorProblemsItem));
  chkNoMedProblems->setObjectName(QStringLiteral("chkNoMedProblems"));

  for (int box = 1; box <= kMedicationBoxCount; ++box) {
    chkMeds[box] = maker.medicationBox(box);
    chklstMeds->setItemWidget(box, chkMeds[box], CheckList::ItemWidgetPlace::RightEdge);
  }
  txtPsyDis->setMinimumWidth(300);
  chklstMeds->setItemWidget(kOtherDiagnosis, txtPsyDis);
  EnableWhileTicked(txtPsyDis, chklstMeds, kOtherDiagnosis);
  // Laid over diagnosis item 0, so that it is the user's way to tick that item, also while the list is disabled.
  chklstMeds->setItemOverlay(kNoMajorProblemsItem, chkNoMedProblems);
  chklstMeds->fitToItems();
  chklstMeds->setMinimumWidth(620);

  // The rest of the page lies inside the list of who reported the conditions.
  auto* diagnosesColumn = new QWidget;
  diagnosesColumn->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
  auto* diagnoses = new QGridLayout(diagnosesColumn);
  diagnoses->setContentsMargins(0, 0, 0, 0);
  diagnoses->addWidget(BoldLabel(QStringLiteral("Diagnosed")), 0, 0);
  diagnoses->addWidget(new QLabel(QStringLiteral("          Taking Medication/Treatment")), 0, 1, Qt::AlignRight);
  diagnoses->addWidget(chklstMeds, 1, 0, 1, 2);
  auto* medications = new QHBoxLayout;
  medications->addWidget(BoldLabel(QStringLiteral("List all current medications: ")));
  medications->addWidget(txtListMedications, 1);
  auto* listed = qobject_cast<QBoxLayout*>(optlstAccording->layout());
  listed->insertWidget(0, BoldLabel(QStringLiteral("According to")));
  listed->addWidget(diagnosesColumn);
  listed->addLayout(medications);
  listed->addStretch();

  auto* layout = new QVBoxLayout(page());
  layout->addWidget(optlstAccording);

  connect(chklstMeds, &CheckList::clicked, this, &HealthScreen::diagnosesClicked);
  connect(chkNoMedProblems, &QCheckBox::clicked, this, &HealthScreen::noMajorProblemsRule);
  // As designed: no major problems.
  chkNoMedProblems->setChecked(true);
  noMajorProblemsRule();
}

void HealthScreen::diagnosesClicked() {
  // A disabled medication box keeps its tick, which is still stored.
  for (int box = 1; box <= kMedicationBoxCount; ++box) chkMeds[box]->setEnabled(chklstMeds->selected(box));
}

void HealthScreen::noMajorProblemsRule() {
  // Ticks or unticks item 0 alone, raising the list's click: the diagnoses and their medication
  // boxes are greyed while it is ticked and keep their ticks (DependentAnswers).
  const quint32 noMajorProblems = 1u << kNoMajorProblemsItem;
  const quint32 others = chklstMeds->value() & ~noMajorProblems;
  chklstMeds->setValue(chkNoMedProblems->isChecked() ? others | noMajorProblems : others);
}

void HealthScreen::afterRead() {
  const quint32 diagnosed = chklstMeds->value();
  chkNoMedProblems->setChecked((diagnosed & (1u << kNoMajorProblemsItem)) != 0 || diagnosed == 0);
  noMajorProblemsRule();
}
