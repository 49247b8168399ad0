/*
 * A test screen that appends one entry to a string list the test owns for each handler the
 * navigation runs on it, so a test can check the order of load, activate, deactivate, unload and
 * save. Load returns the flag given at construction, and unload logs before it emits unloading.
 */
#pragma once

#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>

#include "navigation/data_screen.h"

// A screen that writes every handler it runs into a shared log.
class LoggingScreen : public DataScreen {
  Q_OBJECT

 public:
  LoggingScreen(int number, const QString& tag, QStringList* log, bool loads = true)
      : DataScreen(number, tag, tag.toLower()), log_(log), loads_(loads) {
    field = new QLineEdit(this);
    other = new QLineEdit(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(field);
    layout->addWidget(other);
    field->installEventFilter(this);
  }

  bool load() override {
    note("load");
    return loads_;
  }
  void activated() override { note("activate"); }
  void deactivated() override { note("deactivate"); }
  void unloaded() override {
    note("unload");
    emit unloading();
  }
  void save() override { note("save"); }

  // Returning false lets the field still receive every event; the filter only watches.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == field && LeavesField(event)) note("leave field");
    return false;
  }

  QLineEdit* field;
  QLineEdit* other;

 signals:
  // While its unload handler runs.
  void unloading();

 private:
  // Each entry is the tag, a space and the event, as in "DEMOG load".
  void note(const char* what) { *log_ << tag() + QLatin1Char(' ') + QLatin1String(what); }

  QStringList* log_;
  bool loads_;
};
