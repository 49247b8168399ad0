-- The case database TORVA.MDB (an SQLite file).
--
-- Field types: SMALLINT is a 16-bit whole number, INTEGER a 32-bit one, DOUBLE
-- a double-precision number, BOOLEAN a Yes/No value (1 or 0), VARCHAR(n) a
-- text of at most n characters, TEXT a text of any length. The program's
-- recordset layer checks every value it writes against these types.
--
-- Indexes are named <table>_<index>; the program seeks on the part after the
-- table name ("PrimaryKey", "CaseID"). Every case table is keyed by CaseID.
-- Text keys match without regard to letter case.

PRAGMA application_id = 1414484566;
PRAGMA user_version = 1;

-- Cases and examiners

CREATE TABLE tblCaseData (
  CaseID SMALLINT NOT NULL,
  FirstName VARCHAR(25),
  MI VARCHAR(1),
  LastName VARCHAR(25),
  id VARCHAR(15),
  sex VARCHAR(6),
  BirthDate VARCHAR(10)
);
CREATE UNIQUE INDEX tblCaseData_PrimaryKey ON tblCaseData (CaseID);

CREATE TABLE tblExaminer (
  CaseID SMALLINT NOT NULL,
  name VARCHAR(30),
  title VARCHAR(25),
  license VARCHAR(15),
  site VARCHAR(20),
  id DOUBLE  -- the numeric value of the client identifier; written by the score import only
);
CREATE UNIQUE INDEX tblExaminer_PrimaryKey ON tblExaminer (CaseID);

-- Users. Password holds an Argon2id hash string (or, in rows from older
-- databases, a plain lower-case password); Null means no password is set yet.

CREATE TABLE tblSecurity (
  UserName VARCHAR(6) NOT NULL COLLATE NOCASE,
  Password VARCHAR(255),
  ExamName VARCHAR(30),
  ExamTitle VARCHAR(25),
  ExamLicense VARCHAR(15),
  ExamSite VARCHAR(20)
);
CREATE UNIQUE INDEX tblSecurity_PrimaryKey ON tblSecurity (UserName);

-- Options: one row per case, and one row of defaults for new cases per user.
-- The list fields hold decimal values separated by commas ("1,1,0").

CREATE TABLE tblOptions (
  CaseID SMALLINT NOT NULL,
  UserName VARCHAR(6),
  ReportHeadingOptions VARCHAR(255),
  ZantTableOptions VARCHAR(255),
  MoxTableOptions VARCHAR(255),
  ZantSubtestSubstitution VARCHAR(255),
  ZantDetermineStrengthWeakness SMALLINT,
  ZantConfidenceInterval SMALLINT,
  ZantCompositeDifference SMALLINT,
  ZantSubtestMeanOfSubtest SMALLINT,
  MoxConfidenceInterval SMALLINT,
  MoxIndexAndSubtestDiff SMALLINT,
  MoxAbilityMemoryDiff SMALLINT,
  ZantMemoryAbilityIndex SMALLINT,
  MinimumSignificanceMAD SMALLINT,
  GrayBars SMALLINT,
  GraphBands SMALLINT,
  ZoomFactor SMALLINT,
  ZantExportFilename VARCHAR(255),
  MoxExportFilename VARCHAR(255),
  ZantAbilityEstimation BOOLEAN,
  MoxAbilityMemoryMethod BOOLEAN,
  DateFormat SMALLINT
);
CREATE UNIQUE INDEX tblOptions_PrimaryKey ON tblOptions (CaseID);

