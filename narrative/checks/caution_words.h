#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// What was noted during testing, and what the history records, that asks a
// report to caution about the scores.
struct CautionConditions {
  bool vision = false, motor = false, english = false, hearing = false;
  bool speech = false, expressive = false, receptive = false;
  bool affect = false;
  // The history records a dominant language other than English or schooling
  // outside the country; English noted during testing is `english`.
  bool languageBackground = false;
};

// The kinds of caution, in the one order every part of a report names them.
enum class CautionTopic { VisionMotor, English, Hearing, Speech, Language, Affect, LanguageBackground };

// A caution a report gives: its kind, the name every part of every report
// gives it ("vision and motor skills", "receptive language"), and the plain
// words the Client report uses for it ("seeing", "understanding what was
// said"), empty for a caution the Client report does not name.
struct Caution {
  CautionTopic topic;
  QString name;
  QString plainWords;
};

// The cautions the conditions call for, one of each kind at most, in order.
// Every report decides its cautions with this one function.
std::vector<Caution> CautionsOf(const CautionConditions& conditions);
// Their names, in the same order.
QStringList CautionNames(const std::vector<Caution>& cautions);
// The caution of one kind among them; none when it is not among them.
const Caution* CautionOfTopic(const std::vector<Caution>& cautions, CautionTopic topic);

// The names in the one order every part of a report names them in: the
// senses and motor skills, English, hearing, speech, language, affect and
// motivation, and last the language background the history records. A name
// outside that order keeps its place after them.
QStringList InCautionOrder(QStringList topics);

// The cautions a part of a report gives, named by their topics as a sentence
// refers to them, in the order of InCautionOrder: "the caution about hearing",
// "the cautions about hearing and about affect and motivation"; empty for none.
QString CautionsAbout(const QStringList& topics);

// The cautions a sentence names: their topics, the words that name them where
// the sentence stands ("the caution about hearing given above"), and what the
// sentence presents ("the FSIQ"), for a later sentence to refer to.
struct NamedCautions {
  QStringList topics;
  QString words;
  QString subject;
};
// The topics, in the order of InCautionOrder, as cautions given above.
NamedCautions CautionsGivenAbove(const QStringList& topics, const QString& subject);

// Names the cautions of the sentences of a report, met in the order of the
// text with the number of the paragraph each stands in. The first sentence of
// a paragraph that names a set of cautions names it in full. A later sentence
// of the same paragraph refers back to a set named before it: "the same
// cautions" when it is the set named last, "the same cautions as the FSIQ"
// when another set stands between them. A set not named before in the
// paragraph is named in full. A sentence without a caution names nothing and
// changes nothing.
class CautionNaming {
 public:
  QString name(qsizetype paragraph, const NamedCautions& cautions);

 private:
  qsizetype paragraph_ = -1;
  std::vector<NamedCautions> named_;  // in the paragraph, in order
  NamedCautions last_;
};
