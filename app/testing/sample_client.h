#pragma once

// A fixed synthetic client for the report's sample, benchmark and tests: a
// woman of 56 tested with the ZANT-III and, two days later, with the MOX-III,
// every raw score entered. Pushed into the scoring library through its
// setters, as the screens push a client.
void EnterSampleZantClient();
// The MOX-III part of the same client: the date of testing and the 53 detail
// scores (the client's particulars come with EnterSampleZantClient).
void EnterSampleMoxClient();

// Options that print every section of both batteries, with the report
// heading, the page header, gray bars and bands.
void SelectEverySection();
