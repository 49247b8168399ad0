#pragma once

#include <QString>

#include <array>

#include "zant_battery.h"

// The ZANT-III subtests of each scale as the report orders them, by library slot.
static_assert(zant::kScaleSlots[0].count == 7 && zant::kScaleSlots[1].count == 7);
inline constexpr std::array<int, 7> kVerbalSlots = zant::SlotsOfScale(zant::Scale::Verbal).first<7>();
inline constexpr std::array<int, 7> kPerformanceSlots = zant::SlotsOfScale(zant::Scale::Performance).first<7>();

// The report names Digit Symbol by the name of its scored part.
inline const QString kDigitSymbolCoding = QLatin1String(zant::SubtestOfSlot(zant::DigitSymbolCoding)->name);
