/*
 * Builds the six background-history table descriptions once, pairing each stored column with the
 * screen control that shows it, its control kind, its length limit and its item list. Small
 * builders fill one HistoryField per kind. One Make function per table lists the fields in column
 * order and, where the screen needs it, a different read order. AllTables keeps the tables in a
 * function-local static vector whose order must match HistoryTableId, because HistoryTableOf
 * indexes it by the enum value. Every lookup returns references or pointers into that vector,
 * which lives until the program ends.
 */
#include "history/history_tables.h"

#include <stdexcept>
#include <string>

#include "history/history_items.h"

namespace {

using Kind = HistoryControlKind;

// Builds an option-list field. The field keeps the address of items, not a copy, so the ItemList
// passed in must outlive the tables, which stay alive until the program ends.
HistoryField List(const char* name, const char* control, const ItemList& items) {
  return {.name = name, .control = control, .kind = Kind::OptionList, .items = &items};
}
// Builds a check-list field, whose value is a bit mask with bit i for item i. Like List, it keeps
// only the address of items.
HistoryField Checks(const char* name, const char* control, const ItemList& items) {
  return {.name = name, .control = control, .kind = Kind::CheckList, .items = &items};
}
// Builds a text field. length is the most characters the box accepts, and the default 0 leaves it
// unlimited, as for the Education table's free-text boxes such as FavSub.
HistoryField Text(const char* name, const char* control, int length = 0) {
  return {.name = name, .control = control, .kind = Kind::Text, .length = length};
}
// Builds a number field. The box's text becomes a double, or Null when it holds no digit, so
// length only limits typing; the default 0 means no limit, as for GPA.
HistoryField Number(const char* name, const char* control, int length = 0) {
  return {.name = name, .control = control, .kind = Kind::Number, .length = length};
}
// Builds a row of buttons whose captions are the given items. The stored value is the chosen
// button's index, so captions.count() bounds it, and nullChoosesLast stays false, so a Null
// chooses no button.
HistoryField Buttons(const char* name, const char* control, const ItemList& captions) {
  return {.name = name, .control = control, .kind = Kind::ButtonRow, .items = &captions};
}
// A highest-education row: a Null shows "unknown".
HistoryField Education(const char* name, const char* control) {
  // Designated initialisers must follow HistoryField's member order, which is why items comes
  // before nullChoosesLast. The client, father and mother rows of MakeEducation all share
  // kHighestEducationItems.
  return {.name = name,
          .control = control,
          .kind = Kind::ButtonRow,
          .items = &kHighestEducationItems,
          .nullChoosesLast = true};
}

// Referral has no read order, so a read takes its fields as listed. That list must equal the
// database columns after CaseID, which the table test checks name by name.
HistoryTable MakeReferral() {
  // Each check list is followed by its 80-character "Other" text box. Where a text column declares
  // a maximum length, the test requires the field's length to equal it.
  return {.id = HistoryTableId::Referral,
          .name = "tblReferral",
          .form = "Referral",
          .fields = {Text("RefSource", "txtRefSource", 80),
                     Text("RefRelation", "txtRefRelation", 80),
                     Checks("ReferralReason", "chklstReasonForReferral", kReasonForReferralItems),
                     Checks("SchProb", "chklstSchoolRelatedProblems", kSchoolProblemItems),
                     Text("OtherSchProb", "txtSchoolOther", 80),
                     Checks("LangProb", "chklstLanguageProblems", kLanguageProblemItems),
                     Text("OtherLangProb", "txtLangOther", 80),
                     Checks("SocialProb", "chklstSocialProblems", kSocialProblemItems),
                     Text("OtherSocialProb", "txtSocialOther", 80),
                     Checks("LegalIssues", "chklstVocLegalIssues", kVocationalLegalItems),
                     Text("OtherLegalIssues", "txtLegalOther", 80),
                     Checks("PhysicalProb", "chklstPhysicalProblems", kPhysicalProblemItems),
                     Text("OtherPhysicalProb", "txtPhysicalOther", 80),
                     Checks("NeuroProb", "chklstNeurologicalProblems", kNeurologicalProblemItems),
                     Text("OtherNeuroProb", "txtNeurologicalOther", 80)},
          .readOrder = {}};
}

// The read order differs from the table's order in two places: Ethnicity and its other-text come
// before the living arrangement, and the month and year boxes come before the counts of children
// and siblings. Every field still appears exactly once.
HistoryTable MakePersonal() {
  // The name MartialStatus is compared exactly with the column name and appears in the same
  // spelling in readOrder. Each of the four number boxes takes at most two typed characters.
  return {.id = HistoryTableId::Personal,
          .name = "tblPersonal",
          .form = "Personal",
          .fields = {List("MartialStatus", "optlstMaritalStatus", kMaritalStatusItems),
                     Text("MaritalStatusOther", "txtMaritalStatusOther", 80),
                     List("CurLivingArrangement", "optlstLivingArrange", kLivingArrangementItems),
                     Text("CurrentLivingOther", "txtCurrentLivingOther", 80),
                     List("Ethnicity", "optlstEthnicity", kEthnicityItems),
                     Text("EthnicityOther", "txtEthnicityOther", 80),
                     Number("QtyChildren", "txtNumChildren", 2),
                     Number("QtySiblingsHome", "txtSiblings", 2),
                     Number("LivingArrMonths", "txtLivingMonths", 2),
                     Number("LivingArrYears", "txtLivingYrs", 2)},
          .readOrder = {"MartialStatus", "MaritalStatusOther", "Ethnicity", "EthnicityOther", "CurLivingArrangement",
                        "CurrentLivingOther", "LivingArrMonths", "LivingArrYears", "QtyChildren",
                        "QtySiblingsHome"}};
}

// Each of the client, father and mother rows is followed by five two-character year boxes. These
// are kept as Text, not Number, so their stored values are the text as typed.
HistoryTable MakeEducation() {
  // The read order follows the table up to ClassPlaceOther. It then puts GradeRetainTimes right
  // after GradeRetain and GPA right after FavSub, and takes the three earlier-diagnosis rows last.
  return {.id = HistoryTableId::Education,
          .name = "tblEducation",
          .form = "Education",
          .fields = {Education("ClientEducation", "optClientEducation"),
                     Text("CLYearsInCollege2YrProgram", "txtCLYearsInCollege2YrProgram", 2),
                     Text("CLYearsInCollege4YrProgram", "txtCLYearsInCollege4YrProgram", 2),
                     Text("CLYearsInUniversity4YrProgram", "txtCLYearsInUniversity4YrProgram", 2),
                     Text("CLYearsInMastersProgram", "txtCLYearsInMastersProgram", 2),
                     Text("CLYearsInDoctoralProgram", "txtCLYearsInDoctoralProgram", 2),
                     Education("FatherEducation", "optFatherEducation"),
                     Text("FATYearsInCollege2YrProgram", "txtFATYearsInCollege2YrProgram", 2),
                     Text("FATYearsInCollege4YrProgram", "txtFATYearsInCollege4YrProgram", 2),
                     Text("FATYearsInUniversity4YrProgram", "txtFATYearsInUniversity4YrProgram", 2),
                     Text("FATYearsInMastersProgram", "txtFATYearsInMastersProgram", 2),
                     Text("FATYearsInDoctoralProgram", "txtFATYearsInDoctoralProgram", 2),
                     Education("MotherEducation", "optMotherEducation"),
                     Text("MOTYearsInCollege2YrProgram", "txtMOTYearsInCollege2YrProgram", 2),
                     Text("MOTYearsInCollege4YrProgram", "txtMOTYearsInCollege4YrProgram", 2),
                     Text("MOTYearsInUniversity4YrProgram", "txtMOTYearsInUniversity4YrProgram", 2),
                     Text("MOTYearsInMastersProgram", "txtMOTYearsInMastersProgram", 2),
                     Text("MOTYearsInDoctoralProgram", "txtMOTYearsInDoctoralProgram", 2),
                     List("Attended", "optlstSchAttended", kSchoolsAttendedItems),
                     Text("SchoolsAttendedOther", "txtSchoolsAttendedOther"),
                     List("Placement", "optlstClassPlace", kClassPlacementItems),
                     Text("RegGradePlace", "txtRegEdPlaceGrades"),
                     Text("SpecGradePlace", "txtSpecialEdPlaceGrades"),
                     Text("ClassPlaceOther", "txtOtherClassPlacement"),
                     Text("GradeRetain", "txtSchRetainedGrades"),
                     Text("DifficultSub", "txtDifficultSubjects"),
                     Text("FavSub", "txtFavoriteSubjects"),
                     Buttons("LearnDisable", "optLearnDisab", kEarlierDiagnosisItems),
                     Buttons("ADH", "optADHD", kEarlierDiagnosisItems),
                     Buttons("Other", "optOther", kEarlierDiagnosisItems),
                     Number("GradeRetainTimes", "txtSchRetentionTimes"),
                     Number("GPA", "txtGPA")},
          .readOrder = {"ClientEducation",
                        "CLYearsInCollege2YrProgram",
                        "CLYearsInCollege4YrProgram",
                        "CLYearsInUniversity4YrProgram",
                        "CLYearsInMastersProgram",
                        "CLYearsInDoctoralProgram",
                        "FatherEducation",
                        "FATYearsInCollege2YrProgram",
                        "FATYearsInCollege4YrProgram",
                        "FATYearsInUniversity4YrProgram",
                        "FATYearsInMastersProgram",
                        "FATYearsInDoctoralProgram",
                        "MotherEducation",
                        "MOTYearsInCollege2YrProgram",
                        "MOTYearsInCollege4YrProgram",
                        "MOTYearsInUniversity4YrProgram",
                        "MOTYearsInMastersProgram",
                        "MOTYearsInDoctoralProgram",
                        "Attended",
                        "SchoolsAttendedOther",
                        "Placement",
                        "RegGradePlace",
                        "SpecGradePlace",
                        "ClassPlaceOther",
                        "GradeRetain",
                        "GradeRetainTimes",
                        "DifficultSub",
                        "FavSub",
                        "GPA",
                        "LearnDisable",
                        "ADH",
                        "Other"}};
}

// Health reads in table order. Its last field is the only Medication field of all six tables,
// written out in full because none of the builders above makes one; it has no items and no length.
HistoryTable MakeHealth() {
  // chkMeds is the base name of the boxes chkMeds(1) to chkMeds(19). The field's value is the
  // comma-joined list of ticked box numbers that MedicationText writes.
  return {.id = HistoryTableId::Health,
          .name = "tblHealth",
          .form = "Health",
          .fields = {List("AccordingTo", "optlstAccording", kAccordingToItems),
                     Checks("Diagnosed", "chklstMeds", kDiagnosisItems),
                     Text("CurrentMed", "txtListMedications"),
                     Text("OtherPsyDisorder", "txtPsyDis"),
                     {.name = "Medication", .control = "chkMeds", .kind = Kind::Medication}},
          .readOrder = {}};
}

// Work reads in table order. kJobLengthItems, kWorkSocialItems, kWorkPerformanceItems and
// kSchoolSocialItems each serve two lists, a past one and a current one.
HistoryTable MakeWork() {
  // GradeYear takes at most 20 characters and every other text box here takes 80.
  return {.id = HistoryTableId::Work,
          .name = "tblWork",
          .form = "Work",
          .fields = {List("Employment", "optlstEmployment", kEmploymentItems),
                     Text("EmployedOther", "txtIfEmployedOther", 80),
                     List("NotEmployed", "optlstNotEmployed", kNotEmployedItems),
                     Text("NotEmployedOther", "txtIfNotEmployedOther", 80),
                     Text("GradeYear", "txtGradeYear", 20),
                     Text("EdInst", "txtEducationalInstitution", 80),
                     Text("CurJobDesc", "txtCurrentJobDesc", 80),
                     Text("PrevJobDesc", "txtPreviousJobDesc", 80),
                     List("LenPrevJob", "optlstLengthPrevJob", kJobLengthItems),
                     List("LenCurJob", "optlstLengthCurJob", kJobLengthItems),
                     List("PastAttend", "optlstPastAttendance", kPastWorkAttendanceItems),
                     Text("PastWorkAttendanceOther", "txtPastWorkAttendanceOther", 80),
                     List("PastSocProb", "optlstPastSocialProblems", kWorkSocialItems),
                     Text("PastSocialDifficultiesOther", "txtPastSocialDifficultiesOther", 80),
                     List("PastAccToClient", "optlstPastAccordingToClient", kWorkPerformanceItems),
                     Text("PastWorkClientOther", "txtPastWorkClientOther", 80),
                     List("CurAttend", "optlstCurrentAttendance", kCurrentWorkAttendanceItems),
                     Text("CurrentWorkAttendanceOther", "txtCurrentWorkAttendanceOther", 80),
                     List("CurSocProb", "optlstCurrentSocialProblems", kWorkSocialItems),
                     Text("CurrentSocialDifficultiesOther", "txtCurrentSocialDifficultiesOther", 80),
                     List("CurAccToEmp", "optlstCurrentAccordingToEmployer", kWorkPerformanceItems),
                     Text("CurrentWorkEmployerOther", "txtCurrentWorkEmployerOther", 80),
                     List("PastSchAttend", "optlstPastSchoolAttend", kPastSchoolAttendanceItems),
                     Text("PastSchoolAttendanceOther", "txtPastSchoolAttendanceOther", 80),
                     List("PastSchSocial", "optlstPastSchoolSocial", kSchoolSocialItems),
                     Text("PastSchoolSocialDifficultiesOther", "txtPastSchoolSocialDifficultiesOther", 80),
                     List("CurSchAttend", "optlstCurrentSchoolAttend", kCurrentSchoolAttendanceItems),
                     Text("CurrentSchoolAttendanceOther", "txtCurrentSchoolAttendanceOther", 80),
                     List("CurSchSocial", "optlstCurrentSchoolSocial", kSchoolSocialItems),
                     Text("CurrentSchoolSocialDifficultiesOther", "txtCurrentSchoolSocialDifficultiesOther", 80)},
          .readOrder = {}};
}

// Behavior's text boxes take up to 255 characters, except DominantLangOther, which has no limit.
// Button rows share a scale by group: one scale for the four orientation rows, one for the seven
// expressive-language rows, and so on.
HistoryTable MakeBehavior() {
  // Besides moving BehaviorProb and its other-text ahead of Weight, the read order takes
  // CorrectiveLenses before VisionDiff. All other fields keep the table's order.
  return {.id = HistoryTableId::Behavior,
          .name = "tblBehavior",
          .form = "Behavior",
          .fields = {List("TOA", "optlstTimeOfArrival", kTimeOfArrivalItems),
                     List("Attend", "optlstAttend", kAttendedItems),
                     Text("AttendOther", "txtAttendOther", 255),
                     List("Handedness", "optlstHandedness", kHandednessItems),
                     List("Appearance", "optlstAppearance", kAppearanceItems),
                     Text("AppearanceOther", "txtAppearanceOther", 255),
                     List("Weight", "optlstWeight", kWeightItems),
                     Text("WeightOther", "txtWeightOther", 255),
                     Checks("BehaviorProb", "chklstBehaviorProblems", kBehaviorProblemItems),
                     Text("BehaviorProbOther", "txtBehaviorProblemsOther", 255),
                     List("DominantLang", "optlstDominantLanguage", kDominantLanguageItems),
                     Text("DominantLangOther", "txtDominantLanguageOther"),
                     List("EngFluency", "optlstExRatingOfEngFluency", kEnglishFluencyItems),
                     List("HearingAids", "optlstHearingAids", kHearingAidItems),
                     List("HearingDiff", "optlstHearingDifficulties", kHearingDifficultyItems),
                     List("VisionDiff", "optlstVisionDifficulties", kVisionDifficultyItems),
                     List("CorrectiveLenses", "optlstCorrectiveLenses", kCorrectiveLensItems),
                     Buttons("OrientationPerson", "optPerson", kOrientationScale),
                     Buttons("OrientationPlace", "optPlace", kOrientationScale),
                     Buttons("OrientationTime", "optTime", kOrientationScale),
                     Buttons("OrientationSituation", "optSituation", kOrientationScale),
                     Buttons("SpeechRate", "optSpeechRate", kSpeechRateScale),
                     Buttons("SpeechVolume", "optSpeechVolume", kSpeechVolumeScale),
                     Buttons("SpeechRhythm", "optSpeechRhythm", kSpeechRhythmScale),
                     Buttons("SpeechAmount", "optSpeechAmount", kSpeechAmountScale),
                     Buttons("SpeechAccent", "optSpeechAccent", kSpeechAccentScale),
                     Buttons("ELWord", "optELWord", kExpressiveScale),
                     Buttons("ELGrammar", "optELGrammar", kExpressiveScale),
                     Buttons("ELSyntax", "optELSyntax", kExpressiveScale),
                     Buttons("ELPronunciation", "optELPronunciation", kExpressiveScale),
                     Buttons("ELFluency", "optELFluency", kExpressiveScale),
                     Buttons("ELUsage", "optELUsage", kExpressiveScale),
                     Buttons("ELLogic", "optELLogic", kExpressiveScale),
                     Buttons("RLRepeat", "optRLRepeat", kReceptiveScale),
                     Buttons("RLClarify", "optRLClarify", kReceptiveScale),
                     Buttons("RLRemind", "optRLRemind", kReceptiveScale),
                     Buttons("AMFrust", "optAMFrust", kAffectScale),
                     Buttons("AMEffort", "optAMEffort", kAffectScale),
                     Buttons("AMAnx", "optAMAnx", kAffectScale),
                     Buttons("AMImp", "optAMImp", kAffectScale),
                     Buttons("AMTired", "optAMTired", kAffectScale),
                     Buttons("AMEye", "optAMEye", kAffectScale),
                     Buttons("MotorHands", "optMotorHands", kMotorScale),
                     Buttons("MotorArthritis", "optMotorArthritis", kMotorScale),
                     Buttons("MotorTactile", "optMotorTactile", kMotorScale),
                     Buttons("MotorCNS", "optMotorCentralNerv", kMotorScale)},
          // The behaviour-problem list resets the lists and rows of the
          // unticked difficulties, so it is read before them.
          .readOrder = {"TOA",          "Attend",        "AttendOther",     "Handedness",          "Appearance",
                        "AppearanceOther", "BehaviorProb", "BehaviorProbOther", "Weight",           "WeightOther",
                        "DominantLang", "DominantLangOther", "EngFluency",   "HearingAids",         "HearingDiff",
                        "CorrectiveLenses", "VisionDiff", "OrientationPerson", "OrientationPlace",
                        "OrientationTime", "OrientationSituation", "SpeechRate", "SpeechVolume", "SpeechRhythm",
                        "SpeechAmount", "SpeechAccent", "ELWord", "ELGrammar", "ELSyntax", "ELPronunciation",
                        "ELFluency", "ELUsage", "ELLogic", "RLRepeat", "RLClarify", "RLRemind", "AMFrust",
                        "AMEffort", "AMAnx", "AMImp", "AMTired", "AMEye", "MotorHands", "MotorArthritis",
                        "MotorTactile", "MotorCNS"}};
}

// The vector's order must follow HistoryTableId, Referral to Behavior, because HistoryTableOf uses
// the enum value as the index: Work is 4 and finds the fifth entry, MakeWork's table. The static
// is built on the first call, with thread-safe initialisation, and never changed afterwards, so
// addresses into it stay valid.
const std::vector<HistoryTable>& AllTables() {
  static const std::vector<HistoryTable> tables = {MakeReferral(), MakePersonal(), MakeEducation(),
                                                   MakeHealth(),   MakeWork(),     MakeBehavior()};
  return tables;
}

}  // namespace

