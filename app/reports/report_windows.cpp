#include "reports/report_windows.h"

#include <QPalette>
#include <QWidget>

#include "navigation/navigation.h"
#include "navigation/screen_manager.h"

void PaintReportBackground(QWidget* window) {
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, kReportWindowBackground);
  window->setPalette(palette);
  window->setAutoFillBackground(true);
}

bool ReportBackAvailable() { return Screens().isRegistered(kReportScreenNumber - 1); }

void ReportBack() { DisplayPreviousScreen(QString::number(kReportScreenNumber)); }
