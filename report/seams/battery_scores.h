#pragma once

class ScoreSource;

// Whether a raw score of the battery is entered: a ZANT-III subtest's raw
// score, a MOX-III detail score.
bool AnyZantScoreEntered(const ScoreSource& scores);
bool AnyMoxScoreEntered(const ScoreSource& scores);

// Whether any score of the battery was recorded: a raw score entered, or what
// the library computes from one (a ZANT-III scaled score or composite, a
// MOX-III primary index). A battery with a test date but none of these has
// nothing a report can describe, so every narrative report reads this one
// check before it speaks of the battery.
bool ZantScoresRecorded(const ScoreSource& scores);
bool MoxScoresRecorded(const ScoreSource& scores);
