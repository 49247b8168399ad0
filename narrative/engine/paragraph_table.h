#pragma once

#include <QString>

#include <array>
#include <optional>

// The tables of the paragraph database. A writer chooses its table before it
// asks for keys; keys are looked up in that table only.
enum class ParagraphTable { Zant, Mox, Summary, Introduction, Recommend, ClinicalReview, Client };

// Every table, in the order in which dump mode appends them.
inline constexpr std::array<ParagraphTable, 7> kDumpTableOrder = {
    ParagraphTable::Client,  ParagraphTable::ClinicalReview, ParagraphTable::Introduction, ParagraphTable::Recommend,
    ParagraphTable::Summary, ParagraphTable::Zant,           ParagraphTable::Mox};

// The table's name in the database and as a folder of data/paragraphs ("tblZANT").
QString TableName(ParagraphTable table);

// The table of that exact name; none for any other text.
std::optional<ParagraphTable> TableNamed(const QString& name);
