#pragma once

#include <QString>

// What the ZANT-III interpretation knows of the case, once its writer has run:
// the values the summary and the shared score tokens read. The interpretation
// adds the rest of its fields here. A fresh state belongs to every report.
struct ZantNarrativeState {
  // Set when the report has the ZANT-III part. Otherwise the score tokens
  // that read this state are empty: a report without the part says nothing
  // of its values.
  bool partOfReport = false;

  double FSIQ = 0;  // also stored by the summary, freshly read, before it uses it
  double VIQ = 0;
  double PIQ = 0;
  double VCI = 0;
  double POI = 0;
  QString ClassFSIQ;
  QString ClassVCI;
  QString ClassPOI;
  QString PScoreClass;  // class of the score that speaks for the performance scale

  // Whether each scale or index can be read as one score.
  bool VIQUsable = false;
  bool PIQUsable = false;
  bool VCIUsable = false;
  bool POIUsable = false;
};