// A linear search by exact, case-sensitive name; if a name appeared twice, the first would win.
// Indexes count from 0 over fields, so Personal's Ethnicity gives 4.
int HistoryTable::fieldIndex(std::string_view fieldName) const {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fieldName == fields[i].name) return static_cast<int>(i);
  }
  return -1;
}

const HistoryField& HistoryTable::field(std::string_view fieldName) const {
  const int index = fieldIndex(fieldName);
  // The function throws rather than return a dangling reference. The message names the table and
  // the field, for example "tblPersonal has no field X.".
  if (index < 0) throw std::out_of_range(std::string(name) + " has no field " + std::string(fieldName) + ".");
  return fields[static_cast<size_t>(index)];
}

// Only a whole object name matches. A single button such as optPerson(0), or a box such as
// chkMeds(3), finds no field here; only the base names optPerson and chkMeds do.
const HistoryField* HistoryTable::fieldOfControl(std::string_view control) const {
  for (const HistoryField& candidate : fields) {
    if (control == candidate.control) return &candidate;
  }
  return nullptr;
}

// The returned pointers point into fields, so they stay valid as long as the table lives, which
// for these static tables is the whole program.
std::vector<const HistoryField*> HistoryTable::readSequence() const {
  std::vector<const HistoryField*> sequence;
  // An empty readOrder means the table's own order, as for Referral, Health and Work.
  if (readOrder.empty()) {
    for (const HistoryField& each : fields) sequence.push_back(&each);
  } else {
    // Each name goes through field(), so a name in readOrder that fields lacks throws
    // std::out_of_range on every read. A duplicated name would be returned twice; the table test
    // rules that out.
    for (const char* fieldName : readOrder) sequence.push_back(&field(fieldName));
  }
  return sequence;
}

// at() throws std::out_of_range for a value cast from outside the enum, instead of reading past
// the six tables.
const HistoryTable& HistoryTableOf(HistoryTableId id) { return AllTables().at(static_cast<size_t>(id)); }

// An exact, case-sensitive match against each table's Latin-1 name: "tblWork" is found, while
// "tblwork" gives nullptr.
const HistoryTable* HistoryTableNamed(const QString& name) {
  for (const HistoryTable& table : AllTables()) {
    if (name == QLatin1String(table.name)) return &table;
  }
  return nullptr;
}

// Collects the addresses of the static tables in vector order, which is HistoryTableId order, so
// Referral comes first.
std::vector<const HistoryTable*> HistoryTables() {
  std::vector<const HistoryTable*> all;
  for (const HistoryTable& table : AllTables()) all.push_back(&table);
  return all;
}
