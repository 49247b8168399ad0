/*
 * Records each request, then answers from the front of the script.
 */
#include "scripted_file_chooser.h"

QString ScriptedFileChooser::answer(const FileRequest& request) {
  requests_.push_back(request);
  if (script_.empty()) {
    ++unscripted_;
    return request.proposedPath;
  }
  QString path = script_.front();
  script_.pop_front();
  return path;
}
