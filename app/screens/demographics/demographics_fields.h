#pragma once

#include <QString>

#include <array>

// The text fields of the demographics screen, in their tab order, and what
// each does with its text: the scoring library's setter that it reaches when
// it is left, and the stored field that the case tables keep it in.
struct DemographicsTextField {
  const char* name;    // the box's object name
  const char* label;
  int limit;           // characters
  const char* prompt;  // the status-bar prompt while the box has the focus
  bool refusesCommas;
  void (*push)(const QString& text);  // into the scoring library
};

enum DemographicsTextFieldIndex {
  kFirstName,
  kMiddleInitial,
  kLastName,
  kClientId,
  kExaminer,
  kExaminerTitle,
  kExaminerLicense,
  kSite,
};

const std::array<DemographicsTextField, 8>& DemographicsTextFields();

// The prompts of the other fields.
inline const QString kSexPrompt = QStringLiteral("Click the appropriate sex.");
inline const QString kBirthDatePrompt = QStringLiteral("Enter date of birth.");
inline const QString kTestDatePrompt = QStringLiteral("Enter date of test.");
