/*
 * Pushes one fixed synthetic client into the scoring library's current case through its setters,
 * the path the screens use. The first function sets the particulars and the ZANT-III date and raw
 * scores, and the second sets only the MOX-III date and detail scores. SelectEverySection works
 * apart from the library: it rebuilds the global options with every table of both batteries
 * switched on.
 */
#include "testing/sample_client.h"

#include <utility>

#include "library/scoring_library.h"
#include "options/option_set.h"
#include "program/globals.h"

void EnterSampleZantClient() {
  K32(SetCaseFirstName)("Jordan");
  K32(SetCaseMiddleInitial)("A");
  K32(SetCaseLastName)("Example");
  K32(SetCaseID)("S-0042");
  // Sex value 0 is also what the export fixture pushes for a sex starting with 'F'.
  K32(SetCaseSexValue)(0);
  K32(SetCaseExaminer)("R. Diaz");
  K32(SetCaseExaminerTitle)("Psychologist");
  K32(SetCaseExaminerLicense)("PSY 4411");
  K32(SetCaseSite)("North Clinic");
  K32(SetCaseDateOfBirthMonth)("4");
  K32(SetCaseDateOfBirthDay)("12");
  K32(SetCaseDateOfBirthYear)("1968");
  K32(SetZantDateOfTestMonth)("6");
  K32(SetZantDateOfTestDay)("3");
  K32(SetZantDateOfTestYear)("2024");
  // Slots 0 to 19; the library computes slot 20, the digit-span total.
  const std::pair<int, const char*> raw[] = {
      {0, "19"}, {1, "44"}, {2, "71"}, {3, "11"}, {4, "6"},  {5, "104"}, {6, "23"}, {7, "41"}, {8, "14"}, {9, "17"},
      {10, "10"}, {11, "7"}, {12, "18"}, {13, "13"}, {14, "25"}, {15, "31"}, {16, "11"}, {17, "32"}, {18, "7"}, {19, "5"}};
  for (const auto& [slot, score] : raw) K32(SetZantRawScore)(slot, score);
}

void EnterSampleMoxClient() {
  K32(SetMoxDateOfTestMonth)("6");
  K32(SetMoxDateOfTestDay)("5");
  K32(SetMoxDateOfTestYear)("2024");
  // Detail scores 0 to 52, each within its maximum.
  const char* const details[] = {"13", "15", "5",  "12", "6",  "16", "6",  "37", "5",  "6",  "7",  "7",  "42", "7",
                                 "9",  "10", "11", "6",  "9",  "11", "8",  "7",  "30", "9",  "7",  "13", "5",  "11",
                                 "6",  "25", "36", "7",  "23", "35", "8",  "21", "40", "6",  "9",  "8",  "14", "26",
                                 "24", "7",  "6",  "11", "22", "19", "10", "10", "17", "33", "31"};
  // The loop bound and the 53 array entries must agree, or scores are read past the table or left
  // unset.
  for (int detail = 0; detail < 53; ++detail) K32(SetMoxDetailScore)(detail, details[detail]);
}

void SelectEverySection() {
  // Starting from default options drops whatever an earlier test set before the chosen fields are
  // switched on.
  gOptions = OptionSet{};
  gOptions.reportHeadOptions = {1, 1, 0};
  gOptions.zantTableOptions.fill(1);
  gOptions.moxTableOptions.fill(1);
  gOptions.grayBars = 1;
  gOptions.graphBands = 1;
}
