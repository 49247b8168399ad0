#pragma once

#include <filesystem>

// Whether this account may change an existing file (a link is followed): 0
// when it may or there is no such file, else the errno that says why not
// (EACCES, EROFS, ...). The file's own mode decides for the class the account
// falls in (owner, group, others), as for root too: root could override it,
// but a file that withholds writing from its reader is not to be replaced
// behind its back. The system's own check must agree as well.
int WriteRefusal(const std::filesystem::path& file);
