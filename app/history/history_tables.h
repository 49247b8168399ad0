#pragma once

#include <QString>

#include <string_view>
#include <vector>

class ItemList;

// The six tables of the background history, one row per case each.
enum class HistoryTableId { Referral, Personal, Education, Health, Work, Behavior };
inline constexpr int kHistoryTableCount = 6;

// How a field's value is kept in its control, and so how it is stored:
enum class HistoryControlKind {
  OptionList,  // the chosen item's position, -1 for none (16-bit)
  CheckList,   // the bit mask of the ticked items, bit i = item i (32-bit)
  Text,        // the text as typed, "" when empty
  Number,      // the number the text holds, Null when it holds none (double)
  ButtonRow,   // the chosen button's index, Null when none (16-bit)
  Medication,  // the ticked medication boxes 1 to 19, ascending: "1,3,7", "" for none
};

// One field of a history table and the control that shows it.
struct HistoryField {
  const char* name;     // in the table
  const char* control;  // the control's object name; a button row's buttons are "<name>(<index>)",
                        // the medication boxes "chkMeds(1)" to "chkMeds(19)"
  HistoryControlKind kind;
  int length = 0;                   // Text and Number: the most characters typed (0: no limit)
  const ItemList* items = nullptr;  // lists and button rows: their items
  bool nullChoosesLast = false;     // a Null chooses the row's last button ("unknown")
};

// One history table: its fields in the table's order, and the order in which
// a read takes them where that differs. A read sets each list before the
// controls that the list's rules clear, so that the stored values win.
struct HistoryTable {
  HistoryTableId id;
  const char* name;  // "tblReferral"
  const char* form;  // "Referral": the screen's form name, as its routines and messages give it
  std::vector<HistoryField> fields;
  std::vector<const char*> readOrder;  // field names; empty: the table's order

  // The field of that name; std::out_of_range when the table has none.
  const HistoryField& field(std::string_view fieldName) const;
  int fieldIndex(std::string_view fieldName) const;  // -1 when none
  // The field shown by the control of that object name; nullptr when none.
  const HistoryField* fieldOfControl(std::string_view control) const;
  // The fields in the order a read takes them.
  std::vector<const HistoryField*> readSequence() const;
};

const HistoryTable& HistoryTableOf(HistoryTableId id);
// The table of that name ("tblPersonal"); nullptr when none.
const HistoryTable* HistoryTableNamed(const QString& name);
// The six tables in screen order (Referral first).
std::vector<const HistoryTable*> HistoryTables();
