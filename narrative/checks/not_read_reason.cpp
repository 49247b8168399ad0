/*
 * Builds the clause that says why an existing ZANT-III composite is not read as one score.
 * NotReadReason picks the path by composite. For the scale IQs, ScaleWhy maps the IndexChecks
 * failure kind to a NotReadWhy, which holds the uneven-or-incomplete flag and the text naming the
 * scores. IndexWhy does the same for an index's subtests. ReasonClause or FsiqReason then wraps
 * the result in the sentence. Subtest and index names come from the zant tables, and the scores
 * come from the ScoreSource.
 */
#include "not_read_reason.h"

#include <QStringList>

#include <optional>

#include "fsiq_interpretability.h"
#include "index_checks.h"
#include "joined_list.h"
#include "narrative_sources.h"
#include "score_source.h"
#include "zant_numbers.h"
#include "zant_tables.h"

namespace {

// What keeps a score from being read as one: its parts too uneven, or too
// incomplete, and the scores that make it so.
struct NotReadWhy {
  // True gives "uneven" and false gives "incomplete" through KindWord.
  bool uneven;
  // Placed after the colon, or in brackets in the FSIQ's two-scale sentence.
  QString scores;
};

QString KindWord(const NotReadWhy& why) { return why.uneven ? QStringLiteral("uneven") : QStringLiteral("incomplete"); }

QString SlotName(int slot) {
  const std::optional<ZantSubtest> subtest = SubtestOfSlot(slot);
  // A slot with no subtest gives an empty name.
  return subtest ? QLatin1String(SubtestText(*subtest).name) : QString();
}

QString IndexTitle(int composite) {
  for (const ZantIndexText& index : ZantIndexes()) {
    if (index.composite == composite) return QLatin1String(index.title);
  }
  // A composite that is not an index gives an empty title.
  return QString();
}

// A subtest counts as scored only when the whole value of its scaled-score text is above zero.
bool SubtestScored(const ScoreSource& scores, int slot) { return WholeScore(scores.text("GetZantScaledScore", {slot})) > 0; }

// The names of the composite's subtests in the interpretation's fixed order.
QStringList SubtestNames(int composite, const ScoreSource* unscoredIn = nullptr) {
  QStringList names;
  for (ZantSubtest subtest : CompositeSubtests(composite)) {
    const ZantSubtestText& text = SubtestText(subtest);
    // Without a source, every subtest is named; with one, only the unscored ones. For example,
    // with Vocabulary and Similarities scored, only "Information" is named for the VCI.
    if (unscoredIn == nullptr || !SubtestScored(*unscoredIn, text.slot)) names << QLatin1String(text.name);
  }
  return names;
}

QString ApartFromTheirMean(int composite) {
  return JoinedList(SubtestNames(composite)) + QStringLiteral(" each differ significantly from their mean");
}

// An index whose three subtests do not pass their check: one was not given,
// or all three lie apart from their mean.
NotReadWhy IndexWhy(const ScoreSource& scores, int index) {
  // Missing subtests are reported first, then a missing index score, and only then unevenness, so
  // an incomplete index is never called uneven.
  const QStringList missing = SubtestNames(index, &scores);
  if (!missing.isEmpty()) return {false, QStringLiteral("no score was given for ") + JoinedList(missing)};
  if (scores.text("GetZantCompositeIQIndex", {index}).isEmpty()) {
    return {false, QStringLiteral("no %1 could be computed").arg(IndexTitle(index))};
  }
  return {true, ApartFromTheirMean(index)};
}

// The subtests whose want keeps the second index of a scale from being read:
// Arithmetic and Digit Span; Digit Symbol-Coding and Symbol Search, with
// Object Assembly, which can stand in.
QStringList SecondIndexMissing(int index) {
  // Only WMI and PSI reach this, so every index other than WMI gets the processing-speed list.
  if (index == zant::WMI) return {SlotName(zant::Arithmetic), SlotName(zant::DigitSpan)};
  return {SlotName(zant::DigitSymbolCoding), SlotName(zant::SymbolSearch), SlotName(zant::ObjectAssembly)};
}

std::optional<NotReadWhy> ScaleWhy(const IndexChecks& checks, const ScoreSource& scores, int iq) {
  const bool verbal = iq == zant::VIQ;
  const int first = verbal ? zant::VCI : zant::POI;
  const int second = verbal ? zant::WMI : zant::PSI;
  // The verbal scale pairs VCI with WMI, and the performance scale pairs POI with PSI.
  // IndexSubtests blames the first index through IndexWhy, the two subtest failures blame the
  // second index, and RareDifference names both titles.
  switch (verbal ? checks.VIQFailure() : checks.PIQFailure()) {
    case ScaleIqFailure::None: return std::nullopt;
    case ScaleIqFailure::IndexSubtests: return IndexWhy(scores, first);
    case ScaleIqFailure::SubtestsApart: return NotReadWhy{true, ApartFromTheirMean(second)};
    case ScaleIqFailure::SubtestsMissing:
      return NotReadWhy{false, QStringLiteral("no score was given for ") + JoinedList(SecondIndexMissing(second))};
    case ScaleIqFailure::RareDifference:
      return NotReadWhy{true, QStringLiteral("its %1 and %2 differ by an amount that is rare in the norm sample")
                           .arg(IndexTitle(first), IndexTitle(second))};
  }
  // Reached only by a failure value outside the enumerated cases.
  return std::nullopt;
}

QString ReasonClause(const QString& subject, const NotReadWhy& why, const QString& summarized) {
  return QStringLiteral("%1 too %2 to be summarized %3: %4")
      .arg(subject, KindWord(why), summarized, why.scores);
}


QString FsiqReason(const IndexChecks& checks, const ScoreSource& scores, ScaleDetails details) {
  // A rare VIQ–PIQ difference is checked first and overrides the reasons of the separate scales.
  if (SameTrimmed(checks.VIQPIQDiffRare(), QStringLiteral("R"))) {
    return ReasonClause(QStringLiteral("the scores that make it up are"),
                  {true, QStringLiteral("the Verbal IQ and the Performance IQ differ by an amount that is rare in the "
                                        "norm sample")},
                  QStringLiteral("by one number"));
  }
  const std::optional<NotReadWhy> verbal = ScaleWhy(checks, scores, zant::VIQ);
  const std::optional<NotReadWhy> performance = ScaleWhy(checks, scores, zant::PIQ);
  // This form needs a reason for both scales; if either reads as one score, the FSIQ gets no
  // clause.
  if (!verbal || !performance) return QString();
  const bool here = details == ScaleDetails::Here;
  // With Below, the bracketed scores are dropped, and ", as described below" is appended once at
  // the end.
  const auto scoresOf = [&](const NotReadWhy& why) { return here ? QStringLiteral(" (%1)").arg(why.scores) : QString(); };
  return QStringLiteral(
             "neither the Verbal IQ nor the Performance IQ that it combines can be read as one score: its verbal "
             "scores are too %1%2 and its performance scores too %3%4%5")
      .arg(KindWord(*verbal), scoresOf(*verbal), KindWord(*performance), scoresOf(*performance),
           here ? QString() : QStringLiteral(", as described below"));
}

}  // namespace

