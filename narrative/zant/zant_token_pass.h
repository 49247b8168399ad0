#pragma once

#include <QString>
#include <QStringList>

#include "token_pass.h"

// The ZANT-III token pass: every ZANT-III token of the report replaced from
// the report's ZANT-III state, in an order where a token that begins a longer
// one comes after it. It runs in the ZANT-III and the combined Interpretive
// reports, after the background pass.
const TokenPass& ZantTokenPass();

// The non-empty entries of a list, each trimmed, joined by ", "; "NONE" when
// nothing is left.
QString DetokenizeList(const QStringList& list);

// The two lists of significant subtests that the working-memory and
// processing-speed tokens name. Nothing fills them: their tokens always read "NONE".
const QStringList& WMISigList();
const QStringList& PSISigList();
