#pragma once

// The numbers by which the scoring library names the MOX-III primary indexes,
// the index pairs whose critical values it gives, and the primary subtests.
namespace mox {

enum Index : int { AI = 0, VI = 1, IMM = 2, AD = 3, VD = 4, ARD = 5, GM = 6, WM = 7 };
inline constexpr int kIndexCount = 8;

// The pairs of GetMoxNormPrimaryIndexDiff.
enum IndexPair : int {
  AIvsVI = 0,
  AIvsAD = 1,
  VIvsVD = 2,
  ADvsARD = 3,
  ADvsVD = 4,
  IMMvsGM = 5,
  IMMvsWM = 6,
  GMvsWM = 7,
};

enum Subtest : int {
  LM1 = 0,
  Faces1 = 1,
  VPA1 = 2,
  FamPic1 = 3,
  LNS = 4,
  SpatialSpan = 5,
  LM2 = 6,
  Faces2 = 7,
  VPA2 = 8,
  FamPic2 = 9,
  AudRec = 10,
};
inline constexpr int kSubtestCount = 11;

}  // namespace mox
