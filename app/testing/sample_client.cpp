#include "testing/sample_client.h"

#include <utility>

#include "library/scoring_library.h"

void EnterSampleZantClient() {
  K32(SetCaseFirstName)("Jordan");
  K32(SetCaseMiddleInitial)("A");
  K32(SetCaseLastName)("Example");
  K32(SetCaseID)("S-0042");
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
