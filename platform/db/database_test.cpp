/*
 * Exercises Database against real files in a temporary folder. It covers refusals and their
 * messages at open, the exclusive lock as seen from this process and others, value binding, nulls,
 * recordset reading, transactions, recovery after a crash, and the file modes left for the owner.
 * Most cases start from MakeDatabase: one table with a unique index and one row, the count they
 * check against.
 */
#include "database.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "db_error.h"
#include "full_folder.h"
#include "temp_dir.h"

extern char** environ;

namespace {

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
}

// A small database with one table, made the way the build makes the case database.
std::filesystem::path MakeDatabase(const TempDir& dir) {
  std::filesystem::path file = dir / "cases.db";
  WriteFile(dir / "schema.sql",
            "CREATE TABLE tblNotes (CaseID SMALLINT NOT NULL, Note TEXT);\n"
            "CREATE UNIQUE INDEX tblNotes_PrimaryKey ON tblNotes (CaseID);\n"
            "INSERT INTO tblNotes VALUES (1, 'first');\n");
  Database db = Database::open(file, OpenMode::Create);
  db.runScriptFile(dir / "schema.sql");
  return file;
}

// Runs the probe in a process of its own: 0 opened, 1 refused.
int ProbeInOtherProcess(const std::filesystem::path& file, const char* mode) {
  // DB_OPEN_PROBE is the path of a helper program given at build time. It takes the file and a
  // mode name, and its exit code is returned; -1 means it could not be started or did not exit
  // normally.
  std::string probe = DB_OPEN_PROBE;
  std::string path = file.string();
  char* argv[] = {probe.data(), path.data(), const_cast<char*>(mode), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string OpenError(const std::filesystem::path& file, OpenMode mode) {
  try {
    // When opening succeeds, the temporary Database closes at once, and an empty string means no
    // DbError was thrown.
    Database::open(file, mode);
  } catch (const DbError& error) {
    return error.what();
  }
  return "";
}

TEST(Database, RefusesMissingAndDamagedFilesWithAMessage) {
  TempDir dir;
  EXPECT_NE(OpenError(dir / "absent.db", OpenMode::Exclusive).find("does not exist"), std::string::npos);

  WriteFile(dir / "garbage.db", std::string(4096, 'x'));
  EXPECT_NE(OpenError(dir / "garbage.db", OpenMode::Exclusive).find("not a database"), std::string::npos);

  // A real database whose pages were overwritten in the middle.
  std::filesystem::path file = MakeDatabase(dir);
  {
    std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
    // The first 4096 bytes, header included, stay intact, so SQLite still opens the file and the
    // damage surfaces at the lock or the quick check; only some message is expected.
    io.seekp(4096 + 8);
    io << std::string(200, '\xff');
  }
  EXPECT_NE(OpenError(file, OpenMode::Exclusive), "");
}

TEST(Database, ExclusiveOpenLocksOutEveryOtherConnection) {
  TempDir dir;
  std::filesystem::path file = MakeDatabase(dir);
  {
    Database first = Database::open(file, OpenMode::Exclusive);
    // A second connection in the same process meets the held lock and gets the in-use message.
    EXPECT_NE(OpenError(file, OpenMode::Exclusive).find("in use by another program"), std::string::npos);
    // Exit code 1 means the probe was refused, both for writing and for reading only.
    EXPECT_EQ(ProbeInOtherProcess(file, "exclusive"), 1);
    EXPECT_EQ(ProbeInOtherProcess(file, "readonly"), 1);
    // The holder itself keeps working.
    EXPECT_EQ(first.query("SELECT Note FROM tblNotes WHERE CaseID = ?", {1}).value("Note").text(), "first");
  }
  // Destroying first closes the connection and releases the lock, so another process can now open
  // the file exclusively.
  EXPECT_EQ(ProbeInOtherProcess(file, "exclusive"), 0);
}

TEST(Database, ReadOnlyOpenCannotWrite) {
  TempDir dir;
  std::filesystem::path file = MakeDatabase(dir);
  Database db = Database::open(file, OpenMode::ReadOnly);
  EXPECT_THROW(db.execute("DELETE FROM tblNotes"), DbError);
  EXPECT_EQ(db.query("SELECT count(*) AS n FROM tblNotes").value("n").integer(), 1);
}

TEST(Database, AFullDiskOrAFileOnlyToBeReadIsSaidInPlainWords) {
  TempDir dir;
  const std::filesystem::path readable = MakeDatabase(dir);
  FullFolder full;
  const std::filesystem::path onFullDisk = full.filePath("cases.db").toStdString();
  std::filesystem::copy_file(readable, onFullDisk);
  struct Case {
    const char* cause;
    std::filesystem::path file;
    OpenMode mode;
    std::string said;
  };
  const Case cases[] = {
      {"a full disk", onFullDisk, OpenMode::Exclusive, "The disk that holds the database " + onFullDisk.string() + " is full."},
      {"a file opened to be read", readable, OpenMode::ReadOnly,
       "The database " + readable.string() + " can only be read by this account; nothing can be saved in it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cause);
    Database db = Database::open(c.file, c.mode);
    std::string said;
    full.whileFull([&] {
      try {
        // The insert is tried inside full.whileFull. A ReadOnly connection refuses it whatever the
        // disk holds, so each case is expected to end in a DbError whose text is compared.
        db.execute("INSERT INTO tblNotes VALUES (2, ?)", {FieldValue(std::string(8000, 'x'))});
      } catch (const DbError& error) {
        said = error.what();
      }
    });
    // A write past the file-size limit (where no full disk can be made) is said with the system's reason.
    if (c.mode == OpenMode::Exclusive && said.find("could not be read or written") != std::string::npos) {
      EXPECT_EQ(said, "The disk that holds the database " + onFullDisk.string() + " could not be read or written: " +
                          full.reason().toStdString() + ".");
    } else {
      EXPECT_EQ(said, c.said);
    }
  }
}

TEST(Database, ValuesWithQuotesAndSqlWordsAreOnlyValues) {
  TempDir dir;
  Database db = Database::open(MakeDatabase(dir), OpenMode::Exclusive);
  // Quotes, a semicolon and a comment marker that would end the statement if pasted into SQL;
  // bound as a value, the string is stored as it stands.
  const std::string hostile = "x'); DROP TABLE tblNotes; --\"";
  EXPECT_EQ(db.execute("INSERT INTO tblNotes (CaseID, Note) VALUES (?, ?)", {2, hostile}), 1);

  Recordset found = db.query("SELECT CaseID FROM tblNotes WHERE Note = ?", {hostile});
  ASSERT_EQ(found.recordCount(), 1);
  EXPECT_EQ(found.value("CaseID").integer(), 2);
  EXPECT_TRUE(db.hasTable("tblNotes"));
  // The always-true fragment matches nothing, since it is compared as one whole string.
  EXPECT_EQ(db.query("SELECT CaseID FROM tblNotes WHERE Note = ?", {"' OR '1'='1"}).recordCount(), 0);
}

TEST(Database, RefusesMoreThanOneStatementAndWrongValueCounts) {
  TempDir dir;
  Database db = Database::open(MakeDatabase(dir), OpenMode::Exclusive);
  // The two-statement text is refused as a whole; the count of 1 afterwards shows that its DELETE
  // never ran.
  EXPECT_THROW(db.execute("DELETE FROM tblNotes; DROP TABLE tblNotes"), DbError);
  // Too few values and too many values both throw.
  EXPECT_THROW(db.query("SELECT Note FROM tblNotes WHERE CaseID = ?"), DbError);
  EXPECT_THROW(db.query("SELECT Note FROM tblNotes WHERE CaseID = ?", {1, 2}), DbError);
  EXPECT_TRUE(db.hasTable("tblNotes"));
  EXPECT_EQ(db.query("SELECT count(*) AS n FROM tblNotes").value("n").integer(), 1);
}

TEST(Database, NullReadsAsNoValueAndDiffersFromEmptyText) {
  TempDir dir;
  Database db = Database::open(MakeDatabase(dir), OpenMode::Exclusive);
  // nullptr binds SQL NULL and "" binds empty text, and the two read back differently.
  db.execute("INSERT INTO tblNotes (CaseID, Note) VALUES (?, ?), (?, ?)", {2, nullptr, 3, ""});
  Recordset rows = db.query("SELECT Note FROM tblNotes WHERE CaseID IN (?, ?) ORDER BY CaseID", {2, 3});
  EXPECT_FALSE(rows.value("Note").text().has_value());
  EXPECT_FALSE(rows.value("Note").integer().has_value());
  rows.moveNext();
  EXPECT_EQ(rows.value("Note").text(), "");
  rows.moveNext();
  EXPECT_TRUE(rows.eof());
  // Reading past the last row throws instead of returning a null value.
  EXPECT_THROW(rows.value("Note"), DbError);
}

TEST(Database, ARecordsetReadsAsATableWithoutMoving) {
  TempDir dir;
  Database db = Database::open(MakeDatabase(dir), OpenMode::Exclusive);
  db.execute("INSERT INTO tblNotes (CaseID, Note) VALUES (?, ?), (?, ?)", {2, nullptr, 3, "late"});
  const Recordset rows = db.query("SELECT CaseID, Note FROM tblNotes WHERE CaseID > 1 ORDER BY CaseID");
  // at() takes a zero-based row and field and does not move the current row; a row outside 0..1 or
  // a field outside 0..1 throws.
  EXPECT_EQ(rows.at(1, 1).text(), "late");
  EXPECT_EQ(rows.at(1, 0).integer(), 3);
  EXPECT_TRUE(rows.at(0, 1).isNull());
  EXPECT_EQ(rows.value("CaseID").integer(), 2) << "still on the first row";
  EXPECT_THROW(rows.at(2, 0), DbError);
  EXPECT_THROW(rows.at(-1, 0), DbError);
  EXPECT_THROW(rows.at(0, 2), DbError);
}

TEST(Database, RollbackUndoesEveryChangeOfTheTransaction) {
  TempDir dir;
  Database db = Database::open(MakeDatabase(dir), OpenMode::Exclusive);
  db.beginTransaction();
  db.execute("INSERT INTO tblNotes (CaseID, Note) VALUES (?, ?)", {2, "second"});
  db.execute("UPDATE tblNotes SET Note = ? WHERE CaseID = ?", {"changed", 1});
  // The refused second begin leaves the open transaction in place, so the rollback below still
  // undoes both changes.
  EXPECT_THROW(db.beginTransaction(), DbError);
  db.rollback();
  EXPECT_FALSE(db.inTransaction());
  EXPECT_EQ(db.query("SELECT count(*) AS n FROM tblNotes").value("n").integer(), 1);
  EXPECT_EQ(db.query("SELECT Note FROM tblNotes WHERE CaseID = ?", {1}).value("Note").text(), "first");
}

TEST(Database, TransactionRollsBackUnlessCommitted) {
  TempDir dir;
  Database db = Database::open(MakeDatabase(dir), OpenMode::Exclusive);
  try {
    Transaction transaction(db);
    db.execute("INSERT INTO tblNotes (CaseID, Note) VALUES (?, ?)", {2, "second"});
    // CaseID 1 exists and tblNotes_PrimaryKey is unique, so this throws. The Transaction
    // destructor then rolls back the row-2 insert too, leaving one row.
    db.execute("INSERT INTO tblNotes (CaseID, Note) VALUES (?, ?)", {1, "duplicate key"});  // fails
    transaction.commit();
  } catch (const DbError&) {
  }
  EXPECT_FALSE(db.inTransaction());
  EXPECT_EQ(db.query("SELECT count(*) AS n FROM tblNotes").value("n").integer(), 1);

  {
    Transaction transaction(db);
    db.execute("INSERT INTO tblNotes (CaseID, Note) VALUES (?, ?)", {2, "second"});
    transaction.commit();
  }
  EXPECT_EQ(db.query("SELECT count(*) AS n FROM tblNotes").value("n").integer(), 2);
}

TEST(Database, RunThatDiesMidTransactionLeavesNoLockAndNoHalfChange) {
  TempDir dir;
  std::filesystem::path file = MakeDatabase(dir);
  pid_t pid = fork();
  if (pid == 0) {
    // The child is the only one with a connection: it changes rows and dies before committing.
    Database db = Database::open(file, OpenMode::Exclusive);
    db.beginTransaction();
    db.execute("INSERT INTO tblNotes (CaseID, Note) VALUES (?, ?)", {2, "half done"});
    db.execute("UPDATE tblNotes SET Note = ? WHERE CaseID = ?", {"half changed", 1});
    // _exit skips destructors, so the Database is never closed and the transaction is neither
    // committed nor rolled back, as in a crash. SQLite finds the leftover journal at the next open
    // and undoes the changes.
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));

  // The dead process's locks went with it, so this exclusive open succeeds.
  Database db = Database::open(file, OpenMode::Exclusive);
  EXPECT_EQ(db.query("SELECT count(*) AS n FROM tblNotes").value("n").integer(), 1);
  EXPECT_EQ(db.query("SELECT Note FROM tblNotes WHERE CaseID = ?", {1}).value("Note").text(), "first");
}

TEST(Database, CommittedChangesSurviveClosingTheFile) {
  TempDir dir;
  std::filesystem::path file = MakeDatabase(dir);
  {
    Database db = Database::open(file, OpenMode::Exclusive);
    // Outside a transaction the insert commits on its own, so the row survives the end of the
    // block.
    db.execute("INSERT INTO tblNotes (CaseID, Note) VALUES (?, ?)", {2, "kept"});
  }
  Database db = Database::open(file, OpenMode::Exclusive);
  EXPECT_EQ(db.query("SELECT Note FROM tblNotes WHERE CaseID = ?", {2}).value("Note").text(), "kept");
}

int ModeOf(const std::filesystem::path& file) {
  struct stat info {};
  // Permission bits together with setuid, setgid and sticky, or -1 when the file cannot be
  // stat'ed.
  return ::stat(file.c_str(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

TEST(Database, TheCaseDatabaseAndItsJournalAreForTheirOwnerOnly) {
  TempDir dir;
  const std::filesystem::path file = MakeDatabase(dir);
  // Group and others may read before the open, and the Exclusive open must clear those bits.
  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  Database db = Database::open(file, OpenMode::Exclusive);
  EXPECT_EQ(ModeOf(file), 0600);
  Transaction transaction(db);
  // Writing inside the open transaction makes SQLite create the rollback journal, which takes the
  // database file's mode.
  db.execute("INSERT INTO tblNotes (CaseID, Note) VALUES (?, ?)", {2, "new"});
  std::filesystem::path journal = file;
  journal += "-journal";
  EXPECT_EQ(ModeOf(journal), 0600);
}

// A file this account may not write is refused at once, not at the first
// store; a file of another account keeps its mode either way.
TEST(Database, AFileThisAccountMayNotWriteIsRefusedWhenOpened) {
  struct Case {
    const char* what;
    int mode;
    bool another;  // the file belongs to another account
    bool opens;
    int modeAfter;
  };
  // The own 0444 file loses its group and other bits, giving 0400, and is still refused. Files of
  // another account keep their mode, and only the one everyone may write opens and takes the
  // insert.
  const Case cases[] = {
      {"own, write-protected", 0444, false, false, 0400},
      {"another's, only it may write", 0644, true, false, 0644},
      {"another's, everyone may write", 0666, true, true, 0666},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::filesystem::path file = MakeDatabase(dir);
    ASSERT_EQ(::chmod(file.c_str(), mode_t(c.mode)), 0);
    // Handing the file to another account needs root; without it, those cases are reported and
    // skipped.
    if (c.another && ::chown(file.c_str(), ::geteuid() + 1000, static_cast<gid_t>(-1)) != 0) {
      std::cout << "not tried here (only root can give the file to another user): " << c.what << '\n';
      continue;
    }
    std::string refusal;
    try {
      Database db = Database::open(file, OpenMode::Exclusive);
      // The insert shows that a file that opens can also be written, not only opened.
      db.execute("INSERT INTO tblNotes (CaseID, Note) VALUES (?, ?)", {2, "stored"});
    } catch (const DbError& error) {
      refusal = error.what();
    }
    if (c.opens) {
      EXPECT_EQ(refusal, "") << c.what;
    } else {
      EXPECT_EQ(refusal, "The database " + file.string() +
                             " cannot be written by this account: Permission denied. Nothing could be saved in it.")
          << c.what;
    }
    EXPECT_EQ(ModeOf(file), c.modeAfter) << c.what;
  }
}

}  // namespace
