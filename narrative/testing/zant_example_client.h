#pragma once

class TableScoreSource;

// The scoring library's ZANT-III values of a made-up client whose scales and
// indexes can all be read as one score: FSIQ 104, VIQ 106 and PIQ 101 (both
// Average, 5 apart, not significant), VCI 108, POI 99, WMI 103, PSI 95; verbal
// subtests 12, 11, 11, 10, 10, 10, 9 and performance subtests 11, 10, 10, 10,
// 9, 9, 9, none apart from the others; critical values of 10 between
// neighbouring indexes and 12 between VCI and PSI, whose spread of 13 exceeds
// it. Tests change single values from here.
void SetZantExampleClient(TableScoreSource& scores);

// A client whose FSIQ cannot be read (a rare VIQ-PIQ difference) and whose
// verbal scale is spoken for by the VCI: VIQ 118, PIQ 88, FSIQ 104, VCI 122,
// POI 95, WMI 98, PSI 82; every index gap but one significant. The history
// (set by the caller) notes a vision difficulty and an affect problem.
void SetZantUnevenClient(TableScoreSource& scores);

// A client who was given neither Letter-Number Sequencing nor Symbol Search,
// so that neither the WMI nor the PSI can be computed.
void SetZantTwoIndexesMissingClient(TableScoreSource& scores);
