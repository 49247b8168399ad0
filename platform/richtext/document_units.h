#pragma once

// Lengths in a QTextDocument (indents, spacing, tab stops) are pixels at the
// resolution Qt lays text out with when no device is given; RTF and the page
// layout count twips (1/1440 inch). These convert between the two.

inline constexpr double kTwipsPerInch = 1440.0;

// The distance between default tab stops, half an inch, where a document sets none.
inline constexpr int kDefaultTabTwips = 720;

// The resolution, in dots per inch, of a QTextDocument's own lengths.
double DocumentDpi();

double TwipsToDocumentUnits(double twips);
double DocumentUnitsToTwips(double units);
