#include "screens/history/choice_boxes.h"

#include <QWidget>

#include "check_list.h"
#include "option_list.h"

void EnableWhileChosen(QWidget* box, OptionList* list, const QString& item) {
  box->setEnabled(list->value() == item);
  QObject::connect(list, &OptionList::clicked, box, [box, list, item] { box->setEnabled(list->value() == item); });
}

void EnableWhileTicked(QWidget* box, CheckList* list, int item) {
  box->setEnabled(list->selected(item));
  QObject::connect(list, &CheckList::clicked, box, [box, list, item] { box->setEnabled(list->selected(item)); });
}
