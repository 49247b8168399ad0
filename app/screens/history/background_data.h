#pragma once

#include <QString>

class QWidget;

// Moving the case's row of a history table ("tblReferral" ... "tblBehavior")
// between the case database and the controls of `form`.

// Reads the case's stored row into the form's controls (see
// ReadRowIntoControls). A missing row is no error: the controls stay as they
// are. False after an error, told in the common error box naming the step
// that failed; a read that stopped part way is a failure too.
bool ReadBackgroundData(QWidget& form, const QString& table);

// Builds the whole row from the form's controls and writes it: the first save
// of a case adds its row, later saves update it. Throws when the row cannot
// be written (the caller tells the user), and then nothing of it is written.
void SaveBackGroundData(QWidget& form, const QString& table);
