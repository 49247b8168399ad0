#pragma once

#include <string_view>

#include "token_pass.h"

// A token whose value is a history phrase getter's answer.
TokenRow HistoryTextRow(const char16_t* token, std::string_view getter);

// The history answer in the words of a sentence (ChecklistWords or
// ChecklistLabelsWords), for a check-list answer.
TokenRow HistoryWordsRow(const char16_t* token, std::string_view getter, QString (*words)(const QString&));

// The referral source, and the referral's reasons and their lists in the words of a sentence.
std::vector<TokenRow> ReferralRows();

// The background pass: the history answers in place of their tokens
// ("@REFERRAL_REASON", "@WORK_TITLE_CURRENT" ...), as given or in the words of a
// sentence ("@WORK_HELD_CURRENT").
const TokenPass& BackgroundPass();
