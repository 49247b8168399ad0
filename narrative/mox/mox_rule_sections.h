#pragma once

#include <vector>

#include "mox_rule.h"

// The rule tables of the MOX-III interpretation's sections, each in the order
// its rules are tested, with its blank lines and trace labels. Section 2
// stops before the ability-memory states (mox_ability_memory.h).
const std::vector<MoxStep>& WorkingMemoryRules();
const std::vector<MoxStep>& ImmediateAndGeneralMemoryRules();
const std::vector<MoxStep>& LearningRules();
const std::vector<MoxStep>& ModalitySpecificMemoryRules();
const std::vector<MoxStep>& RetentionRules();
const std::vector<MoxStep>& RetrievalRules();
