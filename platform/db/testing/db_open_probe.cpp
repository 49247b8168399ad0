// db_open_probe <file> <exclusive|readonly>: tries to open the database and read
// from it. Exit code 0 when that worked, 1 when the database refused, 2 on bad use.
#include <cstdio>
#include <cstring>

#include "database.h"
#include "db_error.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  OpenMode mode = std::strcmp(argv[2], "readonly") == 0 ? OpenMode::ReadOnly : OpenMode::Exclusive;
  try {
    Database db = Database::open(argv[1], mode);
    db.query("SELECT count(*) FROM sqlite_master");
    return 0;
  } catch (const DbError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
