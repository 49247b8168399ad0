/*
 * Returns the fixed English texts of the notice, the About box, the report footers and the splash
 * window, and names the platform for the About box. Each function builds its string on every call
 * and keeps no state.
 */
#include "shell/program_texts.h"

#include <QSysInfo>

QString NoticeText() {
  // Paragraphs are split by blank lines ("\n\n"); the notice label wraps them at its fixed width.
  return QStringLiteral(
      "ZANT-III-MOX-III Writer scores two adult test batteries, the ZANT-III intelligence battery and the "
      "MOX-III memory battery, and writes reports from the scores.\n\n"
      "The program and its scoring library, Kestrin32, are made by the TORVA project.\n\n"
      "The norm tables that come with this copy are synthetic. They were generated from a stated "
      "statistical model, describe no real group of people and serve only to demonstrate and test the "
      "program. Do not base any decision about a person on scores computed from them. Norm files of the "
      "same format that you are entitled to use may be put in their place.\n\n"
      "Reports printed by the program may be copied for the client's record and for the professionals "
      "who take part in the client's assessment or care. Each report is the responsibility of the "
      "examiner who signs it.\n\n"
      "The names ZANT-III and MOX-III are used here only to identify the test batteries that the program "
      "scores.");
}

QString AboutRightsText() {
  return QStringLiteral("Made by the TORVA project. The norm tables shipped with it are synthetic.");
}

QString AboutWarningText() {
  return QStringLiteral(
      "Scores and reports are only as sound as the norm files and the raw scores they come from. The norm "
      "files shipped with this copy are for demonstration and testing, not for clinical work. A qualified "
      "examiner should check every report before it is used.");
}

// Kept to one sentence so it fits a single line at a page foot.
QString ReportReproductionNotice() {
  return QStringLiteral("This report may be copied for the client's record and for those taking part in the client's care.");
}

QString ReportRightsLine() {
  return QStringLiteral("Written with a program and scoring library made by the TORVA project.");
}

QString ReportMakerLine() { return QStringLiteral("The TORVA Project"); }

QString SplashSubtitle() { return QStringLiteral("Scoring and reports for the ZANT-III and MOX-III batteries"); }

QString PlatformName() {
  const QString name = QSysInfo::prettyProductName();
  // When Qt gives an empty product name, the kernel type is shown instead, so the platform line is
  // not left blank.
  return name.isEmpty() ? QSysInfo::kernelType() : name;
}
