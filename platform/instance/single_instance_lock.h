#pragma once

#include <filesystem>
#include <string>

// Detects a second running copy of the program: the first copy holds an
// exclusive lock on a file in the program folder for as long as it runs. The
// kernel drops the lock when the process ends, however it ends, so a crashed
// run never leaves a stale lock behind.
class SingleInstanceLock {
 public:
  enum class State {
    Acquired,         // this is the only copy
    HeldByAnother,    // another copy is running
    Unavailable,      // the lock file cannot be made or locked (see error())
  };

  explicit SingleInstanceLock(const std::filesystem::path& lockFile);
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  State state() const { return state_; }
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::string error_;
};
