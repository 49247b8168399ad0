/*
 * Keeps a single connection between the date format option and the demographics screen's date
 * boxes. Connecting replaces whatever was connected; disconnecting clears it only for the same
 * screen. OptionEnterDates_Click stores the format first and then reformats the boxes when a
 * connected screen still exists.
 */
#include "date_format_switch.h"

#include <QPointer>

#include <exception>

#include "option_set.h"
#include "program/messages.h"

namespace {

struct Connection {
  // QPointer becomes null when the screen is destroyed, so a screen deleted without disconnecting
  // is skipped.
  QPointer<const QObject> screen;
  DateBoxesFormatter formatter;
};

Connection& DemographicsDateBoxes() {
  static Connection connection;
  return connection;
}

}  // namespace

void ConnectDemographicsDateBoxes(const QObject* screen, DateBoxesFormatter formatter) {
  DemographicsDateBoxes() = {screen, std::move(formatter)};
}

void DisconnectDemographicsDateBoxes(const QObject* screen) {
  // Only the connected screen clears it; an old screen going after its successor connected leaves
  // the successor in place.
  if (DemographicsDateBoxes().screen == screen) DemographicsDateBoxes() = {};
}

void OptionEnterDates_Click(int format) {
  // Stored before the boxes are touched, so the format is in force even with no screen or a
  // failing formatter.
  gOptions.dateFormat = static_cast<std::int16_t>(format);
  const Connection& connection = DemographicsDateBoxes();
  if (connection.screen.isNull() || !connection.formatter) return;
  try {
    connection.formatter(format);
  } catch (const std::exception& error) {
    Messages().tell(QString::fromStdString(error.what()) + QStringLiteral(" in OptionEnterDates_Click sub in Main.bas"),
                    MessageIcon::Warning);
  }
}
