/*
 * Lays out Reason for Referral, screen 4. The top holds a General Information frame with two text
 * boxes for the referral source. Below it is a tab widget: the first tab lists the reasons, and
 * each later tab holds one reason's problem list. kProblemTabs drives the loop that makes those
 * lists, puts each list's other box on its blank item and enables that box only while the item is
 * ticked. Tabs open at their start through opensTabsAtTheirStart.
 */
#include "screens/history/referral_screen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "check_list.h"
#include "screens/history/choice_boxes.h"
#include "screens/history/fitting_tabs.h"
#include "screens/history/history_control_maker.h"
#include "screens/history/history_look.h"
#include "text_box.h"

namespace {

// Counts every visit as a change, so leaving saves even when nothing was edited.
const HistoryScreenSpec kReferralSpec = {.number = 4,
                                         .tag = "REFERRAL",
                                         .title = "Reason for Referral",
                                         .table = HistoryTableId::Referral,
                                         .frameCaption = "REASON FOR REFERRAL AND REFERRAL SOURCES",
                                         .changedOnEveryVisit = true};

// The tab of each reason, in the order of the reasons.
struct ProblemTab {
  const char* tabCaption;
  const char* list;
  const char* listCaption;
  const char* otherBox;
};

// The bound kReasons is also the loop bound below and the index range of problemLists and
// otherBoxes, so the three stay in step.
constexpr ProblemTab kProblemTabs[ReferralScreen::kReasons] = {
    {"School-related Problems", "chklstSchoolRelatedProblems", "School-Related Problems", "txtSchoolOther"},
    {"Language Problems", "chklstLanguageProblems", "Language Problems", "txtLangOther"},
    {"Social/Emotional Problems", "chklstSocialProblems", "Social/Emotional Problems", "txtSocialOther"},
    {"Vocational/Rehabilitation/Legal Issues", "chklstVocLegalIssues", "Vocational/Rehabilitation/Legal Issues",
     "txtLegalOther"},
    {"Physical Problems", "chklstPhysicalProblems", "Physical Problems", "txtPhysicalOther"},
    {"Neurological Problems", "chklstNeurologicalProblems", "Neurological Problems", "txtNeurologicalOther"},
};

// A tab page that shows one list at its top left.
QWidget* ListPage(CheckList* list) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  // Aligned top left with a stretch below, so a short list does not spread over a tall tab.
  layout->addWidget(list, 0, Qt::AlignTop | Qt::AlignLeft);
  layout->addStretch();
  return page;
}

}  // namespace

ReferralScreen::ReferralScreen(QWidget* parent) : HistoryScreen(kReferralSpec, parent) {
  const HistoryControlMaker maker(table());
  txtRefSource = maker.textBox("txtRefSource");
  txtRefRelation = maker.textBox("txtRefRelation");
  QWidget* general = nullptr;
  // Frame fills general with the widget inside the box, and the grid is laid on that widget.
  QGroupBox* generalFrame = Frame(QStringLiteral("General Information"), &general);
  auto* generalGrid = new QGridLayout(general);
  generalGrid->addWidget(new QLabel(QStringLiteral(" Name of Referral Source(s)")), 0, 0);
  generalGrid->addWidget(txtRefSource, 0, 1);
  generalGrid->addWidget(new QLabel(QStringLiteral("Relationship of Referral Source to Client")), 1, 0);
  generalGrid->addWidget(txtRefRelation, 1, 1);
  generalGrid->setColumnStretch(1, 1);

  tabReferral = new FittingTabWidget;
  tabReferral->setObjectName(QStringLiteral("tabReferral"));
  chklstReasonForReferral =
      maker.checkList("chklstReasonForReferral", QStringLiteral("Reason(s) for Referral"));
  chklstReasonForReferral->fitToItems();
  tabReferral->addTab(ListPage(chklstReasonForReferral), QStringLiteral("Reason(s) for Referral"));

  for (int reason = 0; reason < kReasons; ++reason) {
    const ProblemTab& tab = kProblemTabs[reason];
    CheckList* list = maker.checkList(tab.list, QLatin1String(tab.listCaption));
    TextBox* other = maker.textBox(tab.otherBox);
    other->setMinimumWidth(260);
    // otherItem gives the index of the list's blank item; the other box is drawn on that item's
    // line.
    const int blank = maker.otherItem(tab.list);
    list->setItemWidget(blank, other);
    list->fitToItems();
    // The Maximum vertical policy keeps the list no taller than its items.
    list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    list->setMinimumWidth(560);  // room for the other box after the blank item
    tabReferral->addTab(ListPage(list), QLatin1String(tab.tabCaption));
    problemLists[reason] = list;
    otherBoxes[reason] = other;
    EnableWhileTicked(other, list, blank);
  }

  // Connected after every tab is added, so adding the first tab does not fire the scroll reset.
  opensTabsAtTheirStart(tabReferral);
  auto* layout = new QVBoxLayout(page());
  layout->addWidget(generalFrame);
  // Stretch 1 gives the tabs the page's spare height.
  layout->addWidget(tabReferral, 1);
}
