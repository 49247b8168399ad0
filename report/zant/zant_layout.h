#pragma once

#include <QString>

#include <array>

#include "zant_numbers.h"

// The ZANT-III subtests as the report orders them, by library slot.
inline constexpr std::array<int, 7> kVerbalSlots = {zant::Vocabulary, zant::Similarities, zant::Arithmetic,
                                                     zant::DigitSpan,  zant::Information,  zant::Comprehension,
                                                     zant::LetterNumberSequencing};
inline constexpr std::array<int, 7> kPerformanceSlots = {
    zant::PictureCompletion,  zant::DigitSymbolCoding, zant::BlockDesign,   zant::MatrixReasoning,
    zant::PictureArrangement, zant::SymbolSearch,      zant::ObjectAssembly};

// The report names Digit Symbol by the name of its scored part.
inline const QString kDigitSymbolCoding = QStringLiteral("Digit Symbol-Coding");

