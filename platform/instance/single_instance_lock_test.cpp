/*
 * Checks the single-instance lock both across processes and within one. A probe program started
 * with posix_spawn reports by its exit code whether it could take the lock. A forked child takes
 * the lock and exits without cleanup. An unopenable path must come back as Unavailable, with the
 * path in its error text.
 */
#include "single_instance_lock.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "temp_dir.h"

extern char** environ;

namespace {

// The probe's exit code: 0 it took the lock, 1 another copy holds it.
int ProbeInOtherProcess(const std::filesystem::path& lockFile) {
  // The strings are copied into locals because posix_spawn takes an array of non-const char
  // pointers.
  std::string probe = INSTANCE_PROBE;
  std::string path = lockFile.string();
  char* argv[] = {probe.data(), path.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  // -1 stands for a failed spawn or a probe killed by a signal, so it can never be mistaken for 0
  // or 1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SingleInstanceLock, SecondCopyIsDetectedUntilTheFirstEnds) {
  TempDir dir;
  const std::filesystem::path file = dir / "TORVA.lock";
  {
    SingleInstanceLock first(file);
    ASSERT_EQ(first.state(), SingleInstanceLock::State::Acquired);
    EXPECT_EQ(ProbeInOtherProcess(file), 1);
    // Each object opens the file anew, so a second lock taken in this same process conflicts too.
    EXPECT_EQ(SingleInstanceLock(file).state(), SingleInstanceLock::State::HeldByAnother);
  }
  // Leaving the block destroyed first, which closed its descriptor and freed the lock.
  EXPECT_EQ(ProbeInOtherProcess(file), 0);
  EXPECT_EQ(SingleInstanceLock(file).state(), SingleInstanceLock::State::Acquired);
}

TEST(SingleInstanceLock, LockFileLeftByACrashedRunDoesNotBlock) {
  TempDir dir;
  const std::filesystem::path file = dir / "TORVA.lock";
  // Leftover content in the file must not matter; only the kernel lock decides.
  std::ofstream(file) << "12345 left behind by a run that crashed\n";
  // A process that took the lock and died without cleaning up.
  pid_t pid = fork();
  if (pid == 0) {
    SingleInstanceLock lock(file);
    // _exit skips destructors, so the lock is never released by the code; the kernel drops it when
    // the child ends.
    _exit(lock.state() == SingleInstanceLock::State::Acquired ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(SingleInstanceLock(file).state(), SingleInstanceLock::State::Acquired);
}

TEST(SingleInstanceLock, UnwritableFolderIsReportedNotMistakenForAnotherCopy) {
  SingleInstanceLock lock("/nonexistent-folder/TORVA.lock");
  EXPECT_EQ(lock.state(), SingleInstanceLock::State::Unavailable);
  EXPECT_NE(lock.error().find("/nonexistent-folder/TORVA.lock"), std::string::npos);
}

}  // namespace
