/*
 * Decides whether this account may change an existing file, first by the one mode bit of the class
 * the account falls in, then by the system's own check with the effective ids.
 */
#include "write_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

bool InGroup(gid_t group) {
  if (group == ::getegid()) return true;
  // getgroups(0, nullptr) gives the count. The second call may fill fewer entries if the groups
  // change in between, so only `filled` entries are read; -1 reads none.
  const int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<size_t>(count));
  const int filled = ::getgroups(count, groups.data());
  for (int i = 0; i < filled; ++i) {
    if (groups[static_cast<size_t>(i)] == group) return true;
  }
  return false;
}

}  // namespace

int WriteRefusal(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return 0;
  // Owner beats group and group beats others: an owner without S_IWUSR is refused even when the
  // group or others bit is set.
  const mode_t bit = info.st_uid == ::geteuid() ? S_IWUSR : InGroup(info.st_gid) ? S_IWGRP : S_IWOTH;
  if ((info.st_mode & bit) == 0) return EACCES;
  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  return 0;
}
