#pragma once

// The items of the behaviour-problem list: the difficulties the client
// showed during testing. Item i (0 to 7) is rated on tab i + 1.
enum BehaviorProblem {
  kSpeechProblem = 0,
  kExpressiveProblem = 1,
  kReceptiveProblem = 2,
  kAffectProblem = 3,
  kEnglishProblem = 4,
  kHearingProblem = 5,
  kVisionProblem = 6,
  kMotorProblem = 7,
  kOtherProblem = 8,  // the other item, whose box names the difficulty
};
