#pragma once

#include <QString>
#include <QStringList>

// The cautions a part of a report gives, named by their topics as a sentence
// refers to them: "the caution about hearing", "the cautions about hearing and
// about affect and motivation"; empty for none.
QString CautionsAbout(const QStringList& topics);
