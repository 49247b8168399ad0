#pragma once

#include <QStringList>

#include "narrative_context.h"
#include "token_pass.h"

// The Clinical Review (kClinicalReviewReport): notes for the examining clinician,
// written with tblClinicalReview current. The title and the identifying block
// of the batteries in the report come first, then each note whose rule holds,
// a blank line before it; then the report's own tokens are replaced.
//
// Every statement runs on its own: a failure shows "Error: <what> (writing
// Clinical Review)" titled "Report Error" and the review goes on with the next
// statement. A rule whose condition fails to evaluate is left out, and a
// critical value that cannot be read leaves out the rules that need it.
void WriteClinicalReview(NarrativeContext& context);

// The Clinical Review's tokens in the order they are replaced: the case, the
// age of the battery that heads the review, the dates, the pronouns and the
// affect items.
const TokenPass& ClinicalReviewPass();

// Every key of tblClinicalReview that the review can append.
QStringList ClinicalReviewKeys();
