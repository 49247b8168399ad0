// build_paragraph_database <data/paragraphs> <schema.sql> <ReptData.mdb>
// Run by every build: makes the paragraph database afresh from the paragraph
// files, or stops the build naming the file and line that is refused.
#include <QGuiApplication>

#include <cstdio>
#include <filesystem>

#include "db_error.h"
#include "paragraph_database_writer.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <paragraph folder> <schema.sql> <database>\n", argv[0]);
    return 2;
  }
  // Laying out the paragraphs' text needs fonts, not a screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);
  try {
    BuildParagraphDatabase(argv[1], argv[2], argv[3]);
    return 0;
  } catch (const ParagraphSourceError& error) {
    std::fprintf(stderr, "%s\n", error.what());
  } catch (const DbError& error) {
    std::fprintf(stderr, "%s\n", error.what());
  } catch (const std::filesystem::filesystem_error& error) {
    std::fprintf(stderr, "%s\n", error.what());
  }
  std::fprintf(stderr, "The paragraph database %s was not made.\n", argv[3]);
  return 1;
}
