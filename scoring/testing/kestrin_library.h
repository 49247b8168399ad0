#pragma once

// Test access to the built scoring library through its C interface, bound by
// name as the program binds it. Every test runs in a process of its own, so
// each starts from the library's start-up state.

#include <gtest/gtest.h>

#include <string>

#include "dynamic_library.h"
#include "kestrin32.h"

class KestrinLibrary {
 public:
  static KestrinLibrary& Get() {
    static KestrinLibrary library;
    return library;
  }

  // The address of an export; fails the test when the name is not exported.
  template <class Fn>
  Fn* Function(const char* name) {
    Fn* fn = library_.function<Fn>(name);
    if (fn == nullptr) ADD_FAILURE() << "export not found: " << name << " (" << library_.error() << ")";
    return fn;
  }

  bool Exports(const char* name) { return library_.symbol(name) != nullptr; }

 private:
  KestrinLibrary() : library_(TORVA_BIN_DIR "/libKestrin32.so") {
    if (!library_.isOpen()) ADD_FAILURE() << "cannot open the library: " << library_.error();
  }
  DynamicLibrary library_;
};

// Calls an export returning R with the given arguments; the argument types
// are those of the call, so pass int32_t, const char* or double as the export takes them.
template <class R = void, class... A>
R K32Call(const char* name, A... args) {
  auto* fn = KestrinLibrary::Get().Function<R(A...)>(name);
  if (fn == nullptr) {
    if constexpr (std::is_void_v<R>) return;
    else return R{};
  }
  return fn(args...);
}

// Converts a text result to its 8-bit text and frees it. A unit above 255
// (which the library never produces) fails the test.
inline std::string TakeText(K32Text text) {
  if (text == nullptr) {
    ADD_FAILURE() << "null text result";
    return {};
  }
  std::string bytes;
  const uint32_t length = TextLength(text);
  for (uint32_t i = 0; i < length; ++i) {
    if (text[i] > 0xFF) ADD_FAILURE() << "text unit beyond 8 bits: " << text[i];
    bytes.push_back(static_cast<char>(text[i]));
  }
  EXPECT_EQ(text[length], 0) << "text result not terminated";
  TextFree(text);
  return bytes;
}

// Calls an export that returns a text result and gives back its text.
template <class... A>
std::string K32CallText(const char* name, A... args) {
  return TakeText(K32Call<K32Text>(name, args...));
}

// What Number gives for the empty text, which the library returns for a score it cannot give.
inline constexpr int32_t kMissing = -999;

// The number a text result begins with, or kMissing for the empty text.
inline int32_t Number(const std::string& text) { return text.empty() ? kMissing : std::stoi(text); }

// Loads the ZANT-III norms that the build generates into the program folder.
inline void LoadGeneratedZantNorms() {
  ASSERT_EQ(K32Call<NormLoadResult>("LoadZantDataFiles", TORVA_BIN_DIR "/zantdata/"), K32_NORMS_LOADED);
}
