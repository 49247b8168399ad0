#pragma once

#include <span>
#include <string_view>

// The names of the history phrase getters, each in byte order: those that
// answer a text ("" unknown, "X" a mark, else the answer's words) and the five
// that answer a truth value (the caution tests).
std::span<const std::string_view> PhraseGetterNames();
std::span<const std::string_view> TruthGetterNames();

bool IsPhraseGetter(std::string_view name);
bool IsTruthGetter(std::string_view name);
