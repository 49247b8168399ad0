/*
 * Builds a frameless 480 by 280 splash widget, centred on the primary screen's work area.
 * paintEvent draws the gradient, title, subtitle and rule. The version sits in a child label,
 * which Qt paints over the parent's painting.
 */
#include "shell/splash_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include "program/globals.h"
#include "program/product.h"
#include "shell/program_texts.h"

namespace {
constexpr int kWidth = 480;
constexpr int kHeight = 280;
}

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmSplash"));
  setFixedSize(kWidth, kHeight);
  lblVersion = new QLabel(QStringLiteral("Version: ") + gVersion, this);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblVersion->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  // The label box runs x 220 to 460 and y 236 to 260, 20 px in from the right and bottom edges,
  // with its text right-aligned.
  lblVersion->setGeometry(kWidth - 260, kHeight - 44, 240, 24);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // Moves the widget so its centre meets the work area's centre; with no primary screen it stays
    // where Qt put it.
    move(screen->availableGeometry().center() - rect().center());
  }
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The same diagonal navy-to-teal gradient as the program icon.
  QLinearGradient background(0, 0, width(), height());
  background.setColorAt(0, QColor(0, 0, 128));
  background.setColorAt(1, QColor(0, 128, 128));
  painter.fillRect(rect(), background);

  painter.setPen(Qt::white);
  QFont title = font();
  title.setPointSize(22);
  title.setBold(true);
  painter.setFont(title);
  // The title box keeps 24 px clear of both sides.
  painter.drawText(QRect(24, 70, width() - 48, 50), Qt::AlignLeft | Qt::AlignVCenter, kProductName);

  QFont subtitle = font();
  subtitle.setPointSize(11);
  painter.setFont(subtitle);
  painter.drawText(QRect(24, 124, width() - 48, 30), Qt::AlignLeft | Qt::AlignVCenter, SplashSubtitle());

  // A half-transparent white rule at y 166, just below the subtitle box, which ends at y 154.
  painter.setPen(QPen(QColor(255, 255, 255, 120), 2));
  painter.drawLine(24, 166, width() - 24, 166);
}
