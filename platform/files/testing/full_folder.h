#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>

// A folder with no room left, for tests of the writers. Where the test may
// mount one (as root), it is a small tmpfs mounted in a mount namespace of
// the test's own, filled up before each write: writes fail with "No space
// left on device". Elsewhere (or with TORVA_FULL_FOLDER=limit in the
// environment) it is a plain temporary folder, and the process's file-size
// limit is a few bytes while the write runs: writes fail with "File too
// large". Files put there first are written while there is room.
class FullFolder {
 public:
  FullFolder();
  ~FullFolder();
  FullFolder(const FullFolder&) = delete;
  FullFolder& operator=(const FullFolder&) = delete;

  QString filePath(const QString& name) const;
  // Writes a file while there is room.
  void put(const QString& name, const QByteArray& bytes) const;
  // The file's bytes, or "<no file>".
  QByteArray read(const QString& name) const;
  // Runs `write` with the folder full; afterwards there is room again.
  void whileFull(const std::function<void()>& write);
  // The system's words for the failure the writers meet.
  QString reason() const;
  // The names in the folder, besides the filler that makes it full.
  QStringList entries() const;

 private:
  QTemporaryDir dir_;
  bool mounted_ = false;
};
