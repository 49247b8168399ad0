#pragma once

#include <QStringList>

// Items joined as a sentence lists them: "a", "a and b", "a, b and c".
QString JoinAsList(const QStringList& items);
