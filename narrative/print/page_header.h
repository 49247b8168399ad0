#pragma once

#include <QDate>
#include <QString>

class RichTextEditor;
struct NarrativePageSetup;

// Lays the page header's line out for the pages: tab stops cleared, then one
// centred in the middle of the text and one right-aligned at its end.
void PreparePageHeader(RichTextEditor& header, const NarrativePageSetup& setup);

// The header line of a page: the client's name, the date and the page number,
// "Ann Lee\t01/02/2024\tPage 3".
void SetPageHeaderText(RichTextEditor& header, const QString& clientName, const QString& today, int page);
