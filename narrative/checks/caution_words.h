#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The topics in the one order every part of a report names them in: the
// senses and motor skills, English, speech and language, affect and
// motivation, and last the language background the history records. A topic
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
