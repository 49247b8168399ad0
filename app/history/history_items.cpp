/*
 * Holds the item texts of the history screens' lists, button rows and check lists as static arrays
 * of Latin-1 C strings. Each array is wrapped in a constant-initialized ItemList, which gives
 * indexed, by-text and whole-list access. Rated answers take their items from a rating scale's
 * words, copied at compile time, followed by the list's unknown item. Where a list has an unknown
 * item it stands last, often after a single-space item, so its index is the count less one. The
 * medication caption reuses the diagnosis texts by box number.
 */
#include "history/history_items.h"

#include <array>
#include <cstddef>

#include "rating_scales.h"

// An index outside the list gives an empty QString rather than failing, so a stored value out of
// range reads as no text.
QString ItemList::item(int index) const {
  if (index < 0 || index >= count()) return {};
  return QString::fromLatin1(texts_[static_cast<size_t>(index)]);
}

// Compares whole texts, letter case included, and returns the first index that matches, or -1 when
// none does; "unknown" does not find "Unknown".
int ItemList::indexOf(const QString& text) const {
  for (int i = 0; i < count(); ++i) {
    if (text == QLatin1String(texts_[static_cast<size_t>(i)])) return i;
  }
  return -1;
}

// Every text in list order, the single-space items included.
QStringList ItemList::texts() const {
  QStringList all;
  for (const char* text : texts_) all << QString::fromLatin1(text);
  return all;
}

// Box n is captioned by diagnosis item n, so box 1 reads "hyperactivity disorder". Item 0, no
// major medical problems, has no box, and numbers outside 1 to kMedicationBoxCount give an empty
// text.
QString MedicationCaption(int box) {
  if (box < 1 || box > kMedicationBoxCount) return {};
  return kDiagnosisItems.item(box);
}

// The texts are the screens' own, spelling and letter case included: stored
// answers and the report writers' comparisons depend on every character.

namespace {

// A rated answer's list: its scale's words, which its getter gives, and then
// the list's unknown item.
template <RatingScale scale>
constexpr std::array<const char*, ValueCount(scale) + 1> RatingItems(const char* unknown) {
  // One place past the scale's values: a scale of three values makes a list of four whose index 3
  // is the unknown item.
  std::array<const char*, ValueCount(scale) + 1> items{};
  for (std::size_t i = 0; i < ValueCount(scale); ++i) items[i] = WordsOf(scale)[i];
  items.back() = unknown;
  return items;
}

}  // namespace

// Six reasons, in the order the referral rules pair each reason with its problem list and tab:
// index 4, physical problems, goes with PhysicalProb.
constexpr const char* kReasonForReferralItemsTexts[] = {
    "school-related problems", "language problems",  "social/emotional problems",
    "vocational/rehabilitation/legal issues", "physical problems", "neurological problems"};
// constinit makes each list constant-initialized, so rule tables built by other static
// initializers can read these lists without depending on the order in which translation units are
// initialized.
constinit const ItemList kReasonForReferralItems(kReasonForReferralItemsTexts);
// A check list's items: it has no unknown item, and its last is a single space, which counts and
// compares like any other text.
constexpr const char* kSchoolProblemItemsTexts[] = {"academic problems",  "learning problems",      "attention problems",
                                      "memory problems",    "behavior problems",      "social skills problems",
                                      "suspected hyperactivity", " "};
constinit const ItemList kSchoolProblemItems(kSchoolProblemItemsTexts);
constexpr const char* kLanguageProblemItemsTexts[] = {"expressive language", "receptive language", "written language", " "};
constinit const ItemList kLanguageProblemItems(kLanguageProblemItemsTexts);
constexpr const char* kSocialProblemItemsTexts[] = {"behavior problems", "emotional problems", "family problems",
                                      "custody issues",    "thought disorders",  " "};
constinit const ItemList kSocialProblemItems(kSocialProblemItemsTexts);
// Nine items, the single space at index 8; a check list's bit for an item is 1 shifted by its
// index.
constexpr const char* kVocationalLegalItemsTexts[] = {"possible supplementary SSI benefits",
                                        "planning of rehabilitation activities",
                                        "personal injury claim",
                                        "vocational planning",
                                        "competency (e.g., independent living, driving)",
                                        "custody issues",
                                        "court order issues",
                                        "competency re: criminal court proceedings",
                                        " "};
