#include "printed_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QPrinter>
#include <cerrno>

#include "replacement_file.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// The file's bytes; the system's reason in `error` when it cannot be read
// (its folder was removed meanwhile, say).
QByteArray ReadBack(const QString& path, QString* error) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *error = SystemReason(errno);
    return {};
  }
  QByteArray bytes;
  char block[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got > 0) {
      bytes.append(block, got);
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      *error = SystemReason(errno);
      break;
    }
  }
  ::close(fd);
  return bytes;
}

// A PDF ends with "startxref", the offset of its cross-reference table and
// "%%EOF". A file cut short loses that end, and bytes lost on the way move
// the table away from the offset the writer counted; so both are checked.
bool IsWholePdf(const QByteArray& bytes) {
  if (!bytes.startsWith("%PDF-")) return false;
  const qsizetype keyword = bytes.lastIndexOf("startxref");
  if (keyword < 0) return false;
  qsizetype at = keyword + qsizetype(sizeof("startxref") - 1);
  while (at < bytes.size() && IsSpace(bytes[at])) ++at;
  qint64 offset = 0;
  const qsizetype digits = at;
  while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9' && at - digits < 15) {
    offset = offset * 10 + (bytes[at++] - '0');
  }
  if (at == digits) return false;
  while (at < bytes.size() && IsSpace(bytes[at])) ++at;
  if (bytes.mid(at, 5) != "%%EOF") return false;
  for (at += 5; at < bytes.size(); ++at) {
    if (!IsSpace(bytes[at])) return false;
  }
  return offset < bytes.size() && bytes.mid(offset, 4) == "xref";
}

}  // namespace

PrintedFile::PrintedFile(QPrinter& printer) : printer_(printer), chosen_(printer.outputFileName()) {
  if (chosen_.isEmpty()) return;
  file_ = std::make_unique<ReplacementFile>(chosen_);
  if (!file_->path().isEmpty()) printer_.setOutputFileName(file_->path());
}

PrintedFile::~PrintedFile() {
  if (file_ && !file_->path().isEmpty()) printer_.setOutputFileName(chosen_);
}

bool PrintedFile::ready() const { return !file_ || file_->error().isEmpty(); }

bool PrintedFile::finish(bool painterEnded) {
  const bool printed = painterEnded && printer_.printerState() != QPrinter::Error;
  if (!file_) return printed;
  QString unreadable;
  if (!printed) {
    file_->failAsDeviceStopped(QStringLiteral("the printer reported an error"));
  } else if (const QByteArray bytes = ReadBack(file_->path(), &unreadable); !unreadable.isEmpty()) {
    file_->fail(unreadable);
  } else if (!IsWholePdf(bytes)) {
    file_->failAsDeviceStopped(QStringLiteral("the file was not written whole"));
  }
  return file_->commit(-1);
}

QString PrintedFile::detail() const {
  if (!file_) return {};
  if (file_->error().isEmpty()) return QStringLiteral(" (%1)").arg(chosen_);
  return QStringLiteral(" (%1: %2)").arg(chosen_, file_->error());
}
