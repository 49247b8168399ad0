#include "program/shut_down_signals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};
// Modal windows that keep coming back are not waited for longer than this.
constexpr int kMostModalWindowsClosed = 20;

int signalPipe[2] = {-1, -1};
std::array<struct sigaction, kSignals.size()> previousActions;

extern "C" void WriteSignalToPipe(int signal) {
  const int savedErrno = errno;
  const char number = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
  errno = savedErrno;
}

}  // namespace

ShutDownSignals::ShutDownSignals(std::function<void()> shutDown, QObject* parent)
    : QObject(parent), shutDown_(std::move(shutDown)) {
  if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals then keep their default action
  notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &ShutDownSignals::signalled);
  struct sigaction action = {};
  action.sa_handler = WriteSignalToPipe;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &previousActions[i]);
}

ShutDownSignals::~ShutDownSignals() {
  if (notifier_ == nullptr) return;
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previousActions[i], nullptr);
  delete notifier_;
  ::close(signalPipe[0]);
  ::close(signalPipe[1]);
  signalPipe[0] = signalPipe[1] = -1;
}

void ShutDownSignals::signalled() {
  char numbers[16];
  while (::read(signalPipe[0], numbers, sizeof numbers) > 0) {
  }
  if (shuttingDown_) return;
  shuttingDown_ = true;
  shutDownWhenSettled(0);
}

void ShutDownSignals::shutDownWhenSettled(int tries) {
  // A modal window runs an event loop of its own inside the code that opened
  // it; closing it first lets that code finish before the program ends.
  if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && tries < kMostModalWindowsClosed) {
    modal->close();
    QTimer::singleShot(0, this, [this, tries] { shutDownWhenSettled(tries + 1); });
    return;
  }
  shutDown_();
}
