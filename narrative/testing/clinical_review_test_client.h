#pragma once

// The client of the Clinical Review's tests (included by tests only): both
// batteries with every score at the mean, so that no note applies until a
// case changes something.

#include <QDate>

#include "clinical_review.h"
#include "clinical_review_facts.h"
#include "clock.h"
#include "recording_paragraph_sink.h"
#include "scripted_prompter.h"
#include "table_phrase_source.h"
#include "table_score_source.h"
#include "zant_numbers.h"

inline constexpr int kReviewAgeGroup = 5;

// Every ZANT-III score 100 or 10 and index gaps needing 12 points; every
// MOX-III index 100 and scaled score 10; critical values the library would
// give at the options' defaults.
inline void SetAverageClient(TableScoreSource& scores) {
  scores.setText("GetCaseFirstName", {}, "Ann").setText("GetCaseLastName", {}, "Lee");
  scores.setText("GetZantAge", {}, "40 years, 2 months").setText("GetMoxAge", {}, "40 years, 3 months");
  scores.setNumber("GetCaseSexValue", {}, 0);
  for (int composite = zant::VIQ; composite <= zant::PSI; ++composite) {
    scores.setText("GetZantCompositeIQIndex", {composite}, "100");
  }
  for (int slot : {0, 1, 2, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 20}) scores.setText("GetZantScaledScore", {slot}, "10");
  for (int a : {zant::VCI, zant::POI, zant::WMI, zant::PSI}) {
    for (int b : {zant::VCI, zant::POI, zant::WMI, zant::PSI}) {
      if (a != b) scores.setText("GetZantCompositeDiffSignificance", {a, b}, "12.00");
    }
  }
  for (int index = 0; index < mox::kIndexCount; ++index) scores.setText("GetMoxPrimaryIndex", {index}, "100");
  for (int subtest = 0; subtest < mox::kSubtestCount; ++subtest) scores.setText("GetMoxPrimaryScaledScore", {subtest}, "10");
  scores.setText("GetMoxSupplementalRawScore", {0}, "12");
  scores.setNumber("GetMoxAgeGroup", {}, kReviewAgeGroup);
  scores.setNumber("GetMoxNormPrimaryIndexDiff", {mox::AIvsVI, kReviewAgeGroup, 0}, 12.6);
  scores.setNumber("GetMoxNormPrimaryIndexDiff", {mox::ADvsVD, kReviewAgeGroup, 0}, 13.0);
  // The FSIQ against General Memory as the library compares them, by either method.
  scores.setText("GetMoxPrimaryIndexPredMemPred", {mox::GM}, "100").setText("GetMoxPrimaryIndexPredMemDiff", {mox::GM}, "0");
  scores.setText("GetMoxPrimaryIndexPredMemSigLevel", {mox::GM}, "ns")
      .setText("GetMoxPrimaryIndexPredMemFreq", {mox::GM}, "NA");
  scores.setText("GetMoxPrimaryIndexSimpDiffDiff", {mox::GM}, "0")
      .setText("GetMoxPrimaryIndexSimpDiffSigLevel", {mox::GM}, "ns");
  scores.setText("GetMoxPrimaryIndexSimpDiffFreq", {mox::GM}, "NA");
  for (auto [a, b] : {std::pair{mox::LM1, mox::VPA1}, {mox::Faces1, mox::FamPic1}, {mox::LM2, mox::VPA2},
                      {mox::Faces2, mox::FamPic2}}) {
    scores.setNumber("GetMoxNormPrimaryDiffSig", {a, b, 0}, 3.5);
  }
}

// One Clinical Review written into a recording.
struct ClinicalReviewRun {
  TableScoreSource scores;
  TablePhraseSource phrases;
  NarrativeOptions options;
  ReportSelection selection{.cancelled = false, .reportType = ReportSelection::kClinicalReviewChoice, .zant = true, .mox = true};
  FixedClock clock{QDate(2024, 6, 12)};
  ScriptedPrompter prompter;
  RecordingParagraphSink sink;

  // Something of the session is answered, so that its checks run.
  ClinicalReviewRun() {
    SetAverageClient(scores);
    phrases.setText("GetTimeOfArrival", "on time");
  }

  void write() {
    sink.clear();
    const NarrativeSources sources{
        .scores = scores, .phrases = phrases, .selection = selection, .options = options, .clock = clock};
    NarrativeStates states;
    const NarrativeWriters writers;
    NarrativeContext context{
        .sink = sink, .tokens = sink, .sources = sources, .states = states, .writers = writers, .prompter = prompter};
    WriteClinicalReview(context);
  }

  // What was appended, in order: keys and line feeds ("\n").
  QStringList appended() const {
    QStringList steps;
    for (const auto& step : sink.recorded()) {
      if (step.kind == RecordingParagraphSink::Kind::Paragraph || step.kind == RecordingParagraphSink::Kind::Text) {
        steps << step.text;
      }
    }
    return steps;
  }

  // The notes after the heading and identifying block.
  QStringList notes() {
    write();
    QStringList keys = sink.keys();
    keys.removeIf([](const QString& key) { return key.startsWith(u"CR00"); });
    return keys;
  }

  // The value given to a token.
  QString valueOf(const QString& token) const {
    for (const auto& step : sink.recorded()) {
      if (step.kind == RecordingParagraphSink::Kind::Token && step.text == token) return step.value;
    }
    return QStringLiteral("<not replaced>");
  }
};
