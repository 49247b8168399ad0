/*
 * Lays out Personal History, screen 5, and marks it changed on every list click and every typed
 * answer, because this screen is saved only after a change. HistoryControlMaker makes the three
 * option lists and their other boxes. The count boxes and the living-time labels sit at the right
 * end of list item lines. A click on marital status also greys both counts when kUnknownItem is
 * chosen.
 */
#include "screens/history/personal_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "history/history_items.h"
#include "number_box.h"
#include "option_list.h"
#include "screens/history/history_control_maker.h"
#include "screens/history/history_look.h"
#include "text_box.h"

namespace {

// With changedOnEveryVisit false, leaving saves only once one of the handlers below has set the
// flag.
const HistoryScreenSpec kPersonalSpec = {.number = 5,
                                         .tag = "PERSONAL",
                                         .title = "Personal History",
                                         .table = HistoryTableId::Personal,
                                         .frameCaption = "PERSONAL HISTORY",
                                         .changedOnEveryVisit = false};

// Widgets side by side at the right of an item's line.
QWidget* LineEnd(std::initializer_list<QWidget*> widgets) {
  // The stretch before the widgets pushes them to the right end of the line, and zero margins add
  // no padding around them.
  auto* end = new QWidget;
  auto* layout = new QHBoxLayout(end);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch();
  for (QWidget* widget : widgets) layout->addWidget(widget);
  return end;
}

// Measures four zeros rather than two, plus 12 pixels, so that a stored value wider than two
// digits, such as 1.5, still shows whole.
void FitToTwoDigits(NumberBox* box) { box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12); }

}  // namespace

PersonalScreen::PersonalScreen(QWidget* parent) : HistoryScreen(kPersonalSpec, parent) {
  const HistoryControlMaker maker(table());
  optlstMaritalStatus = maker.optionList("optlstMaritalStatus", QStringLiteral("Marital Status"));
  txtMaritalStatusOther = maker.otherBox(optlstMaritalStatus, "txtMaritalStatusOther");
  txtNumChildren = maker.numberBox("txtNumChildren");
  txtSiblings = maker.numberBox("txtSiblings");
  optlstEthnicity = maker.optionList("optlstEthnicity", QStringLiteral("Ethnicity/Race"));
  txtEthnicityOther = maker.otherBox(optlstEthnicity, "txtEthnicityOther");
  optlstLivingArrange = maker.optionList("optlstLivingArrange", QStringLiteral("Current Living Arrangements"));
  txtCurrentLivingOther = maker.otherBox(optlstLivingArrange, "txtCurrentLivingOther");
  txtLivingYrs = maker.numberBox("txtLivingYrs");
  txtLivingMonths = maker.numberBox("txtLivingMonths");
  // All four counts share one fixed width.
  for (NumberBox* box : {txtNumChildren, txtSiblings, txtLivingYrs, txtLivingMonths}) FitToTwoDigits(box);

  optlstMaritalStatus->setItemWidget(0, LineEnd({new QLabel(QStringLiteral("Number of children (if applicable)")),
                                                 txtNumChildren}));
  optlstMaritalStatus->setItemWidget(1, LineEnd({new QLabel(QStringLiteral("Number of siblings in home (if applicable)")),
                                                 txtSiblings}));
  optlstLivingArrange->setItemWidget(0, LineEnd({BoldLabel(QStringLiteral("Length of time in current living arrangement:"))}));
  // Years and months share the line of item 1, under the bold heading placed on item 0.
  optlstLivingArrange->setItemWidget(1, LineEnd({txtLivingYrs, new QLabel(QStringLiteral("years")), txtLivingMonths,
                                                 new QLabel(QStringLiteral("months"))}));

  auto* layout = new QGridLayout(page());
  layout->addWidget(optlstMaritalStatus, 0, 0, Qt::AlignTop);
  layout->addWidget(optlstEthnicity, 0, 1, Qt::AlignTop);
  layout->addWidget(optlstLivingArrange, 1, 0, 1, 2, Qt::AlignTop);
  // Stretching the empty row 2 keeps the lists at the top when the page is taller than they are.
  layout->setRowStretch(2, 1);

  // Marital status has its own handler, because it also greys the counts.
  connect(optlstMaritalStatus, &OptionList::clicked, this, &PersonalScreen::maritalStatusClicked);
  connect(optlstEthnicity, &OptionList::clicked, this, [this] { setChanged(true); });
  connect(optlstLivingArrange, &OptionList::clicked, this, [this] { setChanged(true); });
  // Any typed answer is a change to save, the other boxes' as much as the counts'.
  for (QLineEdit* box : std::initializer_list<QLineEdit*>{txtMaritalStatusOther, txtNumChildren, txtSiblings,
                                                          txtEthnicityOther, txtCurrentLivingOther, txtLivingYrs,
                                                          txtLivingMonths}) {
    connect(box, &QLineEdit::textChanged, this, [this] { setChanged(true); });
  }
}

void PersonalScreen::maritalStatusClicked() {
  setChanged(true);
  // The choice is compared by text with kUnknownItem: that item greys both counts, and any other
  // item enables them again.
  const QString chosen = optlstMaritalStatus->value();
  // Disabled counts keep their texts, which are still stored.
  txtNumChildren->setEnabled(chosen != kUnknownItem);
  txtSiblings->setEnabled(chosen != kUnknownItem);
}
