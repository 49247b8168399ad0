/*
 * Gives writer tests a folder where writes fail for lack of room. The constructor decides once,
 * into mounted_, whether a 512k tmpfs is mounted over the temporary folder inside a mount
 * namespace of the process's own. whileFull then either fills that tmpfs with a filler file around
 * the write, or lowers the soft file-size limit to 16 bytes with SIGXFSZ ignored around it. reason
 * gives the error text that matches the branch taken, and entries hides the filler. put and read
 * go through filePath, so they see whatever is mounted there.
 */
#include "full_folder.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

const char kFiller[] = ".filler";

// Mounts made in a namespace of this process's own vanish with the process,
// even when a test crashes.
bool OwnMountNamespace() {
  // Static, so the unshare and the marking of every mount under / as private happen at most once
  // per process. Marking them private keeps the tmpfs mount from spreading outside this namespace.
  // Either call failing makes this false.
  static const bool own = unshare(CLONE_NEWNS) == 0 &&
                          mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return own;
}

bool MayMount() {
  const char* choice = std::getenv("TORVA_FULL_FOLDER");
  // An unset variable or any value but "limit" lets the mount be tried; with "limit" the && stops
  // early, so the namespace is not even made.
  return (choice == nullptr || std::strcmp(choice, "limit") != 0) && OwnMountNamespace();
}

}  // namespace

FullFolder::FullFolder() {
  if (!dir_.isValid()) {
    ADD_FAILURE() << "no temporary folder";
    return;
  }
  // A failed mount leaves mounted_ false, so whileFull falls back to the file-size limit on the
  // same folder.
  mounted_ = MayMount() && mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, "size=512k") == 0;
}

FullFolder::~FullFolder() {
  // MNT_DETACH unmounts even while a file there is still open; the destructor body runs before
  // dir_ is destroyed, so the folder is unmounted before QTemporaryDir removes it.
  if (mounted_) umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

QString FullFolder::filePath(const QString& name) const { return dir_.filePath(name); }

void FullFolder::put(const QString& name, const QByteArray& bytes) const {
  QFile file(filePath(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
      << name.toStdString();
}

QByteArray FullFolder::read(const QString& name) const {
  QFile file(filePath(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

void FullFolder::whileFull(const std::function<void()>& write) {
  if (mounted_) {
    // Takes every byte left, down to the last partly used block.
    const int fd = open(QFile::encodeName(filePath(kFiller)).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    ASSERT_GE(fd, 0);
    const QByteArray block(4096, 'f');
    // Writes 4096-byte blocks until one comes back short, then halves the size: 2048, 1024 and so
    // on down to 1. A partial write also counts as short and moves on to the next size.
    for (qsizetype size = block.size(); size > 0; size /= 2) {
      while (::write(fd, block.constData(), static_cast<size_t>(size)) == size) {
      }
    }
    close(fd);
    write();
    // Removing the filler after the write lets later put calls find room again.
    QFile::remove(filePath(kFiller));
    return;
  }
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // Only the soft limit drops. With SIGXFSZ ignored, a write past 16 bytes fails with EFBIG
  // instead of ending the process through the signal's default action; both are restored
  // afterwards in reverse order.
  small.rlim_cur = 16;
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  write();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
}

// ENOSPC is what the full tmpfs gives, EFBIG what the file-size limit gives.
QString FullFolder::reason() const { return QString::fromLocal8Bit(std::strerror(mounted_ ? ENOSPC : EFBIG)); }

QStringList FullFolder::entries() const {
  QStringList names = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  // The filler exists only in the tmpfs branch and only while write runs; removing a name that is
  // absent changes nothing.
  names.removeAll(QLatin1String(kFiller));
  return names;
}
