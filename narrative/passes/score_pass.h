#pragma once

#include <QString>

#include "token_pass.h"

// The score pass that every Interpretive report shares: ages, the scale and
// index scores and classes of ZANT-III, the memory indexes and classes of
// MOX-III, the ability compared with memory, 23 rows.
const TokenPass& ScorePass();

// The class of a composite score whose text the getter gives, or the
// placeholder when the text is empty (the score is missing).
QString ClassOrPlaceholder(const PassInputs& in, const QString& scoreText, const QString& placeholder);
