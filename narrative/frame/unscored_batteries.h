#pragma once

#include "narrative_context.h"
#include "paragraph_table.h"
#include "report_codes.h"

// A battery asked for without any score recorded: the report says so once,
// in one sentence, and nothing else of it (no heading line, description,
// caution, list of subtests not given or summary).

// The batteries the report is asked for that have a test date (an age) but no
// score: an Interpretive report's by its code, the other reports' by the
// report dialog's ticks.
UnscoredBatteries UnscoredBatteriesOf(ReportCode code, const NarrativeSources& sources);

// The sources as the writers read them: the unscored batteries taken out of
// the selection and noted in `unscored`.
NarrativeSources WithoutUnscoredBatteries(const NarrativeSources& sources, UnscoredBatteries unscored);

// The Interpretive code that reports the scored batteries of the code: both
// batteries asked for, one without scores, give the other's report. A code
// none of whose batteries has a score stays as it is; its parts are left out.
ReportCode ReportedInterpretiveCode(ReportCode code, UnscoredBatteries unscored);

// The getter of the client's age that a report heads with: the ZANT-III's
// when it is reported, else the MOX-III's; when neither is, the age of a
// battery asked for without scores (its test date still gives the age). None
// without any.
const char* ReportAgeGetter(const NarrativeSources& sources);

// The sentence of each unscored battery, in the table of the report.
struct UnscoredNoticeKeys {
  ParagraphTable table;
  const char* zant;
  const char* mox;
};
inline constexpr UnscoredNoticeKeys kInterpretiveUnscoredNotices{ParagraphTable::Zant, "ZANT0040", "ZANT0041"};
inline constexpr UnscoredNoticeKeys kClinicalReviewUnscoredNotices{ParagraphTable::ClinicalReview, "CR0041", "CR0042"};
inline constexpr UnscoredNoticeKeys kClientUnscoredNotices{ParagraphTable::Client, "CL043", "CL044"};

// Appends the sentence of each battery in context.sources.unscored, ZANT-III
// first, in the table of the keys, which it leaves current.
void WriteUnscoredNotices(NarrativeContext& context, const UnscoredNoticeKeys& keys);
