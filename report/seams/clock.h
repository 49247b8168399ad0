#pragma once

#include <QDate>

// Today's date for the reports ("@REPORTDATE", page headers). Reports read it
// here, so a test can fix the day.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDate today() const = 0;
};

// The computer's clock, in local time.
class SystemClock : public Clock {
 public:
  QDate today() const override { return QDate::currentDate(); }
};

// A clock that always tells the same day, for tests.
class FixedClock : public Clock {
 public:
  explicit FixedClock(QDate day) : day_(day) {}
  QDate today() const override { return day_; }

 private:
  QDate day_;
};
