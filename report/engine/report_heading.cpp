/*
 * Prints the report's opening block through a chain of steps, each wrapped in report.step with the
 * same suffix, so a failed step is reported and the steps after it still run. The title block
 * comes first. Then x0 and y0 are recorded where the client's column starts, and the right column
 * returns to y0 so that both columns begin on the same row. The examiner's lines are placed by
 * measured text height, and the tests-given lines are set beside a bold label. Which AGE line and
 * which test lines appear depends on the kind passed in.
 */
#include "report_heading.h"

#include "case_date_text.h"
#include "prompter.h"
#include "report_context.h"
#include "report_kind.h"
#include "report_page.h"

using namespace printdoc;

namespace {

// Appended to every warning from this block; the failure test expects "... in ReportHeading".
const QString kHeadingWhere = QStringLiteral(" in ReportHeading");

// kNothingToPrint falls to the default and gets a plain "Statistical Report".
QString Title(int kind) {
  switch (kind) {
    case kZantOnly: return QStringLiteral("ZANT-III Statistical Report");
    case kMoxOnly: return QStringLiteral("MOX-III Statistical Report");
    case kBothSameAge:
    case kBothOtherAges: return QStringLiteral("ZANT-III and MOX-III Statistical Report");
    default: return QStringLiteral("Statistical Report");
  }
}

void PrintTitle(ReportContext& report, int kind) {
  PrintDocument& doc = report.doc;
  // The empty paragraph starts the title on a new line before its format is set.
  doc.printParagraph(QString());
  doc.setLeftIndent(0);
  doc.setFontBold(true);
  doc.setFontUnderline(false);
  doc.setFontSize(16);
  doc.setTextColor(kBlack);
  doc.setAlignment(kTitleAlignment);
  doc.setSpaceBefore(0);
  doc.setSpaceAfter(0);
  doc.setLineSpacing(100);
  // The prompter may be null, so the warning is given only when one is set; the title still
  // prints.
  if (kind == kNothingToPrint && report.inputs.prompter != nullptr) {
    report.inputs.prompter->tell(QStringLiteral("No report options are selected."));
  }
  doc.printParagraph(Title(kind));
  doc.printParagraph(report.inputs.texts.makerLine);
  // Restores the base font, so the 16-point bold title does not carry into the client's lines.
  ReportResetFont(doc);
}

}  // namespace

void ReportHeading(ReportContext& report, int kind) {
  PrintDocument& doc = report.doc;
  report.step(kHeadingWhere, [&] { PrintTitle(report, kind); });

  double x0 = 0;
  double y0 = 0;
  report.step(kHeadingWhere, [&] {
    doc.printParagraph(QString());
    doc.setLineSpacing(100);
    doc.setAlignment(kHeadingAlignment);
    // Taken after the blank paragraph, so (x0, y0) is where NAME prints and where the right column
    // starts.
    x0 = doc.currentX();
    y0 = doc.currentY();
  });

  // The client, down the left.
  report.step(kHeadingWhere, [&] {
    doc.printParagraph(QStringLiteral("NAME: ") + report.text(kHeadingWhere, "GetCaseFullName"));
  });
  report.step(kHeadingWhere, [&] {
    // The two-ages kind prints no AGE line here, because each age goes into its test line further
    // down.
    if (kind == kZantOnly || kind == kBothSameAge) doc.printParagraph(QStringLiteral("AGE: ") + report.inputs.zantAgeCaption);
    if (kind == kMoxOnly) doc.printParagraph(QStringLiteral("AGE: ") + report.inputs.moxAgeCaption);
  });
  report.step(kHeadingWhere, [&] {
    doc.printParagraph(QStringLiteral("DATE OF BIRTH: ") + report.date(kHeadingWhere, "GetCaseDateOfBirth"));
  });
  report.step(kHeadingWhere, [&] {
    doc.printParagraph(QStringLiteral("SEX: ") + report.text(kHeadingWhere, "GetCaseSex"));
  });
  report.step(kHeadingWhere, [&] {
    doc.printParagraph(QStringLiteral("ID: ") + report.text(kHeadingWhere, "GetCaseID"));
  });
  report.step(kHeadingWhere, [&] { doc.printParagraph(QString()); });

  // The report date and the examiner, down the right; each line under the one before.
  const double right = x0 + 4320;
  report.step(kHeadingWhere, [&] {
    doc.setCurrentX(right);
    // Going back to y0 puts REPORT DATE on NAME's row.
    doc.setCurrentY(y0);
    doc.printParagraph(QStringLiteral("REPORT DATE: ") + CaseDateText(report.inputs.today(), report.options().dateFormat));
  });
  const std::pair<const char*, const char*> examinerLines[] = {{"EXAMINER: ", "GetCaseExaminer"},
                                                               {"TITLE: ", "GetCaseExaminerTitle"},
                                                               {"LIC/CERT: ", "GetCaseExaminerLicense"},
                                                               {"TEST SITE: ", "GetCaseSite"}};
  // y starts at the REPORT DATE row and grows by each line's measured height before that line
  // prints, so each examiner line falls one line below the one before.
  double y = y0;
  for (const auto& [label, getter] : examinerLines) {
    report.step(kHeadingWhere, [&] {
      const QString line = QLatin1String(label) + report.text(kHeadingWhere, getter);
      y += doc.measureText(line).height;
      doc.setCurrentX(right);
      doc.setCurrentY(y);
      doc.printParagraph(line);
    });
  }

  // The tests given.
  report.step(kHeadingWhere, [&] {
    // The " " paragraph separates the columns from the tests block; x1 and y1 then mark where the
    // label starts.
    doc.printParagraph(QStringLiteral(" "));
    doc.setFontBold(true);
    const double x1 = doc.currentX();
    const double y1 = doc.currentY();
    const QString label = QStringLiteral("Test Administered:  ");
    doc.printParagraph(label);
    // Measured while still bold, so the test lines start just past the bold label.
    const double width = doc.measureText(label).width;
    doc.setFontBold(false);

    const QString zantDate = report.date(kHeadingWhere, "GetZantDateOfTest");
    const QString moxDate = report.date(kHeadingWhere, "GetMoxDateOfTest");
    QStringList lines;
    // Only the two-ages kind adds the age captions to the test lines; kNothingToPrint leaves the
    // list empty and prints nothing.
    switch (kind) {
      case kBothOtherAges:
        lines = {QStringLiteral("ZANT-III (") + zantDate + u' ' + report.inputs.zantAgeCaption + u')',
                 QStringLiteral("MOX-III (") + moxDate + u' ' + report.inputs.moxAgeCaption + u')'};
        break;
      case kBothSameAge:
        lines = {QStringLiteral("ZANT-III (") + zantDate + u')', QStringLiteral("MOX-III (") + moxDate + u')'};
        break;
      case kZantOnly: lines = {QStringLiteral("ZANT-III (") + zantDate + u')'}; break;
      case kMoxOnly: lines = {QStringLiteral("MOX-III (") + moxDate + u')'}; break;
      default: break;
    }
    // The first test line shares the label's row, and each further line goes one measured height
    // lower.
    double lineTop = y1;
    for (const QString& line : lines) {
      doc.setCurrentX(x1 + width);
      doc.setCurrentY(lineTop);
      doc.printParagraph(line);
      lineTop += doc.measureText(line).height;
    }
  });
  report.step(kHeadingWhere, [&] { ReportResetFont(doc); });
}
