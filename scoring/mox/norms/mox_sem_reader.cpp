#include "mox/norms/mox_norm_readers.h"
#include "norms/norm_text.h"

namespace {

// One line passed over, then a value line: a label up to its first TAB and 13 SEMs by AgeGroup.
NormLoadResult ReadSemLine(NormTextCursor& cursor, bool afterPassedLine, std::array<double, kAgeGroupCount>& sems) {
  if (afterPassedLine && !cursor.NextLine()) return kNormFileMalformed;
  const std::optional<std::string_view> line = cursor.NextLine();
  if (!line) return kNormFileMalformed;
  const std::optional<std::string_view> values = AfterTabs(*line, 1);
  if (!values) return kNormFileMalformed;
  NormRow row(*values);
  for (double& sem : sems) sem = row.NextDecimal(MissingDecimal::kMissing);
  return kNormsLoaded;
}

}  // namespace

NormLoadResult ReadMoxSems(std::string_view text, Grid<double, kMoxPrimaryCount, kAgeGroupCount>& primarySems,
                           Grid<double, kMoxIndexCount, kAgeGroupCount>& indexSems) {
  NormTextCursor cursor(text);
  if (!cursor.SkipPastHeader(kMoxSemsHeader)) return kNormFileMalformed;
  // Each subtest's value line follows a line of its own.
  for (auto& sems : primarySems) {
    if (const NormLoadResult result = ReadSemLine(cursor, true, sems); result != kNormsLoaded) return result;
  }
  // One line opens the indexes; their value lines follow each other.
  for (int32_t index = 0; index < kMoxIndexCount; ++index) {
    if (const NormLoadResult result = ReadSemLine(cursor, index == 0, indexSems[index]); result != kNormsLoaded) {
      return result;
    }
  }
  return kNormsLoaded;
}
