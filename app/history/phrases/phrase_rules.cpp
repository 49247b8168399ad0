/*
 * Implements the shared answer rules and builds one PhraseGetter from each kind of record a screen
 * table lists. Each built getter captures its table and record by value and, when asked, reads
 * that table's row from the answers it is handed. Getters that compare with item texts also record
 * those texts in compares, so the item lists can be checked against them.
 */
#include "history/phrases/phrase_rules.h"

#include "history/history_items.h"
#include "joined_list.h"

QString Mark(bool set) { return set ? QStringLiteral("X") : QString(); }

QString BoxText(const HistoryRow& row, const char* box, TextForm form) {
  // The field's kind picks the reading. A number box is read through numberText, which the tests
  // show writing 3.0 as "3" and 1.5 as "1.5".
  const bool number = row.table().field(box).kind == HistoryControlKind::Number;
  const QString text = number ? row.numberText(box) : row.text(box);
  return form == TextForm::Trimmed ? text.trimmed() : text;
}

QString ListValueWithUnknown(const HistoryRow& row, const char* list, const QString& unknown) {
  const QString chosen = row.chosenItem(list);
  return chosen == unknown ? QString() : chosen;
}

QString ListValueWithOther(const HistoryRow& row, const char* list, const char* other, TextForm form,
                           const QString& unknown, UnknownTest test) {
  const QString chosen = row.chosenItem(list);
  // The two tests sit on either side of the other-box swap. OnChoice rejects only a chosen unknown
  // item. OnPhrase also rejects an other text that matches the unknown item after its form is
  // applied, so " unknown " trimmed gives "".
  if (test == UnknownTest::OnChoice && chosen == unknown) return {};
  const QString phrase = chosen == kOtherItem ? BoxText(row, other, form) : chosen;
  if (test == UnknownTest::OnPhrase && phrase == unknown) return {};
  return phrase;
}

QStringList TickedItems(const HistoryRow& row, const char* list, const char* other, TextForm form) {
  QStringList items;
  bool otherTicked = false;
  // The other item is held back, and its box text is appended after all named items, even when
  // empty. With other null, it is kept as an ordinary item.
  for (const QString& item : row.tickedItems(list)) {
    if (other != nullptr && item == kOtherItem) {
      otherTicked = true;
    } else {
      items << item;
    }
  }
  if (otherTicked) items << BoxText(row, other, form);
  return items;
}

PhraseGetter MakeGetter(HistoryTableId table, const BoxPhrase& record) {
  return {.name = record.getter,
          .answer = [table, record](const HistoryAnswers& answers) {
            return BoxText(answers.row(table), record.box, record.form);
          }};
}

PhraseGetter MakeGetter(HistoryTableId table, const TickedMark& record) {
  return {.name = record.getter, .answer = [table, record](const HistoryAnswers& answers) {
            return Mark(answers.row(table).ticked(record.list, record.item));
          }};
}

PhraseGetter MakeGetter(HistoryTableId table, const ButtonMark& record) {
  return {.name = record.getter, .answer = [table, record](const HistoryAnswers& answers) {
            return Mark(answers.row(table).chosenButton(record.row) == record.button);
          }};
}

PhraseGetter MakeGetter(HistoryTableId table, const ChosenItemMark& record) {
  return {.name = record.getter,
          .answer =
              [table, record](const HistoryAnswers& answers) {
                return Mark(answers.row(table).chosenItem(record.list) == QLatin1String(record.item));
              },
          .compares = {{table, record.list, QString::fromLatin1(record.item)}}};
}

PhraseGetter MakeGetter(HistoryTableId table, const ListPhrase& record) {
  // The unknown text is converted once and shared by the answer and the compared item, so both use
  // the same spelling.
  const QString unknown = QString::fromLatin1(record.unknown);
  return {.name = record.getter,
          .answer =
              [table, record, unknown](const HistoryAnswers& answers) {
                return ListValueWithUnknown(answers.row(table), record.list, unknown);
              },
          .compares = {{table, record.list, unknown}}};
}

PhraseGetter MakeGetter(HistoryTableId table, const ListOrOtherPhrase& record) {
  const QString unknown = QString::fromLatin1(record.unknown);
  return {.name = record.getter,
          .answer =
              [table, record, unknown](const HistoryAnswers& answers) {
                return ListValueWithOther(answers.row(table), record.list, record.other, record.form, unknown,
                                          record.test);
              },
          .compares = {{table, record.list, unknown}, {table, record.list, kOtherItem}}};
}

PhraseGetter MakeGetter(HistoryTableId table, const TickedListPhrase& record) {
  PhraseGetter getter{.name = record.getter, .answer = [table, record](const HistoryAnswers& answers) {
                        return JoinedList(TickedItems(answers.row(table), record.list, record.other, record.form));
                      }};
  // The other item is compared only when the record names an other box, since without one it stays
  // an ordinary ticked item.
  if (record.other != nullptr) getter.compares.push_back({table, record.list, kOtherItem});
  return getter;
}
