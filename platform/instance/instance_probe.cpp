// instance_probe <lock file>: exit code 0 when it took the lock, 1 when another
// copy holds it, 2 when the lock is unavailable.
#include "single_instance_lock.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  SingleInstanceLock lock(argv[1]);
  switch (lock.state()) {
    case SingleInstanceLock::State::Acquired: return 0;
    case SingleInstanceLock::State::HeldByAnother: return 1;
    case SingleInstanceLock::State::Unavailable: break;
  }
  return 2;
}
