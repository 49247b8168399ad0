#pragma once

#include "token_pass.h"

// The background pass: the history answers in place of their tokens
// ("@REFERRAL_REASON", "@WORK_TITLE_CURRENT" ...), 79 rows.
const TokenPass& BackgroundPass();
