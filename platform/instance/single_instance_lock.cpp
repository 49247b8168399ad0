#include "single_instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

SingleInstanceLock::SingleInstanceLock(const std::filesystem::path& lockFile) {
  fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    error_ = "The lock file " + lockFile.string() + " cannot be opened: " + std::strerror(errno);
    return;
  }
  // flock() locks belong to the open file, not the process, so a second lock in
  // this same process conflicts too.
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Acquired;
    return;
  }
  if (errno == EWOULDBLOCK) {
    state_ = State::HeldByAnother;
  } else {
    error_ = "The lock file " + lockFile.string() + " cannot be locked: " + std::strerror(errno);
  }
  ::close(fd_);
  fd_ = -1;
}

SingleInstanceLock::~SingleInstanceLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the file releases the lock
}
