#pragma once

#include <QString>

// A check-list answer of the history screens in the words of a sentence. The
// screens' labels join alternatives with slashes and mark plurals with "(s)";
// a reader gets "social or emotional problems", "vocational, rehabilitation or
// legal issues", "psychiatric disorders" and "regarding" for "re:". An " and"
// left at the end by an empty other text is dropped. The empty text stays empty.
QString ChecklistWords(const QString& answer);

// An answer joined from labels that hold no ", " and no " and " of their own
// (the referral reasons): each label in words, rejoined so that a label with
// a comma of its own cannot run into its neighbours ("social or emotional
// problems; vocational, rehabilitation or legal issues; and physical problems").
QString ChecklistLabelsWords(const QString& answer);
