/*
 * Fills one made-up client's score and phrase tables for the sample report and the benchmark, then
 * ties them together. The constructor works in a fixed order: case details, the ZANT-III example
 * client's values, the MOX-III scores and critical values, and the history answers. Last come the
 * NarrativeSources built from those members and the registered narrative, which the accessors hand
 * out.
 */
#include "sample_case.h"

#include "mox_numbers.h"
#include "zant_example_client.h"

// A fixed clock keeps every date the report takes from it the same from run to run.
SampleCase::SampleCase() : clock_(QDate(2024, 3, 7)) {
  scores_.setText("GetCaseFirstName", {}, "Jane")
      .setText("GetCaseMiddleInitial", {}, "Q")
      .setText("GetCaseLastName", {}, "Sample")
      .setText("GetCaseFullName", {}, "Jane Q. Sample")
      .setText("GetCaseID", {}, "S-0042")
      .setText("GetCaseSex", {}, "Female")
      .setNumber("GetCaseSexValue", {}, 0)
      .setText("GetCaseDateOfBirth", {}, "6/14/1979")
      .setText("GetCaseExaminer", {}, "Dana Whitfield")
      .setText("GetCaseExaminerTitle", {}, "Licensed Psychologist")
      .setText("GetZantDateOfTest", {}, "2/26/2024")
      .setText("GetMoxDateOfTest", {}, "2/28/2024")
      .setText("GetZantAge", {}, "44 years, 8 months, 12 days")
      .setText("GetMoxAge", {}, "44 years, 8 months, 14 days");
  // ZANT-III: the example client's scores, at the sample's age.
  SetZantExampleClient(scores_);
  // This is set again after SetZantExampleClient, so the ZANT-III age is the sample's even if the
  // example client's values carry an age of their own.
  scores_.setText("GetZantAge", {}, "44 years, 8 months, 12 days");
  scores_.setNumber("IsZantDateOfTestValid", {}, 1).setNumber("IsMoxDateOfTestValid", {}, 1);
  // MOX-III: indexes AI, VI, IMM, AD, VD, ARD, GM, WM with their intervals,
  // the primary subtests' scaled scores, the learning percentiles, the
  // critical values at the age group (8, 45-54) and the levels .05 and .01.
  const int indexes[] = {99, 85, 91, 96, 82, 104, 88, 102};
  // Both arrays are read by index from 0 to mox::kIndexCount - 1, in the index order listed above,
  // so each needs at least kIndexCount entries; index 0 gets 99 with the interval 91-107.
  const char* intervals[] = {"91-107", "77-95", "84-99", "88-105", "74-93", "94-113", "82-95", "94-110"};
  for (int index = 0; index < mox::kIndexCount; ++index) {
    scores_.setText("GetMoxPrimaryIndex", {index}, QString::number(indexes[index]));
    scores_.setText("GetMoxPrimaryIndexConfInterval", {index}, intervals[index]);
  }
  // Percentiles are given only for IMM, GM and WM.
  scores_.setText("GetMoxPrimaryIndexPercentile", {mox::IMM}, "27")
      .setText("GetMoxPrimaryIndexPercentile", {mox::GM}, "21")
      .setText("GetMoxPrimaryIndexPercentile", {mox::WM}, "55");
  // This is read by subtest number from 0 to mox::kSubtestCount - 1, so the array must hold at
  // least kSubtestCount scores.
  const int scaled[] = {10, 7, 10, 8, 11, 10, 9, 6, 10, 8, 11};
  for (int subtest = 0; subtest < mox::kSubtestCount; ++subtest) {
    scores_.setText("GetMoxPrimaryScaledScore", {subtest}, QString::number(scaled[subtest]));
  }
  scores_.setText("GetMoxAuditoryCompositePercentile", {0}, "50").setText("GetMoxAuditoryCompositePercentile", {1}, "37");
  // The age group 6 is also a key of the index critical values below, so the two must change
  // together for those entries to be found.
  scores_.setNumber("GetMoxAgeGroup", {}, 6);
  for (int index : {mox::WM, mox::IMM, mox::GM}) scores_.setNumber("GetMoxNormPredSimpDiffSig", {2, index, 6, 0, 1}, 12.2);
  // IMM's frequency is "NA" and GM's is a percentage, so the sample holds one of each form.
  scores_.setText("GetMoxPrimaryIndexPredMemFreq", {mox::IMM}, "NA")
      .setText("GetMoxPrimaryIndexPredMemFreq", {mox::GM}, "10%");
  // These are the critical values for the AI-VI and AD-VD differences. AI 99 against VI 85 differs
  // by 14, above 12.6; AD 96 against VD 82 also differs by 14, above 13.4.
  scores_.setNumber("GetMoxNormPrimaryIndexDiff", {mox::AIvsVI, 6, 0}, 12.6)
      .setNumber("GetMoxNormPrimaryIndexDiff", {mox::ADvsVD, 6, 0}, 13.4);
  // Each of the seven subtest pairs gets the same critical value, 3.6.
  for (auto [a, b] : {std::pair{mox::SpatialSpan, mox::LNS}, {mox::LM1, mox::VPA1}, {mox::Faces1, mox::FamPic1},
                      {mox::LM2, mox::VPA2}, {mox::Faces2, mox::FamPic2}, {mox::AudRec, mox::LM2},
                      {mox::AudRec, mox::VPA2}}) {
    scores_.setNumber("GetMoxNormPrimaryDiffSig", {a, b, 0}, 3.6);
  }
  // The history as the examiner might have recorded it.
  const std::pair<const char*, const char*> answers[] = {
      {"GetReferralReasons", "vocational/rehabilitation/legal issues"},
      {"GetReferralName", "Dr. Morgan Hale"},
      {"GetReferralRelationship", "physician"},
      {"GetReferralRelationshipWords", "physician"},
      {"GetReasonVocational", "X"},
      {"GetVocationalItemSsi", "X"},
      {"GetReferralVocational", "vocational planning and return to work"},
      {"GetEthnicity", "Caucasian"},
      {"GetMaritalStatus", "married"},
      {"GetMaritalStatusWords", "married"},
      {"GetLivingArrangement", "with spouse/children"},
      {"GetLivingArrangementWords", "with a spouse or children"},
      {"GetLivingYears", "12"},
      {"GetLivingLength", "12 years"},
      {"GetChildrenNumber", "2"},
      {"GetChildrenWords", "2 children"},
      {"GetSiblingNumber", "3"},
      {"GetSiblingWords", "3 siblings"},
      {"GetClientEducCollege4Yr", "X"},
      {"GetSubjectStrengths", "reading and history"},
      {"GetHealthAccordingTo", "Client"},
      {"GetMedications", "levothyroxine"},
      {"GetHealthDiagnoses", "thyroid disorder"},
      {"GetHealthDiagnosisWords", "thyroid disorder"},
      {"GetTreatedConditions", "thyroid disorder"},
      {"GetTreatedConditionWords", "thyroid disorder"},
      {"GetEmploymentStatus", "full-time"},
      {"GetCurrentJobLength", "6-10 years"},
      {"GetCurrentJobLengthWords", "six to ten years"},
      {"GetCurrentJobTitle", "bookkeeper"},
      {"GetWorkPastAttendance", "excellent work attendance record"},
      {"GetWorkPastAttendanceWords", "an excellent work attendance record"},
      {"GetWorkCurrentAttendance", "maintaining good work attendance"},
      {"GetWorkCurrentAttendanceWords", "good work attendance"},
      {"GetTimeOfArrival", "on time"},
      {"GetAttended", "alone"},
      {"GetHandedness", "right"},
      {"GetAppearance", "neatly dressed and well groomed"},
      {"GetProblemAffect", "X"},
      {"GetAffectTiredness", "Mild"},
      {"GetAffectMildItems", "tiredness or fatigue"},
      {"GetAffectEnergyDetails", "mild tiredness or fatigue"},
  };
  // Some raw answers keep check-list forms such as "with spouse/children", which
  // ReportTextFindings flags as a slash-joined label if printed; the paired ...Words answers hold
  // the same content without them.
  for (const auto& [getter, answer] : answers) phrases_.setText(getter, answer);
  // 44 matches the years in both age texts above.
  phrases_.setClientAge(44);

  // The sources are built after the tables are filled, from the members scores_, phrases_ and
  // clock_. The selection asks for report type 0 with both batteries.
  sources_ = std::make_unique<NarrativeSources>(NarrativeSources{.scores = scores_,
                                                                 .phrases = phrases_,
                                                                 .selection = {.cancelled = false,
                                                                               .reportType = 0,
                                                                               .zant = true,
                                                                               .mox = true},
                                                                 .clock = clock_});

  registry_ = RegisteredNarrative();
}
