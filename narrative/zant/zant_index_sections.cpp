// The working-memory and processing-speed sections.

#include "zant_bands.h"
#include "zant_cautions.h"
#include "zant_numbers.h"
#include "zant_rule_base.h"
#include "zant_rule_keys.h"
#include "zant_tables.h"

namespace {

// The processing-speed cautions after the index's band.
struct SpeedCaution {
  // The step number handed to holds when this caution is tested.
  int step;
  // Must equal the state's VisionFlag, just as motor must equal MotorFlag, for the caution to
  // hold.
  bool vision;
  bool motor;
  const char* key;
};
// The three rows pair the vision and motor flags differently, so the flags can meet at most one
// row's condition; with neither flag set, no caution is appended.
const SpeedCaution kSpeedCautions[] = {
    {.step = 185, .vision = true, .motor = false, .key = "ZANT6022"},
    {.step = 186, .vision = false, .motor = true, .key = "ZANT6023"},
    {.step = 187, .vision = true, .motor = true, .key = "ZANT6020"},
};

// The paragraphs of an index section: its lead, a missing subtest, all
// subtests apart, and the index reported.
struct IndexSectionKeys {
  const char* lead;
  const char* subtestMissing;
  const char* allApart;
  const char* reported;
};
const IndexSectionKeys kWorkingMemoryKeys{
    .lead = "ZANT260", .subtestMissing = "ZANT8092", .allApart = "ZANT8097", .reported = "ZANT300"};
// After the WMI's band and marks: its subtests are spoken tasks, and the
// cautions that bear on them stand with the index.
constexpr const char* kWorkingMemoryCaution = "ZANT6056";
const IndexSectionKeys kProcessingSpeedKeys{
    .lead = "ZANT265", .subtestMissing = "ZANT8093", .allApart = "ZANT8098", .reported = "ZANT305"};

}  // namespace

void ZantRuleBase::workingMemorySection() {
  const ZantNarrativeState& s = state_;
  append(kWorkingMemoryKeys.lead);
  // The order matters: an unscored subtest is tested first, then all subtests apart; only when
  // neither holds is the index reported with its band, marks and caution.
  if (holds(150, [&] { return AnySubtestUnscored(s, zant::WMI); })) {
    append(kWorkingMemoryKeys.subtestMissing);
  } else if (holds(151, [&] { return s.WMIAllSignificant; })) {
    append(kWorkingMemoryKeys.allApart);
  } else {
    append(kWorkingMemoryKeys.reported);
    // The member pointer picks the WMI column of the band table for this score.
    append(IndexBandKey(&IndexBand::wmi, s.WMI));
    runMarkRules(zant::WMI, WorkingMemoryMarkRules());
    if (holds(155, [&] {
          // The caution paragraph follows only when the working-memory scope yields a reference to
          // place after the cautions.
          return !CautionReference(ZantCautions(s), CautionScope::WorkingMemory, ReferencePlace::AfterCautions)
                      .isEmpty();
        })) {
      append(kWorkingMemoryCaution);
    }
  }
}

void ZantRuleBase::processingSpeedSection() {
  const ZantNarrativeState& s = state_;
  append(kProcessingSpeedKeys.lead);
  if (holds(180, [&] { return AnySubtestUnscored(s, zant::PSI); })) {
    append(kProcessingSpeedKeys.subtestMissing);
  } else if (holds(181, [&] { return s.PSIAllSignificant; })) {
    append(kProcessingSpeedKeys.allApart);
  } else {
    append(kProcessingSpeedKeys.reported);
    append(IndexBandKey(&IndexBand::psi, s.PSI));
    // A span of one: the processing-speed index has a single mark rule, unlike the WMI's list.
    runMarkRules(zant::PSI, {&ProcessingSpeedEvenRule(), 1});
    for (const SpeedCaution& caution : kSpeedCautions) {
      if (holds(caution.step, [&] { return s.VisionFlag == caution.vision && s.MotorFlag == caution.motor; })) {
        append(caution.key);
      }
    }
  }
}

// Lists every key the two sections can append, including every band key of both columns, so a key
// added to a section above must be added here too.
void AddIndexSectionKeys(QStringList& keys) {
  for (const IndexSectionKeys* section : {&kWorkingMemoryKeys, &kProcessingSpeedKeys}) {
    keys << QLatin1String(section->lead) << QLatin1String(section->subtestMissing) << QLatin1String(section->allApart)
         << QLatin1String(section->reported);
  }
  for (const IndexBand& band : kIndexBands) keys << QLatin1String(band.wmi) << QLatin1String(band.psi);
  for (const MarkRule& rule : WorkingMemoryMarkRules()) keys << QLatin1String(rule.key);
  keys << QLatin1String(ProcessingSpeedEvenRule().key);
  for (const SpeedCaution& caution : kSpeedCautions) keys << QLatin1String(caution.key);
  keys << QLatin1String(kWorkingMemoryCaution);
}