CREATE TABLE tblOptionsUser (
  CaseID SMALLINT,
  UserName VARCHAR(6) NOT NULL COLLATE NOCASE,
  ReportHeadingOptions VARCHAR(255),
  ZantTableOptions VARCHAR(255),
  MoxTableOptions VARCHAR(255),
  ZantSubtestSubstitution VARCHAR(255),
  ZantDetermineStrengthWeakness SMALLINT,
  ZantConfidenceInterval SMALLINT,
  ZantCompositeDifference SMALLINT,
  ZantSubtestMeanOfSubtest SMALLINT,
  MoxConfidenceInterval SMALLINT,
  MoxIndexAndSubtestDiff SMALLINT,
  MoxAbilityMemoryDiff SMALLINT,
  ZantMemoryAbilityIndex SMALLINT,
  MinimumSignificanceMAD SMALLINT,
  GrayBars SMALLINT,
  GraphBands SMALLINT,
  ZoomFactor SMALLINT,
  ZantExportFilename VARCHAR(255),
  MoxExportFilename VARCHAR(255),
  ZantAbilityEstimation BOOLEAN,
  MoxAbilityMemoryMethod BOOLEAN,
  DateFormat SMALLINT
);
CREATE UNIQUE INDEX tblOptionsUser_PrimaryKey ON tblOptionsUser (UserName);

-- Raw scores. ScoresString holds every slot followed by a comma, "-1" for an
-- empty slot (21 values for ZANT-III, 53 for MOX-III).

CREATE TABLE tblZantRawScores (
  CaseID SMALLINT NOT NULL,
  TestDate VARCHAR(10),
  ZantAge VARCHAR(50),
  ScoresString TEXT,
  ExaminerID DOUBLE  -- written by the score import only
);
CREATE UNIQUE INDEX tblZantRawScores_PrimaryKey ON tblZantRawScores (CaseID);
CREATE INDEX tblZantRawScores_CaseID ON tblZantRawScores (CaseID);

CREATE TABLE tblMoxRawScores (
  CaseID SMALLINT NOT NULL,
  TestDate VARCHAR(10),
  MoxAge VARCHAR(50),
  ScoresString TEXT,
  ExaminerID DOUBLE  -- written by the score import only
);
CREATE UNIQUE INDEX tblMoxRawScores_PrimaryKey ON tblMoxRawScores (CaseID);
CREATE INDEX tblMoxRawScores_CaseID ON tblMoxRawScores (CaseID);

-- Background history: option lists store the chosen position (-1 none), check
-- lists the bit mask of the ticked items, option-button rows the chosen
-- button (Null none), number boxes a double (Null when empty).

CREATE TABLE tblReferral (
  CaseID SMALLINT NOT NULL,
  RefSource VARCHAR(80),
  RefRelation VARCHAR(80),
  ReferralReason INTEGER,
  SchProb INTEGER,
  OtherSchProb VARCHAR(80),
  LangProb INTEGER,
  OtherLangProb VARCHAR(80),
  SocialProb INTEGER,
  OtherSocialProb VARCHAR(80),
  LegalIssues INTEGER,
  OtherLegalIssues VARCHAR(80),
  PhysicalProb INTEGER,
  OtherPhysicalProb VARCHAR(80),
  NeuroProb INTEGER,
  OtherNeuroProb VARCHAR(80)
);
CREATE UNIQUE INDEX tblReferral_PrimaryKey ON tblReferral (CaseID);

CREATE TABLE tblPersonal (
  CaseID SMALLINT NOT NULL,
  MartialStatus SMALLINT,
  MaritalStatusOther VARCHAR(80),
  CurLivingArrangement SMALLINT,
  CurrentLivingOther VARCHAR(80),
  Ethnicity SMALLINT,
  EthnicityOther VARCHAR(80),
  QtyChildren DOUBLE,
  QtySiblingsHome DOUBLE,
  LivingArrMonths DOUBLE,
  LivingArrYears DOUBLE
);
CREATE UNIQUE INDEX tblPersonal_PrimaryKey ON tblPersonal (CaseID);

