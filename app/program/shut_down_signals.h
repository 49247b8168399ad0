#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Turns SIGTERM (the system shutting down or the session ending), SIGHUP (a
// closed terminal) and SIGINT (Ctrl+C) into a call of `shutDown` from the
// event loop, so that the program ends its own way and nothing typed is lost.
// The handler only writes the signal's number into a pipe, which a socket
// notifier reads. A modal window that is open is closed first, so that the
// shut-down runs from the main event loop. Each handler serves once: a second
// signal of the same kind ends the process at once. One instance at a time;
// it puts the previous handlers back when it goes.
class ShutDownSignals : public QObject {
  Q_OBJECT

 public:
  explicit ShutDownSignals(std::function<void()> shutDown, QObject* parent = nullptr);
  ~ShutDownSignals() override;

 private:
  void signalled();
  void shutDownWhenSettled(int tries);

  std::function<void()> shutDown_;
  QSocketNotifier* notifier_ = nullptr;
  bool shuttingDown_ = false;
};
