/*
 * Turns caution conditions into named cautions and into the words sentences use for them. The
 * kCautionNames table drives it all: CautionsOf keeps the rows whose test holds, and a topic's row
 * position is the rank that InCautionOrder sorts by. CautionNaming keeps per-paragraph state, the
 * sets named in full and the last set, so a repeated set is referred back to rather than named
 * again.
 */
#include "caution_words.h"

#include <algorithm>
#include <iterator>

#include "joined_list.h"

namespace {

// Sets match on sorted topics and words; the subject is ignored, so equal topics "given below" are
// another set than "given above".
bool SameSet(const NamedCautions& a, const NamedCautions& b) { return a.topics == b.topics && a.words == b.words; }

using Noted = CautionConditions;

// Each caution's name for each set of conditions that calls for it, defined
// here once, in the order the cautions are named; a kind has at most one row
// that holds. The Client report speaks to the client of what was hard during
// testing, not of mood or of the history: its own closing says that how a
// person feels on the day can affect the scores.
struct CautionNameRow {
  CautionTopic topic;
  bool (*holds)(const Noted&);
  const char* name;
  const char* plainWords;
};
const CautionNameRow kCautionNames[] = {
    {CautionTopic::VisionMotor, [](const Noted& c) { return c.vision && !c.motor; }, "vision", "seeing"},
    {CautionTopic::VisionMotor, [](const Noted& c) { return c.vision && c.motor; }, "vision and motor skills",
     "seeing and using your hands"},
    {CautionTopic::VisionMotor, [](const Noted& c) { return c.motor && !c.vision; }, "motor skills", "using your hands"},
    {CautionTopic::English, [](const Noted& c) { return c.english; }, "English", "English"},
    {CautionTopic::Hearing, [](const Noted& c) { return c.hearing; }, "hearing", "hearing"},
    {CautionTopic::Speech, [](const Noted& c) { return c.speech; }, "speech", "speaking"},
    {CautionTopic::Language, [](const Noted& c) { return c.expressive && !c.receptive; }, "expressive language",
     "putting your thoughts into words"},
    {CautionTopic::Language, [](const Noted& c) { return c.receptive && !c.expressive; }, "receptive language",
     "understanding what was said"},
    {CautionTopic::Language, [](const Noted& c) { return c.expressive && c.receptive; },
     "expressive and receptive language", "understanding what was said and putting your thoughts into words"},
    {CautionTopic::Affect, [](const Noted& c) { return c.affect; }, "affect and motivation", ""},
    {CautionTopic::LanguageBackground, [](const Noted& c) { return c.languageBackground; }, "language background", ""},
};

// A topic's rank is the index of the first row whose name equals it, "vision" 0 up to "language
// background" 10; a name found in no row ranks 11, after every known name.
qsizetype TopicRank(const QString& topic) {
  for (qsizetype rank = 0; rank < qsizetype(std::size(kCautionNames)); ++rank) {
    if (topic == QLatin1String(kCautionNames[rank].name)) return rank;
  }
  return qsizetype(std::size(kCautionNames));
}

}  // namespace

// Rows are tested in table order, so cautions come out in naming order; with vision and motor both
// set, only "vision and motor skills" holds.
std::vector<Caution> CautionsOf(const CautionConditions& conditions) {
  std::vector<Caution> cautions;
  for (const CautionNameRow& row : kCautionNames) {
    if (!row.holds(conditions)) continue;
    cautions.push_back(
        {.topic = row.topic, .name = QLatin1String(row.name), .plainWords = QLatin1String(row.plainWords)});
  }
  return cautions;
}

QStringList CautionNames(const std::vector<Caution>& cautions) {
  QStringList names;
  for (const Caution& caution : cautions) names << caution.name;
  return names;
}

const Caution* CautionOfTopic(const std::vector<Caution>& cautions, CautionTopic topic) {
  const auto found = std::find_if(cautions.begin(), cautions.end(), [&](const Caution& c) { return c.topic == topic; });
  return found == cautions.end() ? nullptr : &*found;
}

// The stable sort keeps topics of equal rank in their given order; {"posture", "hearing"} ranks 11
// and 4 and becomes {"hearing", "posture"}.
QStringList InCautionOrder(QStringList topics) {
  std::stable_sort(topics.begin(), topics.end(),
                   [](const QString& a, const QString& b) { return TopicRank(a) < TopicRank(b); });
  return topics;
}

QString CautionsAbout(const QStringList& topics) {
  if (topics.isEmpty()) return {};
  QStringList about;
  for (const QString& topic : InCautionOrder(topics)) about << QStringLiteral("about ") + topic;
  // The article depends only on the count: one topic gives "the caution about", more give "the
  // cautions about".
  return (topics.size() == 1 ? QStringLiteral("the caution ") : QStringLiteral("the cautions ")) + JoinedList(about);
}

NamedCautions CautionsGivenAbove(const QStringList& topics, const QString& subject) {
  // Empty topics give an empty NamedCautions, which name() answers with empty text and no change
  // of state.
  if (topics.isEmpty()) return {};
  return {.topics = InCautionOrder(topics),
          .words = CautionsAbout(topics) + QStringLiteral(" given above"),
          .subject = subject};
}

QString CautionNaming::name(qsizetype paragraph, const NamedCautions& cautions) {
  if (cautions.topics.isEmpty()) return {};
  // Any change of paragraph number, up or down, clears the sets named and the last set.
  if (paragraph != paragraph_) {
    paragraph_ = paragraph;
    named_.clear();
    last_ = {};
  }
  const QString same = cautions.topics.size() == 1 ? QStringLiteral("the same caution") : QStringLiteral("the same cautions");
  // last_ takes the new set before any return, so a set that was only referred back to still
  // counts as the last one named.
  const bool sameAsLast = SameSet(cautions, last_);
  last_ = cautions;
  if (sameAsLast) return same;
  // Only an earlier set with a subject can be referred to; one without a subject falls through and
  // is named in full and stored again.
  const auto earlier = std::find_if(named_.begin(), named_.end(), [&](const NamedCautions& before) {
    return SameSet(cautions, before) && !before.subject.isEmpty();
  });
  if (earlier != named_.end()) return same + QStringLiteral(" as ") + earlier->subject;
  named_.push_back(cautions);
  return cautions.words;
}