constinit const ItemList kVocationalLegalItems(kVocationalLegalItemsTexts);
constexpr const char* kPhysicalProblemItemsTexts[] = {"health problems",    "motor problems",
                                        "perceptual problems", "visual-motor coordination problems",
                                        "chronic pain",       " "};
constinit const ItemList kPhysicalProblemItems(kPhysicalProblemItemsTexts);
constexpr const char* kNeurologicalProblemItemsTexts[] = {"traumatic head injury",
                                            "brain insult (e.g., toxic, metabolic, cerebral vascular)",
                                            "suspected dementia",
                                            "suspected/known alcohol use",
                                            "suspected/known drug use",
                                            "psychiatric disorder(s)",
                                            "consequences of other neurological disorder(s)",
                                            "memory problems",
                                            "suspected hyperactivity",
                                            "attentional problems",
                                            " "};
constinit const ItemList kNeurologicalProblemItems(kNeurologicalProblemItemsTexts);

// Index 3 is a single space and 4 is unknown, so this list clears to 4.
constexpr const char* kMaritalStatusItemsTexts[] = {"single", "married", "divorced", " ", "unknown"};
constinit const ItemList kMaritalStatusItems(kMaritalStatusItemsTexts);
// Capitalized as the screen shows it, unlike most lists, so a comparison with a lower-case unknown
// must lower the text first.
constexpr const char* kEthnicityItemsTexts[] = {"White",           "African American", "Hispanic", "Asian American",
                                  "Native American", "Pacific Islander", " ",        "Unknown"};
constinit const ItemList kEthnicityItems(kEthnicityItemsTexts);
// Unknown stands at 6, the value that makes the personal rule clear the length of the arrangement.
constexpr const char* kLivingArrangementItemsTexts[] = {"alone",
                                          "with room-mate(s)",
                                          "with parents",
                                          "in a supported living arrangement",
                                          "with spouse/children",
                                          " ",
                                          "unknown"};
constinit const ItemList kLivingArrangementItems(kLivingArrangementItemsTexts);

// Indexes 5 to 9 read alike; the education rules tell the five degrees apart by button number, 5
// the two-year college programme through 9 the doctoral one, since indexOf would find only index
// 5.
constexpr const char* kHighestEducationItemsTexts[] = {"less than 8th grade",
                                         "8th-11th grade",
                                         "GED",
                                         "high school graduate",
                                         "vocational/certificate program",
                                         "degree achieved",
                                         "degree achieved",
                                         "degree achieved",
                                         "degree achieved",
                                         "degree achieved",
                                         "educated outside of country",
                                         "unknown"};
constinit const ItemList kHighestEducationItems(kHighestEducationItemsTexts);
constexpr const char* kSchoolsAttendedItemsTexts[] = {"same school since initial enrollment in school",
                                        "more than one school during the current school year",
                                        "several different schools since beginning of formal schooling",
                                        " ",
                                        "unknown"};
constinit const ItemList kSchoolsAttendedItems(kSchoolsAttendedItemsTexts);
// Item 0 allows RegGradePlace, item 1 SpecGradePlace, and the unknown item allows neither.
constexpr const char* kClassPlacementItemsTexts[] = {"regular education placement", "special education placement", "unknown"};
constinit const ItemList kClassPlacementItems(kClassPlacementItemsTexts);
constexpr const char* kEarlierDiagnosisItemsTexts[] = {"Previous Diagnosis", "Received Treatment", "Unknown"};
constinit const ItemList kEarlierDiagnosisItems(kEarlierDiagnosisItemsTexts);

constexpr const char* kAccordingToItemsTexts[] = {"Client", "Parent", "Physician", "Unknown"};
constinit const ItemList kAccordingToItems(kAccordingToItemsTexts);
// Index 0 is the no-major-medical-problems item, which clears the other diagnoses when ticked;
// indexes from 1 caption the medication boxes. The list ends with a single space and has no
// unknown item.
constexpr const char* kDiagnosisItemsTexts[] = {"no major medical problems",
                                  "hyperactivity disorder",
                                  "attention deficit disorder",
                                  "severe allergy",
                                  "asthma/chronic obstructive pulmonary disease",
                                  "seizure disorder",
                                  "brain injury",
                                  "diabetes",
                                  "depression",
                                  "alcohol use disorder",
                                  "HIV infection",
                                  "drug use disorder",
                                  "hypertension",
                                  "heart disease",
                                  "brain trauma",
                                  "headaches",
                                  "back pain/other chronic pain",
                                  "dizziness and balance problem",
                                  "sleep disturbances",
                                  "anxiety disorder",
                                  " "};
