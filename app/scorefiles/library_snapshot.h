#pragma once

#include <QString>

#include <array>
#include <cstdint>

// Everything the program has pushed into the scoring library for the case in
// hand: the case texts, the sex, the three dates, the raw scores and both
// batteries' options. Taken before the export loads other cases into the
// library, and put back afterwards.
struct LibrarySnapshot {
  std::int16_t caseId = 0;
  // First name, middle initial, last name, ID, examiner, title, licence, site, education, ethnicity.
  std::array<QString, 10> texts;
  std::int16_t sex = 1;
  // Month, day and year of the birth date and of both dates of testing ("" for a missing part).
  std::array<std::array<QString, 3>, 3> dates;
  std::array<QString, 20> zantScores;  // slots 0 to 19; slot 20 is computed
  std::array<QString, 53> moxScores;
  std::array<std::int16_t, 7> zantOptions{};
  std::array<std::int16_t, 5> moxOptions{};

  bool operator==(const LibrarySnapshot&) const = default;
};

// The library's inputs and gCaseID as they are now.
LibrarySnapshot TakeLibrarySnapshot();

// Resets the library and puts the snapshot's inputs and case id back.
void ReloadCaseIntoDll(const LibrarySnapshot& snapshot);

// Puts the case in hand back into the library however the code that holds it
// ends: for work that pushes other values into the library meanwhile.
class OpenCaseKeeper {
 public:
  OpenCaseKeeper() : snapshot_(TakeLibrarySnapshot()) {}
  ~OpenCaseKeeper() { ReloadCaseIntoDll(snapshot_); }
  OpenCaseKeeper(const OpenCaseKeeper&) = delete;
  OpenCaseKeeper& operator=(const OpenCaseKeeper&) = delete;

 private:
  LibrarySnapshot snapshot_;
};
