/*
 * Builds the table of the demographics screen's eight text fields in tab order. Each entry pairs a
 * box's object name, label, character limit, status prompt and comma rule with a setter. The
 * setter hands the box's text, converted by ScoringTextArg, to the scoring library through K32.
 */
#include "screens/demographics/demographics_fields.h"

#include "library/scoring_library.h"

// The array order must match DemographicsTextFieldIndex, since the screen indexes this table with
// those enumerators (fields[kSite] must be the txtSite entry). The first five entries refuse
// commas; title, license and site accept them.
const std::array<DemographicsTextField, 8>& DemographicsTextFields() {
  // The setters are bound when the table is first used, after the library was opened.
  static const std::array<DemographicsTextField, 8> fields = {{
      {"txtFirst", "First Name", 25, "Enter first name. No more than 25 characters.", true,
       [](const QString& t) { K32(SetCaseFirstName)(ScoringTextArg(t).constData()); }},
      {"txtMI", "Middle Initial", 1, "Enter middle initial. Only one character.", true,
       [](const QString& t) { K32(SetCaseMiddleInitial)(ScoringTextArg(t).constData()); }},
      {"txtLast", "Last Name", 25, "Enter last name. No more than 25 characters.", true,
       [](const QString& t) { K32(SetCaseLastName)(ScoringTextArg(t).constData()); }},
      {"txtID", "ID", 15, "Enter any alphanumeric expression. No more than 15 characters.", true,
       [](const QString& t) { K32(SetCaseID)(ScoringTextArg(t).constData()); }},
      {"txtExaminer", "Examiner", 30, "Enter examiner's name. No more than 30 characters.", true,
       [](const QString& t) { K32(SetCaseExaminer)(ScoringTextArg(t).constData()); }},
      {"txtTitle", "Title", 25, "Enter examiner's title. No more than 25 characters.", false,
       [](const QString& t) { K32(SetCaseExaminerTitle)(ScoringTextArg(t).constData()); }},
      {"txtLic", "Lic/Cert", 15, "Enter examiner's license. No more than 15 characters.", false,
       [](const QString& t) { K32(SetCaseExaminerLicense)(ScoringTextArg(t).constData()); }},
      {"txtSite", "Site", 20, "Enter site. No more than 20 characters.", false,
       [](const QString& t) { K32(SetCaseSite)(ScoringTextArg(t).constData()); }},
  }};
  // Every call returns the same function-local static, so a caller may keep the reference.
  return fields;
}
