// The index profile: the pattern of the four index scores and the paragraphs
// that describe it.

#include "zant_index_profile.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

#include "index_interpretation.h"
#include "score_source.h"
#include "zant_numbers.h"
#include "zant_lists.h"
#include "zant_rule_base.h"
#include "zant_rule_keys.h"
#include "zant_standard_error.h"
#include "zant_tables.h"

namespace {

// How many indexes are missing, which gaps between neighbours are significant,
// and the pattern code; a gap that is not named does not count.
struct PatternRow {
  int missing;
  std::optional<bool> first;
  std::optional<bool> second;
  std::optional<bool> third;
  int code;
};
constexpr bool Y = true;
constexpr bool N = false;
constexpr std::nullopt_t kEither = std::nullopt;
const PatternRow kPatterns[] = {
    {0, Y, N, N, 1}, {0, N, N, Y, 2}, {0, N, Y, N, 3}, {0, Y, N, Y, 4}, {0, Y, Y, Y, 5},
    {0, N, N, N, 6}, {0, N, Y, Y, 7}, {0, Y, Y, N, 8},
    {1, Y, N, kEither, 13}, {1, N, N, kEither, 23}, {1, N, Y, kEither, 33}, {1, Y, Y, kEither, 43},
    {2, Y, kEither, kEither, 12}, {2, N, kEither, kEither, 22},
};

// What follows a pattern's first paragraph.
enum class Then {
  End,
  PositionBand,        // the band of the index at `position`
  CountBands,          // the bands that hold at least `atLeast` cells
  TopIndexBlock,       // the highest index, with or without 8020
  ExtremeBlock,        // all four cells high or all low
  SpreadTest,          // pattern 6: the highest against the lowest
  PairsByScale,        // pattern 3: the higher pair's scale
};
struct ProfileRow {
  int step;
  int pattern;
  const char* first;  // none for pattern 6
  Then then;
  int position = 0;
  int atLeast = 0;
  bool firstThatHolds = false;
  bool with8020 = false;
  bool even = false;  // the first paragraph finds no index score apart from the next
  // In place of first when the index it sets apart, at `position`, is only a
  // rough guide: the order is stated, but no strength, weakness or level of
  // the area is read into it.
  const char* roughFirst = nullptr;
};
const ProfileRow kProfile[] = {
    {.step = 210, .pattern = 43, .first = "ZANT6041", .then = Then::End},
    {.step = 211, .pattern = 33, .first = "ZANT9015", .then = Then::PositionBand, .position = 3,
     .roughFirst = "ZANT9016"},
    {.step = 212, .pattern = 23, .first = "ZANT9005", .then = Then::CountBands, .atLeast = 3, .even = true},
    {.step = 213, .pattern = 13, .first = "ZANT9010", .then = Then::TopIndexBlock, .with8020 = true},
    {.step = 214, .pattern = 12, .first = "ZANT29010", .then = Then::TopIndexBlock, .with8020 = true},
    {.step = 215, .pattern = 22, .first = "ZANT29005", .then = Then::CountBands, .atLeast = 2,
     .firstThatHolds = true, .even = true},
    {.step = 216, .pattern = 8, .first = "ZANT6046", .then = Then::ExtremeBlock},
    {.step = 217, .pattern = 7, .first = "ZANT6045", .then = Then::ExtremeBlock},
    {.step = 218, .pattern = 6, .first = nullptr, .then = Then::SpreadTest, .atLeast = 3},
    {.step = 219, .pattern = 1, .first = "ZANT6010", .then = Then::TopIndexBlock, .position = 1,
     .roughFirst = "ZANT6011"},
    {.step = 220, .pattern = 2, .first = "ZANT6015", .then = Then::PositionBand, .position = 4,
     .roughFirst = "ZANT6016"},
    {.step = 221, .pattern = 3, .first = "ZANT6030", .then = Then::PairsByScale},
    {.step = 222, .pattern = 4, .first = "ZANT6035", .then = Then::ExtremeBlock},
    {.step = 223, .pattern = 5, .first = "ZANT6040", .then = Then::End},
};

// The band of an index at a position: the key is the family's base plus the index's digit.
struct PositionBandRow {
  int from;
  int upTo;
  int base;
};
const PositionBandRow kPositionBands[] = {
    {.from = 110, .upTo = 9999, .base = 8040},
    {.from = 90, .upTo = 109, .base = 8050},
    {.from = 80, .upTo = 89, .base = 8060},
    {.from = -9999, .upTo = 79, .base = 8070},
};

// The bands that hold at least the given number of cells.
constexpr int kExtremelyLowTop = 69;
struct CountBandRow {
  int step;
  const char* op;  // a comparison with `value`, or none for the range low..high
  int value;
  int low;
  int high;
  const char* key;
  // In place of key when an index of the band is only a rough guide: the
  // level is read into the band's other indexes only.
  const char* roughKey;
};
const CountBandRow kCountBands[] = {
    {.step = 230, .op = ">=", .value = 110, .low = 0, .high = 0, .key = "ZANT8005", .roughKey = "ZANT8105"},
    {.step = 231, .op = nullptr, .value = 0, .low = 90, .high = 109, .key = "ZANT8006", .roughKey = "ZANT8106"},
    {.step = 232, .op = nullptr, .value = 0, .low = 80, .high = 89, .key = "ZANT8007", .roughKey = "ZANT8107"},
    {.step = 233, .op = nullptr, .value = 0, .low = 70, .high = 79, .key = "ZANT8008", .roughKey = "ZANT8108"},
    {.step = 234, .op = "<=", .value = kExtremelyLowTop, .low = 0, .high = 0, .key = "ZANT8009",
     .roughKey = "ZANT8109"},
};

// The paragraphs the profile appends by itself, and the bases of the families
// whose key adds the digit of the index they name.
struct ProfileKeys {
  const char* lead;
  const char* evenSpread;        // pattern 6, highest and lowest not apart
  const char* steppedSpread;     // pattern 6, highest and lowest apart
  const char* topAboveAverage;   // the highest index above 109
  const char* allAverageMissing; // every cell 90-109 with an index missing
  const char* allHigh;
  const char* allExtremelyLow;
  const char* noSharedBand;      // two indexes missing, the other two in different bands
  const char* verbalPairOnTop;
  const char* performancePairOnTop;
  const char* evenButOneUneven;    // after an even profile: one index not interpreted
  const char* evenButSomeUneven;   // the same, two or more
  const char* bandAllRough;        // every index of the band counted is only a rough guide
  int topAboveAverageBase;       // + x: the highest index above 109
  int qualifiedStrengthBase;     // + x: the same, with a weakness named in the index's area
  int allAverageBase;            // + x: every cell 90-109
  int allLowAverageBase;         // + x: every cell 80-89
  int allBelowBase;              // + x: every cell 79 or below
};
const ProfileKeys kProfileKeys{.lead = "ZANT270",
                               .evenSpread = "ZANT6005",
                               .steppedSpread = "ZANT10000",
                               .topAboveAverage = "ZANT8015",
                               .allAverageMissing = "ZANT8020",
                               .allHigh = "ZANT8080",
                               .allExtremelyLow = "ZANT8081",
                               .noSharedBand = "ZANT8010",
                               .verbalPairOnTop = "ZANT6031",
                               .performancePairOnTop = "ZANT6032",
                               .evenButOneUneven = "ZANT275",
                               .evenButSomeUneven = "ZANT276",
                               .bandAllRough = "ZANT8100",
                               .topAboveAverageBase = 8015,
                               .qualifiedStrengthBase = 8115,
                               .allAverageBase = 8020,
                               .allLowAverageBase = 8025,
                               .allBelowBase = 8030};

// An index the report does not interpret still takes its place in the
// profile; a note after the lead says so before any comparison leans on it.
struct NotInterpretedNote {
  int composite;
  const char* key;
};
const NotInterpretedNote kNotInterpretedNotes[] = {
    {zant::VCI, "ZANT271"}, {zant::POI, "ZANT272"}, {zant::WMI, "ZANT273"}, {zant::PSI, "ZANT274"}};

QString ZantKey(int number) { return QStringLiteral("ZANT%1").arg(number); }

// An index score (not a missing one) within a band of the count.
bool ScoreInBand(const CountBandRow& band, int score) {
  const int low = band.op == nullptr ? band.low : QLatin1String(band.op) == QLatin1String(">=") ? band.value : 1;
  const int high = band.op == nullptr ? band.high : QLatin1String(band.op) == QLatin1String("<=") ? band.value : 9999;
  return score > 0 && score >= low && score <= high;
}

int InBand(const CountBandRow& band, std::span<const int> cells) {
  return int(std::count_if(cells.begin(), cells.end(), [&](int score) { return ScoreInBand(band, score); }));
}

// The indexes within the band that the part reads only as a rough guide (not interpreted as one score).
std::vector<const ZantIndexText*> RoughGuidesInBand(const ZantNarrativeState& state, const CountBandRow& band) {
  std::vector<const ZantIndexText*> rough;
  for (int composite : IndexesNotInterpreted(state)) {
    for (std::size_t i = 0; i < state.IndexAbbrevs.size(); ++i) {
      const ZantIndexText* index = IndexByAbbreviation(state.IndexAbbrevs[i]);
      if (index && index->composite == composite && ScoreInBand(band, state.IndexScores[i])) rough.push_back(index);
    }
  }
  return rough;
}

// The band that holds the most of the index scores: the band a count paragraph speaks of.
const CountBandRow& FullestBand(std::span<const int> cells) {
  const CountBandRow* fullest = &kCountBands[0];
  for (const CountBandRow& band : kCountBands) {
    if (InBand(band, cells) > InBand(*fullest, cells)) fullest = &band;
  }
  return *fullest;
}

int CompositeOf(const QString& abbreviation) {
  const ZantIndexText* index = IndexByAbbreviation(abbreviation);
  return index ? index->composite : -1;
}

int DigitOf(const QString& abbreviation) {
  const ZantIndexText* index = IndexByAbbreviation(abbreviation);
  return index ? index->digit : 0;
}

}  // namespace

