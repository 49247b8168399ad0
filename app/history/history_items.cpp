#include "history/history_items.h"

QString ItemList::item(int index) const {
  if (index < 0 || index >= count()) return {};
  return QString::fromLatin1(texts_[static_cast<size_t>(index)]);
}

int ItemList::indexOf(const QString& text) const {
  for (int i = 0; i < count(); ++i) {
    if (text == QLatin1String(texts_[static_cast<size_t>(i)])) return i;
  }
  return -1;
}

QStringList ItemList::texts() const {
  QStringList all;
  for (const char* text : texts_) all << QString::fromLatin1(text);
  return all;
}

QString MedicationCaption(int box) {
  if (box < 1 || box > kMedicationBoxCount) return {};
  return kDiagnosisItems.item(box);
}

// The texts are the screens' own, spelling and letter case included: stored
// answers and the report writers' comparisons depend on every character.

const ItemList kReasonForReferralItems = {
    "school-related problems", "language problems",  "social/emotional problems",
    "vocational/rehabilitation/legal issues", "physical problems", "neurological problems"};
const ItemList kSchoolProblemItems = {"academic problems",  "learning problems",      "attention problems",
                                      "memory problems",    "behavior problems",      "social skills problems",
                                      "suspected hyperactivity", " "};
const ItemList kLanguageProblemItems = {"expressive language", "receptive language", "written language", " "};
const ItemList kSocialProblemItems = {"behavior problems", "emotional problems", "family problems",
                                      "custody issues",    "thought disorders",  " "};
const ItemList kVocationalLegalItems = {"possible supplementary SSI benefits",
                                        "planning of rehabilitation activities",
                                        "personal injury claim",
                                        "vocational planning",
                                        "competency (e.g., independent living, driving)",
                                        "custody issues",
                                        "court order issues",
                                        "competency re: criminal court proceedings",
                                        " "};
const ItemList kPhysicalProblemItems = {"health problems",    "motor problems",
                                        "perceptual problems", "visual-motor coordination problems",
                                        "chronic pain",       " "};
const ItemList kNeurologicalProblemItems = {"traumatic head injury",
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

const ItemList kMaritalStatusItems = {"single", "married", "divorced", " ", "unknown"};
const ItemList kEthnicityItems = {"White",           "African American", "Hispanic", "Asian American",
                                  "Native American", "Pacific Islander", " ",        "Unknown"};
const ItemList kLivingArrangementItems = {"alone",
                                          "with room-mate(s)",
                                          "with parents",
                                          "in a supported living arrangement",
                                          "with spouse/children",
                                          " ",
                                          "unknown"};

const ItemList kHighestEducationItems = {"less than 8th grade",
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
const ItemList kSchoolsAttendedItems = {"same school since initial enrollment in school",
                                        "more than one school during the current school year",
                                        "several different schools since beginning of formal schooling",
                                        " ",
                                        "unknown"};
const ItemList kClassPlacementItems = {"regular education placement", "special education placement", "unknown"};
const ItemList kEarlierDiagnosisItems = {"Previous Diagnosis", "Received Treatment", "Unknown"};

const ItemList kAccordingToItems = {"Client", "Parent", "Physician", "Unknown"};
const ItemList kDiagnosisItems = {"no major medical problems",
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

const ItemList kEmploymentItems = {"full-time", "part-time", "not currently employed", " ", "unknown"};
const ItemList kNotEmployedItems = {"student", "long-term/short-term disability", "retired", "homemaker", " ",
                                    "unknown"};
const ItemList kJobLengthItems = {"less than 6 months", "6-12 months", "2-5 years", "6-10 years", "11+ years",
                                  "unknown"};
const ItemList kPastWorkAttendanceItems = {"excellent work attendance record",
                                           "no significant work attendance problems",
                                           "frequent absences from work", " ", "unknown"};
const ItemList kWorkSocialItems = {"no social difficulties", "occasional social difficulties",
                                   "frequent social difficulties", " ", "unknown"};
const ItemList kWorkPerformanceItems = {"unsatisfactory work performance", "satisfactory work performance",
                                        "exemplary work performance", " ", "unknown"};
const ItemList kCurrentWorkAttendanceItems = {"maintaining good work attendance",
                                              "no significant work attendance problems",
                                              "frequent absences from work", " ", "unknown"};
const ItemList kPastSchoolAttendanceItems = {"excellent school attendance record",
                                             "no significant attendance problems",
                                             "frequent unexcused absences",
                                             "frequent excused absences",
                                             " ",
                                             "unknown"};
const ItemList kSchoolSocialItems = {"no social or conduct difficulties",
                                     "occasional social difficulties",
                                     "frequent social difficulties",
                                     "frequent disciplinary problems",
                                     "involved in a discipline correction problem",
                                     "suspended from school",
                                     "expelled from school",
                                     " ",
                                     "unknown"};
const ItemList kCurrentSchoolAttendanceItems = {"good school attendance", "significant attendance problems",
                                                "many unexcused absences", "many excused absences", " ",
                                                "unknown"};

const ItemList kTimeOfArrivalItems = {"on time", "late", "early", "unknown"};
const ItemList kAttendedItems = {"alone", "with attendant", "with parent", "with spouse/partner", " ", "unknown"};
const ItemList kHandednessItems = {"right", "left", "ambidextrous", "unknown"};
const ItemList kAppearanceItems = {"disheveled", "neat", "meticulous", " ", "unknown"};
const ItemList kWeightItems = {"recent weight loss", "recent weight gain", " ", "unknown"};
const ItemList kBehaviorProblemItems = {"speech (e.g., rate, volume)",
                                        "expressive language",
                                        "receptive language",
                                        "affect and motivation",
                                        "English language proficiency",
                                        "hearing",
                                        "vision",
                                        "fine/gross motor functioning due to upper extremity disability",
                                        " "};
const ItemList kOrientationScale = {"No", "Yes", "Variable", "Unknown"};
const ItemList kSpeechRateScale = {"within normal limits", "very fast", "very slow", "unknown"};
const ItemList kSpeechVolumeScale = {"within normal limits", "very loud", "very quiet", "unknown"};
const ItemList kSpeechRhythmScale = {"within normal limits", "remarkable", "unknown"};
const ItemList kSpeechAmountScale = {"within normal limits", "excessive", "sparse", "unknown"};
const ItemList kSpeechAccentScale = {"easily understood", "difficult to understand", "N/A", "unknown"};
const ItemList kExpressiveScale = {"No", "Ocassionally", "Frequently", "unknown"};
const ItemList kReceptiveScale = {"No", "Occasionally", "Frequently", "Unknown"};
const ItemList kAffectScale = {"No", "Mild", "Signifcant", "Unknown"};
const ItemList kMotorScale = {"No", "Mild", "Significant", "Unknown"};
const ItemList kDominantLanguageItems = {"Spanish", "German", "French", " ", "Unknown"};
const ItemList kEnglishFluencyItems = {"adequate", "somewhat adequate", "poor", "unknown"};
const ItemList kHearingAidItems = {"required and worn", "required but not worn",
                                   "worn but did not compensate adequately for hearing problems", "unknown"};
const ItemList kHearingDifficultyItems = {"client reported difficulties hearing the examiner", "unknown"};
const ItemList kCorrectiveLensItems = {"required and worn", "required but not worn",
                                       "worn but did not compensate adequately for vision problems", "unknown"};
const ItemList kVisionDifficultyItems = {"client reported difficulties seeing the stimuli", "unknown"};
