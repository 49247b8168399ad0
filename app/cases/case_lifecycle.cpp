/*
 * Moves the program between cases in hand: a new unsaved case, whose gCaseID is kNewCaseId, or a
 * stored case chosen by its id. Both paths work in the same order. First queryUnloadAll lets the
 * screens answer for their work. Then the screens are unloaded, gCaseID is set, the scoring
 * library's records are reset, options are loaded and screen 0 is shown. The new-case path wraps
 * each step in Step, so a DbError is shown and the later steps still run. OpenCase lets errors
 * pass to its caller, and OpenExistingCase catches them as a warning.
 */
#include "cases/case_lifecycle.h"

#include <QApplication>
#include <QWidget>

#include <functional>

#include "cases/case_record.h"
#include "cases/open_case_dialog.h"
#include "db_error.h"
#include "library/scoring_library.h"
#include "navigation/screen_manager.h"
#include "options/option_set.h"
#include "options/options_store.h"
#include "options/scoring_option_push.h"
#include "program/globals.h"
#include "program/messages.h"
#include "program/options_context.h"
#include "program/product.h"
#include "screens/demographics/demographics_access.h"
#include "security/examiner_info.h"

namespace {

// Runs one step of a procedure; an error is shown and the procedure goes on.
void Step(const char* where, const std::function<void()>& step) {
  // Only DbError is caught; any other exception leaves Step and ends the whole procedure.
  try {
    step();
  } catch (const DbError& error) {
    TellError(error, where);
  }
}

// Empties the library's demographic and score records, so values of the case just closed cannot
// carry into the next; used on both the new and the open path.
void ResetLibraryRecords() {
  K32(ResetDemografData)();
  K32(ResetZantData)();
  K32(ResetMoxData)();
}

// Does nothing when no window of the application is active.
void FocusMainWindow() {
  if (QWidget* window = QApplication::activeWindow()) window->activateWindow();
}

}  // namespace

void InitializeCaseOptions() {
  Step(" in Err_InitializeCaseOptions sub in Main.bas", [] {
    // A stored case keeps the options OpenCase loaded for it; only a new case takes the user's
    // defaults, which the test shows come from tblOptionsUser.
    if (IsNewCase()) DBLoadOptions(ProgramOptionsContext(), gOptions);
  });
}

void InitializeNewCase() {
  const char* where = " in Err_InitializeNewCase sub in Main.bas";
  // Set before InitializeCaseOptions, which loads defaults only while IsNewCase holds.
  gCaseID = kNewCaseId;
  InitializeCaseOptions();
  Step(where, [] { SetDefaultsInDllStruct(); });
  Step(where, [] { ResetLibraryRecords(); });
  Step(where, [] { ClearDemographicsScreen(); });
  // Fills the demographics examiner boxes with the user's defaults; the test shows tblSecurity's
  // examiner and site reaching both the boxes and the library's examiner field.
  Step(where, [] { LoadExaminerInfo(DemographicsExaminerBoxes(), QStringLiteral("New")); });
}

void StartNewCase() {
  const char* where = " in StartNewCase Sub in Main.bas";
  // Work that closing the client would lose is asked about instead: its question is the one asked.
  if (!Screens().holdsUnsavedWork() && !IsNewCase() &&
      !Messages().confirm(QStringLiteral("Are you sure you want to start a new client?"), MessageIcon::Information,
                          MessageAnswer::No, kProductName)) {
    // No, the default answer, leaves the stored case and its screens as they were.
    return;
  }
  // A screen may cancel here, before anything is unloaded or reset.
  if (!Screens().queryUnloadAll()) return;
  Step(where, [] { UnloadForms(); });
  // The screens are unloaded while gCaseID still names the case they show; only then does
  // InitializeNewCase change the id.
  InitializeNewCase();
  Step(where, [] { Screens().show(0); });
}

void OpenExistingCase() {
  try {
    // With no row in tblCaseData there is nothing to list, so the dialog is never built.
    if (CaseDatabase().openTable("tblCaseData").recordCount() == 0) {
      Messages().tell(QStringLiteral("There are no records in the database at this time."), MessageIcon::Information);
      return;
    }
    QString chosen;
    {
      // Scoped so the dialog is destroyed before OpenCase unloads the screens; only its tag
      // outlives it.
      OpenCaseDialog dialog(QApplication::activeWindow());
      dialog.exec();
      chosen = dialog.tag();
    }
    // The dialog reports a cancel as the tag "CANCEL"; any other tag is read as a case id, and a
    // tag that is not a number reads as 0.
    if (chosen == QStringLiteral("CANCEL")) {
      FocusMainWindow();
      return;
    }
    // The answer is not used here, since OpenCase has already told the user when it refuses.
    OpenCase(static_cast<std::int16_t>(chosen.toInt()));
  } catch (const DbError& error) {
    Messages().tell(QString::fromStdString(error.what()) + QStringLiteral(" in OpenExistingCase function in Main.bas"),
                    MessageIcon::Warning);
  }
}

bool OpenCase(std::int16_t caseId) {
  // Checked before the case in hand is closed, so that a damaged case leaves it as it was.
  const QStringList missing = MissingCaseRows(CaseDatabase(), caseId);
  if (!missing.isEmpty()) {
    Messages().tell(QStringLiteral("The client with case id %1 cannot be opened: its record is incomplete (no row in "
                                   "%2).\n\nThe client in hand stays open.")
                        .arg(caseId)
                        .arg(missing.join(QStringLiteral(", "))),
                    MessageIcon::Warning);
    return false;
  }
  // Asked only once the rows are known complete; a cancel returns false with gCaseID and the
  // screens unchanged.
  if (!Screens().queryUnloadAll()) return false;
  UnloadForms();
  // gCaseID changes before the options load, so the options are this case's own; the test reads
  // tblOptions of the opened id.
  gCaseID = caseId;
  ResetLibraryRecords();
  DBLoadOptions(ProgramOptionsContext(), gOptions);
  // The library's defaults are set over the records just reset, before the first screen shows
  // them.
  SetDefaultsInDllStruct();
  Screens().show(0);
  return true;
}

void UnloadForms() {
  // A DbError from unloading is shown and swallowed, so the callers go on to change the case
  // regardless.
  Step(" in UnloadForms Sub in Main.bas", [] { Screens().unloadAll(); });
}