QString NotReadReason(const IndexChecks& checks, const ScoreSource& scores, int composite, ScaleDetails details) {
  const auto missing = [&](int score) { return scores.text("GetZantCompositeIQIndex", {score}).isEmpty(); };
  switch (composite) {
    // A clause is given only when the FSIQ text is present and CheckFSIQ returns 0; the values 1
    // and 2 read it in full or in part.
    case zant::FSIQ: return !missing(composite) && checks.CheckFSIQ() == 0 ? FsiqReason(checks, scores, details) : QString();
    case zant::VIQ:
    case zant::PIQ: {
      if (missing(composite)) return QString();
      const std::optional<NotReadWhy> why = ScaleWhy(checks, scores, composite);
      return why ? ReasonClause(QStringLiteral("the scores that make it up are"), *why, QStringLiteral("by one number"))
                 : QString();
    }
    case zant::VCI:
    case zant::POI: {
      // The index is the scale's second choice: its IQ exists, the index need not.
      if (missing(composite == zant::VCI ? zant::VIQ : zant::PIQ)) return QString();
      // An out-parameter that the check calls require; its value is not used here.
      bool allSignificant = false;
      const bool passes = composite == zant::VCI ? checks.CheckVCISubtests(allSignificant)
                                                 : checks.CheckPOISubtests(allSignificant);
      if (passes) return QString();
      const NotReadWhy why = IndexWhy(scores, composite);
      // Below gives only the kind word, because the index's own paragraph names the scores.
      if (details == ScaleDetails::Below) {
        return QStringLiteral("the scores they would combine are too %1 to be summarized in this way, as described below")
            .arg(KindWord(why));
      }
      return ReasonClause(QStringLiteral("the scores they would combine are"), why, QStringLiteral("in this way"));
    }
    // WMI, PSI and any other composite get no clause.
    default: return QString();
  }
}

QString NotReadReason(const NarrativeSources& sources, int composite, ScaleDetails details) {
  // The checks are built at the options' composite-difference level, so every caller of this
  // overload compares at the same level.
  return NotReadReason(IndexChecks(sources.scores, sources.options.zantCompositeDiff), sources.scores, composite,
                       details);
}
