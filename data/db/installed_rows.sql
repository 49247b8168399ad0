-- The rows that every new case database starts with.

-- The system administrator, without a password: the program asks for one at
-- the first start.
INSERT INTO tblSecurity (UserName, Password, ExamName, ExamTitle, ExamLicense, ExamSite)
VALUES ('admin', NULL, NULL, NULL, NULL, NULL);

-- The administrator's defaults for new clients (see README, "Default options").
INSERT INTO tblOptionsUser (
  CaseID, UserName,
  ReportHeadingOptions, ZantTableOptions, MoxTableOptions, ZantSubtestSubstitution,
  ZantDetermineStrengthWeakness, ZantConfidenceInterval, ZantCompositeDifference, ZantSubtestMeanOfSubtest,
  MoxConfidenceInterval, MoxIndexAndSubtestDiff, MoxAbilityMemoryDiff, ZantMemoryAbilityIndex,
  MinimumSignificanceMAD, GrayBars, GraphBands, ZoomFactor,
  ZantExportFilename, MoxExportFilename, ZantAbilityEstimation, MoxAbilityMemoryMethod, DateFormat)
VALUES (
  NULL, 'admin',
  '1,1,0', '1,1,1,1,1,1,1,1,1,1,1', '1,1,1,1,1,1,1,1,1,1,1,0,0,1', '0,0,0',
  0, 0, 0, 0,
  0, 0, 0, 2,
  15, 1, 1, 100,
  'ZANT3.DAT', 'MOX3.DAT', 0, 0, 0);

-- One row per recommendation check list. The two lists of a split tab share
-- their stem, because the second list continues the numbering of the first.
INSERT INTO tblRecommendationsDocs (ChkLstName, DocName, SortKey) VALUES
  ('chklstMemoryAuditory_1', 'RECMEMAUD', 1),
  ('chklstMemoryAuditory_2', 'RECMEMAUD', 2),
  ('chklstMemoryVisual', 'RECMEMVIS', 3),
  ('chklstDelayedRetrieval', 'RECDELAY', 4),
  ('chklstInterpersonal', 'RECINTER', 5),
  ('chklstDepression', 'RECDEPRESS', 6),
  ('chklstAnxiety', 'RECANXIETY', 7),
  ('chklstDistractibility_1', 'RECDISTRACT', 8),
  ('chklstDistractibility_2', 'RECDISTRACT', 9),
  ('chklstInappropriateBehavior', 'RECBEHAVE', 10),
  ('chklstNonverbalAbilities', 'RECNONVERB', 11),
  ('chklstVerbalAbilities', 'RECVERBAL', 12),
  ('chklstGeneralAchievement', 'RECGENACH', 13),
  ('chklstReadingAchievement_1', 'RECREAD', 14),
  ('chklstReadingAchievement_2', 'RECREAD', 15),
  ('chklstWritingAchievement', 'RECWRITE', 16),
  ('chklstMathematicsAchievement', 'RECMATH', 17),
  ('chklstHomeActivities', 'RECHOME', 18),
  ('chklstLearningStudySkills_1', 'RECSTUDY', 19),
  ('chklstLearningStudySkills_2', 'RECSTUDY', 20),
  ('chklstSequentialAbilities', 'RECSEQ', 21),
  ('chklstSimultaneousAbilities', 'RECSIMUL', 22),
  ('chklstVocational', 'RECVOC', 23),
  ('chklstMiscellaneous', 'RECMISC', 24);
