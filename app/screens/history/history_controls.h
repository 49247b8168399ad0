#pragma once

#include <vector>

#include "history/dependent_answers.h"
#include "history/history_row.h"

class QWidget;

// Moves a history row between a table and the controls of its screen. The
// controls are found on the form by their object names (HistoryField::control),
// so any form that holds them can be read and saved: the screens, and plain
// forms in tests.

// The row as the controls hold it, with each answer that its controlling
// answer does not allow cleared (WithDisallowedCleared): what a save stores
// and what the reports read.
HistoryRow RowFromControls(const QWidget& form, const HistoryTable& table);

// Sets the controls of the answers to what they hold cleared: a list or
// button row at its last item, a box empty, no box ticked (ClearedValue).
void ClearControls(QWidget& form, const std::vector<DisallowedAnswer>& answers);

// Sets the controls from a stored row, field by field in the table's read
// order. A Null field leaves its control as it is, except that it chooses the
// last button of a row that says so (HistoryField::nullChoosesLast). Setting a
// list, a mask or a button raises its Click, so the screen's rules run during
// the read, and a later field's stored value wins over what they did. Stops at
// the first field whose value its control cannot take: DbError for a value of
// the wrong kind, HistoryValueError for an index or medication box that does
// not exist; the fields before it are in the controls.
void ReadRowIntoControls(QWidget& form, const HistoryRow& row);