constinit const ItemList kDiagnosisItems(kDiagnosisItemsTexts);

// Items 0 and 1 allow the work performance answers; 2 and the unknown item at 4 drop the current
// job.
constexpr const char* kEmploymentItemsTexts[] = {"full-time", "part-time", "not currently employed", " ", "unknown"};
constinit const ItemList kEmploymentItems(kEmploymentItemsTexts);
// Student, index 0, alone allows the school answers; retired, index 2, drops them.
constexpr const char* kNotEmployedItemsTexts[] = {"student", "long-term/short-term disability", "retired", "homemaker", " ",
                                    "unknown"};
constinit const ItemList kNotEmployedItems(kNotEmployedItemsTexts);
// No single-space item: six items, with unknown at 5.
constexpr const char* kJobLengthItemsTexts[] = {"less than 6 months", "6-12 months", "2-5 years", "6-10 years", "11+ years",
                                  "unknown"};
constinit const ItemList kJobLengthItems(kJobLengthItemsTexts);
// Five items with unknown at 4, the value a five-item list clears to.
constexpr const char* kPastWorkAttendanceItemsTexts[] = {"excellent work attendance record",
                                           "no significant work attendance problems",
                                           "frequent absences from work", " ", "unknown"};
constinit const ItemList kPastWorkAttendanceItems(kPastWorkAttendanceItemsTexts);
constexpr const char* kWorkSocialItemsTexts[] = {"no social difficulties", "occasional social difficulties",
                                   "frequent social difficulties", " ", "unknown"};
constinit const ItemList kWorkSocialItems(kWorkSocialItemsTexts);
constexpr const char* kWorkPerformanceItemsTexts[] = {"unsatisfactory work performance", "satisfactory work performance",
                                        "exemplary work performance", " ", "unknown"};
constinit const ItemList kWorkPerformanceItems(kWorkPerformanceItemsTexts);
constexpr const char* kCurrentWorkAttendanceItemsTexts[] = {"maintaining good work attendance",
                                              "no significant work attendance problems",
                                              "frequent absences from work", " ", "unknown"};
constinit const ItemList kCurrentWorkAttendanceItems(kCurrentWorkAttendanceItemsTexts);
// Six items, with unknown at 5.
constexpr const char* kPastSchoolAttendanceItemsTexts[] = {"excellent school attendance record",
                                             "no significant attendance problems",
                                             "frequent unexcused absences",
                                             "frequent excused absences",
                                             " ",
                                             "unknown"};
constinit const ItemList kPastSchoolAttendanceItems(kPastSchoolAttendanceItemsTexts);
// Nine items, so a cleared answer on this list holds 8.
constexpr const char* kSchoolSocialItemsTexts[] = {"no social or conduct difficulties",
                                     "occasional social difficulties",
                                     "frequent social difficulties",
                                     "frequent disciplinary problems",
                                     "involved in a discipline correction problem",
                                     "suspended from school",
                                     "expelled from school",
                                     " ",
                                     "unknown"};
constinit const ItemList kSchoolSocialItems(kSchoolSocialItemsTexts);
constexpr const char* kCurrentSchoolAttendanceItemsTexts[] = {"good school attendance", "significant attendance problems",
                                                "many unexcused absences", "many excused absences", " ",
                                                "unknown"};
constinit const ItemList kCurrentSchoolAttendanceItems(kCurrentSchoolAttendanceItemsTexts);

// No single-space item here or in the handedness list: four items each, with unknown at 3.
constexpr const char* kTimeOfArrivalItemsTexts[] = {"on time", "late", "early", "unknown"};
constinit const ItemList kTimeOfArrivalItems(kTimeOfArrivalItemsTexts);
constexpr const char* kAttendedItemsTexts[] = {"alone", "with attendant", "with parent", "with spouse/partner", " ", "unknown"};
constinit const ItemList kAttendedItems(kAttendedItemsTexts);
constexpr const char* kHandednessItemsTexts[] = {"right", "left", "ambidextrous", "unknown"};
constinit const ItemList kHandednessItems(kHandednessItemsTexts);
constexpr const char* kAppearanceItemsTexts[] = {"disheveled", "neat", "meticulous", " ", "unknown"};
constinit const ItemList kAppearanceItems(kAppearanceItemsTexts);
constexpr const char* kWeightItemsTexts[] = {"recent weight loss", "recent weight gain", " ", "unknown"};
constinit const ItemList kWeightItems(kWeightItemsTexts);
// Eight difficulties, then a single space; difficulty i greys tab i+1 of the behavior screen, so
// hearing at 5 greys tab 6.
constexpr const char* kBehaviorProblemItemsTexts[] = {"speech (e.g., rate, volume)",
                                        "expressive language",
                                        "receptive language",
                                        "affect and motivation",
                                        "English language proficiency",
                                        "hearing",
                                        "vision",
                                        "fine/gross motor functioning due to upper extremity disability",
                                        " "};
