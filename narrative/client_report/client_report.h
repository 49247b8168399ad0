#pragma once

#include <QStringList>

#include "narrative_context.h"
#include "token_pass.h"

// The Client report, written for the client from tblClient: the
// heading, which tests were taken, why, the ZANT-III and MOX-III results in
// plain words with the two band charts, and the closing; then its tokens are
// replaced. It stops at the first error: the box "Error: ... (writing Client
// report)" is shown, what was appended stays, no token is replaced after the
// error, and the result is false.
bool WriteClientReport(NarrativeContext& context);

// The Client report's referral paragraphs: the introduction's referral rules
// with the Client report's keys.
void WriteIntroductionReferralForClientReport(NarrativeContext& context);

// The difficulties noted during testing that the other reports caution may
// have lowered the scores, in the plain words the client reads ("seeing and
// hearing"); empty when they caution about none.
QString TestingDifficultyWords(const PhraseSource& phrases);

// The Client report's tokens in the order they are replaced, the chart cells
// ("@TOK" and "@l" with the column and the row) last.
const TokenPass& ClientReportPass();

// Every key of tblClient that the writer can append.
QStringList ClientReachableKeys();
