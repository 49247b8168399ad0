/*
 * Opens the paragraph database read only and serves paragraph text by key, or a whole table. open
 * checks every table in kDumpTableOrder up front for its key index and its key and text fields,
 * and throws a DbError naming the file if any is lacking. Recordsets are opened on first use, one
 * per table, cached in tables_, and set to the key index so that find can seek by key and all can
 * walk the table.
 */
#include "paragraph_store.h"

#include "db_error.h"

namespace {

constexpr char kKeyField[] = "Doc Nbr";
constexpr char kTextField[] = "Doc Text";
constexpr char kKeyIndex[] = "PrimaryKey";

// A field with no text reads as an empty byte array rather than failing.
QByteArray TextOf(const FieldValue& value) { return QByteArray::fromStdString(value.text().value_or("")); }

}  // namespace

ParagraphStore ParagraphStore::open(const std::filesystem::path& file) {
  Database db = Database::open(file, OpenMode::ReadOnly);
  for (ParagraphTable table : kDumpTableOrder) {
    const std::string name = TableName(table).toStdString();
    // hasTable is tested first, so the schema is only asked for a table that exists.
    const bool sound = db.hasTable(name) && db.schema(name).findIndex(kKeyIndex) != nullptr &&
                       db.schema(name).fieldIndex(kKeyField) >= 0 && db.schema(name).fieldIndex(kTextField) >= 0;
    if (!sound) {
      throw DbError("The paragraph database " + file.string() + " is damaged: its table " + name +
                    " is missing or incomplete.");
    }
  }
  return ParagraphStore(std::move(db));
}

ParagraphStore::ParagraphStore(Database db) : db_(std::make_unique<Database>(std::move(db))) {}
ParagraphStore::ParagraphStore(ParagraphStore&&) noexcept = default;
ParagraphStore& ParagraphStore::operator=(ParagraphStore&&) noexcept = default;
ParagraphStore::~ParagraphStore() = default;

TableRecordset& ParagraphStore::table(ParagraphTable table) {
  // Each table has one cached slot, opened and indexed once for the life of the store.
  std::optional<TableRecordset>& slot = tables_[static_cast<std::size_t>(table)];
  if (!slot) {
    slot.emplace(db_->openTable(TableName(table).toStdString()));
    slot->setIndex(kKeyIndex);
  }
  return *slot;
}

std::optional<QByteArray> ParagraphStore::find(ParagraphTable which, const QString& key) {
  TableRecordset& recordset = table(which);
  // The seek uses the key index set when the recordset was opened. No match gives nullopt, which
  // leaves it to the caller to note the missing key.
  if (!recordset.seek(FieldValue(key.toStdString()))) return std::nullopt;
  return TextOf(recordset.value(kTextField));
}

std::vector<StoredParagraph> ParagraphStore::all(ParagraphTable which) {
  TableRecordset& recordset = table(which);
  std::vector<StoredParagraph> paragraphs;
  // Walks from the first record to eof, pairing each key with its text. A null key becomes an
  // empty string.
  for (recordset.moveFirst(); !recordset.eof(); recordset.moveNext()) {
    paragraphs.push_back({QString::fromStdString(recordset.value(kKeyField).text().value_or("")),
                          TextOf(recordset.value(kTextField))});
  }
  return paragraphs;
}
