// create_case_database <TORVA.MDB> <schema.sql> <installed_rows.sql>
// Run by the build: makes the case database when it is missing, never replaces one.
#include <cstdio>

#include "case_database_builder.h"
#include "db_error.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <database> <schema.sql> <installed_rows.sql>\n", argv[0]);
    return 2;
  }
  try {
    if (CreateCaseDatabaseIfMissing(argv[1], argv[2], argv[3])) std::printf("Created %s\n", argv[1]);
    return 0;
  } catch (const DbError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
