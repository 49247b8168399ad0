/*
 * Lets the reports read scores from the loaded scoring library by getter name, turning a name and
 * a list of integer arguments into a call to that library function. A static table maps each
 * exported name to its argument count and to either a text getter or a number getter. Four macros
 * build the table by wrapping the library calls in captureless lambdas. Find looks the name up and
 * checks the argument count, then getText or getNumber checks the kind of result before calling.
 * Any mismatch throws std::invalid_argument and never reaches the library.
 */
#include "library/library_score_source.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "library/scoring_library.h"

namespace {

using TextGetter = QString (*)(const std::vector<int>&);
using NumberGetter = double (*)(const std::vector<int>&);

// Each table entry is built with one getter set and the other null, and the public getters tell
// text from number by which one is null.
struct GetterEntry {
  // This count is compared with the argument list's size before any call, so the lambda's a[0] and
  // later reads stay inside the vector.
  std::size_t arity;
  TextGetter text;
  NumberGetter number;
};

// Every getter of the scoring library by its exported name. The arguments are
// checked for their count before the call, so a wrong call is an error, not a
// read beside the argument list.
#define TEXT0(name) {#name, {0, [](const std::vector<int>&) { return K32_TEXT(name); }, nullptr}}
// The trailing arguments are written out as a[0], a[1] and so on, and n must equal how many there
// are, since Find checks n and the lambda reads exactly those.
#define TEXT(name, n, ...) \
  {#name, {n, [](const std::vector<int>& a) { return K32_TEXT(name, __VA_ARGS__); }, nullptr}}
// Whatever the library function returns is cast to double, so every number getter shares one
// function type.
#define NUMBER0(name) \
  {#name, {0, nullptr, [](const std::vector<int>&) { return static_cast<double>(K32(name)()); }}}
#define NUMBER(name, n, ...) \
  {#name, {n, nullptr, [](const std::vector<int>& a) { return static_cast<double>(K32(name)(__VA_ARGS__)); }}}

// The map is built once, on first use. Its keys view the string literals made by #name, which live
// for the whole program, so the string_view keys stay valid.
const std::unordered_map<std::string_view, GetterEntry>& Getters() {
  // If a name were listed twice, the map's list constructor would keep only the first entry and
  // drop the second without error.
  static const std::unordered_map<std::string_view, GetterEntry> getters = {
      TEXT0(GetCaseFullName),
      TEXT0(GetCaseFirstName),
      TEXT0(GetCaseMiddleInitial),
      TEXT0(GetCaseLastName),
      TEXT0(GetCaseID),
      TEXT0(GetCaseSex),
      TEXT0(GetCaseDateOfBirthMonth),
      TEXT0(GetCaseDateOfBirthDay),
      TEXT0(GetCaseDateOfBirthYear),
      TEXT0(GetCaseDateOfBirth),
      TEXT0(GetCaseExaminer),
      TEXT0(GetCaseExaminerTitle),
      TEXT0(GetCaseExaminerLicense),
      TEXT0(GetCaseSite),
      TEXT0(GetCaseEducation),
      TEXT0(GetCaseEthnicity),
      TEXT(GetZantOption, 1, a[0]),
      TEXT0(GetZantDateOfTestMonth),
      TEXT0(GetZantDateOfTestDay),
      TEXT0(GetZantDateOfTestYear),
      TEXT0(GetZantDateOfTest),
      TEXT0(GetZantAgeYear),
      TEXT0(GetZantAgeMonth),
      TEXT0(GetZantAgeDay),
      TEXT0(GetZantAge),
      TEXT(GetZantRawScore, 1, a[0]),
      TEXT(GetZantSubtestAbrev, 1, a[0]),
      TEXT(GetZantSubtestName, 1, a[0]),
      TEXT(GetZantSubtestNameWithAbrev, 1, a[0]),
      TEXT(GetZantScaledScore, 1, a[0]),
      TEXT(GetZantPR, 1, a[0]),
      TEXT(GetZantRefGroup, 1, a[0]),
      TEXT(GetZantCompositeSumScaledScores, 1, a[0]),
      TEXT(GetZantCompositeIQIndex, 1, a[0]),
      TEXT(GetZantCompositeConfInterval, 1, a[0]),
      TEXT(GetZantCompositePR, 1, a[0]),
      TEXT(GetZantCompositeClassification, 1, a[0]),
      TEXT(GetZantSubtestSem, 1, a[0]),
      TEXT(GetZantCompositeSem, 1, a[0]),
      TEXT(GetZantCompositeAbrev, 1, a[0]),
      TEXT(GetZantCompositeName, 1, a[0]),
      TEXT(GetZantCompositeDifference, 2, a[0], a[1]),
      TEXT(GetZantCompositeDiffFrequency, 2, a[0], a[1]),
      TEXT(GetZantCompositeDiffSignificance, 2, a[0], a[1]),
      TEXT(GetZantCompositeDiffSignificanceLevel, 2, a[0], a[1]),
      TEXT(GetZantCompositeDifferenceName, 2, a[0], a[1]),
      TEXT(GetZantCompositeMean, 1, a[0]),
      TEXT(GetZantMean, 1, a[0]),
      TEXT(GetZantDiffMean, 1, a[0]),
      TEXT(GetZantSigDiff, 1, a[0]),
      TEXT(GetZantSigDiffLevel, 1, a[0]),
      TEXT(GetZantFreq, 1, a[0]),
      TEXT(GetZantStrengthWeakness, 1, a[0]),
      TEXT(GetZantScatter, 1, a[0]),
      TEXT(GetZantScatterFreq, 1, a[0]),
      TEXT(GetZantScatterSig, 1, a[0]),
      TEXT(GetZantDigSymPairingCumPercent, 1, a[0]),
      TEXT(GetZantDigSymFreeRecallCumPercent, 1, a[0]),
      TEXT(GetZantDigSymCopyCumPercent, 1, a[0]),
      TEXT0(GetZantLongestDigSpanForwardFrequency),
      TEXT0(GetZantLongestDigSpanBackwardFrequency),
      TEXT0(GetZantLongestDigSpanDiff),
      TEXT0(GetZantLongestDigSpanDiffFrequency),
      TEXT(GetMoxOption, 1, a[0]),
      TEXT0(GetMoxDateOfTestMonth),
      TEXT0(GetMoxDateOfTestDay),
      TEXT0(GetMoxDateOfTestYear),
      TEXT0(GetMoxDateOfTest),
      TEXT0(GetMoxAgeYear),
      TEXT0(GetMoxAgeMonth),
      TEXT0(GetMoxAgeDay),
      TEXT0(GetMoxAge),
      TEXT(GetMoxDetailScore, 1, a[0]),
      TEXT(GetMoxPrimaryRawScore, 1, a[0]),
      TEXT(GetMoxAuditoryRawScore, 1, a[0]),
      TEXT(GetMoxSupplementalRawScore, 1, a[0]),
      TEXT(GetMoxDetailName, 1, a[0]),
      TEXT(GetMoxPrimaryName, 1, a[0]),
      TEXT(GetMoxAuditoryName, 1, a[0]),
      TEXT(GetMoxSupplementalName, 1, a[0]),
      TEXT(GetMoxPrimaryScaledScore, 1, a[0]),
      TEXT(GetMoxAuditoryScaledScore, 1, a[0]),
      TEXT(GetMoxPrimaryRefGroup, 1, a[0]),
      TEXT(GetMoxAuditoryRefGroup, 1, a[0]),
      TEXT(GetMoxSupplementalScaledScore, 1, a[0]),
      TEXT(GetMoxSupplementalRefGroup, 1, a[0]),
      TEXT(GetMoxSupplementalScaledScorePR, 1, a[0]),
      TEXT(GetMoxSupplementalRefGroupPR, 1, a[0]),
      TEXT(GetMoxPrimaryIndexSum, 1, a[0]),
      TEXT(GetMoxPrimaryIndex, 1, a[0]),
      TEXT(GetMoxPrimaryIndexPercentile, 1, a[0]),
      TEXT(GetMoxPrimaryIndexConfInterval, 1, a[0]),
      TEXT(GetMoxPrimaryIndexClassification, 1, a[0]),
      TEXT(GetMoxAuditoryCompositeSum, 1, a[0]),
      TEXT(GetMoxAuditoryCompositePercentile, 1, a[0]),
      TEXT(GetMoxPrimarySubtestSem, 1, a[0]),
      TEXT(GetMoxPrimaryIndexSem, 1, a[0]),
      TEXT(GetMoxPrimaryIndexName, 1, a[0]),
      TEXT(GetMoxAuditoryCompositeName, 1, a[0]),
      TEXT(GetMoxPrimaryIndexDiff, 2, a[0], a[1]),
      TEXT(GetMoxPrimaryIndexSig, 2, a[0], a[1]),
      TEXT(GetMoxPrimaryIndexSigLevel, 2, a[0], a[1]),
      TEXT(GetMoxPrimaryIndexFreq, 2, a[0], a[1]),
      TEXT(GetMoxPrimaryAndSupplementalName, 1, a[0]),
      TEXT(GetMoxPrimaryIndexPredMemPred, 1, a[0]),
      TEXT(GetMoxPrimaryIndexPredMemDiff, 1, a[0]),
      TEXT(GetMoxPrimaryIndexPredMemSig, 1, a[0]),
      TEXT(GetMoxPrimaryIndexPredMemSigLevel, 1, a[0]),
      TEXT(GetMoxPrimaryIndexPredMemFreq, 1, a[0]),
      TEXT(GetMoxPrimaryIndexSimpDiffDiff, 1, a[0]),
      TEXT(GetMoxPrimaryIndexSimpDiffSig, 1, a[0]),
      TEXT(GetMoxPrimaryIndexSimpDiffSigLevel, 1, a[0]),
      TEXT(GetMoxPrimaryIndexSimpDiffFreq, 1, a[0]),
      NUMBER0(GetCaseSexValue),
      NUMBER0(IsCaseDateOfBirthValid),
      NUMBER(GetZantFlag, 1, a[0]),
      NUMBER(GetZantOptionValue, 1, a[0]),
      NUMBER0(IsZantDateOfTestValid),
      NUMBER0(GetZantAgeGroup),
      NUMBER(GetZantSubtestSemValue, 1, a[0]),
      NUMBER(GetZantCompositeSemValue, 1, a[0]),
      NUMBER(GetAverageScoresAndSubtestsTable, 1, a[0]),
      NUMBER(GetMoxNormPredSimpDiffSig, 5, a[0], a[1], a[2], a[3], a[4]),
      NUMBER(GetMoxNormPrimaryDiffSig, 3, a[0], a[1], a[2]),
      NUMBER(GetMoxNormPredSimpDiffPercentage, 4, a[0], a[1], a[2], a[3]),
      NUMBER(GetMoxNormPrimaryIndexDiff, 3, a[0], a[1], a[2]),
      NUMBER(GetMoxOptionValue, 1, a[0]),
      NUMBER0(IsMoxDateOfTestValid),
      NUMBER0(GetMoxAgeGroup),
      NUMBER(GetMoxPrimarySubtestSemValue, 1, a[0]),
      NUMBER(GetMoxPrimaryIndexSemValue, 1, a[0]),
      NUMBER(IsMoxPrimaryDiffSignificant, 2, a[0], a[1]),
      NUMBER(IsMoxPrimaryAndSupplementalDiffSignificant, 2, a[0], a[1]),
  };
  return getters;
}

#undef TEXT0
#undef TEXT
#undef NUMBER0
#undef NUMBER

// Looks up the getter, then checks the argument count. GetZantScaledScore with {1, 2} finds arity
// 1 against 2 arguments and throws "GetZantScaledScore takes 1 arguments, not 2." An unknown name
// throws before any count is compared.
const GetterEntry& Find(std::string_view getter, const std::vector<int>& args) {
  const auto found = Getters().find(getter);
  if (found == Getters().end())
    throw std::invalid_argument("No scoring getter is named " + std::string(getter) + ".");
  if (found->second.arity != args.size())
    throw std::invalid_argument(std::string(getter) + " takes " + std::to_string(found->second.arity) +
                                " arguments, not " + std::to_string(args.size()) + ".");
  return found->second;
}

}  // namespace

// The name and count are checked first, so those errors come before a wrong kind. A number getter
// such as GetCaseSexValue asked for text throws here.
QString LibraryScoreSource::getText(std::string_view getter, const std::vector<int>& args) const {
  const GetterEntry& entry = Find(getter, args);
  if (!entry.text) throw std::invalid_argument(std::string(getter) + " gives a number, not a text.");
  return entry.text(args);
}

// Works like getText with the kinds swapped: a text getter such as GetCaseFullName asked for a
// number throws here.
double LibraryScoreSource::getNumber(std::string_view getter, const std::vector<int>& args) const {
  const GetterEntry& entry = Find(getter, args);
  if (!entry.number) throw std::invalid_argument(std::string(getter) + " gives a text, not a number.");
  return entry.number(args);
}
