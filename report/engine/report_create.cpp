#include "report_create.h"

#include <algorithm>
#include <array>

#include "age_caption.h"
#include "page_events.h"
#include "report_context.h"
#include "report_heading.h"
#include "report_kind.h"

namespace {

const QString kCreateWhere = QStringLiteral(" in ReportCreate!");

// MOX-III sections that do not open a page of their own: when one of them is
// the first after the ZANT-III sections, a new page comes first.
constexpr std::array<int, 9> kMoxSectionsWithoutOwnPage = {0, 2, 4, 5, 8, 9, 10, 11, 12};

void WriteSections(ReportContext& report, std::span<const ReportSection> sections, std::span<const int> switches,
                   bool scoresEntered) {
  for (const ReportSection& section : sections) {
    if (!SectionSelected(section, switches)) continue;
    report.step(kCreateWhere, [&] {
      if (section.graph && !scoresEntered) return;
      if (section.roomNeeded) report.gReportRoomNeeded = *section.roomNeeded;
      section.writer(report);
    });
  }
}

}  // namespace

void ReportCreate(ReportContext& report) {
  const ReportInputs& in = report.inputs;
  int kind = kNothingToPrint;
  report.step(kCreateWhere, [&] {
    kind = ReportKind(report);
    if (in.selection.zant && !in.selection.mox) kind = kZantOnly;
    if (in.selection.mox && !in.selection.zant) kind = kMoxOnly;
  });
  if (report.options().reportHeading != 0) report.step(kCreateWhere, [&] { ReportHeading(report, kind); });

  report.step(kCreateWhere, [&] {
    if (HasAge(in.zantAgeCaption) && AnyZantTableSelected(report) && in.selection.zant) {
      WriteSections(report, report.sections.zant, report.options().zantSections, AnyZantScoreEntered(report.scores()));
    }
  });
  report.step(kCreateWhere, [&] {
    if (kind != kBothSameAge && kind != kBothOtherAges) return;
    const int first = FirstMoxTableSelected(report);
    if (std::find(kMoxSectionsWithoutOwnPage.begin(), kMoxSectionsWithoutOwnPage.end(), first) !=
        kMoxSectionsWithoutOwnPage.end()) {
      report.doc.newPage();
    }
  });
  report.step(kCreateWhere, [&] {
    if (HasAge(in.moxAgeCaption) && AnyMoxTableSelected(report) && in.selection.mox) {
      WriteSections(report, report.sections.mox, report.options().moxSections, AnyMoxScoreEntered(report.scores()));
    }
  });

  // The notice block never covers text: when the text reaches its line, it
  // goes to a page of its own.
  report.step(kCreateWhere, [&] {
    if (report.options().pageHeader == 1 && report.doc.currentY() > NoticeTop(report.doc)) report.doc.newPage();
  });
  report.gReportLastPage = true;
}
