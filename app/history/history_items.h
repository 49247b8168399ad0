#pragma once

#include <QString>
#include <QStringList>

#include <span>

// The texts of a history list's items, or of an option-button row's buttons,
// in their order. A stored list index, check-list bit or button index means
// the item at that position; the report writers turn it back into these words.
// A list's item " " is its "other" item, whose answer the examiner types into
// the list's other box.
//
// The lists are constants, initialised before any code runs, so they can be
// used from anywhere, the initialisation of other constants included.
class ItemList {
 public:
  constexpr explicit ItemList(std::span<const char* const> texts) : texts_(texts) {}

  int count() const { return static_cast<int>(texts_.size()); }
  // The item's text; "" for a position outside the list.
  QString item(int index) const;
  // The position of the item whose text is exactly `text`, or -1.
  int indexOf(const QString& text) const;
  QStringList texts() const;

 private:
  std::span<const char* const> texts_;
};

// The other item of every list that has one.
inline constexpr QLatin1String kOtherItem(" ");
// The unknown item of the lists, but for those noted as saying "Unknown".
inline constexpr QLatin1String kUnknownItem("unknown");

// Reason for referral.
extern const ItemList kReasonForReferralItems;
extern const ItemList kSchoolProblemItems;
extern const ItemList kLanguageProblemItems;
extern const ItemList kSocialProblemItems;
extern const ItemList kVocationalLegalItems;
extern const ItemList kPhysicalProblemItems;
extern const ItemList kNeurologicalProblemItems;

// Personal history.
extern const ItemList kMaritalStatusItems;
extern const ItemList kEthnicityItems;  // its unknown item is "Unknown"
extern const ItemList kLivingArrangementItems;

// Educational history.
extern const ItemList kHighestEducationItems;  // the client's, the father's and the mother's rows
extern const ItemList kSchoolsAttendedItems;
extern const ItemList kClassPlacementItems;
extern const ItemList kEarlierDiagnosisItems;  // the learning-disability, ADHD and other rows

// Health conditions.
extern const ItemList kAccordingToItems;  // its unknown item is "Unknown"
extern const ItemList kDiagnosisItems;    // item 0 "no major medical problems", item 20 the other item
inline constexpr int kNoMajorProblemsItem = 0;  // its item "no major medical problems"

// Work and school status.
extern const ItemList kEmploymentItems;
extern const ItemList kNotEmployedItems;
extern const ItemList kJobLengthItems;               // previous and current job
extern const ItemList kPastWorkAttendanceItems;
extern const ItemList kWorkSocialItems;              // past and current
extern const ItemList kWorkPerformanceItems;         // according to the client, and to the employer
extern const ItemList kCurrentWorkAttendanceItems;
extern const ItemList kPastSchoolAttendanceItems;
extern const ItemList kSchoolSocialItems;            // past and current
extern const ItemList kCurrentSchoolAttendanceItems;

// Test session behaviour.
extern const ItemList kTimeOfArrivalItems;
extern const ItemList kAttendedItems;
extern const ItemList kHandednessItems;
extern const ItemList kAppearanceItems;
extern const ItemList kWeightItems;
extern const ItemList kBehaviorProblemItems;  // item i (0 to 7) is the difficulty of tab i + 1
extern const ItemList kOrientationScale;
extern const ItemList kSpeechRateScale;
extern const ItemList kSpeechVolumeScale;
extern const ItemList kSpeechRhythmScale;  // its unknown button is button 2
extern const ItemList kSpeechAmountScale;
extern const ItemList kSpeechAccentScale;
extern const ItemList kExpressiveScale;  // "Ocassionally", as the buttons are captioned
extern const ItemList kReceptiveScale;
extern const ItemList kAffectScale;  // "Signifcant", as the buttons are captioned
extern const ItemList kMotorScale;
extern const ItemList kDominantLanguageItems;  // its unknown item is "Unknown"
extern const ItemList kEnglishFluencyItems;
extern const ItemList kHearingAidItems;
extern const ItemList kHearingDifficultyItems;
extern const ItemList kCorrectiveLensItems;
extern const ItemList kVisionDifficultyItems;

// The medication boxes 1 to 19 stand beside the diagnoses of the same
// number and take their texts as captions (never shown: the box sits on the
// diagnosis's line).
inline constexpr int kMedicationBoxCount = 19;
// The caption of medication box `box` (1 to 19); "" outside.
QString MedicationCaption(int box);
