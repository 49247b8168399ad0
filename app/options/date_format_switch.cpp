#include "date_format_switch.h"

#include "option_set.h"

namespace {

DateBoxesFormatter& DemographicsDateBoxes() {
  static DateBoxesFormatter formatter;
  return formatter;
}

}  // namespace

void ConnectDemographicsDateBoxes(DateBoxesFormatter formatter) { DemographicsDateBoxes() = std::move(formatter); }

void OptionEnterDates_Click(int format) {
  gOptions.dateFormat = static_cast<std::int16_t>(format);
  if (DemographicsDateBoxes()) DemographicsDateBoxes()(format);
}
