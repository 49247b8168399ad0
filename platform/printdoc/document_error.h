#pragma once

#include <QString>
#include <stdexcept>

namespace printdoc {

// A document operation that cannot be done: bad input (a malformed table format,
// an unknown code) or an unusable state (printing before the document started,
// a printer that cannot be opened). what() is the description in UTF-8.
class DocumentError : public std::runtime_error {
 public:
  explicit DocumentError(const QString& description)
      : std::runtime_error(description.toStdString()) {}
  QString description() const { return QString::fromUtf8(what()); }
};

}  // namespace printdoc
