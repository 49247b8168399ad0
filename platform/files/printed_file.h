#pragma once

#include <QString>
#include <memory>

class QPrinter;
class ReplacementFile;

// A print job whose printer writes a file (a PDF chosen in a print dialog, or
// the PDF file device): the printer writes a new file beside the chosen one,
// which takes the chosen file's place only when the painter has ended, the
// printer reports no error and the file is a whole PDF. A file printed
// earlier stays as it was until then. For a printer that writes no file only
// the painter's end and the printer's state count.
class PrintedFile {
 public:
  // Points the printer at the new file; do this before the painter begins.
  explicit PrintedFile(QPrinter& printer);
  // Gives the printer its own file name back and removes a new file that is not in place.
  ~PrintedFile();
  PrintedFile(const PrintedFile&) = delete;
  PrintedFile& operator=(const PrintedFile&) = delete;

  // False when the new file could not be made; the job must not start.
  bool ready() const;
  // After the painter's end, given its result: true when the job printed
  // whole and, for a file, the file is in place.
  bool finish(bool painterEnded);
  // What a failure message adds: " (<file>: <reason>)" for a file, the reason
  // left out while none is known; empty for a printer.
  QString detail() const;

 private:
  QPrinter& printer_;
  QString chosen_;  // the printer's own file name, as it was set
  std::unique_ptr<ReplacementFile> file_;
};
