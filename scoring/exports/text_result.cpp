#include "text_result.h"

#include <vector>

TextResult MakeTextResult(std::string_view text) {
  std::vector<TextUnit> units(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) units[i] = static_cast<unsigned char>(text[i]);
  return TextAlloc(units.data(), static_cast<uint32_t>(units.size()));
}
