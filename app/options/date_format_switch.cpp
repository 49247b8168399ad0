#include "date_format_switch.h"

#include <exception>

#include "option_set.h"
#include "program/messages.h"

namespace {

DateBoxesFormatter& DemographicsDateBoxes() {
  static DateBoxesFormatter formatter;
  return formatter;
}

}  // namespace

void ConnectDemographicsDateBoxes(DateBoxesFormatter formatter) { DemographicsDateBoxes() = std::move(formatter); }

void OptionEnterDates_Click(int format) {
  gOptions.dateFormat = static_cast<std::int16_t>(format);
  if (!DemographicsDateBoxes()) return;
  try {
    DemographicsDateBoxes()(format);
  } catch (const std::exception& error) {
    Messages().tell(QString::fromStdString(error.what()) + QStringLiteral(" in OptionEnterDates_Click sub in Main.bas"),
                    MessageIcon::Warning);
  }
}
