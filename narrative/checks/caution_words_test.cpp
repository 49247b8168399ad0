// Cautions named once in a paragraph: a later sentence with a set named
// before refers back to it, by the sentence that named it when another set
// stands between; a set new to the paragraph is named in full.

#include "caution_words.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(CautionNaming, ALaterSentenceOfTheParagraphRefersBackToASetNamedBefore) {
  const NamedCautions hearing = CautionsGivenAbove({"hearing"}, "the verbal scores");
  const NamedCautions two = CautionsGivenAbove({"hearing", "affect and motivation"}, "the FSIQ");
  const NamedCautions twoBelow = {.topics = {"hearing", "affect and motivation"},
                                  .words = "the cautions about hearing and about affect and motivation given below",
                                  .subject = "the FSIQ"};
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
    CautionNaming naming;
    for (const Sentence& sentence : c.sentences) {
      EXPECT_EQ(naming.name(sentence.paragraph, sentence.cautions), QString::fromUtf8(sentence.named)) << c.name;
    }
  }
}

}  // namespace
