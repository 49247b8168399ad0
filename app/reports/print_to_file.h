#pragma once

class QPrintDialog;
class Prompter;

// Printing to a PDF file through Qt's print dialog asks before a name in use
// is replaced, with Save As's question, and leaves the name alone until the
// print writes the file whole: the dialog's own check would open the file to
// try it, and so make an empty file where a link that names no file points.
// Call before the dialog is shown.
void AskBeforePrintingOverAFile(QPrintDialog& dialog, Prompter& prompter);
