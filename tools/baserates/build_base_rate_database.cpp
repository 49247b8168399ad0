// build_base_rate_database <schema.sql> <ZantMoxNewTables.mdb>
// Run by every build: makes the base-rate database afresh from the model of
// base_rate_model.h, or stops the build saying why.
#include <cstdio>
#include <filesystem>

#include "base_rate_database_writer.h"
#include "db_error.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <schema.sql> <database>\n", argv[0]);
    return 2;
  }
  try {
    WriteBaseRateDatabase(argv[1], argv[2]);
    return 0;
  } catch (const DbError& error) {
    std::fprintf(stderr, "%s\n", error.what());
  } catch (const std::filesystem::filesystem_error& error) {
    std::fprintf(stderr, "%s\n", error.what());
  }
  std::fprintf(stderr, "The base-rate database %s was not made.\n", argv[2]);
  return 1;
}
