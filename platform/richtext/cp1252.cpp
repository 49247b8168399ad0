#include "cp1252.h"

#include <array>

namespace {

// Bytes 0x80 to 0x9F; 0 marks the bytes the code page leaves undefined.
// Every other byte stands for the Unicode character of the same number.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

QChar Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) {
    const char16_t mapped = kHighControlRange[byte - 0x80];
    return mapped == 0 ? QChar() : QChar(mapped);
  }
  return QChar(char16_t(byte));
}

int UnicodeToCp1252(char16_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return character;
  for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
    if (kHighControlRange[i] != 0 && kHighControlRange[i] == character) return int(0x80 + i);
  }
  return -1;
}
