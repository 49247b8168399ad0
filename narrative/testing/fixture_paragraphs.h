#pragma once

#include <QString>

#include <filesystem>
#include <map>

#include "paragraph_table.h"

// The fixture paragraph set of narrative/engine/testdata/, built into a
// paragraph database in `folder` by the paragraph tool. Each entry's text
// begins with its key in angle quotes ("‹SUM100›"), so a report's plain text
// shows which paragraphs it holds and in what order. Every other key that a
// registered writer can append is added as its key alone. Returns the file.
std::filesystem::path BuildFixtureParagraphDatabase(const std::filesystem::path& folder);

// A paragraph database in `folder` from paragraph files given as text, one
// file per table, in the paragraph files' format. Returns the file.
std::filesystem::path BuildParagraphDatabaseFromText(const std::filesystem::path& folder,
                                                     const std::map<ParagraphTable, QString>& files);

// A base-rate database in `folder`, in the program's layout, whose every
// column holds 50 - the difference in both tables (R0 50, R15 35, R40 10).
// The row of `leftOut` is left out. Returns the file.
std::filesystem::path BuildFixtureBaseRates(const std::filesystem::path& folder, int leftOut = -1);

// The schema of the paragraph database.
std::filesystem::path ParagraphSchemaFile();
