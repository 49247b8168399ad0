/*
 * Checks the order of the pushes built from an option set. Then, through the real scoring library,
 * it checks that every pushed value lands in the library's own option slot.
 */
#include "scoring_option_push.h"

#include <gtest/gtest.h>

#include "library/scoring_library.h"
#include "library_options_for_tests.h"

namespace {

// Every scoring option with a value of its own, so that a mix-up shows.
OptionSet ScoringOptions() {
  // Each field gets a distinct value (11 to 17 for ZANT-III, 20 to 24 for MOX-III), so a value
  // sent to the wrong slot fails the comparison.
  OptionSet options;
  options.zantSubtestSubstitution = {11, 12, 13};
  options.zantStrengthWeakness = 14;
  options.zantConfInterval = 15;
  options.zantCompositeDiff = 16;
  options.zantMeanOfSubtest = 17;
  options.moxMinSigMAD = 20;
  options.moxConfInterval = 21;
  options.moxIndexTestDiff = 22;
  options.moxMemAbility = 23;
  options.zantAbilityIndex = 24;
  return options;
}

TEST(ScoringOptionPush, HandsOverZantOptionsInOrderThenMoxOptionsOneToFourAndZero) {
  using enum ScoringOptionFamily;
  const std::vector<ScoringOptionPush> expected = {
      {Zant, 0, 11}, {Zant, 1, 12}, {Zant, 2, 13}, {Zant, 3, 14}, {Zant, 4, 15}, {Zant, 5, 16},
      {Zant, 6, 17}, {Mox, 1, 21},  {Mox, 2, 22},  {Mox, 3, 23},  {Mox, 4, 24},  {Mox, 0, 20},
  };
  // Compares whole vectors through the defaulted operator==, so family, number, value and position
  // must all match.
  EXPECT_EQ(ScoringOptionPushes(ScoringOptions()), expected);
}

TEST(ScoringOptionPush, TheLibraryHoldsEveryScoringOption) {
  // Loads the built library from the binary folder; the test stops here if it cannot.
  ASSERT_TRUE(ScoringLibrary::Open(QStringLiteral(TORVA_BIN_DIR "/libKestrin32.so"), nullptr));
  // Fills the options with 99 first, so a slot the push leaves untouched keeps 99 and fails the
  // comparison.
  SetAllLibraryOptions(99);
  SetDefaultsInDllStruct(ScoringOptions());
  // ZANT-III options 0 to 6, then MOX-III options 0 to 4.
  EXPECT_EQ(LibraryOptionValues(), (LibraryOptions{11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23, 24}));
}

}  // namespace
