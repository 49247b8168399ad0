#pragma once

#include <filesystem>
#include <vector>

#include "paragraph_source.h"

// Writes the paragraph database `target` afresh: the schema script, then one
// row per entry (its key and EntryRtf). The file is replaced whole or not at
// all, so a program reading the old one never sees half a database. Throws
// DbError when the database cannot be written. Needs a QGuiApplication.
void WriteParagraphDatabase(const std::vector<ParagraphEntry>& entries, const std::filesystem::path& schemaScript,
                            const std::filesystem::path& target);

// Reads the folder's paragraph files and writes the database from them; a
// refused file throws ParagraphSourceError and leaves `target` as it was.
void BuildParagraphDatabase(const std::filesystem::path& folder, const std::filesystem::path& schemaScript,
                            const std::filesystem::path& target);
