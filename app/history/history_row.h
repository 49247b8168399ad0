#pragma once

#include <QString>
#include <QStringList>

#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "field_value.h"
#include "history/history_tables.h"

// One history table's values for one case: each field Null or a value as the
// storage rule keeps it (see HistoryControlKind). The readers below never
// look outside their lists: an index that names no item reads as no choice.
class HistoryRow {
 public:
  // Every field Null.
  explicit HistoryRow(const HistoryTable& table);

  const HistoryTable& table() const { return *table_; }
  // The field of that name; std::out_of_range when the table has none.
  const FieldValue& value(std::string_view field) const;
  void setValue(std::string_view field, FieldValue value);
  const std::vector<FieldValue>& values() const { return values_; }

  // An option list: the chosen item's position, -1 when none (or Null).
  int listIndex(std::string_view field) const;
  // An option list: the chosen item's text, "" when none.
  QString chosenItem(std::string_view field) const;
  // A check list: whether item `item` is ticked.
  bool ticked(std::string_view field, int item) const;
  // A check list: the texts of the ticked items, in item order.
  QStringList tickedItems(std::string_view field) const;
  // A button row: the chosen button's index, none when no button is chosen.
  std::optional<int> chosenButton(std::string_view field) const;
  // A button row: the chosen button's caption, "" when none.
  QString chosenCaption(std::string_view field) const;
  // A text: as typed, "" for Null.
  QString text(std::string_view field) const;
  // A number: as its box shows it ("3", "1.5"), "" for Null.
  QString numberText(std::string_view field) const;
  // The medication boxes ticked, ascending; none when the text names none it can.
  std::vector<int> medicationBoxes(std::string_view field = "Medication") const;

  bool operator==(const HistoryRow& other) const { return table_ == other.table_ && values_ == other.values_; }

 private:
  const HistoryField& spec(std::string_view field) const;
  std::optional<std::int64_t> whole(std::string_view field) const;

  const HistoryTable* table_;
  std::vector<FieldValue> values_;  // in the table's field order
};

// The history answers of one case: the row of each of the six tables.
class HistoryAnswers {
 public:
  // Every row with every field Null.
  HistoryAnswers();

  const HistoryRow& row(HistoryTableId table) const { return rows_.at(static_cast<size_t>(table)); }
  HistoryRow& row(HistoryTableId table) { return rows_.at(static_cast<size_t>(table)); }

  // Whether the table's row was ever stored for the case: a screen never
  // stored shows its design values, which nobody gave. Every row counts as
  // stored until told otherwise.
  bool stored(HistoryTableId table) const { return !notStored_.test(static_cast<size_t>(table)); }
  void setStored(HistoryTableId table, bool stored) { notStored_.set(static_cast<size_t>(table), !stored); }

 private:
  std::vector<HistoryRow> rows_;  // by HistoryTableId
  std::bitset<kHistoryTableCount> notStored_;
};
