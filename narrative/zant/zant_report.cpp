/*
 * Fills the ZANT-III state, then runs every rule over it.
 */
#include "zant_report.h"

#include "zant_fill.h"
#include "zant_rule_base.h"

void WriteZANTReport(NarrativeContext& context) {
  FillZantState(context);
  ZantRuleBase(context).run();
}
