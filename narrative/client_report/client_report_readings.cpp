/*
 * Turns the ZANT-III interpretation state into the Client report's verdicts and its lists of
 * scores. ScaleUneven is the core check, and FullScaleUneven and UnevenScales reuse it.
 * EstimatedScores reads the proration flags. UnevenIndexes maps the composites from
 * IndexesNotInterpreted to titles from ZantIndexes. Each list entry reads "your <name>".
 */
#include "client_report_readings.h"

#include "fsiq_interpretability.h"
#include "index_interpretation.h"
#include "zant_tables.h"

namespace {

bool IsRareDifference(const QString& rarity) { return SameTrimmed(rarity, QStringLiteral("R")); }

QString TheClientsScore(const char* name) { return QStringLiteral("your ") + QLatin1String(name); }

}  // namespace

bool ScaleUneven(const ZantNarrativeState& s, bool verbal) {
  if (verbal) {
    // The IQ must exceed 1 and be unusable, and it must also show a sign of uneven parts, so an IQ
    // unusable for missing subtests alone is not listed.
    return s.VIQ > 1 && !s.VIQUsable && (s.VCIAllSignificant || s.WMIAllSignificant || IsRareDifference(s.VCIWMIRare));
  }
  return s.PIQ > 1 && !s.PIQUsable && (s.POIAllSignificant || s.PSIAllSignificant || IsRareDifference(s.POIPSIRare));
}

bool FullScaleUneven(const ZantNarrativeState& s) {
  return IsRareDifference(s.VIQPIQRare) || ScaleUneven(s, true) || ScaleUneven(s, false);
}

QStringList EstimatedScores(const ZantNarrativeState& s) {
  QStringList scores;
  if (s.VIQ > 1 && s.VIQProrated) scores << TheClientsScore("Verbal IQ");
  if (s.PIQ > 1 && (s.PIQProrated || s.OAInPIQ)) scores << TheClientsScore("Performance IQ");
  // The FSIQ joins only after an IQ was already listed, so it is called an estimate only through
  // an estimated IQ.
  if (s.FSIQ > 1 && !scores.isEmpty()) scores << TheClientsScore("Full Scale IQ");
  return scores;
}

QStringList UnevenScales(const ZantNarrativeState& s) {
  QStringList scales;
  if (ScaleUneven(s, true)) scales << TheClientsScore("Verbal IQ");
  if (ScaleUneven(s, false)) scales << TheClientsScore("Performance IQ");
  return scales;
}

QStringList UnevenIndexes(const ZantNarrativeState& s) {
  QStringList indexes;
  // The outer loop keeps IndexesNotInterpreted's order.
  for (int composite : IndexesNotInterpreted(s)) {
    for (const ZantIndexText& index : ZantIndexes()) {
      if (index.composite == composite) indexes << TheClientsScore(index.title);
    }
  }
  return indexes;
}
