#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "field_value.h"

class ItemList;

// How the history screens' values become stored values and back. Numbers
// are read and written without regard to the locale: a stored 1.5 is "1.5"
// whatever the user's decimal separator.

// A stored value that its control cannot take: an index outside its list or
// row, a medication box that does not exist.
class HistoryValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The number a number box holds: the digits it begins with, with at most one
// decimal point ("12", "1.5", ".5", "3."). A text without a digit ("", ".")
// holds none: Null, never 0.
std::optional<double> NumberFromBoxText(const QString& text);
// A stored number as its box shows it, written out in full: 3 "3", 1.5 "1.5",
// 0.5 "0.5", however many characters the box lets the user type.
QString NumberBoxText(double value);

// The medication text of the ticked boxes: their numbers in ascending order
// joined by "," ("1,3,7"), "" when none is ticked.
QString MedicationText(std::vector<int> tickedBoxes);
// The boxes that a medication text ticks. Empty pieces and "0" name none; a
// piece that is not a number from 1 to 19 is a HistoryValueError.
std::vector<int> MedicationBoxes(const QString& text);

// A stored value for its control, checked for kind (DbError "Type mismatch")
// and range (HistoryValueError "Invalid index."). Null values never come here.
int StoredListIndex(const FieldValue& value, const ItemList& items);  // -1 to the last item
std::uint32_t StoredMask(const FieldValue& value);
int StoredButtonIndex(const FieldValue& value, const ItemList& buttons);  // 0 to the last button
QString StoredText(const FieldValue& value);
double StoredNumber(const FieldValue& value);
