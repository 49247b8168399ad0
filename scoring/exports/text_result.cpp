#include "text_result.h"

#include <vector>

TextResult MakeTextResult(std::string_view text) {
  if (text.empty()) return TextAlloc(nullptr, 0);
  // Most results are a few characters: widen them on the stack, not in a second allocation.
  constexpr std::size_t kShort = 256;
  TextUnit shortUnits[kShort];
  std::vector<TextUnit> longUnits;
  TextUnit* units = shortUnits;
  if (text.size() > kShort) {
    longUnits.resize(text.size());
    units = longUnits.data();
  }
  for (std::size_t i = 0; i < text.size(); ++i) units[i] = static_cast<unsigned char>(text[i]);
  return TextAlloc(units, static_cast<uint32_t>(text.size()));
}