int GetIndexPattern(const ZantNarrativeState& state, const ScoreSource& scores) {
  const int missing = int(std::count(state.IndexScores.begin(), state.IndexScores.end(), 0));
  // Three or four missing indexes have no pattern whatever the gaps, so a
  // report whose indexes were never read asks the library for nothing.
  if (missing > 2) return 0;
  int composites[4];
  for (int i = 0; i < 4; ++i) composites[i] = CompositeOf(state.IndexAbbrevs[std::size_t(i)]);
  bool significant[3];
  for (int i = 1; i < 4; ++i) {
    const double critical =
        LeadingDecimal(scores.text("GetZantCompositeDiffSignificance", {composites[i - 1], composites[i]}));
    const int gap = std::abs(state.IndexScores[std::size_t(i - 1)] - state.IndexScores[std::size_t(i)]);
    significant[i - 1] = gap > critical;
  }
  const auto matches = [](const std::optional<bool>& wanted, bool gap) { return !wanted || *wanted == gap; };
  for (const PatternRow& row : kPatterns) {
    if (row.missing == missing && matches(row.first, significant[0]) && matches(row.second, significant[1]) &&
        matches(row.third, significant[2])) {
      return row.code;
    }
  }
  return 0;
}

void ZantRuleBase::indexProfile() {
  std::optional<int> pattern;
  RunZantStep(context_.prompter, "ZANTInterpretation", 200,
              [&] { pattern = GetIndexPattern(state_, context_.sources.scores); });
  // A pattern that could not be found ends the profile.
  if (!pattern || *pattern < 1) return;
  append(kProfileKeys.lead);
  const std::vector<int> notInterpreted = IndexesNotInterpreted(state_);
  for (int composite : notInterpreted) {
    for (const NotInterpretedNote& note : kNotInterpretedNotes) {
      if (note.composite == composite) append(note.key);
    }
  }

  const std::vector<int> cells(state_.IndexScores.begin(), state_.IndexScores.end());
  const auto score = [&](int position) { return state_.IndexScores[std::size_t(position - 1)]; };
  const auto name = [&](int position) { return state_.IndexAbbrevs[std::size_t(position - 1)]; };
  // Index scores alike say nothing of the subtests within an index too uneven to read as one score.
  const auto qualifyEven = [&] {
    if (notInterpreted.empty()) return;
    append(notInterpreted.size() == 1 ? kProfileKeys.evenButOneUneven : kProfileKeys.evenButSomeUneven);
  };

  // Whether the index at a position of the profile is only a rough guide.
  const auto rough = [&](int position) {
    const ZantIndexText* index = IndexByAbbreviation(name(position));
    return index && std::find(notInterpreted.begin(), notInterpreted.end(), index->composite) != notInterpreted.end();
  };

  for (const ProfileRow& row : kProfile) {
    if (row.pattern != *pattern) continue;
    if (row.roughFirst && rough(row.position)) {
      append(row.roughFirst);
      break;
    }
    if (row.first) append(row.first);
    if (row.even) qualifyEven();
    switch (row.then) {
      case Then::End:
        break;
      case Then::PositionBand:
        for (const PositionBandRow& band : kPositionBands) {
          const int at = score(row.position);
          if (holds(row.step, [&] { return at >= band.from && at <= band.upTo; })) {
            append(ZantKey(band.base + DigitOf(name(row.position))));
          }
        }
        break;
      case Then::TopIndexBlock: {
        const int x = DigitOf(name(1));
        if (holds(240, [&] { return score(1) > 109; })) {
          append(kProfileKeys.topAboveAverage);
          // A strength predicted for an area in which a subtest was named a relative weakness names it.
          const bool weakInArea = !WeaknessesInTopIndexArea(state_).isEmpty();
          append(ZantKey((weakInArea ? kProfileKeys.qualifiedStrengthBase : kProfileKeys.topAboveAverageBase) + x));
        }
        if (holds(241, [&] { return AllTestsInRange(cells, 90, 109); })) {
          if (row.with8020) append(kProfileKeys.allAverageMissing);
          append(ZantKey(kProfileKeys.allAverageBase + x));
        }
        if (holds(242, [&] { return AllTestsInRange(cells, 80, 89); })) append(ZantKey(kProfileKeys.allLowAverageBase + x));
        if (holds(243, [&] { return AllScoresCompare(cells, QStringLiteral("<="), 79); })) append(ZantKey(kProfileKeys.allBelowBase + x));
        break;
      }
      case Then::ExtremeBlock:
        if (holds(244, [&] { return AllScoresCompare(cells, QStringLiteral(">="), 110); })) append(kProfileKeys.allHigh);
        if (holds(245, [&] { return AllScoresCompare(cells, QStringLiteral("<="), 69); })) append(kProfileKeys.allExtremelyLow);
        break;
      case Then::PairsByScale: {
        const auto pairOf = [&](const char* a, const char* b) {
          return (name(1) == QLatin1String(a) || name(1) == QLatin1String(b)) &&
                 (name(2) == QLatin1String(a) || name(2) == QLatin1String(b));
        };
        if (holds(246, [&] { return pairOf("VCI", "WMI"); })) append(kProfileKeys.verbalPairOnTop);
        if (holds(247, [&] { return pairOf("POI", "PSI"); })) append(kProfileKeys.performancePairOnTop);
        break;
      }
      case Then::SpreadTest: {
        bool spread = false;
        const bool read = RunZantStep(context_.prompter, "ZANTInterpretation", row.step, [&] {
          const double critical = LeadingDecimal(context_.sources.scores.text(
              "GetZantCompositeDiffSignificance", {CompositeOf(name(1)), CompositeOf(name(4))}));
          spread = std::abs(score(1) - score(4)) > critical;
        });
        if (!read) break;
        if (spread) {
          append(kProfileKeys.steppedSpread);
          break;
        }
        append(kProfileKeys.evenSpread);
        qualifyEven();
        countBands(row.atLeast, false, cells);
        break;
      }
      case Then::CountBands:
        countBands(row.atLeast, row.firstThatHolds, cells);
        break;
    }
  }
}

