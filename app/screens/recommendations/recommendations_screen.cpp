/*
 * Screen 10, Recommendations: one side tab per run of consecutive list specs sharing a tab,
 * holding one or two check lists side by side. load fills the lists from stored masks and clears
 * pendingSave_. A click or an activation sets it again, and leaving or unloading saves only while
 * it is set and the case is not new. Display finds the list that shows: the only list of its tab,
 * or, on a two-list tab, the one last focused, recorded in tabPart_. It turns that list's
 * highlighted item into a key and opens the viewer.
 */
#include "screens/recommendations/recommendations_screen.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "check_list.h"
#include "navigation/navigation.h"
#include "program/globals.h"
#include "program/messages.h"
#include "recommendations/recommendations_data.h"
#include "reports/report_command.h"
#include "screens/history/history_look.h"
#include "screens/recommendations/side_tab_widget.h"

RecommendationsScreen::RecommendationsScreen(QWidget* parent)
    : DataScreen(10, QStringLiteral("RECOMMEND"), QStringLiteral("Recommendations"), parent) {
  PaintHistoryBack(this);

  tabRecommendations = new SideTabWidget(this);
  tabRecommendations->setObjectName(QStringLiteral("tabRecommendations"));
  const auto& specs = RecommendationLists();
  QHBoxLayout* row = nullptr;
  for (int i = 0; i < kRecommendationListCount; ++i) {
    const RecommendationList& spec = specs[i];
    // A new tab starts whenever the spec's tab differs from the previous spec's, so the specs of
    // one tab must be consecutive.
    if (i == 0 || specs[i - 1].tab != spec.tab) {
      // A tab's lists stand side by side at its top left.
      auto* tab = new QWidget;
      tab->setAutoFillBackground(true);
      auto* page = new QVBoxLayout(tab);
      row = new QHBoxLayout;
      row->setAlignment(Qt::AlignLeft);
      page->addLayout(row);
      page->addStretch();
      tabRecommendations->addTab(tab, QString::fromLatin1(spec.tabCaption));
    }
    QStringList items;
    for (const char* item : spec.items) items << QString::fromLatin1(item);
    // The second list of a tab has no caption; a blank one keeps it level with the first.
    const QString caption = *spec.listCaption != '\0' ? QString::fromLatin1(spec.listCaption) : QStringLiteral(" ");
    auto* list = new CheckList(caption, items);
    list->setObjectName(QString::fromLatin1(spec.name));
    list->fitToItems();
    row->addWidget(list, 0, Qt::AlignTop);
    // lists_ uses the spec index, so masks()[i] and stored[i] line up with
    // RecommendationLists()[i].
    lists_[i] = list;
    // i is captured by value so each list reports its own index.
    connect(list, &CheckList::gotFocus, this, [this, i] { listGotFocus(i); });
    // A tick made after a save is saved too when the screen is left.
    connect(list, &CheckList::clicked, this, [this] { pendingSave_ = true; });
  }

  cmdDisplay = new QPushButton(QStringLiteral("&Display"), this);
  cmdDisplay->setObjectName(QStringLiteral("cmdDisplay"));
  connect(cmdDisplay, &QPushButton::clicked, this, &RecommendationsScreen::cmdDisplay_Click);
  auto* display = new QHBoxLayout;
  display->addWidget(cmdDisplay);
  display->addStretch();

  cmdBack = new QPushButton(QStringLiteral("<-- &Back"), this);
  cmdBack->setObjectName(QStringLiteral("cmdBack"));
  connect(cmdBack, &QPushButton::clicked, this, [] { DisplayPreviousScreen(QStringLiteral("10")); });
  // The last screen's Next makes the report.
  cmdReport = new QPushButton(QStringLiteral("&Next -->"), this);
  cmdReport->setObjectName(QStringLiteral("cmdReport"));
  connect(cmdReport, &QPushButton::clicked, this, [] { ReportSelectAndRun(); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdBack);
  buttons->addWidget(cmdReport);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabRecommendations, 1);
  layout->addLayout(display);
  layout->addLayout(buttons);
}