CREATE TABLE tblEducation (
  CaseID SMALLINT NOT NULL,
  ClientEducation SMALLINT,
  CLYearsInCollege2YrProgram VARCHAR(2),
  CLYearsInCollege4YrProgram VARCHAR(2),
  CLYearsInUniversity4YrProgram VARCHAR(2),
  CLYearsInMastersProgram VARCHAR(2),
  CLYearsInDoctoralProgram VARCHAR(2),
  FatherEducation SMALLINT,
  FATYearsInCollege2YrProgram VARCHAR(2),
  FATYearsInCollege4YrProgram VARCHAR(2),
  FATYearsInUniversity4YrProgram VARCHAR(2),
  FATYearsInMastersProgram VARCHAR(2),
  FATYearsInDoctoralProgram VARCHAR(2),
  MotherEducation SMALLINT,
  MOTYearsInCollege2YrProgram VARCHAR(2),
  MOTYearsInCollege4YrProgram VARCHAR(2),
  MOTYearsInUniversity4YrProgram VARCHAR(2),
  MOTYearsInMastersProgram VARCHAR(2),
  MOTYearsInDoctoralProgram VARCHAR(2),
  Attended SMALLINT,
  SchoolsAttendedOther TEXT,
  Placement SMALLINT,
  RegGradePlace TEXT,
  SpecGradePlace TEXT,
  ClassPlaceOther TEXT,
  GradeRetain TEXT,
  DifficultSub TEXT,
  FavSub TEXT,
  LearnDisable SMALLINT,
  ADH SMALLINT,
  Other SMALLINT,
  GradeRetainTimes DOUBLE,
  GPA DOUBLE
);
CREATE UNIQUE INDEX tblEducation_PrimaryKey ON tblEducation (CaseID);

-- Medication: the numbers of the ticked medication boxes 1 to 19, ascending,
-- separated by commas ("1,3,7"), "" when none.
CREATE TABLE tblHealth (
  CaseID SMALLINT NOT NULL,
  AccordingTo SMALLINT,
  Diagnosed INTEGER,
  CurrentMed TEXT,
  OtherPsyDisorder TEXT,
  Medication VARCHAR(64)
);
CREATE UNIQUE INDEX tblHealth_PrimaryKey ON tblHealth (CaseID);

CREATE TABLE tblWork (
  CaseID SMALLINT NOT NULL,
  Employment SMALLINT,
  EmployedOther VARCHAR(80),
  NotEmployed SMALLINT,
  NotEmployedOther VARCHAR(80),
  GradeYear VARCHAR(20),
  EdInst VARCHAR(80),
  CurJobDesc VARCHAR(80),
  PrevJobDesc VARCHAR(80),
  LenPrevJob SMALLINT,
  LenCurJob SMALLINT,
  PastAttend SMALLINT,
  PastWorkAttendanceOther VARCHAR(80),
  PastSocProb SMALLINT,
  PastSocialDifficultiesOther VARCHAR(80),
  PastAccToClient SMALLINT,
  PastWorkClientOther VARCHAR(80),
  CurAttend SMALLINT,
  CurrentWorkAttendanceOther VARCHAR(80),
  CurSocProb SMALLINT,
  CurrentSocialDifficultiesOther VARCHAR(80),
  CurAccToEmp SMALLINT,
  CurrentWorkEmployerOther VARCHAR(80),
  PastSchAttend SMALLINT,
  PastSchoolAttendanceOther VARCHAR(80),
  PastSchSocial SMALLINT,
  PastSchoolSocialDifficultiesOther VARCHAR(80),
  CurSchAttend SMALLINT,
  CurrentSchoolAttendanceOther VARCHAR(80),
  CurSchSocial SMALLINT,
  CurrentSchoolSocialDifficultiesOther VARCHAR(80)
);
CREATE UNIQUE INDEX tblWork_PrimaryKey ON tblWork (CaseID);

