/*
 * Moves values between a HistoryRow and a form's controls, finding each field's control by its
 * object name. ControlValue turns one control into a FieldValue by the field's kind, and
 * SetControl does the reverse. RowFromControls, ClearControls and ReadRowIntoControls loop over
 * fields with them. Medication boxes are found one at a time under "chkMeds(n)", the names
 * HistoryControlMaker gives them. Any control that is not found throws std::logic_error from Find.
 */
#include "screens/history/history_controls.h"

#include <QCheckBox>
#include <QLineEdit>

#include <stdexcept>
#include <string>

#include "check_list.h"
#include "history/dependent_answers.h"
#include "history/history_items.h"
#include "history/history_values.h"
#include "number_box.h"
#include "option_button_row.h"
#include "option_list.h"

namespace {

template <class Control>
Control* Find(const QWidget& form, const QString& name) {
  // findChild searches all descendants by default, so controls nested in frames or inner widgets
  // are still found.
  auto* control = form.findChild<Control*>(name);
  if (control == nullptr) {
    throw std::logic_error("The form " + form.objectName().toStdString() + " has no control " + name.toStdString() + ".");
  }
  return control;
}

template <class Control>
Control* Find(const QWidget& form, const HistoryField& field) {
  return Find<Control>(form, QLatin1String(field.control));
}

QString MedicationBoxName(int box) { return QStringLiteral("chkMeds(%1)").arg(box); }

FieldValue ControlValue(const QWidget& form, const HistoryField& field) {
  switch (field.kind) {
    case HistoryControlKind::OptionList:
      return Find<OptionList>(form, field)->listIndex();
    case HistoryControlKind::CheckList:
      // The mask is widened to a 64-bit integer so that FieldValue holds it as an integer.
      return static_cast<std::int64_t>(Find<CheckList>(form, field)->value());
    case HistoryControlKind::Text:
      // Text and number controls are looked up as QLineEdit, so any line edit under the field's
      // name serves.
      return Find<QLineEdit>(form, field)->text().toStdString();
    case HistoryControlKind::Number: {
      // Text that is no number is stored as Null, never as 0.
      const std::optional<double> number = NumberFromBoxText(Find<QLineEdit>(form, field)->text());
      return number ? FieldValue(*number) : FieldValue();
    }
    case HistoryControlKind::ButtonRow: {
      const std::optional<int> chosen = Find<OptionButtonRow>(form, field)->chosen();
      return chosen ? FieldValue(*chosen) : FieldValue();
    }
    case HistoryControlKind::Medication: {
      std::vector<int> ticked;
      for (int box = 1; box <= kMedicationBoxCount; ++box) {
        if (Find<QCheckBox>(form, MedicationBoxName(box))->isChecked()) ticked.push_back(box);
      }
      // Ticked boxes, for example 1, 12 and 19, become one text through MedicationText, in box
      // order.
      return MedicationText(ticked).toStdString();
    }
  }
  return {};
}

void SetControl(QWidget& form, const HistoryField& field, const FieldValue& value) {
  // A Null sets nothing unless nullChoosesLast is set. In that case the row's last button, index
  // count - 1, is chosen: with five buttons, button 4.
  if (value.isNull()) {
    if (field.nullChoosesLast) {
      auto* row = Find<OptionButtonRow>(form, field);
      row->choose(row->count() - 1);
    }
    return;
  }
  switch (field.kind) {
    case HistoryControlKind::OptionList:
      Find<OptionList>(form, field)->setListIndex(StoredListIndex(value, *field.items));
      return;
    case HistoryControlKind::CheckList:
      Find<CheckList>(form, field)->setValue(StoredMask(value));
      return;
    case HistoryControlKind::Text:
      SetBoxText(Find<QLineEdit>(form, field), StoredText(value));
      return;
    case HistoryControlKind::Number:
      SetBoxText(Find<QLineEdit>(form, field), NumberBoxText(StoredNumber(value)));
      return;
    case HistoryControlKind::ButtonRow:
      Find<OptionButtonRow>(form, field)->choose(StoredButtonIndex(value, *field.items));
      return;
    case HistoryControlKind::Medication:
      // The text only ticks: boxes it does not name keep their state.
      for (int box : MedicationBoxes(StoredText(value))) Find<QCheckBox>(form, MedicationBoxName(box))->setChecked(true);
      return;
  }
}

}  // namespace

HistoryRow RowFromControls(const QWidget& form, const HistoryTable& table) {
  HistoryRow row(table);
  for (const HistoryField& field : table.fields) row.setValue(field.name, ControlValue(form, field));
  // The raw control values pass through WithDisallowedCleared. Answers that their controlling
  // answer rules out are therefore cleared in the returned row, even while the controls still show
  // them.
  return WithDisallowedCleared(std::move(row));
}

void ClearControls(QWidget& form, const std::vector<DisallowedAnswer>& answers) {
  for (const auto& [field, cleared] : answers) {
    switch (field->kind) {
      case HistoryControlKind::Number:
        // Emptied directly, because SetControl would skip a Null value.
        Find<QLineEdit>(form, *field)->clear();  // a Null leaves a box as it is
        break;
      case HistoryControlKind::Medication:
        for (int box = 1; box <= kMedicationBoxCount; ++box) {
          Find<QCheckBox>(form, MedicationBoxName(box))->setChecked(false);
        }
        break;
      default:
        // Other kinds take their cleared value through SetControl, which raises their click rules
        // as reading does.
        SetControl(form, *field, cleared);
    }
  }
}

void ReadRowIntoControls(QWidget& form, const HistoryRow& row) {
  // readSequence fixes the order, so a later field's stored value overwrites whatever an earlier
  // field's click rules changed.
  for (const HistoryField* field : row.table().readSequence()) SetControl(form, *field, row.value(field->name));
}
