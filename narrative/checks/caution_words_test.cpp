// Cautions named once in a paragraph: a later sentence with the set named
// last refers back to it; one with another set, or in another paragraph,
// names its own.

#include "caution_words.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(CautionNaming, ALaterSentenceOfTheParagraphWithTheSetNamedLastRefersBackToIt) {
  const NamedCautions hearing = CautionsGivenAbove({"hearing"});
  const NamedCautions two = CautionsGivenAbove({"hearing", "affect and motivation"});
  const NamedCautions twoBelow = {.topics = {"hearing", "affect and motivation"},
                                  .words = "the cautions about hearing and about affect and motivation given below"};
  const NamedCautions none = CautionsGivenAbove({});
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
      {"another set names its own, and the first set after it too",
       {{0, two, "the cautions about hearing and about affect and motivation given above"},
        {0, hearing, "the caution about hearing given above"},
        {0, two, "the cautions about hearing and about affect and motivation given above"}}},
      {"the same topics where they stand elsewhere are another set",
       {{0, two, "the cautions about hearing and about affect and motivation given above"},
        {0, twoBelow, "the cautions about hearing and about affect and motivation given below"}}},
      {"a new paragraph names them again",
       {{0, hearing, "the caution about hearing given above"}, {1, hearing, "the caution about hearing given above"},
        {1, hearing, "the same caution"}}},
  };
  for (const auto& c : cases) {
    CautionNaming naming;
    for (const Sentence& sentence : c.sentences) {
      EXPECT_EQ(naming.name(sentence.paragraph, sentence.cautions), QString::fromUtf8(sentence.named)) << c.name;
    }
  }
}

}  // namespace
