#pragma once

#include <QByteArray>
#include <QString>

// Files the program writes are whole or not written at all. The bytes go to a
// new file beside the target, readable and writable by the owner only; it is
// forced to disk, checked, and only then takes the target's place in one
// step. Until then a file written earlier stays as it was, whatever fails.
// A target the user may not change is refused ("Permission denied") and kept.

// Whether `path` names something, a link that names no file included: writing
// there replaces it, so the user is asked first.
bool NameInUse(const QString& path);

// The system's words for an errno value ("No space left on device").
QString SystemReason(int error);

// A new file beside `target` (a link is followed to the file it names; a link
// that names no file is itself replaced), filled by the caller through write()
// or by a device that opens path() itself, and then put in the target's place
// by commit(). Every step is checked; the first failure stops the rest and
// leaves its reason in error(). The new file is named ".<target's name>.XXXXXX"
// (the name cut to 200 bytes); such files an earlier, killed write to the same
// target left behind are removed before the new one is made.
class ReplacementFile {
 public:
  explicit ReplacementFile(const QString& target);
  // Removes the new file unless it took the target's place.
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // The file to be replaced, and the new file (empty when it could not be made).
  const QString& target() const { return target_; }
  const QString& path() const { return path_; }
  // The reason of the first failure; empty while every step went well.
  const QString& error() const { return error_; }

  // Appends the bytes to the new file.
  bool write(const QByteArray& bytes);
  // Forces the new file to disk, checks that it holds `expectedSize` bytes
  // (-1: any size), and renames it over the target.
  bool commit(qint64 expectedSize);
  // Records a failure the caller found; commit() then refuses.
  void fail(const QString& reason);

  // Records that a device writing the new file through a descriptor of its
  // own stopped short. Such a device may not say why; writing on at the
  // file's end asks the system, and `fallback` stands when that succeeds.
  void failAsDeviceStopped(const QString& fallback);

 private:
  bool failWithErrno();

  QString target_;
  QString path_;
  QString error_;
  int fd_ = -1;
  bool committed_ = false;
};

// Writes `content` as the whole file `path` through a ReplacementFile. Empty
// when the file is in place, else the reason.
QString WriteWholeFile(const QString& path, const QByteArray& content);
