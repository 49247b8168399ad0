#pragma once

#include "history/history_tables.h"

class QWidget;

// The controls of a table's dependent answers (DependentAnswers) on a form.

// Greys each dependent answer that its controller does not allow, as a whole
// tab where the rule names one, as a whole list where the controller is one
// of its items, and follows every change of a controller
// from then on: a click on a list, a button or a tick, a text typed. Greying
// keeps what the controls hold.
void FollowDependentAnswers(QWidget& form, const HistoryTable& table);

// Clears in the controls each dependent answer its controller does not allow,
// as leaving the screen does: the controls then show what is stored.
void ClearDisallowedAnswers(QWidget& form, const HistoryTable& table);
