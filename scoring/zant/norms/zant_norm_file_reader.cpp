/*
 * Reads one ZANT norm file into a store. ReadZantNormFile loads the file's text, and
 * ReadZantNormText turns an allocation failure during parsing into a result code. ReadByKind picks
 * the reader from the file's kind and passes the target as a slot, a composite or a first mean
 * table to the readers that take one.
 */
#include <new>

#include "norms/norm_file_text.h"
#include "zant/norms/zant_norm_readers.h"

namespace {

NormLoadResult ReadByKind(const ZantNormFile& file, std::string_view text, ZantNorms& norms) {
  switch (file.kind) {
    case ZantNormFileKind::kSubtestNorms: return ReadZantSubtestNorms(text, file.target, norms);
    case ZantNormFileKind::kCompositeNorms: return ReadZantCompositeNorms(text, file.target, norms);
    case ZantNormFileKind::kScatter: return ReadZantScatter(text, norms);
    case ZantNormFileKind::kSems: return ReadZantSems(text, norms);
    case ZantNormFileKind::kMeanDiffTwoColumns: return ReadZantMeanDiffs(text, file.target, true, norms);
    case ZantNormFileKind::kMeanDiffOneColumn: return ReadZantMeanDiffs(text, file.target, false, norms);
    case ZantNormFileKind::kDigitSymbol: return ReadZantDigitSymbolCuts(text, norms);
    case ZantNormFileKind::kCompositeDiffSigs: return ReadZantCompositeDiffSigs(text, norms);
    case ZantNormFileKind::kCompositeDiffFreqs: return ReadZantCompositeDiffFreqs(text, norms);
    case ZantNormFileKind::kSubtestPairs: return ReadZantSubtestPairs(text, norms);
    case ZantNormFileKind::kLongestSpans: return ReadZantLongestSpans(text, norms);
    case ZantNormFileKind::kSpanDiffs: return ReadZantSpanDiffs(text, norms);
  }
  // Reached only when the kind holds a value the switch does not name, such as one cast from an
  // out-of-range integer.
  return kNormFileMalformed;
}

}  // namespace

NormLoadResult ReadZantNormText(const ZantNormFile& file, std::string_view text, ZantNorms& norms) {
  try {
    return ReadByKind(file, text, norms);
  } catch (const std::bad_alloc&) {
    return kNormsOutOfMemory;
  }
}

NormLoadResult ReadZantNormFile(const ZantNormFile& file, const std::string& path, ZantNorms& norms) {
  std::string text;
  const NormLoadResult read = ReadNormFileText(path, text);
  // An unreadable file answers its read code and leaves norms untouched.
  if (read != kNormsLoaded) return read;
  return ReadZantNormText(file, text, norms);
}
