#pragma once

#include <QString>

#include <cstdint>
#include <span>

// A list option is stored as one text: its values as decimal numbers joined by
// commas, without a trailing comma ("1,1,0").

// Fills every entry of `list` from a stored list text. Entry i takes the value
// of the i-th comma-separated piece (see OptionNumber); entries without a
// piece become 0, pieces beyond the list are ignored. A text that is empty or
// has no comma sets every entry to 0 and answers false.
bool ParseOptionList(const QString& text, std::span<std::int16_t> list);

// The stored text of a list.
QString JoinOptionList(std::span<const std::int16_t> list);
