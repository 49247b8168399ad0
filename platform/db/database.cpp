#include "database.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "db_error.h"
#include "statement.h"
#include "write_access.h"

namespace {

std::string Describe(const std::filesystem::path& file) { return "The database " + file.string(); }

// Runs a statement that must succeed while the file is being opened.
void RunOnOpen(sqlite3* db, const std::filesystem::path& file, const char* sql, const char* failure) {
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
  if (rc != SQLITE_OK) {
    // Prefers SQLite's own message and falls back to the generic text for the code when none was
    // given; the extended code goes into the DbError.
    std::string message = Describe(file) + " " + failure + ": " + (error != nullptr ? error : sqlite3_errstr(rc));
    sqlite3_free(error);
    throw DbError(message, sqlite3_extended_errcode(db));
  }
}

// The case database holds clinical data: readable and writable by its owner
// only. SQLite gives the journal files the database file's mode; one left
// over from an earlier run is fixed as well. Files of another user are left alone.
void RestrictToOwner(const std::filesystem::path& file) {
  // The empty suffix is the database file itself. Only regular files owned by the effective user
  // that have some group or other bit set are changed, and only those bits are cleared: 0644
  // becomes 0600. A missing journal fails stat and is skipped.
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
    std::filesystem::path member = file;
    member += suffix;
    struct stat info {};
    if (::stat(member.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
        (info.st_mode & 077) != 0) {
      ::chmod(member.c_str(), info.st_mode & 0700);
    }
  }
}

}  // namespace

Database Database::open(const std::filesystem::path& file, OpenMode mode) {
  if (mode != OpenMode::Create && !std::filesystem::exists(file)) {
    throw DbError(Describe(file) + " does not exist.");
  }
  if (mode == OpenMode::Exclusive) {
    RestrictToOwner(file);
    // Said now rather than at the first client stored, which would fail.
    if (const int refusal = WriteRefusal(file)) {
      throw DbError(Describe(file) + " cannot be written by this account: " + std::strerror(refusal) +
                        ". Nothing could be saved in it.",
                    SQLITE_READONLY);
    }
  }
  int flags = SQLITE_OPEN_NOMUTEX;
  switch (mode) {
    case OpenMode::Exclusive: flags |= SQLITE_OPEN_READWRITE; break;
    case OpenMode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
    case OpenMode::Create: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
  }
  sqlite3* handle = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
  // Built before rc is checked because SQLite can return a handle even when opening fails, and
  // that handle must still be closed; the throws below close it through the destructor.
  Database db(handle, file);  // closes the handle on every way out
  if (rc != SQLITE_OK) {
    throw DbError(Describe(file) + " could not be opened: " +
                  (handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(rc)), rc);
  }
  // From here on, codes are extended ones, which is why the checks below compare only the low
  // byte: SQLITE_BUSY_SNAPSHOT, 517, masked with 0xff is 5, SQLITE_BUSY.
  sqlite3_extended_result_codes(handle, 1);
  // SQLite can fall back to read-only when the file cannot be opened for writing; Exclusive
  // refuses such a connection here rather than at the first write.
  if (mode == OpenMode::Exclusive && sqlite3_db_readonly(handle, "main") == 1) {
    throw DbError(Describe(file) + " can only be read by this account. Nothing could be saved in it.", SQLITE_READONLY);
  }
  if (mode == OpenMode::Exclusive) {
    // Take the write lock now and keep it until the file is closed, so that no
    // other program or copy of this one can read or change the file meanwhile.
    RunOnOpen(handle, file, "PRAGMA locking_mode = EXCLUSIVE", "could not be locked");
    char* error = nullptr;
    rc = sqlite3_exec(handle, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, &error);
    sqlite3_free(error);
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
      throw DbError(Describe(file) + " is in use by another program.", rc);
    }
    if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT) {
      throw DbError(Describe(file) + " is damaged or is not a database.", rc);
    }
    if (rc != SQLITE_OK) {
      throw DbError(Describe(file) + " could not be locked: " + sqlite3_errmsg(handle), rc);
    }
  }
  std::string verdict;
  try {
    // quick_check returns one row, "ok", for a sound file, or else one row per problem, joined
    // with "; ": problems a and b give "a; b". ReadOnly and Create opens first read the file here,
    // so a non-database throws from select and is reported as damaged.
    RowSet check = db.select("PRAGMA quick_check", {});
    for (const RowSet::Row& row : check.rows) {
      if (!verdict.empty()) verdict += "; ";
      verdict += row.values.empty() ? "" : row.values[0].text().value_or("");
    }
  } catch (const DbError& error) {
    throw DbError(Describe(file) + " is damaged or is not a database. " + error.what(), error.code());
  }
  if (verdict != "ok") throw DbError(Describe(file) + " is damaged: " + verdict);
  return db;
}

