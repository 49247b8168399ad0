#include "replacement_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "write_access.h"

namespace {

// Bytes of the target's name kept in the new file's name: room for the
// leading dot and ".XXXXXX" within a file name's 255 bytes.
constexpr qsizetype kLongestTempBase = 200;
constexpr qsizetype kTempSuffix = 6;  // the Xs mkostemp fills with letters and digits

QString ResolvedTarget(const QString& target) {
  const QFileInfo info(target);
  // Saving through a link replaces the file it names, not the link.
  if (info.isSymLink() && info.exists()) return info.canonicalFilePath();
  return info.absoluteFilePath();
}

// The name cut to at most `most` bytes, never inside a UTF-8 character.
QByteArray CutAtCharacter(const QByteArray& name, qsizetype most) {
  if (name.size() <= most) return name;
  qsizetype cut = most;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return name.left(cut);
}

bool IsTempName(const char* name, const QByteArray& prefix) {
  const qsizetype length = qsizetype(std::strlen(name));
  if (length != prefix.size() + kTempSuffix || std::strncmp(name, prefix.constData(), size_t(prefix.size())) != 0) {
    return false;
  }
  for (const char* c = name + prefix.size(); *c != 0; ++c) {
    if (!(*c >= '0' && *c <= '9') && !(*c >= 'A' && *c <= 'Z') && !(*c >= 'a' && *c <= 'z')) return false;
  }
  return true;
}

// Removes the new files an earlier write to the same target left behind when
// its process was killed: files of this account with the writer's name for the
// target and its mode. A writer holds a lock on its new file until the end, so
// a file still being written elsewhere is never taken.
void RemoveLeftovers(const QByteArray& folder, const QByteArray& prefix) {
  DIR* dir = ::opendir(folder.constData());
  if (dir == nullptr) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTempName(entry->d_name, prefix)) continue;
    const int fd = ::openat(dirFd, entry->d_name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
        (opened.st_mode & 07777) == 0600 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino) {
      ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool NameInUse(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

ReplacementFile::ReplacementFile(const QString& target) : target_(ResolvedTarget(target)) {
  // A file the user may not change is not replaced either, as a copy or an
  // editor would refuse to write it.
  if (const int refusal = WriteRefusal(QFile::encodeName(target_).constData())) {
    fail(SystemReason(refusal));
    return;
  }
  const QFileInfo info(target_);
  const QByteArray folder = QFile::encodeName(info.absolutePath());
  const QByteArray prefix = '.' + CutAtCharacter(QFile::encodeName(info.fileName()), kLongestTempBase) + '.';
  RemoveLeftovers(folder, prefix);
  QByteArray pattern = folder + '/' + prefix + QByteArray(kTempSuffix, 'X');
  // mkostemp makes the file with mode 0600: client data is for its owner only.
  fd_ = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd_ < 0) {
    failWithErrno();
    return;
  }
  // Marks the file as being written until this object goes (see RemoveLeftovers).
  ::flock(fd_, LOCK_EX | LOCK_NB);
  path_ = QFile::decodeName(pattern);
}

ReplacementFile::~ReplacementFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !path_.isEmpty()) ::unlink(QFile::encodeName(path_).constData());
}

bool ReplacementFile::failWithErrno() {
  fail(SystemReason(errno));
  return false;
}

void ReplacementFile::fail(const QString& reason) {
  if (error_.isEmpty()) error_ = reason.isEmpty() ? QStringLiteral("unknown error") : reason;
}

bool ReplacementFile::write(const QByteArray& bytes) {
  if (!error_.isEmpty()) return false;
  const char* next = bytes.constData();
  qint64 left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd_, next, static_cast<size_t>(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      return failWithErrno();
    }
    next += written;
    left -= written;
  }
  return true;
}

bool ReplacementFile::commit(qint64 expectedSize) {
  if (!error_.isEmpty()) return false;
  // The bytes must be on the disk before the name points at them, or a full
  // disk or a crash could leave an empty file where the earlier one was.
  if (::fsync(fd_) != 0) return failWithErrno();
  struct stat written {};
  if (::fstat(fd_, &written) != 0) return failWithErrno();
  if (expectedSize >= 0 && written.st_size != expectedSize) {
    fail(QStringLiteral("only %1 of %2 bytes reached the file").arg(written.st_size).arg(expectedSize));
    return false;
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return failWithErrno();
  if (::rename(QFile::encodeName(path_).constData(), QFile::encodeName(target_).constData()) != 0) {
    return failWithErrno();
  }
  committed_ = true;
  // Makes the new name itself durable. The file is in place by now, so a
  // failure here leaves nothing to undo.
  const int folder = ::open(QFile::encodeName(QFileInfo(target_).absolutePath()).constData(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

void ReplacementFile::failAsDeviceStopped(const QString& fallback) {
  if (fd_ >= 0 && error_.isEmpty() && ::lseek(fd_, 0, SEEK_END) >= 0) {
    const QByteArray block(64 * 1024, '\0');
    for (int i = 0; i < 16 && error_.isEmpty(); ++i) {
      if (::write(fd_, block.constData(), static_cast<size_t>(block.size())) < 0 && errno != EINTR) failWithErrno();
    }
    if (error_.isEmpty() && ::fsync(fd_) != 0) failWithErrno();
  }
  fail(fallback);
}

QString WriteWholeFile(const QString& path, const QByteArray& content) {
  ReplacementFile file(path);
  if (file.write(content)) file.commit(content.size());
  return file.error();
}
