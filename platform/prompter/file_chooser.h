#pragma once

#include <QString>

// What a file dialog is asked: its title, the path it proposes (folder and
// file name), the filter ("Text Files (*.Dat);;All Files (*)", the first one
// chosen) and the suffix added to a typed name that has none.
struct FileRequest {
  QString title;
  QString proposedPath;
  QString filter;
  QString defaultSuffix;

  bool operator==(const FileRequest&) const = default;
};

// Every file dialog of the program goes through a FileChooser, so that tests
// can answer it. Cancelling answers the empty text.
class FileChooser {
 public:
  virtual ~FileChooser() = default;

  // A file to write. The dialog never asks about overwriting an existing
  // file: the caller decides that.
  virtual QString chooseFileToSave(const FileRequest& request) = 0;
  // An existing file to read.
  virtual QString chooseFileToOpen(const FileRequest& request) = 0;
};
