#pragma once

class ReportContext;

// The section sequence: the heading, the selected ZANT-III sections, then the
// selected MOX-III sections, each with its keep-together room; at the end the
// last page is marked for the notice block, on a page of its own when the
// text already reaches the notice's line.
void ReportCreate(ReportContext& report);
