#pragma once

#include <QString>
#include <QStringList>

#include <span>

#include "history/phrases/phrase_getter.h"

// Answers put into the words a sentence of the report needs: a check-list
// label such as "with spouse/children" or "2-5 years" never stands in a
// sentence as the screen shows it, and a count decides singular or plural.

// A list item and the words a sentence uses for it.
struct ItemWords {
  const char* item;
  const char* words;
};

// The words for `answer` when it is one of the items; "" for any other text
// (an other text, which a sentence introduces on its own) and for "".
QString WordsFor(const QString& answer, std::span<const ItemWords> table);

// A getter of the words for the chosen item of `list`; it compares with each
// item of the table, so a table that names no item of the list is caught.
PhraseGetter ListWordsGetter(const char* name, HistoryTableId table, const char* list,
                             std::span<const ItemWords> words);

// A length of years and months as counted words: "6 years and 4 months",
// "1 year", "4 months"; a part of 0 or not given is left out, and "" when
// neither part is left. A part that is not a whole number is kept as typed
// ("1.5 years").
QString YearsAndMonths(const QString& years, const QString& months);

// Typed grades as a sentence names them: "3" gives "grade 3", "3, 5" and
// "3 and 5" give "grades 3 and 5", "1-6" gives "grades 1 through 6". Any other
// text is introduced as given: "the grades given as “first and third”".
QString GradesInWords(const QString& typed);

// A number of times: "once", "twice", "3 times"; "" for 0 or nothing.
QString TimesInWords(const QString& typed);

// A typed count of people as a sentence says it: "2 children", "1 child",
// "no children"; "" for a text that is not a whole number, which a sentence
// introduces as typed.
QString CountInWords(const QString& typed, const char* one, const char* many);

// A typed grade or year as it follows "is": "10" and "grade 10" give "in
// grade 10", "10th" and "10th grade" give "in the 10th grade", "2nd year"
// gives "in the 2nd year", "year 2" gives "in year 2", "K" gives "in
// kindergarten", "junior" and "junior year" give "a junior"; "" for any other
// text, which a sentence introduces as typed.
QString GradeOrYearInWords(const QString& typed);

// Whether a typed relationship of the referral source to the client says the
// client referred himself: "self", "Self-referred.", "client".
bool IsSelfReferral(const QString& typed);

// A typed relationship of the referral source to the client as it follows
// "his" or "her": "vocational counselor", "the school nurse" without its
// article ("school nurse"); "" for a self-referral and for nothing.
QString RelationshipWords(const QString& typed);