void ZantRuleBase::countBands(int atLeast, bool firstThatHolds, const std::vector<int>& cells) {
  for (const CountBandRow& band : kCountBands) {
    const bool held = holds(band.step, [&] {
      return band.op == nullptr ? Any_X_Tests(atLeast, cells, band.low, band.high)
                                : Any_X_IndexScores(atLeast, cells, QLatin1String(band.op), band.value);
    });
    if (!held) continue;
    // The lowest band counts a missing index as one of its scores. Holding
    // for no more than half of the scores there are, it holds only through
    // them: two indexes missing and the other two in different bands.
    const bool throughMissing =
        band.op != nullptr && band.value == kExtremelyLowTop && 2 * InBand(band, cells) <= IndexesAvailable(cells);
    // An index the part reads only as a rough guide lends the band's level to no area of abilities.
    const std::size_t rough = RoughGuidesInBand(state_, band).size();
    if (throughMissing) {
      append(kProfileKeys.noSharedBand);
    } else if (rough == 0) {
      append(band.key);
    } else {
      append(rough < std::size_t(InBand(band, cells)) ? band.roughKey : kProfileKeys.bandAllRough);
    }
    if (firstThatHolds) return;
  }
}

QStringList WeaknessesInTopIndexArea(const ZantNarrativeState& state) {
  const int digit = DigitOf(state.IndexAbbrevs[0]);
  QStringList names;
  for (const ZantIndexText& index : ZantIndexes()) {
    if (index.digit != digit) continue;
    for (const ZantSubtestText& subtest : ZantSubtests()) {
      const bool inArea = zant::SubtestOfSlot(subtest.slot)->area == index.composite;
      if (inArea && state.NamedWeakness[static_cast<std::size_t>(subtest.subtest)]) names << QLatin1String(subtest.name);
    }
  }
  return names;
}

