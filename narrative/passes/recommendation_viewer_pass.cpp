/*
 * Builds the viewer's pass once, on its first call, as a copy of the first ten case-information
 * rows in their order, with no home table.
 */
#include "recommendation_viewer_pass.h"

#include "case_info_pass.h"

const TokenPass& RecommendationViewerPass() {
  static const TokenPass pass = [] {
    const std::vector<TokenRow>& caseInfo = CaseInfoPass().rows;
    return TokenPass{.name = QStringLiteral("recommendation viewer"),
                     .homeTable = std::nullopt,
                     .rows = std::vector<TokenRow>(caseInfo.begin(), caseInfo.begin() + 10)};
  }();
  return pass;
}
