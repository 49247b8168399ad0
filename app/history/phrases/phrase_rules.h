#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

#include "history/history_row.h"
#include "history/phrases/phrase_getter.h"

// The rules that the history phrase getters share, and the kinds of getter
// built from them. A getter answers "" for unknown, not answered or not
// ticked, "X" for a mark that is set, and otherwise the answer's own words.

// How a typed text becomes part of a phrase.
enum class TextForm { AsTyped, Trimmed };

// Where a list's unknown item is looked for: in the phrase that the list and
// its other box give (the usual rule), or in the chosen item only, so that an
// other text that happens to read "Unknown" is still a phrase.
enum class UnknownTest { OnPhrase, OnChoice };

QString Mark(bool set);

// The text its box shows, in the form asked for; a number box shows its
// number as the screen writes it ("3", "1.5").
QString BoxText(const HistoryRow& row, const char* box, TextForm form);

// The chosen item's text; "" when nothing is chosen or `unknown` is.
QString ListValueWithUnknown(const HistoryRow& row, const char* list, const QString& unknown);

// The chosen item's text, or the other box's text when the chosen item is the
// other item " "; "" when that gives an empty text or the unknown item.
QString ListValueWithOther(const HistoryRow& row, const char* list, const char* other, TextForm form,
                           const QString& unknown, UnknownTest test = UnknownTest::OnPhrase);

// The texts of a check list's ticked items in item order; when the list's
// other item is ticked, the other box's text takes its place as the last item,
// even when it is empty.
QStringList TickedItems(const HistoryRow& row, const char* list, const char* other = nullptr,
                        TextForm form = TextForm::Trimmed);

// Kinds of getter, each a record that a screen's getter table lists.

// A box's text: GetReferralName.
struct BoxPhrase {
  const char* getter;
  const char* box;
  TextForm form;
};

// "X" when one item of a check list is ticked: GetReasonSchool.
struct TickedMark {
  const char* getter;
  const char* list;
  int item;
};

// "X" when one button of a row is chosen: GetLearnDisabDiagnosed.
struct ButtonMark {
  const char* getter;
  const char* row;
  int button;
};

// "X" when a list's chosen item is `item`: GetRegularPlacement.
struct ChosenItemMark {
  const char* getter;
  const char* list;
  const char* item;
};

// List value with "unknown": GetTimeOfArrival.
struct ListPhrase {
  const char* getter;
  const char* list;
  const char* unknown;  // the list's own unknown item, "unknown" or "Unknown"
};

// List value with other text: GetMaritalStatus.
struct ListOrOtherPhrase {
  const char* getter;
  const char* list;
  const char* other;
  TextForm form;
  const char* unknown;  // the list's own unknown item, "unknown" or "Unknown"
  UnknownTest test = UnknownTest::OnPhrase;
};

// The ticked items of a check list joined into one phrase: GetReferralSchool.
struct TickedListPhrase {
  const char* getter;
  const char* list;
  const char* other = nullptr;  // the box of the list's other item, if it has one
  TextForm form = TextForm::Trimmed;
};

PhraseGetter MakeGetter(HistoryTableId table, const BoxPhrase& record);
PhraseGetter MakeGetter(HistoryTableId table, const TickedMark& record);
PhraseGetter MakeGetter(HistoryTableId table, const ButtonMark& record);
PhraseGetter MakeGetter(HistoryTableId table, const ChosenItemMark& record);
PhraseGetter MakeGetter(HistoryTableId table, const ListPhrase& record);
PhraseGetter MakeGetter(HistoryTableId table, const ListOrOtherPhrase& record);
PhraseGetter MakeGetter(HistoryTableId table, const TickedListPhrase& record);

template <typename Record, std::size_t N>
void AddGetters(std::vector<PhraseGetter>& getters, HistoryTableId table, const Record (&records)[N]) {
  for (const Record& record : records) getters.push_back(MakeGetter(table, record));
}