CREATE TABLE tblBehavior (
  CaseID SMALLINT NOT NULL,
  TOA SMALLINT,
  Attend SMALLINT,
  AttendOther VARCHAR(255),
  Handedness SMALLINT,
  Appearance SMALLINT,
  AppearanceOther VARCHAR(255),
  Weight SMALLINT,
  WeightOther VARCHAR(255),
  BehaviorProb INTEGER,
  BehaviorProbOther VARCHAR(255),
  DominantLang SMALLINT,
  DominantLangOther TEXT,
  EngFluency SMALLINT,
  HearingAids SMALLINT,
  HearingDiff SMALLINT,
  VisionDiff SMALLINT,
  CorrectiveLenses SMALLINT,
  OrientationPerson SMALLINT,
  OrientationPlace SMALLINT,
  OrientationTime SMALLINT,
  OrientationSituation SMALLINT,
  SpeechRate SMALLINT,
  SpeechVolume SMALLINT,
  SpeechRhythm SMALLINT,
  SpeechAmount SMALLINT,
  SpeechAccent SMALLINT,
  ELWord SMALLINT,
  ELGrammar SMALLINT,
  ELSyntax SMALLINT,
  ELPronunciation SMALLINT,
  ELFluency SMALLINT,
  ELUsage SMALLINT,
  ELLogic SMALLINT,
  RLRepeat SMALLINT,
  RLClarify SMALLINT,
  RLRemind SMALLINT,
  AMFrust SMALLINT,
  AMEffort SMALLINT,
  AMAnx SMALLINT,
  AMImp SMALLINT,
  AMTired SMALLINT,
  AMEye SMALLINT,
  MotorHands SMALLINT,
  MotorArthritis SMALLINT,
  MotorTactile SMALLINT,
  MotorCNS SMALLINT
);
CREATE UNIQUE INDEX tblBehavior_PrimaryKey ON tblBehavior (CaseID);

-- Recommendations: one bit mask per check list (bit i = item i ticked).

CREATE TABLE tblRecommendations (
  CaseID SMALLINT NOT NULL,
  chklstMemoryAuditory_1 INTEGER,
  chklstMemoryAuditory_2 INTEGER,
  chklstMemoryVisual INTEGER,
  chklstDelayedRetrieval INTEGER,
  chklstInterpersonal INTEGER,
  chklstDepression INTEGER,
  chklstAnxiety INTEGER,
  chklstDistractibility_1 INTEGER,
  chklstDistractibility_2 INTEGER,
  chklstInappropriateBehavior INTEGER,
  chklstNonverbalAbilities INTEGER,
  chklstVerbalAbilities INTEGER,
  chklstGeneralAchievement INTEGER,
  chklstReadingAchievement_1 INTEGER,
  chklstReadingAchievement_2 INTEGER,
  chklstWritingAchievement INTEGER,
  chklstMathematicsAchievement INTEGER,
  chklstHomeActivities INTEGER,
  chklstLearningStudySkills_1 INTEGER,
  chklstLearningStudySkills_2 INTEGER,
  chklstSequentialAbilities INTEGER,
  chklstSimultaneousAbilities INTEGER,
  chklstVocational INTEGER,
  chklstMiscellaneous INTEGER
);
CREATE UNIQUE INDEX tblRecommendations_PrimaryKey ON tblRecommendations (CaseID);

-- Which paragraphs belong to each check list: the key of an item is DocName
-- followed by its item number; SortKey orders the lists in a report.
CREATE TABLE tblRecommendationsDocs (
  ChkLstName VARCHAR(40) NOT NULL COLLATE NOCASE,
  DocName VARCHAR(20),
  SortKey SMALLINT
);
CREATE UNIQUE INDEX tblRecommendationsDocs_PrimaryKey ON tblRecommendationsDocs (ChkLstName);

-- The open-client list: one row per case, also for a case that lacks its
-- examiner or raw-score rows. Name "Last, First M"; a test date that was not
-- valid (stored as the empty date mask) shows as "".
CREATE VIEW qryselAll AS
SELECT
  trim(coalesce(c.LastName, '')
       || CASE WHEN coalesce(c.FirstName, '') <> '' THEN ', ' || c.FirstName ELSE '' END
       || CASE WHEN coalesce(c.MI, '') <> '' THEN ' ' || c.MI ELSE '' END) AS ClientName,
  CASE WHEN instr(z.TestDate, '_') > 0 THEN '' ELSE coalesce(z.TestDate, '') END AS ZantDate,
  CASE WHEN instr(m.TestDate, '_') > 0 THEN '' ELSE coalesce(m.TestDate, '') END AS MoxDate,
  coalesce(e.name, '') AS Examiner,
  c.CaseID AS CaseID
FROM tblCaseData AS c
LEFT JOIN tblZantRawScores AS z ON z.CaseID = c.CaseID
LEFT JOIN tblMoxRawScores AS m ON m.CaseID = c.CaseID
LEFT JOIN tblExaminer AS e ON e.CaseID = c.CaseID;
