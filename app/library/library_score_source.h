#pragma once

#include "score_source.h"

// The reports' ScoreSource over the scoring library that the program has
// loaded: each getter is called by its exported name.
class LibraryScoreSource : public ScoreSource {
 protected:
  QString getText(std::string_view getter, const std::vector<int>& args) const override;
  double getNumber(std::string_view getter, const std::vector<int>& args) const override;
};
