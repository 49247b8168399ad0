#include "linted_content.h"

#include "client_report.h"
#include "clinical_review.h"
#include "frame_keys.h"
#include "report_codes.h"
#include "introduction_writers.h"
#include "mox_report.h"
#include "narrative_registry.h"
#include "zant_rule_keys.h"
#include "recommendation_viewer_pass.h"

LintRegistry RegisteredLint() {
  LintRegistry lint;
  const NarrativePasses& passes = RegisteredNarrative().passes;
  for (const ReportFacts& report : EveryReportFacts()) {
    if (!IsInterpretive(report.code)) continue;
    lint.codes.push_back({.code = report.code, .passes = PassesOfCode(report.code, passes)});
  }

  // The frame's own paragraphs, each in the codes that can append it.
  for (const FrameParagraph& paragraph : FrameParagraphs()) {
    lint.paragraphs.push_back({.table = paragraph.table, .key = paragraph.key, .codes = paragraph.codes});
    lint.requiredKeys.push_back({.table = paragraph.table, .key = paragraph.key, .appendedBy = "the report frame"});
  }
  // The MOX-III part: every paragraph of tblMOX in the reports that have it,
  // and every key its writer can append.
  lint.paragraphs.push_back(
      {.table = ParagraphTable::Mox, .key = {}, .codes = InterpretiveCodesWith(&ReportFacts::mox)});
  for (const QString& key : MoxReachableKeys()) {
    lint.requiredKeys.push_back({.table = ParagraphTable::Mox, .key = key, .appendedBy = "the MOX-III interpretation"});
  }
  // The Clinical Review: its own table and its own pass.
  lint.codes.push_back({.code = kClinicalReviewReport, .passes = {&ClinicalReviewPass()}});
  lint.paragraphs.push_back({.table = ParagraphTable::ClinicalReview, .key = {}, .codes = {kClinicalReviewReport}});
  for (const QString& key : ClinicalReviewKeys()) {
    lint.requiredKeys.push_back({.table = ParagraphTable::ClinicalReview, .key = key, .appendedBy = "the Clinical Review"});
  }
  // The ZANT-III part: its opening and every key its rules can append, in the
  // reports that have the part.
  lint.requiredKeys.push_back({.table = ParagraphTable::Zant, .key = "zant0000", .appendedBy = "the report frame"});
  for (const QString& key : ZantRuleKeys()) {
    lint.requiredKeys.push_back({.table = ParagraphTable::Zant, .key = key, .appendedBy = "the ZANT-III rules"});
  }
  lint.paragraphs.push_back(
      {.table = ParagraphTable::Zant, .key = {}, .codes = InterpretiveCodesWith(&ReportFacts::zant)});
  lint.closedTables.push_back(ParagraphTable::ClinicalReview);
  // The introduction: every paragraph of tblIntroduction in the three
  // Interpretive reports, and no paragraph that no writer appends.
  lint.paragraphs.push_back({.table = ParagraphTable::Introduction, .key = {}, .codes = InterpretiveCodes()});
  for (const QString& key : IntroductionReachableKeys()) {
    lint.requiredKeys.push_back(
        {.table = ParagraphTable::Introduction, .key = key, .appendedBy = "the introduction's writers"});
  }
  lint.closedTables.push_back(ParagraphTable::Introduction);
  // The Client report: its own pass, chart cells included, over tblClient.
  lint.codes.push_back({.code = kClientReport, .passes = {&ClientReportPass()}});
  lint.paragraphs.push_back({.table = ParagraphTable::Client, .key = {}, .codes = {kClientReport}});
  for (const QString& key : ClientReachableKeys()) {
    lint.requiredKeys.push_back({.table = ParagraphTable::Client, .key = key, .appendedBy = "the Client report"});
  }
  lint.closedTables.push_back(ParagraphTable::Client);
  // The FSIQ, VIQ and PIQ scores and the sex word read alike from the ZANT-III,
  // MOX-III, score and case passes, whichever of them comes first in a code.
  lint.sameValueTokens = {"@FSIQ", "@VIQ", "@PIQ", "@sex"};
  // The ticked recommendations stand in every Interpretive report, and each is
  // shown alone in the recommendation viewer, whose names and pronouns read
  // as the case pass gives them.
  const TokenPass& viewer = RecommendationViewerPass();
  lint.codes.push_back({.code = kRecommendationViewer, .passes = {&viewer}, .name = "the recommendation viewer"});
  for (const TokenRow& row : viewer.rows) lint.sameValueTokens << row.token;
  std::vector<int> withRecommendations = InterpretiveCodes();
  withRecommendations.push_back(kRecommendationViewer);
  lint.paragraphs.push_back({.table = ParagraphTable::Recommend, .key = {}, .codes = withRecommendations});
  return lint;
}
