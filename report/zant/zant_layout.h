#pragma once

#include <QString>

#include <array>

// The ZANT-III subtests as the report orders them, by library slot.
inline constexpr std::array<int, 7> kVerbalSlots = {1, 6, 8, 20, 12, 14, 16};
inline constexpr std::array<int, 7> kPerformanceSlots = {0, 2, 7, 9, 13, 15, 17};

// The report names Digit Symbol by the name of its scored part.
inline constexpr int kDigitSymbolSlot = 2;
inline const QString kDigitSymbolCoding = QStringLiteral("Digit Symbol-Coding");

// The composites by library number.
enum ZantCompositeNumber { kVIQ = 0, kPIQ = 1, kFSIQ = 2, kVCI = 3, kPOI = 4, kWMI = 5, kPSI = 6 };
