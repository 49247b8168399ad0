/*
 * Ties a box's enabled state to one choice of a list, check list or button row. Each function sets
 * the state once from the current value, then updates it on every clicked() of the list. The
 * connection uses the box as its context, so it ends when the box is destroyed.
 */
#include "screens/history/choice_boxes.h"

#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

#include "check_list.h"
#include "option_button_row.h"
#include "option_list.h"

void EnableWhileChosen(QWidget* box, OptionList* list, const QString& item) {
  box->setEnabled(list->value() == item);
  QObject::connect(list, &OptionList::clicked, box, [box, list, item] { box->setEnabled(list->value() == item); });
}

void EnableWhileTicked(QWidget* box, CheckList* list, int item) {
  box->setEnabled(list->selected(item));
  QObject::connect(list, &CheckList::clicked, box, [box, list, item] { box->setEnabled(list->selected(item)); });
}

void EnableWhileChosen(QWidget* box, OptionButtonRow* row, std::initializer_list<int> buttons) {
  // Copies the buttons into a vector, because the initializer_list's array does not outlive this
  // call while the lambda is called later.
  const auto follow = [box, row, chosenOnes = std::vector<int>(buttons)] {
    const std::optional<int> chosen = row->chosen();
    box->setEnabled(chosen && std::find(chosenOnes.begin(), chosenOnes.end(), *chosen) != chosenOnes.end());
  };
  follow();
  QObject::connect(row, &OptionButtonRow::clicked, box, follow);
}
