#pragma once

#include <vector>

#include "introduction_rules.h"

// The rules of the background and test-session writers, in their order.
const std::vector<IntroRuleGroup>& BackgroundRules();
const std::vector<IntroRuleGroup>& TestSessionRules();
