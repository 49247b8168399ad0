#include "program/shut_down_signals.h"

#include <QDialog>
#include <gtest/gtest.h>

#include <csignal>

#include "qt_test_app.h"

namespace {

// Lets the event loop run until `done` holds; the signal's byte is in the pipe
// already, so no waiting on the clock is involved.
template <class Condition>
void ProcessEventsUntil(Condition done) {
  for (int i = 0; i < 100 && !done(); ++i) QCoreApplication::processEvents();
}

bool HandlerIs(int signal, void (*handler)(int)) {
  struct sigaction current = {};
  sigaction(signal, nullptr, &current);
  return current.sa_handler == handler;
}

TEST(ShutDownSignals, EachSignalShutsDownOnceThenHasItsDefaultActionAgain) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    std::signal(signal, SIG_IGN);  // stands for whatever handled it before
    int shutDowns = 0;
    {
      ShutDownSignals endSignals([&shutDowns] { ++shutDowns; });
      std::raise(signal);
      ProcessEventsUntil([&] { return shutDowns > 0; });
      EXPECT_EQ(shutDowns, 1) << signal;
      // A second signal would end the process at once.
      EXPECT_TRUE(HandlerIs(signal, SIG_DFL)) << signal;
    }
    EXPECT_TRUE(HandlerIs(signal, SIG_IGN)) << signal << " as it was before";
    std::signal(signal, SIG_DFL);
  }
}

TEST(ShutDownSignals, AModalWindowIsClosedFirstAndTheShutDownRunsAfterItsCodeGoesOn) {
  QStringList order;
  ShutDownSignals endSignals([&order] { order << "shut down"; });
  QDialog dialog;
  OnNextModal([](QWidget*) { std::raise(SIGTERM); });
  dialog.exec();
  order << "dialog closed";
  ProcessEventsUntil([&] { return order.size() == 2; });
  EXPECT_EQ(order, (QStringList{"dialog closed", "shut down"}));
}

}  // namespace