int IndexesAvailable(std::span<const int> cells) {
  return int(std::count_if(cells.begin(), cells.end(), [](int score) { return score > 0; }));
}

int IndexesInFullestBand(std::span<const int> cells) { return InBand(FullestBand(cells), cells); }

QStringList RoughGuideIndexesInFullestBand(const ZantNarrativeState& state) {
  const std::vector<int> cells(state.IndexScores.begin(), state.IndexScores.end());
  QStringList titles;
  for (const ZantIndexText* index : RoughGuidesInBand(state, FullestBand(cells))) {
    titles << QStringLiteral("the ") + QLatin1String(index->title);
  }
  return titles;
}

void AddProfileKeys(QStringList& keys) {
  for (const char* key : {kProfileKeys.lead, kProfileKeys.evenSpread, kProfileKeys.steppedSpread,
                          kProfileKeys.topAboveAverage, kProfileKeys.allAverageMissing, kProfileKeys.allHigh,
                          kProfileKeys.allExtremelyLow, kProfileKeys.noSharedBand, kProfileKeys.verbalPairOnTop,
                          kProfileKeys.performancePairOnTop, kProfileKeys.evenButOneUneven,
                          kProfileKeys.evenButSomeUneven, kProfileKeys.bandAllRough}) {
    keys << QLatin1String(key);
  }
  for (const ProfileRow& row : kProfile) {
    if (row.first) keys << QLatin1String(row.first);
    if (row.roughFirst) keys << QLatin1String(row.roughFirst);
  }
  for (const NotInterpretedNote& note : kNotInterpretedNotes) keys << QLatin1String(note.key);
  for (const CountBandRow& band : kCountBands) keys << QLatin1String(band.key) << QLatin1String(band.roughKey);
  for (const ZantIndexText& index : ZantIndexes()) {
    for (const PositionBandRow& band : kPositionBands) keys << ZantKey(band.base + index.digit);
    for (int base : {kProfileKeys.topAboveAverageBase, kProfileKeys.qualifiedStrengthBase, kProfileKeys.allAverageBase,
                     kProfileKeys.allLowAverageBase, kProfileKeys.allBelowBase}) {
      keys << ZantKey(base + index.digit);
    }
  }
}
