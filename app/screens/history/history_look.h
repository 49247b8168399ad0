#pragma once

#include <QColor>
#include <QString>

class QGroupBox;
class QLabel;
class QWidget;

// The look that the background history screens share.

inline const QColor kHistoryBackColour(255, 255, 192);
inline const QColor kHistoryFrameCaptionColour(0, 0, 128);

// Paints the widget, and what it holds, on the history screens' pale yellow.
void PaintHistoryBack(QWidget* widget);

// A frame whose caption is bold navy while what it holds keeps the screen's
// font and colours; `inner` receives the widget to lay the contents on.
QGroupBox* NavyFrame(const QString& caption, QWidget** inner);

// A frame with a plain caption; `inner` as above.
QGroupBox* Frame(const QString& caption, QWidget** inner);

// A label in bold.
QLabel* BoldLabel(const QString& text, QWidget* parent = nullptr);
