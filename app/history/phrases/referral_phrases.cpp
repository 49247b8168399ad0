/*
 * Builds the referral screen's phrase getters from three tables of rules and two hand-written
 * getters, all reading the Referral row of the history answers. The tables go through AddGetters
 * in a fixed order: marks, then lists, then boxes. The two relationship getters are appended last.
 * Each getter pairs a name with a function of the answers, so the result is a list of named
 * answers.
 */
#include "history/phrases/answer_wording.h"
#include "history/phrases/phrase_rules.h"
#include "history/phrases/screen_phrase_getters.h"

std::vector<PhraseGetter> ReferralPhraseGetters() {
  // Each item is a bit position in its list's ticked value. The referral test gives "X" for
  // GetReasonSchool at value 1 and "" at value 2, so item 0 is bit 0, and item 5 is bit 5.
  static constexpr TickedMark kMarks[] = {
      {.getter = "GetReasonSchool", .list = "ReferralReason", .item = 0},
      {.getter = "GetReasonLanguage", .list = "ReferralReason", .item = 1},
      {.getter = "GetReasonSocial", .list = "ReferralReason", .item = 2},
      {.getter = "GetReasonVocational", .list = "ReferralReason", .item = 3},
      {.getter = "GetReasonPhysical", .list = "ReferralReason", .item = 4},
      {.getter = "GetReasonNeurological", .list = "ReferralReason", .item = 5},
      {.getter = "GetVocationalItemSsi", .list = "LegalIssues", .item = 0},
      {.getter = "GetNeuroItemDementia", .list = "NeuroProb", .item = 2},
      {.getter = "GetNeuroItemMemory", .list = "NeuroProb", .item = 7},
      {.getter = "GetNeuroItemAttention", .list = "NeuroProb", .item = 9},
  };
  // An other box is read only while its own item is ticked; otherwise its leftover text is
  // ignored.
  static constexpr TickedListPhrase kLists[] = {
      {.getter = "GetReferralReasons", .list = "ReferralReason"},
      {.getter = "GetReferralSchool", .list = "SchProb", .other = "OtherSchProb"},
      {.getter = "GetReferralLanguage", .list = "LangProb", .other = "OtherLangProb"},
      {.getter = "GetReferralSocial", .list = "SocialProb", .other = "OtherSocialProb"},
      {.getter = "GetReferralVocational", .list = "LegalIssues", .other = "OtherLegalIssues"},
      {.getter = "GetReferralPhysical", .list = "PhysicalProb", .other = "OtherPhysicalProb"},
      {.getter = "GetReferralNeurological", .list = "NeuroProb", .other = "OtherNeuroProb"},
  };
  static constexpr BoxPhrase kBoxes[] = {
      {.getter = "GetReferralName", .box = "RefSource", .form = TextForm::Trimmed},
      {.getter = "GetReferralRelationship", .box = "RefRelation", .form = TextForm::Trimmed},
  };
  std::vector<PhraseGetter> getters;
  AddGetters(getters, HistoryTableId::Referral, kMarks);
  AddGetters(getters, HistoryTableId::Referral, kLists);
  AddGetters(getters, HistoryTableId::Referral, kBoxes);
  // The typed relationship as it follows "his", and the mark of a self-referral.
  static constexpr struct {
    const char* getter;
    QString (*answer)(const QString& relationship);
  } kRelationship[] = {
      {.getter = "GetReferralRelationshipWords", .answer = RelationshipWords},
      {.getter = "GetSelfReferral", .answer = [](const QString& typed) { return Mark(IsSelfReferral(typed)); }},
  };
  // Both rows read RefRelation trimmed in the same way and differ only in the function applied to
  // it, so another relationship phrase needs just another row.
  for (const auto& relationship : kRelationship) {
    // The row is captured by value, so each getter holds its own copy of the name and function
    // pointer after the loop moves on.
    getters.push_back({.name = relationship.getter, .answer = [relationship](const HistoryAnswers& answers) {
                         return relationship.answer(
                             BoxText(answers.row(HistoryTableId::Referral), "RefRelation", TextForm::Trimmed));
                       }});
  }
  return getters;
}
