// Cautions named once in a paragraph: a later sentence with a set named
// before refers back to it, by the sentence that named it when another set
// stands between; a set new to the paragraph is named in full.

#include "caution_words.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// In the third case "two" is stored with subject "the FSIQ", then "hearing" is new and stored, so
// the next "two" is not the last set but finds its earlier entry and reads "the same cautions as
// the FSIQ"; the one after it equals the last set and reads "the same cautions".
TEST(CautionNaming, ALaterSentenceOfTheParagraphRefersBackToASetNamedBefore) {
  const NamedCautions hearing = CautionsGivenAbove({"hearing"}, "the verbal scores");
  const NamedCautions two = CautionsGivenAbove({"hearing", "affect and motivation"}, "the FSIQ");
  // Same topics as "two" but different words, so SameSet treats it as another set and it is named
  // in full.
  const NamedCautions twoBelow = {.topics = {"hearing", "affect and motivation"},
                                  .words = "the cautions about hearing and about affect and motivation given below",
                                  .subject = "the FSIQ"};
  // No topics: CautionsGivenAbove gives an empty set, for which name returns empty text and keeps
  // the last set unchanged.
  const NamedCautions none = CautionsGivenAbove({}, "the FSIQ");
  struct Sentence {
    qsizetype paragraph;
    NamedCautions cautions;
    const char* named;
  };
  const struct {
    const char* name;
    std::vector<Sentence> sentences;
  } cases[] = {
      {"one caution, then again",
       {{0, hearing, "the caution about hearing given above"}, {0, hearing, "the same caution"},
        {0, hearing, "the same caution"}}},
      {"a sentence without a caution between them changes nothing",
       {{3, two, "the cautions about hearing and about affect and motivation given above"}, {3, none, ""},
        {3, two, "the same cautions"}}},
      {"another set names its own; the first set after it refers to the sentence that named it",
       {{0, two, "the cautions about hearing and about affect and motivation given above"},
        {0, hearing, "the caution about hearing given above"},
        {0, two, "the same cautions as the FSIQ"},
        {0, two, "the same cautions"},
        {0, hearing, "the same caution as the verbal scores"}}},
      {"the same topics where they stand elsewhere are another set",
       {{0, two, "the cautions about hearing and about affect and motivation given above"},
        {0, twoBelow, "the cautions about hearing and about affect and motivation given below"}}},
      {"a new paragraph names them again",
       {{0, hearing, "the caution about hearing given above"}, {1, hearing, "the caution about hearing given above"},
        {1, hearing, "the same caution"}}},
  };
  for (const auto& c : cases) {
    // A fresh CautionNaming per case, so no state passes between cases; in the last case the move
    // from paragraph 0 to 1 clears the state and hearing is named in full again.
    CautionNaming naming;
    for (const Sentence& sentence : c.sentences) {
      // Sentences run in order because each call depends on the state the calls before it left.
      EXPECT_EQ(naming.name(sentence.paragraph, sentence.cautions), QString::fromUtf8(sentence.named)) << c.name;
    }
  }
}

// Both parts of a report name their cautions in one order, whatever order
// each part keeps its topics in: the language background the history records
// comes after affect and motivation in each.
TEST(CautionWords, EveryPartNamesItsCautionsInOneOrder) {
  // Each expected text follows table rank, not the order given; "posture" ranks after every known
  // name.
  const struct {
    const char* name;
    QStringList topics;
    const char* words;
  } cases[] = {
      {"the memory part's order",
       {"vision", "hearing", "English", "motor skills", "language background", "speech", "affect and motivation"},
       "the cautions about vision, about motor skills, about English, about hearing, about speech, about affect and "
       "motivation and about language background"},
      {"the intelligence part's order",
       {"vision and motor skills", "English", "hearing", "affect and motivation", "language background"},
       "the cautions about vision and motor skills, about English, about hearing, about affect and motivation and "
       "about language background"},
      {"language background named before affect", {"language background", "affect and motivation"},
       "the cautions about affect and motivation and about language background"},
      {"a topic outside the order keeps its place after it", {"posture", "hearing"},
       "the cautions about hearing and about posture"},
      {"one caution", {"language background"}, "the caution about language background"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CautionsAbout(c.topics), QString::fromUtf8(c.words)) << c.name;
    // The subject never enters the words; it matters only to later back-references.
    const NamedCautions above = CautionsGivenAbove(c.topics, "the memory scores");
    EXPECT_EQ(above.words, QString::fromUtf8(c.words) + " given above") << c.name;
    // The stored topics are the sorted ones, which lets the two orders below compare equal.
    EXPECT_EQ(above.topics, InCautionOrder(c.topics)) << c.name;
  }
  // The same topics in either part's order are one set.
  CautionNaming naming;
  // This first call names the set in full; its text is not checked.
  naming.name(0, CautionsGivenAbove({"hearing", "affect and motivation", "English"}, "the FSIQ"));
  // Both calls sort to English, hearing, affect and motivation and produce the same words, so
  // SameSet with the last set holds.
  EXPECT_EQ(naming.name(0, CautionsGivenAbove({"English", "hearing", "affect and motivation"}, "the memory scores")),
            "the same cautions");
}

}  // namespace
