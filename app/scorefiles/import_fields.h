#pragma once

#include <QString>
#include <QStringList>

// The case fields that open every line of a score import file, numbered from 1
// as the import's messages name them. A field stored as text is cut to the
// length of its column.
struct ImportField {
  int position;
  const char* name;  // in the messages
  int length = 0;    // of the column its text is stored in; 0 for a field not stored as text
};

inline constexpr ImportField kImportFirstName{.position = 1, .name = "the first name", .length = 25};
inline constexpr ImportField kImportMiddleInitial{.position = 2, .name = "the middle initial", .length = 1};
inline constexpr ImportField kImportLastName{.position = 3, .name = "the last name", .length = 25};
inline constexpr ImportField kImportId{.position = 4, .name = "the ID", .length = 15};
inline constexpr ImportField kImportBirthDate{.position = 5, .name = "the birth date"};
inline constexpr ImportField kImportTestDate{.position = 6, .name = "the date of test"};
inline constexpr ImportField kImportAge{.position = 7, .name = "the age"};
inline constexpr ImportField kImportSex{.position = 8, .name = "the sex"};
inline constexpr ImportField kImportExaminer{.position = 9, .name = "the examiner", .length = 30};

// The fields stored as text.
inline constexpr ImportField kImportTextFields[] = {kImportFirstName, kImportMiddleInitial, kImportLastName, kImportId,
                                                    kImportExaminer};

// The field's text in the fields of a line (Parse).
inline const QString& FieldText(const QStringList& fields, const ImportField& field) {
  return fields[field.position - 1];
}
