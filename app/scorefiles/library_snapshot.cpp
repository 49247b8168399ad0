/*
 * Saves and restores what the program has set in the scoring library, together with gCaseID.
 * TextFields and DateFields pair each getter with its setter. TakeLibrarySnapshot and
 * ReloadCaseIntoDll walk the same tables and arrays in the same order, so each value returns to
 * the field it came from. The snapshot's array sizes set how many score slots and options are read
 * and set back.
 */
#include "scorefiles/library_snapshot.h"

#include "library/scoring_library.h"
#include "program/globals.h"

namespace {

// Getter and setter of one case text. Its index in TextFields is its index in
// LibrarySnapshot::texts.
struct TextField {
  K32Text (*get)();
  void (*set)(const char*);
};

const std::array<TextField, 10>& TextFields() {
  // Built once on first use. The order must match the order of LibrarySnapshot::texts.
  static const std::array<TextField, 10> fields = {{
      {K32(GetCaseFirstName), K32(SetCaseFirstName)},
      {K32(GetCaseMiddleInitial), K32(SetCaseMiddleInitial)},
      {K32(GetCaseLastName), K32(SetCaseLastName)},
      {K32(GetCaseID), K32(SetCaseID)},
      {K32(GetCaseExaminer), K32(SetCaseExaminer)},
      {K32(GetCaseExaminerTitle), K32(SetCaseExaminerTitle)},
      {K32(GetCaseExaminerLicense), K32(SetCaseExaminerLicense)},
      {K32(GetCaseSite), K32(SetCaseSite)},
      {K32(GetCaseEducation), K32(SetCaseEducation)},
      {K32(GetCaseEthnicity), K32(SetCaseEthnicity)},
  }};
  return fields;
}

// Month, day and year getters and setters of each date.
struct DateField {
  // Index 0 is the month, 1 the day and 2 the year, as in LibrarySnapshot::dates.
  std::array<K32Text (*)(), 3> get;
  std::array<void (*)(const char*), 3> set;
};

const std::array<DateField, 3>& DateFields() {
  // Date 0 is the birth date, 1 the ZANT-III test date and 2 the MOX-III test date, the same
  // numbering as LibraryDate.
  static const std::array<DateField, 3> fields = {{
      {{K32(GetCaseDateOfBirthMonth), K32(GetCaseDateOfBirthDay), K32(GetCaseDateOfBirthYear)},
       {K32(SetCaseDateOfBirthMonth), K32(SetCaseDateOfBirthDay), K32(SetCaseDateOfBirthYear)}},
      {{K32(GetZantDateOfTestMonth), K32(GetZantDateOfTestDay), K32(GetZantDateOfTestYear)},
       {K32(SetZantDateOfTestMonth), K32(SetZantDateOfTestDay), K32(SetZantDateOfTestYear)}},
      {{K32(GetMoxDateOfTestMonth), K32(GetMoxDateOfTestDay), K32(GetMoxDateOfTestYear)},
       {K32(SetMoxDateOfTestMonth), K32(SetMoxDateOfTestDay), K32(SetMoxDateOfTestYear)}},
  }};
  return fields;
}

// The converted text is a temporary that lives only until the setter returns.
void Set(void (*set)(const char*), const QString& text) { set(ScoringTextArg(text).constData()); }

}  // namespace

LibrarySnapshot TakeLibrarySnapshot() {
  LibrarySnapshot snapshot;
  // gCaseID is saved with the library's inputs, so the reload brings back both together.
  snapshot.caseId = gCaseID;
  for (size_t i = 0; i < TextFields().size(); ++i) snapshot.texts[i] = TakeScoringText(TextFields()[i].get());
  snapshot.sex = K32(GetCaseSexValue)();
  for (size_t date = 0; date < DateFields().size(); ++date) {
    for (size_t part = 0; part < 3; ++part) snapshot.dates[date][part] = TakeScoringText(DateFields()[date].get[part]());
  }
  for (size_t slot = 0; slot < snapshot.zantScores.size(); ++slot) {
    // The array sizes set the counts: ZANT-III slots 0 to 19 and MOX-III slots 0 to 52.
    snapshot.zantScores[slot] = K32_TEXT(GetZantRawScore, static_cast<int>(slot));
  }
  for (size_t slot = 0; slot < snapshot.moxScores.size(); ++slot) {
    snapshot.moxScores[slot] = K32_TEXT(GetMoxDetailScore, static_cast<int>(slot));
  }
  for (size_t option = 0; option < snapshot.zantOptions.size(); ++option) {
    snapshot.zantOptions[option] = K32(GetZantOptionValue)(static_cast<int>(option));
  }
  for (size_t option = 0; option < snapshot.moxOptions.size(); ++option) {
    snapshot.moxOptions[option] = K32(GetMoxOptionValue)(static_cast<int>(option));
  }
  return snapshot;
}

void ReloadCaseIntoDll(const LibrarySnapshot& snapshot) {
  gCaseID = snapshot.caseId;
  // All three resets run before any setter, so none of the values set below is cleared by them.
  K32(ResetDemografData)();
  K32(ResetZantData)();
  K32(ResetMoxData)();
  for (size_t i = 0; i < TextFields().size(); ++i) Set(TextFields()[i].set, snapshot.texts[i]);
  K32(SetCaseSexValue)(snapshot.sex);
  for (size_t date = 0; date < DateFields().size(); ++date) {
    // Date parts are set in the table's order, month, day, then year.
    for (size_t part = 0; part < 3; ++part) Set(DateFields()[date].set[part], snapshot.dates[date][part]);
  }
  for (size_t slot = 0; slot < snapshot.zantScores.size(); ++slot) {
    // Each score is set back as the text it was read as, including an empty text.
    K32(SetZantRawScore)(static_cast<int>(slot), ScoringTextArg(snapshot.zantScores[slot]).constData());
  }
  for (size_t slot = 0; slot < snapshot.moxScores.size(); ++slot) {
    K32(SetMoxDetailScore)(static_cast<int>(slot), ScoringTextArg(snapshot.moxScores[slot]).constData());
  }
  for (size_t option = 0; option < snapshot.zantOptions.size(); ++option) {
    // Options are set back by index, the same indexes they were read from.
    K32(SetZantOptionValue)(static_cast<int>(option), snapshot.zantOptions[option]);
  }
  for (size_t option = 0; option < snapshot.moxOptions.size(); ++option) {
    K32(SetMoxOptionValue)(static_cast<int>(option), snapshot.moxOptions[option]);
  }
}
