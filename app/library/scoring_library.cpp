/*
 * Opens the scoring library into one process-wide handle and looks up its exports by name. Open
 * replaces the handle only when the new file opened. Bind is what the K32 macro calls to get an
 * export's address. MissingExports compares the handle against the export list compiled in from
 * the .inc file. TakeScoringText and ScoringTextArg convert text between QString and the library's
 * UTF-16 results and 8-bit arguments.
 */
#include "scoring_library.h"

#include <QtGlobal>

namespace {

// Every export the library offers, as listed beside its sources.
const char* const kExportNames[] = {
#include "scoring_export_names.inc"
};

}  // namespace

// A function-local static, so the handle exists from the first call on and lives until the program
// ends; it is empty until an Open succeeds.
std::unique_ptr<DynamicLibrary>& ScoringLibrary::Library() {
  static std::unique_ptr<DynamicLibrary> library;
  return library;
}

bool ScoringLibrary::Open(const QString& path, QString* error) {
  auto library = std::make_unique<DynamicLibrary>(path.toStdString());
  if (!library->isOpen()) {
    if (error != nullptr) *error = QString::fromStdString(library->error());
    return false;
  }
  // The held handle is replaced only after the new file opened, so a failed call leaves any
  // library opened before still in place.
  Library() = std::move(library);
  return true;
}

bool ScoringLibrary::IsOpen() { return Library() != nullptr; }

std::vector<std::string> ScoringLibrary::MissingExports() {
  std::vector<std::string> missing;
  for (const char* name : kExportNames) {
    // With no library open, every listed name counts as missing.
    if (!IsOpen() || Library()->symbol(name) == nullptr) missing.emplace_back(name);
  }
  return missing;
}

// No cache here: each K32 use site keeps its own static copy of the address, so Bind runs once per
// site.
void* ScoringLibrary::Bind(const char* name) {
  void* address = IsOpen() ? Library()->symbol(name) : nullptr;
  if (address == nullptr) qFatal("The scoring library has no function %s.", name);
  return address;
}

QString TakeScoringText(K32Text text) {
  if (text == nullptr) return {};
  // The result's length comes from TextLength; the characters are copied into the QString before
  // TextFree releases the library's buffer.
  QString value = QString::fromUtf16(reinterpret_cast<const char16_t*>(text), TextLength(text));
  TextFree(text);
  return value;
}

QByteArray ScoringTextArg(const QString& text) { return text.toLatin1(); }
