#pragma once

#include <QString>

#include <deque>
#include <vector>

#include "file_chooser.h"

// A FileChooser for tests: records every request and answers from a script.
// Each answer is a path, or the empty text for Cancel; with the script used up
// the dialog counts as unscripted and answers the path it proposed.
class ScriptedFileChooser : public FileChooser {
 public:
  void answerNext(const QString& path) { script_.push_back(path); }
  void cancelNext() { script_.push_back(QString()); }

  QString chooseFileToSave(const FileRequest& request) override { return answer(request); }
  QString chooseFileToOpen(const FileRequest& request) override { return answer(request); }

  const std::vector<FileRequest>& requests() const { return requests_; }
  int unscripted() const { return unscripted_; }

 private:
  QString answer(const FileRequest& request);

  std::deque<QString> script_;
  std::vector<FileRequest> requests_;
  int unscripted_ = 0;
};
