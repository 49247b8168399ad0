#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "dynamic_library.h"
#include "kestrin32.h"

// The program's one door to the scoring library. The library is opened from
// the program folder and each export is bound by name the first time it is
// called; the types come from the library's own header, so a call that does
// not match an export's declaration does not compile.
class ScoringLibrary {
 public:
  // Opens the library file. On failure returns false with the reason in `error`.
  static bool Open(const QString& path, QString* error);
  static bool IsOpen();

  // The exports the program relies on that the opened library lacks.
  static std::vector<std::string> MissingExports();

  // The address of an export. A name that cannot be bound ends the program
  // with a message: start-up has already checked every name, so this only
  // happens when the library file changed under a running program.
  static void* Bind(const char* name);

 private:
  static std::unique_ptr<DynamicLibrary>& Library();
};

// Binds (once) and calls an export: K32(GetZantScaledScore)(slot).
#define K32(name)                                                                        \
  ([]() -> decltype(&::name) {                                                           \
    static auto* const bound = reinterpret_cast<decltype(&::name)>(ScoringLibrary::Bind(#name)); \
    return bound;                                                                        \
  }())

// A text result as a QString; the result is freed.
QString TakeScoringText(K32Text text);

// Calls an export that returns a text result: K32_TEXT(GetZantScaledScore, slot).
#define K32_TEXT(name, ...) TakeScoringText(K32(name)(__VA_ARGS__))

// The 8-bit form of a text argument (each character one Latin-1 byte). Fields
// that reach the library accept only Latin-1 characters, so nothing is lost here.
QByteArray ScoringTextArg(const QString& text);
