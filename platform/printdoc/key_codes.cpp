/*
 * Turns Qt key values into the document's key codes: a table for named keys first, then ranges for
 * digits, letters and function keys, and 0 for anything else.
 */
#include "key_codes.h"

#include <Qt>
#include <array>
#include <utility>

namespace printdoc {

int keyCodeFor(int qtKey) {
  // Return and Enter both give 13.
  static constexpr std::array<std::pair<int, int>, 16> kNamedKeys = {{
      {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
      {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},   {Qt::Key_PageUp, kKeyPageUp},
      {Qt::Key_PageDown, kKeyPageDown},              {Qt::Key_End, 35},    {Qt::Key_Home, 36},
      {Qt::Key_Left, 37},     {Qt::Key_Up, 38},      {Qt::Key_Right, 39},  {Qt::Key_Down, 40},
      {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},
  }};
  for (const auto& [key, code] : kNamedKeys) {
    if (key == qtKey) return code;
  }
  // Digits and letters keep their character codes; F1 to F12 are 112 to 123.
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) return qtKey;
  // F5, four keys after F1, gives 112 + 4 = 116.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
  return 0;
}

}  // namespace printdoc
