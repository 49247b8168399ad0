#pragma once

#include <string_view>

#include "textalloc.h"

// A new text result holding the 8-bit text byte for byte, each byte one UTF-16 unit.
TextResult MakeTextResult(std::string_view text);
