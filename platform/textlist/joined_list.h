#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Items joined as a sentence lists them: none give "", one is given as it
// stands, more give "a and b" or "a, b and c". Items are taken whole, commas
// inside them included, and an empty item keeps its place: "diabetes" and ""
// give "diabetes and ".
// `beforeLast` stands between the last two items: " or " gives "a, b or c",
// ", and " gives "a, b, and c".
QString JoinedList(const QStringList& items, QStringView beforeLast = u" and ");
