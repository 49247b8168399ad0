#pragma once

#include <QString>
#include <QStringList>

// Joins the items of a phrase into one text as a sentence lists them: no items
// give "", one item is returned unchanged, more give "a and b" or "a, b and c".
// Items are taken whole, commas inside them included, and an empty item keeps
// its place: "diabetes" and "" give "diabetes and ".
// `beforeLast` stands between the last two items: " or " gives "a, b or c",
// ", and " gives "a, b, and c".
QString FormatItemList(const QStringList& items, QStringView beforeLast = u" and ");