Database::Database(Database&& other) noexcept
    : db_(other.db_), file_(std::move(other.file_)), schemas_(std::move(other.schemas_)) {
  other.db_ = nullptr;
}

Database& Database::operator=(Database&& other) noexcept {
  if (this != &other) {
    close();
    db_ = other.db_;
    file_ = std::move(other.file_);
    schemas_ = std::move(other.schemas_);
    other.db_ = nullptr;
  }
  return *this;
}

Database::~Database() { close(); }

void Database::close() {
  if (db_ != nullptr) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
  schemas_.clear();
}

// Every query path passes through here, so a closed or moved-from Database throws a DbError
// instead of handing SQLite a null handle.
sqlite3* Database::handle() const {
  if (db_ == nullptr) throw DbError("The database is not open.");
  return db_;
}

RowSet Database::select(const std::string& sql, std::span<const FieldValue> values) const {
  Statement statement(handle(), sql.c_str());
  statement.bind(values);
  RowSet rows;
  for (int i = 0; i < statement.columnCount(); ++i) rows.fields.push_back(statement.columnName(i));
  while (statement.step()) {
    RowSet::Row row;
    for (int i = 0; i < statement.columnCount(); ++i) row.values.push_back(statement.column(i));
    rows.rows.push_back(std::move(row));
  }
  return rows;
}

int Database::run(const std::string& sql, std::span<const FieldValue> values) {
  Statement statement(handle(), sql.c_str());
  statement.bind(values);
  statement.run();
  return sqlite3_changes(db_);
}

std::int64_t Database::lastInsertRowid() const { return sqlite3_last_insert_rowid(handle()); }

Recordset Database::query(SqlText sql, std::vector<FieldValue> values) const {
  return Recordset(select(sql.c_str(), values));
}

int Database::execute(SqlText sql, std::vector<FieldValue> values) { return run(sql.c_str(), values); }

bool Database::hasTable(std::string_view table) const {
  // The name is bound as a value and matched without regard to case, so "TBLNOTES" finds tblNotes;
  // views count as well.
  const FieldValue name{std::string(table)};
  RowSet found = select(
      "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? COLLATE NOCASE",
      std::span(&name, 1));
  return !found.rows.empty();
}

