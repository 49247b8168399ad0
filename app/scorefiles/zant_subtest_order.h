#pragma once

#include "zant_numbers.h"

// The ZANT-III subtests in the order that score files list them (PC, VO, DSY,
// SI, BD, AR, MR, DSP, INF, PA, CO, Ss, LN, OA), as the library's slots. Score
// files hold only the digit-span total, which the library computes from the
// forward and backward scores.
inline constexpr int kScoreFileSubtestOrder[] = {
    zant::PictureCompletion,      zant::Vocabulary,    zant::DigitSymbolCoding,
    zant::Similarities,           zant::BlockDesign,   zant::Arithmetic,
    zant::MatrixReasoning,        zant::DigitSpan,     zant::Information,
    zant::PictureArrangement,     zant::Comprehension, zant::SymbolSearch,
    zant::LetterNumberSequencing, zant::ObjectAssembly};
