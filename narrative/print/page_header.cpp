/*
 * Lays the header editor out once for a print job and then rewrites its one line for each page,
 * where the line's two tabs fall on the centre and right stops.
 */
#include "page_header.h"

#include <cmath>

#include "narrative_page_setup.h"
#include "rich_text_editor.h"

void PreparePageHeader(RichTextEditor& header, const NarrativePageSetup& setup) {
  header.setPageLayout(setup.header);
  // The whole text is selected so that the tab stop changes reach it, and the selection is dropped
  // once they are set.
  header.setSelectionStart(0);
  header.setSelectionLength(int(header.plainText().size()));
  for (int stop = 14; stop >= 1; --stop) header.setTabStop(stop, TabKind::Left, 0);
  const int width = setup.textWidth();
  // For a text width of 9000 the centre stop stands at 4500 and the right stop at 8999.
  header.setTabStop(1, TabKind::Center, int(std::lround(width / 2.0)));
  header.setTabStop(2, TabKind::Right, width - 1);
  header.setSelectionStart(-1);
}

void SetPageHeaderText(RichTextEditor& header, const QString& clientName, const QString& today, int page) {
  header.setPlainText(clientName + u'\t' + today + QStringLiteral("\tPage ") + QString::number(page));
}