const TableSchema& Database::schema(std::string_view table) const {
  // Upper-casing makes every spelling of a name share one cache entry. std::map keeps references
  // already returned valid while later schemas are added, though not past close() or
  // runScriptFile().
  std::string key = UpperCaseAscii(table);
  if (auto it = schemas_.find(key); it != schemas_.end()) return it->second;

  const FieldValue name{std::string(table)};
  RowSet found = select(
      "SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? COLLATE NOCASE",
      std::span(&name, 1));
  if (found.rows.empty()) throw DbError("The database has no table named " + std::string(table) + ".");

  TableSchema schema;
  schema.name = *found.rows[0].values[0].text();
  schema.isView = found.rows[0].values[1].text() == "view";
  const FieldValue stored{schema.name};
  for (const RowSet::Row& row : select("SELECT name, type FROM pragma_table_info(?) ORDER BY cid", std::span(&stored, 1)).rows) {
    schema.fields.push_back(ParseFieldSpec(*row.values[0].text(), row.values[1].text().value_or("")));
  }
  // Indexes are stored as <table>_<name>; other indexes (SQLite's own) are not ours to seek on.
  const std::string prefix = schema.name + "_";
  for (const RowSet::Row& row : select("SELECT name FROM pragma_index_list(?)", std::span(&stored, 1)).rows) {
    std::string indexName = *row.values[0].text();
    // With the prefix "tblNotes_", "tblNotes_PrimaryKey" becomes the index PrimaryKey.
    // "sqlite_autoindex_tblNotes_1" lacks the prefix, and a name of the prefix alone would leave
    // an empty name, so both are skipped.
    if (indexName.size() <= prefix.size() || !EqualsIgnoreCase(indexName.substr(0, prefix.size()), prefix)) continue;
    IndexSpec index{indexName.substr(prefix.size()), {}};
    const FieldValue stored_index{indexName};
    for (const RowSet::Row& column :
         select("SELECT name FROM pragma_index_info(?) ORDER BY seqno", std::span(&stored_index, 1)).rows) {
      index.columns.push_back(*column.values[0].text());
    }
    schema.indexes.push_back(std::move(index));
  }
  return schemas_.emplace(key, std::move(schema)).first->second;
}

TableRecordset Database::openTable(std::string_view table) {
  const TableSchema& found = schema(table);
  if (found.isView) throw DbError(found.name + " is a query; it cannot be opened as a table.");
  return TableRecordset(*this, found);
}

std::int64_t Database::pragmaNumber(const char* sql) const {
  RowSet rows = select(sql, {});
  return rows.rows.empty() ? 0 : rows.rows[0].values[0].integer().value_or(0);
}

std::int64_t Database::applicationId() const { return pragmaNumber("PRAGMA application_id"); }

std::int64_t Database::userVersion() const { return pragmaNumber("PRAGMA user_version"); }

void Database::runScriptFile(const std::filesystem::path& script) {
  std::ifstream in(script, std::ios::binary);
  if (!in) throw DbError("The script " + script.string() + " could not be read.");
  std::ostringstream text;
  text << in.rdbuf();
  char* error = nullptr;
  int rc = sqlite3_exec(handle(), text.str().c_str(), nullptr, nullptr, &error);
  // Cleared before rc is checked, because a script that fails partway may already have created,
  // dropped or changed tables.
  schemas_.clear();
  if (rc != SQLITE_OK) {
    std::string message = "The script " + script.string() + " failed: " + (error != nullptr ? error : sqlite3_errstr(rc));
    sqlite3_free(error);
    throw DbError(message, rc);
  }
}

void Database::beginTransaction() {
  // sqlite3_get_autocommit is 0 while a transaction is open, so a second begin throws and leaves
  // the first one as it was.
  if (inTransaction()) throw DbError("A transaction is already open.");
  run("BEGIN", {});
}

void Database::commit() { run("COMMIT", {}); }

void Database::rollback() {
  // Issued only while a transaction is open, because ROLLBACK with none open is an SQLite error,
  // and some failures end the transaction on their own.
  if (inTransaction()) run("ROLLBACK", {});
}

bool Database::inTransaction() const { return sqlite3_get_autocommit(handle()) == 0; }

Transaction::~Transaction() {
  if (!open_) return;
  try {
    db_.rollback();
  } catch (const DbError&) {
    // Nothing more can be done here; SQLite rolls back itself when the file closes.
  }
}

void Transaction::commit() {
  db_.commit();
  // Set only after COMMIT succeeded, so a commit that throws still leaves the destructor to roll
  // back.
  open_ = false;
}
