/*
 * Builds controls for a history table's fields, looking each field up by control name and checking
 * its kind before using its items or length. field() is the shared lookup. Each maker except
 * otherItem goes through it, so a control name missing from the table, or tied to another kind,
 * throws std::logic_error before any widget exists. control() dispatches on a field's kind to the
 * same makers. otherBox combines textBox, otherItem and EnableWhileChosen.
 */
#include "screens/history/history_control_maker.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>

#include <stdexcept>
#include <string>

#include "check_list.h"
#include "history/history_items.h"
#include "number_box.h"
#include "option_button_row.h"
#include "option_list.h"
#include "screens/history/choice_boxes.h"
#include "text_box.h"

const HistoryField& HistoryControlMaker::field(const char* control, HistoryControlKind kind) const {
  const HistoryField* found = table_.fieldOfControl(control);
  // A missing control and a kind mismatch give the same error, naming the table and the control.
  if (found == nullptr || found->kind != kind) {
    throw std::logic_error(std::string(table_.name) + " has no field shown by " + control + " of that kind.");
  }
  return *found;
}

OptionList* HistoryControlMaker::optionList(const char* control, const QString& caption) const {
  auto* list = new OptionList(caption, field(control, HistoryControlKind::OptionList).items->texts());
  list->setObjectName(QLatin1String(control));
  return list;
}

CheckList* HistoryControlMaker::checkList(const char* control, const QString& caption) const {
  auto* list = new CheckList(caption, field(control, HistoryControlKind::CheckList).items->texts());
  list->setObjectName(QLatin1String(control));
  return list;
}

TextBox* HistoryControlMaker::textBox(const char* control) const {
  const HistoryField& text = field(control, HistoryControlKind::Text);
  auto* box = new TextBox;
  // Only a positive length caps typing; 0 leaves the line edit's default limit.
  if (text.length > 0) box->setMaxLength(text.length);
  box->setObjectName(QLatin1String(control));
  return box;
}

NumberBox* HistoryControlMaker::digitsBox(const char* control) const {
  auto* box = new NumberBox(NumberBox::Accepts::Digits, field(control, HistoryControlKind::Text).length);
  box->setObjectName(QLatin1String(control));
  return box;
}

NumberBox* HistoryControlMaker::numberBox(const char* control) const {
  auto* box = new NumberBox(NumberBox::Accepts::DecimalNumber, field(control, HistoryControlKind::Number).length);
  box->setObjectName(QLatin1String(control));
  return box;
}

OptionButtonRow* HistoryControlMaker::buttonRow(const char* control, Qt::Orientation orientation) const {
  auto* row = new OptionButtonRow(field(control, HistoryControlKind::ButtonRow).items->texts(), orientation);
  row->setObjectName(QLatin1String(control));
  for (int i = 0; i < row->count(); ++i) {
    // For a row whose control is named R, the third button becomes "R(2)", counting from 0.
    row->button(i)->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(control)).arg(i));
  }
  return row;
}

int HistoryControlMaker::otherItem(const char* list) const {
  const HistoryField* found = table_.fieldOfControl(list);
  // indexOf gives -1 when the list has no blank item. A missing field, or one without items, also
  // gives -1, so all three cases throw. Unlike field(), no kind is checked here.
  const int blank = found != nullptr && found->items != nullptr ? found->items->indexOf(kOtherItem) : -1;
  if (blank < 0) throw std::logic_error(std::string(list) + " has no other item.");
  return blank;
}

TextBox* HistoryControlMaker::otherBox(OptionList* list, const char* box) const {
  TextBox* other = textBox(box);
  // The list's object name, set by optionList to its control name, is how its blank item's
  // position is found again.
  list->setItemWidget(otherItem(qPrintable(list->objectName())), other);
  EnableWhileChosen(other, list, kOtherItem);
  return other;
}

QCheckBox* HistoryControlMaker::medicationBox(int box) const {
  // Called only for its check: it throws when the table has no medication field under "chkMeds".
  // The returned field is not used.
  field("chkMeds", HistoryControlKind::Medication);
  auto* check = new QCheckBox;
  check->setObjectName(QStringLiteral("chkMeds(%1)").arg(box));
  check->setAccessibleName(MedicationCaption(box));
  return check;
}

QWidget* HistoryControlMaker::control(const HistoryField& each) const {
  switch (each.kind) {
    // Lists made here get an empty caption, the makers' default.
    case HistoryControlKind::OptionList: return optionList(each.control);
    case HistoryControlKind::CheckList: return checkList(each.control);
    case HistoryControlKind::Text: return textBox(each.control);
    case HistoryControlKind::Number: return numberBox(each.control);
    case HistoryControlKind::ButtonRow: return buttonRow(each.control);
    case HistoryControlKind::Medication: {
      auto* boxes = new QWidget;
      auto* line = new QHBoxLayout(boxes);
      // Boxes 1 to kMedicationBoxCount in one horizontal line, each named as medicationBox names
      // it, so history_controls finds them by name.
      for (int box = 1; box <= kMedicationBoxCount; ++box) line->addWidget(medicationBox(box));
      return boxes;
    }
  }
  // Reached only for a kind outside the cases above, since each case returns.
  return nullptr;
}
