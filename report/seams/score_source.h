#pragma once

#include <QString>

#include <initializer_list>
#include <string_view>
#include <vector>

// What the reports read of the scoring library: its getters, named by their
// exported names ("GetZantScaledScore") with their integer arguments. Reports
// never call the library themselves, so every report builds headless against a
// table of values (TableScoreSource); the program supplies the library.
//
//   source.text("GetZantCompositeIQIndex", {2})   // "" when the score is missing
//   source.number("GetMoxNormPrimaryDiffSig", {0, 1, 1})
class ScoreSource {
 public:
  virtual ~ScoreSource() = default;

  // A text getter's result; the empty text stands for a missing value.
  QString text(std::string_view getter, std::initializer_list<int> args = {}) const;
  QString text(std::string_view getter, const std::vector<int>& args) const;

  // A getter whose result is a number (a 16- or 32-bit integer or a double),
  // as a double; the library's missing value is -999.
  double number(std::string_view getter, std::initializer_list<int> args = {}) const;
  double number(std::string_view getter, const std::vector<int>& args) const;

  // A text getter's result as a whole number, by its leading numeric part as
  // the report writers read scores: the empty text and a text without digits
  // count as 0.
  int leadingNumber(std::string_view getter, std::initializer_list<int> args = {}) const;

 protected:
  // An unknown getter name is a programming error: implementations throw
  // std::invalid_argument naming it.
  virtual QString getText(std::string_view getter, const std::vector<int>& args) const = 0;
  virtual double getNumber(std::string_view getter, const std::vector<int>& args) const = 0;
};

// The leading number of a text ("  12abc" gives 12, "-3" gives -3, "" and "x"
// give 0), as the report writers turn score texts into numbers.
int LeadingNumber(const QString& text);

// The leading decimal number of a text, unrounded ("12.50%" gives 12.5,
// " <1" and "" give 0), as the writers read means, frequencies and critical
// values.
double LeadingDecimal(const QString& text);

// A number rounded to the nearest whole number, a half to the even neighbour
// (10.5 gives 10, 11.5 gives 12).
int RoundHalfEven(double number);

// A score text as a whole number: its leading decimal number rounded half to
// even; the empty text and a text without a number count as 0.
inline int WholeScore(const QString& text) { return RoundHalfEven(LeadingDecimal(text)); }

// The missing value of the library's number getters.
inline constexpr double kMissingNumber = -999.0;
