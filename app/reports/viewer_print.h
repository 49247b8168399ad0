#pragma once

#include <QPrinter>

#include <functional>
#include <memory>
#include <optional>

// What the viewer's print dialog gave: the printer chosen for this one job,
// and the pages to print on it.
struct ViewerPrintChoice {
  std::unique_ptr<QPrinter> printer;
  int from = 1;
  int to = 1;
  bool currentPage = false;  // only the page the viewer shows
};

// Shows the print dialog for pages 1 to pageCount; nothing when the user
// cancelled. The program shows Qt's print dialog; tests answer in its place.
using ViewerPrintDialog = std::function<std::optional<ViewerPrintChoice>(int pageCount)>;

ViewerPrintDialog& ViewerPrintDialogInUse();
// An empty dialog puts the program's own back.
void SetViewerPrintDialog(ViewerPrintDialog dialog);