bool RecommendationsScreen::load() {
  // The new case has no row of its own; it gets one only once it is stored.
  if (IsNewCase()) return true;
  // stored starts from the lists' current ticks and is passed to RecommendationsData_Load; the
  // lists then take whatever it holds.
  RecommendationMasks stored = masks();
  RecommendationsData_Load(stored);
  for (int i = 0; i < kRecommendationListCount; ++i) lists_[i]->setValue(stored[i]);
  // Cleared after the lists are set, so a freshly loaded case is written back only after a click
  // or an activation.
  pendingSave_ = false;
  return true;
}

// Any activation marks the screen for saving, so leaving it later always writes the lists of a
// stored case.
void RecommendationsScreen::activated() { pendingSave_ = true; }

void RecommendationsScreen::deactivated() { save(); }

void RecommendationsScreen::unloaded() { save(); }

void RecommendationsScreen::save() { store(); }

bool RecommendationsScreen::store() {
  // Nothing pending, or a new case with no row yet, counts as success without writing.
  if (!pendingSave_ || IsNewCase()) return true;
  return saveLists();
}

bool RecommendationsScreen::saveLists() {
  // Unlike store, a new case reports failure here.
  if (IsNewCase()) return false;
  const bool saved = unsavedChange_.save([this] {
    RecommendationsData_Save(masks());
    return true;
  });
  // A failed save leaves pendingSave_ set, so the next time the screen is left the save is tried
  // again.
  if (saved) pendingSave_ = false;
  return saved;
}

RecommendationMasks RecommendationsScreen::masks() const {
  RecommendationMasks masks{};
  for (int i = 0; i < kRecommendationListCount; ++i) masks[i] = lists_[i]->value();
  return masks;
}

void RecommendationsScreen::listGotFocus(int index) {
  const RecommendationList& spec = RecommendationLists()[index];
  // first means the next spec shares this tab, second that the previous one does. A single-list
  // tab matches neither and records nothing.
  const bool first = index + 1 < kRecommendationListCount && RecommendationLists()[index + 1].tab == spec.tab;
  const bool second = index > 0 && RecommendationLists()[index - 1].tab == spec.tab;
  if (first || second) tabPart_[spec.tab] = first ? 1 : 2;
}

int RecommendationsScreen::currentList() const {
  const int tab = tabRecommendations->currentIndex();
  const auto& lists = RecommendationLists();
  int first = -1;
  int count = 0;
  for (int i = 0; i < kRecommendationListCount; ++i) {
    if (lists[i].tab != tab) continue;
    if (first < 0) first = i;
    ++count;
  }
  // A tab with one list gives that list, and a tab with no list gives -1.
  if (count < 2) return first;
  // For a tab whose lists are specs 5 and 6, focus on spec 6 sets tabPart_ to 2, which gives 5 + 2
  // - 1 = 6. Before either list has had the focus, tabPart_ is 0 and the result is -1.
  return tabPart_[tab] == 0 ? -1 : first + tabPart_[tab] - 1;
}

int RecommendationsScreen::GetSelectedItemNumber() const {
  const int index = currentList();
  // No list, or no highlighted item, gives 0, which cmdDisplay_Click treats as nothing selected.
  if (index < 0) return 0;
  const int position = lists_[index]->listIndex();
  if (position < 0) return 0;
  return RecommendationItemNumber(RecommendationLists()[index].offset, position);
}

void RecommendationsScreen::cmdDisplay_Click() {
  // The item number and the document stem come from the same list, the one
  // that shows, even when another list had the focus last.
  const int number = GetSelectedItemNumber();
  if (number == 0) {
    Messages().tell(QStringLiteral("Please select an item to display."));
  } else {
    // currentList is non-negative here, because a nonzero item number needs a list.
    const QString stem = GetDocumentName(QLatin1String(RecommendationLists()[currentList()].name));
    if (stem.isEmpty()) {
      Messages().tell(QStringLiteral("Unable to retrieve document."));
    } else {
      openViewer(RecommendationKey(stem, number));
    }
  }
  // Runs on every path, so the focus returns to the list that shows even after a message.
  SetFocusToCurrentList();
}

void RecommendationsScreen::SetFocusToCurrentList() {
  const int index = currentList();
  if (index >= 0) lists_[index]->setFocus();
}
