/*
 * Gives the history screens their shared pale background, frames and bold labels. NavyFrame builds
 * on Frame, then sets the font and palette on the frame and sets them back on the inner widget. Qt
 * passes a parent's font and palette on to its children, so without that reset the contents would
 * turn bold navy too.
 */
#include "screens/history/history_look.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

void PaintHistoryBack(QWidget* widget) {
  QPalette colours = widget->palette();
  colours.setColor(QPalette::Window, kHistoryBackColour);
  widget->setPalette(colours);
  widget->setAutoFillBackground(true);
}

QGroupBox* Frame(const QString& caption, QWidget** inner) {
  auto* frame = new QGroupBox(caption);
  *inner = new QWidget(frame);
  auto* layout = new QVBoxLayout(frame);
  // A 6-pixel margin on every side between the frame and its contents.
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(*inner);
  return frame;
}

QGroupBox* NavyFrame(const QString& caption, QWidget** inner) {
  QGroupBox* frame = Frame(caption, inner);
  // Both weights and colours set explicitly, so that the contents keep the screen's.
  QFont normal = frame->font();
  normal.setBold(false);
  QFont bold = normal;
  bold.setBold(true);
  QPalette navy = frame->palette();
  navy.setColor(QPalette::WindowText, kHistoryFrameCaptionColour);
  frame->setFont(bold);
  frame->setPalette(navy);
  (*inner)->setFont(normal);
  // The contents' text in the program's colours, greyed where disabled.
  QPalette plain = (*inner)->palette();
  // Every group is copied from the application palette, so disabled contents grey as they do
  // elsewhere instead of taking the navy.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    plain.setColor(group, QPalette::WindowText, QApplication::palette().color(group, QPalette::WindowText));
  }
  (*inner)->setPalette(plain);
  return frame;
}

QLabel* BoldLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}
