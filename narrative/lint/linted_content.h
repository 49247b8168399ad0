#pragma once

#include "content_lint.h"

// What the content checks know of the program: the registered passes of each
// code, which paragraphs appear in which codes, the keys that writers can
// append. Work that brings a table, a pass or a writer adds its lines in
// RegisteredLint() (linted_content.cpp), so its paragraphs are checked from
// the day they land.
LintRegistry RegisteredLint();
