#pragma once

#include "token_pass.h"

// The recommendation viewer's pass: the client's names and pronouns, the first
// ten rows of the case-information pass in their order.
const TokenPass& RecommendationViewerPass();

// The number under which the content checks list the viewer among the places
// that replace tokens; no report has it.
inline constexpr int kRecommendationViewer = 100;
