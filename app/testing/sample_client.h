#pragma once

// A fixed synthetic client for the report's sample, benchmark and tests: a
// woman of 56 tested with the ZANT-III, every raw score entered. Pushed into
// the scoring library through its setters, as the screens push a client.
void EnterSampleZantClient();
