#include "replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace {

// Room for ".XXXXXX" and the leading dot within a file name's 255 bytes.
constexpr int kLongestTempBase = 200;

QString ResolvedTarget(const QString& target) {
  const QFileInfo info(target);
  // Saving through a link replaces the file it names, not the link.
  if (info.isSymLink() && info.exists()) return info.canonicalFilePath();
  return info.absoluteFilePath();
}

}  // namespace

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

ReplacementFile::ReplacementFile(const QString& target) : target_(ResolvedTarget(target)) {
  const QFileInfo info(target_);
  QByteArray pattern = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") +
                                         info.fileName().left(kLongestTempBase) + QStringLiteral(".XXXXXX"));
  // mkostemp makes the file with mode 0600: client data is for its owner only.
  fd_ = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd_ < 0) {
    failWithErrno();
    return;
  }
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
