#pragma once

#include <QString>
#include <QStringList>

// The cautions a part of a report gives, named by their topics as a sentence
// refers to them: "the caution about hearing", "the cautions about hearing and
// about affect and motivation"; empty for none.
QString CautionsAbout(const QStringList& topics);

// The cautions a sentence names: their topics and the words that name them
// where the sentence stands ("the caution about hearing given above").
struct NamedCautions {
  QStringList topics;
  QString words;
};
// The topics as cautions given above.
NamedCautions CautionsGivenAbove(const QStringList& topics);

// Names the cautions of the sentences of a report, met in the order of the
// text with the number of the paragraph each stands in. The first sentence
// of a paragraph that names a set of cautions names it in full; a later
// sentence of the same paragraph whose set is the one named last refers back
// to it ("the same caution", "the same cautions"); one whose set differs
// names its own. A sentence without a caution names nothing and changes
// nothing.
class CautionNaming {
 public:
  QString name(qsizetype paragraph, const NamedCautions& cautions);

 private:
  qsizetype paragraph_ = -1;
  NamedCautions last_;
};
