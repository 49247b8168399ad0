#pragma once

#include <QString>
#include <QStringList>

#include "recommendations/recommendation_lists.h"

// The recommendations of the case in hand (gCaseID) in the case database: one
// row of tblRecommendations holding the masks of all 24 lists. These routines
// work on the masks, not on a screen, so that the report writers can read the
// ticks of a case without the recommendations screen. Each failure of a read
// shows the common error box (StdError, module "modRecommendations") and gives
// false, or an empty text.

// Opens tblRecommendations (table 1, the only one) as the module's table.
bool InitRecordSets(int table);
// Closes the module's table; never fails.
void CloseRecordSets();

// Reads the case's row into `masks`. Without a row `masks` stays as it was and
// the result is true. A field without a value is told and gives false; the
// row's other fields are taken all the same, the empty one as no tick.
bool RecommendationsData_Load(RecommendationMasks& masks);
// Writes `masks` as the case's row: added the first time, changed afterwards,
// each time by one statement, so a failure leaves the stored row as it was.
// Throws DbError when the row cannot be written (the caller tells the user).
void RecommendationsData_Save(const RecommendationMasks& masks);

// The document stem of the list of that name (tblRecommendationsDocs), or ""
// when the list has no row there.
QString GetDocumentName(const QString& listName);

// The paragraph keys of the ticked items of the case, list by list in the
// order of the lists' SortKey, ascending within a list. Filled by
// FillSelectedDocArray and meaningful only after it returned true.
inline QStringList gSelectedDocs;

// Rebuilds gSelectedDocs from the case's stored row. True when at least one
// key was found. Without a row for the case gSelectedDocs is emptied; with a
// row but no tick, or no document rows, it stays as it was.
bool FillSelectedDocArray();
