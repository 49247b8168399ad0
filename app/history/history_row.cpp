/*
 * Reads one case's stored values of a history table back as list positions, item texts, ticks,
 * button captions, typed text and number text. Each reader goes through value(), which finds the
 * field's slot in the table's field order, and usually through whole(), which lets only integer
 * values through. The field's ItemList then bounds every index, so an out-of-range value reads as
 * no choice.
 */
#include "history/history_row.h"

#include "history/history_items.h"
#include "history/history_values.h"

// values_ gets one default FieldValue per field, which the header gives as Null.
HistoryRow::HistoryRow(const HistoryTable& table) : table_(&table), values_(table.fields.size()) {}

const HistoryField& HistoryRow::spec(std::string_view field) const { return table_->field(field); }

const FieldValue& HistoryRow::value(std::string_view field) const {
  // The spec lookup comes first so the name is checked before fieldIndex's result is used as an
  // index into values_.
  spec(field);
  return values_[static_cast<size_t>(table_->fieldIndex(field))];
}

void HistoryRow::setValue(std::string_view field, FieldValue value) {
  spec(field);
  values_[static_cast<size_t>(table_->fieldIndex(field))] = std::move(value);
}

std::optional<std::int64_t> HistoryRow::whole(std::string_view field) const {
  const FieldValue& stored = value(field);
  // Doubles, text and Null all give no value, so a list field holding text reads as no choice.
  if (!stored.isInteger()) return std::nullopt;
  return stored.integer();
}

int HistoryRow::listIndex(std::string_view field) const {
  const std::optional<std::int64_t> index = whole(field);
  const ItemList* items = spec(field).items;
  // Any negative or too-large index, and a field with no item list, give -1 rather than an item
  // lookup.
  if (!index || items == nullptr || *index < 0 || *index >= items->count()) return -1;
  return static_cast<int>(*index);
}

QString HistoryRow::chosenItem(std::string_view field) const {
  const int index = listIndex(field);
  return index < 0 ? QString() : spec(field).items->item(index);
}

bool HistoryRow::ticked(std::string_view field, int item) const {
  const std::optional<std::int64_t> mask = whole(field);
  const ItemList* items = spec(field).items;
  // The mask is read as 32 bits, so items past 31 never count; a stored -1 sets every bit and so
  // ticks every item up to count().
  if (!mask || items == nullptr || item < 0 || item >= items->count() || item >= 32) return false;
  return (static_cast<std::uint32_t>(*mask) >> item & 1u) != 0;
}

QStringList HistoryRow::tickedItems(std::string_view field) const {
  QStringList texts;
  const ItemList* items = spec(field).items;
  for (int i = 0; items != nullptr && i < items->count(); ++i) {
    if (ticked(field, i)) texts << items->item(i);
  }
  return texts;
}

std::optional<int> HistoryRow::chosenButton(std::string_view field) const {
  const std::optional<std::int64_t> index = whole(field);
  const ItemList* items = spec(field).items;
  if (!index || items == nullptr || *index < 0 || *index >= items->count()) return std::nullopt;
  return static_cast<int>(*index);
}

QString HistoryRow::chosenCaption(std::string_view field) const {
  const std::optional<int> index = chosenButton(field);
  return index ? spec(field).items->item(*index) : QString();
}

QString HistoryRow::text(std::string_view field) const {
  const FieldValue& stored = value(field);
  return stored.isText() ? QString::fromStdString(*stored.text()) : QString();
}

QString HistoryRow::numberText(std::string_view field) const {
  const FieldValue& stored = value(field);
  if (!stored.isInteger() && !stored.isDouble()) return {};
  return NumberBoxText(*stored.number());
}

std::vector<int> HistoryRow::medicationBoxes(std::string_view field) const {
  try {
    // MedicationBoxes may throw HistoryValueError; an unreadable text comes back as no boxes
    // rather than an error.
    return MedicationBoxes(text(field));
  } catch (const HistoryValueError&) {
    return {};
  }
}

HistoryAnswers::HistoryAnswers() {
  // row() indexes rows_ by HistoryTableId's value, so rows are added in HistoryTables() order.
  for (const HistoryTable* table : HistoryTables()) rows_.emplace_back(*table);
}
