#pragma once

#include <ostream>

#include "options/option_set.h"

// Readable failure messages for option sets: every field by its stored name.
inline void PrintTo(const OptionSet& options, std::ostream* out) {
  VisitOptionFields(options, [out](const char* name, const auto& value) {
    *out << "\n  " << name << " = ";
    if constexpr (requires { value.size(); value[0] + 0; }) {
      for (std::size_t i = 0; i < value.size(); ++i) *out << (i == 0 ? "" : ",") << value[i];
    } else if constexpr (requires { value.toStdString(); }) {
      *out << '"' << value.toStdString() << '"';
    } else {
      *out << value;
    }
  });
}
