#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

#include "database.h"
#include "db_error.h"
#include "options/options_store.h"

// State that the whole program shares for the run. Start-up fills the paths;
// the case lifecycle and the login change the rest.

inline QString gVersion;        // "1.<major>.<minor>.<revision>"
inline QString gProgramFolder;  // the executable's folder, ending in "/"
inline QString gIniFile;        // the application name of the per-user settings
inline QString gDatabaseFile;   // the case database
inline QString gZantDataPath;   // the ZANT-III norm folder, ending in "/"
inline QString gMoxDataPath;    // the MOX-III norm folder, ending in "/"
inline QString gHelpFolder;     // the help topics

// The case database, open from start-up to shut-down.
inline std::optional<Database> gDB;

// gDB, or a DbError when it is not open.
inline Database& CaseDatabase() {
  if (!gDB || !gDB->isOpen()) throw DbError("The case database is not open.");
  return *gDB;
}

inline std::int16_t gCaseID = kNewCaseId;  // a stored case has an id from 1 upward
inline QString gUserName;            // the logged-in user, as stored
inline std::int16_t gLoginTries = 0;  // failed login tries of this run

// The tab the options dialog opens on: 0 tables and graphs, 1 ZANT-III, 2 MOX-III, 3 format.
inline std::int16_t gOptionsTab = 0;

// The paragraph database of the reports and the recommendation viewer.
inline QString ParagraphDatabaseFile() { return gProgramFolder + QStringLiteral("ReptData.mdb"); }

inline bool IsNewCase() { return gCaseID == kNewCaseId; }