constinit const ItemList kBehaviorProblemItems(kBehaviorProblemItemsTexts);
// Each rated list is built at compile time from its scale; the unknown text differs in letter case
// from list to list.
constexpr auto kOrientationScaleTexts = RatingItems<RatingScale::Orientation>("Unknown");
constinit const ItemList kOrientationScale(kOrientationScaleTexts);
constexpr auto kSpeechRateScaleTexts = RatingItems<RatingScale::SpeechRate>("unknown");
constinit const ItemList kSpeechRateScale(kSpeechRateScaleTexts);
constexpr auto kSpeechVolumeScaleTexts = RatingItems<RatingScale::SpeechVolume>("unknown");
constinit const ItemList kSpeechVolumeScale(kSpeechVolumeScaleTexts);
constexpr auto kSpeechRhythmScaleTexts = RatingItems<RatingScale::SpeechRhythm>("unknown");
constinit const ItemList kSpeechRhythmScale(kSpeechRhythmScaleTexts);
constexpr auto kSpeechAmountScaleTexts = RatingItems<RatingScale::SpeechAmount>("unknown");
constinit const ItemList kSpeechAmountScale(kSpeechAmountScaleTexts);
constexpr auto kSpeechAccentScaleTexts = RatingItems<RatingScale::SpeechAccent>("unknown");
constinit const ItemList kSpeechAccentScale(kSpeechAccentScaleTexts);
// The expressive and affect rows caption their buttons in words of their own
// ("Ocassionally", "Signifcant"); their getters give their scales' words.
constexpr const char* kExpressiveScaleTexts[] = {"No", "Ocassionally", "Frequently", "unknown"};
constinit const ItemList kExpressiveScale(kExpressiveScaleTexts);
constexpr auto kReceptiveScaleTexts = RatingItems<RatingScale::Frequency>("Unknown");
constinit const ItemList kReceptiveScale(kReceptiveScaleTexts);
constexpr const char* kAffectScaleTexts[] = {"No", "Mild", "Signifcant", "Unknown"};
constinit const ItemList kAffectScale(kAffectScaleTexts);
constexpr auto kMotorScaleTexts = RatingItems<RatingScale::Severity>("Unknown");
constinit const ItemList kMotorScale(kMotorScaleTexts);
// Three languages, a single space, then Unknown at 4.
constexpr const char* kDominantLanguageItemsTexts[] = {"Spanish", "German", "French", " ", "Unknown"};
constinit const ItemList kDominantLanguageItems(kDominantLanguageItemsTexts);
// Like the rated lists above, each of these clears to the index equal to its scale's value count.
constexpr auto kEnglishFluencyItemsTexts = RatingItems<RatingScale::English>("unknown");
constinit const ItemList kEnglishFluencyItems(kEnglishFluencyItemsTexts);
constexpr auto kHearingAidItemsTexts = RatingItems<RatingScale::HearingAid>("unknown");
constinit const ItemList kHearingAidItems(kHearingAidItemsTexts);
constexpr auto kHearingDifficultyItemsTexts = RatingItems<RatingScale::HearingReport>("unknown");
constinit const ItemList kHearingDifficultyItems(kHearingDifficultyItemsTexts);
constexpr auto kCorrectiveLensItemsTexts = RatingItems<RatingScale::CorrectiveLens>("unknown");
constinit const ItemList kCorrectiveLensItems(kCorrectiveLensItemsTexts);
constexpr auto kVisionDifficultyItemsTexts = RatingItems<RatingScale::VisionReport>("unknown");
constinit const ItemList kVisionDifficultyItems(kVisionDifficultyItemsTexts);
