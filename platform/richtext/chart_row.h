#pragma once

#include <QTextFormat>

// A row of a chart set out in tab columns. Whoever builds a chart marks its
// rows in their paragraph format, and printing keeps each marked row on one
// line where the paper leaves room for it (wrapped, its last column would
// stand alone inside the chart) and the rows of a chart on one page. Every
// other paragraph wraps, tabs or not.
inline constexpr int kChartRowProperty = QTextFormat::UserProperty + 0x4352;

inline void MarkChartRow(QTextBlockFormat& format) { format.setProperty(kChartRowProperty, true); }

inline bool IsChartRow(const QTextBlockFormat& format) { return format.boolProperty(kChartRowProperty); }
