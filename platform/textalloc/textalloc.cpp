/*
 * Each text is one malloc block: a 32-bit byte length, then the units, then a NUL unit. The
 * pointer handed out points past the prefix, so TextLength and TextFree step back kPrefixBytes to
 * reach it.
 */
#include "textalloc.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr std::size_t kPrefixBytes = sizeof(uint32_t);

}  // namespace

extern "C" TextResult TextAlloc(const TextUnit* units, uint32_t count) {
  // The prefix holds the byte length, so the unit count must fit in half of it.
  if (count > std::numeric_limits<uint32_t>::max() / sizeof(TextUnit) - 1) return nullptr;
  const std::size_t bytes = std::size_t{count} * sizeof(TextUnit);
  // One extra unit is allocated for the terminating NUL.
  auto* block = static_cast<unsigned char*>(std::malloc(kPrefixBytes + bytes + sizeof(TextUnit)));
  if (block == nullptr) return nullptr;
  const auto byteLength = static_cast<uint32_t>(bytes);
  std::memcpy(block, &byteLength, kPrefixBytes);
  auto* text = reinterpret_cast<TextUnit*>(block + kPrefixBytes);
  // The count check lets `units` be null for an empty text.
  if (count > 0) std::memcpy(text, units, bytes);
  text[count] = 0;
  return text;
}

extern "C" uint32_t TextLength(const TextUnit* text) {
  if (text == nullptr) return 0;
  uint32_t byteLength = 0;
  std::memcpy(&byteLength, reinterpret_cast<const unsigned char*>(text) - kPrefixBytes, kPrefixBytes);
  // For example, 6 bytes gives 3 units.
  return byteLength / sizeof(TextUnit);
}

extern "C" void TextFree(TextResult text) {
  if (text == nullptr) return;
  std::free(reinterpret_cast<unsigned char*>(text) - kPrefixBytes);
}
