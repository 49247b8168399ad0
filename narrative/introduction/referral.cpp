/*
 * Chooses the referral paragraphs of a report from the referral answers, for either of two key
 * sets that share the same layout. WriteReferral first reads four answers, then appends either one
 * self-referral paragraph or the single fact-row paragraph that matches the answers, and finally,
 * when reasons exist, one detail paragraph per ticked reason with a list. Every read and append
 * runs through a guard, so a failing getter is reported and costs only that step. ReferralKeysOf
 * lists every key a set can append.
 */
#include "referral.h"

#include <string_view>

#include "unreadable_answer.h"

namespace {

// A detail paragraph is written only when both the reason's tick and its list are set.
struct DetailPair {
  std::string_view reasonFlag;
  std::string_view detailList;
};

// In the order of ReferralKeys::details.
constexpr DetailPair kDetailPairs[] = {
    {.reasonFlag = "GetReasonSchool", .detailList = "GetReferralSchool"},
    {.reasonFlag = "GetReasonLanguage", .detailList = "GetReferralLanguage"},
    {.reasonFlag = "GetReasonSocial", .detailList = "GetReferralSocial"},
    {.reasonFlag = "GetReasonVocational", .detailList = "GetReferralVocational"},
    {.reasonFlag = "GetReasonPhysical", .detailList = "GetReferralPhysical"},
    {.reasonFlag = "GetReasonNeurological", .detailList = "GetReferralNeurological"},
};

struct Facts {
  bool reasons, name, relationship;
  bool operator==(const Facts&) const = default;
};

// Indexes into selfReferred: reasons given pick the first key, none the second.
constexpr std::size_t kWithReasons = 0;
constexpr std::size_t kWithoutReasons = 1;

// In the order of ReferralKeys::byFacts; nothing given has no paragraph.
constexpr Facts kFactRows[] = {
    {.reasons = true, .name = true, .relationship = true},   {.reasons = true, .name = true, .relationship = false},
    {.reasons = true, .name = false, .relationship = true},  {.reasons = true, .name = false, .relationship = false},
    {.reasons = false, .name = true, .relationship = true},  {.reasons = false, .name = true, .relationship = false},
    {.reasons = false, .name = false, .relationship = true},
};

}  // namespace

const ReferralKeys kIntroductionReferralKeys = {
    .byFacts = {"INTR1000", "INTR1010", "INTR1005", "INTR1030", "INTR1015", "INTR1020", "INTR1017"},
    .selfReferred = {"INTR1040", "INTR1041"},
    .details = {"INTR1002", "INTR1003", "INTR1006", "INTR1007", "INTR1011", "INTR1012"},
    .errorPlace = " in WriteIntroductionReferral Function in Introduction",
};

const ReferralKeys kClientReferralKeys = {
    .byFacts = {"CL1000", "CL1010", "CL1005", "CL1030", "CL1015", "CL1020", "CL1017"},
    .selfReferred = {"CL1040", "CL1041"},
    .details = {"CL1002", "CL1003", "CL1006", "CL1007", "CL1011", "CL1012"},
    .errorPlace = " in WriteIntroductionReferralForClientReport Sub in Clinical",
};

void WriteReferral(const ReferralKeys& keys, NarrativeContext& context) {
  const PhraseSource& phrases = context.sources.phrases;
  // Errors for which AlreadyNoted holds are not shown again; others get the key set's own place
  // appended.
  const auto tell = [&](const std::exception& error) {
    if (AlreadyNoted(error)) return;
    context.prompter.tell(QString::fromStdString(error.what()) + QLatin1String(keys.errorPlace), MessageIcon::Warning);
  };
  const auto guarded = [&](const auto& statement) {
    try {
      statement();
    } catch (const std::exception& error) {
      tell(error);
    }
  };
  // These defaults stand when a getter fails; a failed self-referral read, for example, leaves
  // self false and falls through to the fact rows.
  QString reasons;
  bool name = false;
  bool relationship = false;
  bool self = false;
  guarded([&] { reasons = phrases.text("GetReferralReasons"); });
  guarded([&] { name = phrases.isSet("GetReferralName"); });
  guarded([&] { relationship = phrases.isSet("GetReferralRelationshipWords"); });
  guarded([&] { self = phrases.isSet("GetSelfReferral"); });
  if (self) {
    const char* key = keys.selfReferred[reasons.isEmpty() ? kWithoutReasons : kWithReasons];
    guarded([&] { context.sink.addParagraph(QLatin1String(key)); });
  }
  const Facts facts{.reasons = !reasons.isEmpty(), .name = name, .relationship = relationship};
  // With reasons given, no name and a relationship, only row 2 matches, appending byFacts[2]
  // ("INTR1005" in the introduction set); with all three absent no row matches and nothing is
  // appended.
  for (std::size_t row = 0; row < keys.byFacts.size() && !self; ++row) {
    if (kFactRows[row] == facts) guarded([&] { context.sink.addParagraph(QLatin1String(keys.byFacts[row])); });
  }

  // Each ticked reason's list, however many reasons are ticked: what the
  // examiner entered on the reasons' tabs reaches the report.
  if (reasons.isEmpty()) return;
  // kDetailPairs[i] lines up with details[i].
  for (std::size_t i = 0; i < keys.details.size(); ++i) {
    guarded([&] {
      const DetailPair& pair = kDetailPairs[i];
      if (phrases.isSet(pair.reasonFlag) && phrases.isSet(pair.detailList)) {
        context.sink.addParagraph(QLatin1String(keys.details[i]));
      }
    });
  }
}

// Keys are listed in the order fact rows, self-referral, details.
QStringList ReferralKeysOf(const ReferralKeys& keys) {
  QStringList all;
  for (const char* key : keys.byFacts) all << QLatin1String(key);
  for (const char* key : keys.selfReferred) all << QLatin1String(key);
  for (const char* key : keys.details) all << QLatin1String(key);
  return all;
}
