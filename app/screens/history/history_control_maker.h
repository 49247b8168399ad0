#pragma once

#include <QString>

#include "history/history_tables.h"

class CheckList;
class NumberBox;
class OptionButtonRow;
class OptionList;
class QCheckBox;
class QWidget;
class TextBox;

// Makes the controls of a history table's fields: named as the table names
// them, with the items of their lists and the typing limits of their boxes,
// so that each screen states only where a control stands. Asking for a
// control that the table does not have is a std::logic_error.
class HistoryControlMaker {
 public:
  explicit HistoryControlMaker(const HistoryTable& table) : table_(table) {}

  OptionList* optionList(const char* control, const QString& caption = {}) const;
  CheckList* checkList(const char* control, const QString& caption = {}) const;
  TextBox* textBox(const char* control) const;
  // A text field's box that takes digits only (the years boxes).
  NumberBox* digitsBox(const char* control) const;
  // A number field's box: digits and one decimal point.
  NumberBox* numberBox(const char* control) const;
  // A button row; its buttons are named "<control>(<index>)".
  OptionButtonRow* buttonRow(const char* control, Qt::Orientation orientation = Qt::Horizontal) const;
  // The position of a list's blank item, whose answer the list's other box holds.
  int otherItem(const char* list) const;
  // Makes an option list's other box and lays it on the list's blank item. The
  // box is enabled exactly while that item is chosen (EnableWhileChosen).
  TextBox* otherBox(OptionList* list, const char* box) const;
  // Medication box 1 to 19, "chkMeds(<box>)", its diagnosis as its (unshown) caption.
  QCheckBox* medicationBox(int box) const;

  // The control of any field, of its kind; the medication field's is a widget
  // holding its nineteen boxes.
  QWidget* control(const HistoryField& field) const;

 private:
  const HistoryField& field(const char* control, HistoryControlKind kind) const;

  const HistoryTable& table_;
};
