/*
 * Links a table's dependent-answer rules to the controls on a form. FollowDependentAnswers
 * connects the change signal of each distinct controller to GreyDisallowed once, then runs it once
 * so the form starts in the right state. Each time GreyDisallowed runs, it rebuilds a row from the
 * controls and enables or greys, rule by rule, a whole tab, the controller list itself, or each
 * dependent's widgets. Greying only changes whether a control is enabled. ClearDisallowedAnswers
 * is the separate step that empties what the rules disallow.
 */
#include "screens/history/dependent_controls.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

#include "check_list.h"
#include "history/dependent_answers.h"
#include "option_button_row.h"
#include "option_list.h"
#include "screens/history/history_controls.h"

namespace {

// The widgets that show a field: a button row's buttons, which stand in other grids, or its control.
QList<QWidget*> DependentWidgets(const QWidget& form, const HistoryField& field) {
  // A button row's own widget is not what the user sees, because its buttons sit in other grids,
  // so the buttons themselves are returned. An unknown name gives an empty list, so its rule greys
  // nothing.
  const QString name = QLatin1String(field.control);
  if (auto* row = form.findChild<OptionButtonRow*>(name)) {
    QList<QWidget*> buttons;
    for (int button = 0; button < row->count(); ++button) buttons << row->button(button);
    return buttons;
  }
  if (auto* control = form.findChild<QWidget*>(name)) return {control};
  return {};
}

void GreyDisallowed(const QWidget& form, const HistoryTable& table) {
  const HistoryRow row = RowFromControls(form, table);
  for (const DependentAnswers& rule : DependentAnswersOf(table.id)) {
    // The rule is judged against the answers the controls hold right now, not against the stored
    // row.
    const bool allowed = rule.allows(row);
    auto* tabs = rule.tabs != nullptr ? form.findChild<QTabWidget*>(QLatin1String(rule.tabs)) : nullptr;
    if (tabs != nullptr) {
      // A rule with a tab greys or opens that whole tab and skips every other kind of greying.
      tabs->setTabEnabled(rule.tab, allowed);
      continue;
    }
    if (rule.controllerItem >= 0) {
      // The controlling item's own tick lies over the list, so it stays usable.
      for (QWidget* list : DependentWidgets(form, table.field(rule.controller))) list->setEnabled(allowed);
      continue;
    }
    for (const std::string& dependent : rule.dependents) {
      for (QWidget* widget : DependentWidgets(form, table.field(dependent))) widget->setEnabled(allowed);
    }
  }
}

// Calls `changed` on every change of the field's control.
template <class Slot>
void OnControlChange(QWidget& form, const HistoryField& field, Slot changed) {
  const QString name = QLatin1String(field.control);
  if (auto* list = form.findChild<OptionList*>(name)) {
    QObject::connect(list, &OptionList::clicked, &form, changed);
  } else if (auto* checks = form.findChild<CheckList*>(name)) {
    QObject::connect(checks, &CheckList::clicked, &form, changed);
  } else if (auto* row = form.findChild<OptionButtonRow*>(name)) {
    QObject::connect(row, &OptionButtonRow::clicked, &form, changed);
  } else if (auto* box = form.findChild<QLineEdit*>(name)) {
    QObject::connect(box, &QLineEdit::textChanged, &form, changed);
  }
}

}  // namespace

void FollowDependentAnswers(QWidget& form, const HistoryTable& table) {
  std::vector<std::string> followed;
  for (const DependentAnswers& rule : DependentAnswersOf(table.id)) {
    // Several rules can share a controller. Because each call regrades every rule, one connection
    // per controller is enough.
    if (std::find(followed.begin(), followed.end(), rule.controller) != followed.end()) continue;
    followed.push_back(rule.controller);
    // The lambda holds form and table by reference, so the table must outlive the form. Using the
    // form as the connection context drops the connection when the form goes.
    OnControlChange(form, table.field(rule.controller), [&form, &table] { GreyDisallowed(form, table); });
  }
  // Applies the starting state before any change has been made.
  GreyDisallowed(form, table);
}

void ClearDisallowedAnswers(QWidget& form, const HistoryTable& table) {
  // Reads the current answers, asks which are disallowed, and empties those controls so that they
  // match what leaving the screen stores.
  ClearControls(form, DisallowedAnswers(RowFromControls(form, table)));
}
