#include "screens/history/fitting_tabs.h"

#include <QProxyStyle>
#include <QTabBar>

#include <algorithm>

namespace {

// The program's style with half the room beside a tab's caption.
class CompactTabStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_TabBarTabHSpace ? size / 2 : size;
  }
};

// The row shares a shortage equally among the tabs that can give way, down to
// their least widths; with about a dozen characters as the least, the long
// captions give way and a short one ("Speech") never does.
class FittingTabBar : public QTabBar {
 public:
  explicit FittingTabBar(QWidget* parent) : QTabBar(parent) {}

 protected:
  QSize minimumTabSizeHint(int index) const override {
    QSize least = QTabBar::minimumTabSizeHint(index);
    constexpr int kMoreCharactersKept = 9;  // beyond the three the row keeps of itself
    least.setWidth(std::min(tabSizeHint(index).width(),
                            least.width() + kMoreCharactersKept * fontMetrics().averageCharWidth()));
    return least;
  }
};

}  // namespace

FittingTabWidget::FittingTabWidget(QWidget* parent) : QTabWidget(parent) {
  auto* bar = new FittingTabBar(this);
  auto* style = new CompactTabStyle;
  style->setParent(bar);
  bar->setStyle(style);
  setTabBar(bar);
  setUsesScrollButtons(false);
  setElideMode(Qt::ElideRight);
}

void FittingTabWidget::tabInserted(int index) {
  QTabWidget::tabInserted(index);
  setTabToolTip(index, tabText(index));
}
