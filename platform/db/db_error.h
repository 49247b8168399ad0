#pragma once

#include <stdexcept>
#include <string>

// Every failure of the case-database layer: a file that cannot be opened or is
// locked, a statement that fails, an unknown table or field, a value that does
// not fit its field. The text is meant to be shown to the user. `code` is
// SQLite's extended result code when SQLite reported the failure, else 0.
class DbError : public std::runtime_error {
 public:
  explicit DbError(const std::string& message, int code = 0) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};
