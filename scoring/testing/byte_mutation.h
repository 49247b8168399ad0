#pragma once

// Damages a text at random places, for tests that feed readers bytes they
// were never meant to see. The same generator state gives the same damage.

#include <cstddef>
#include <random>
#include <string>

// A copy of `text` with `changes` bytes overwritten, inserted or runs removed.
inline std::string MutateBytes(std::string text, int changes, std::mt19937& random) {
  for (int change = 0; change < changes; ++change) {
    const std::size_t at = random() % (text.size() + 1);
    const char byte = static_cast<char>(random() & 0xFF);
    switch (random() % 3) {
      case 0: if (at < text.size()) text[at] = byte; break;
      case 1: text.insert(at, 1, byte); break;
      case 2: if (at < text.size()) text.erase(at, 1 + random() % 40); break;
    }
  }
  return text;
}
