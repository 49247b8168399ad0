#include "screens/recommendations/side_tab_widget.h"

#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

namespace {

// Tabs of a left-hand tab bar with their captions drawn level, not turned.
class LevelCaptionTabBar : public QTabBar {
 public:
  using QTabBar::QTabBar;

 protected:
  QSize tabSizeHint(int index) const override {
    QSize size = QTabBar::tabSizeHint(index);
    size.transpose();
    return size;
  }

  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
      QStyleOptionTab tab;
      initStyleOption(&tab, i);
      painter.drawControl(QStyle::CE_TabBarTabShape, tab);
      // The style draws the caption of a left-hand tab turned; draw it into
      // the level rectangle turned back.
      painter.save();
      QSize level = tab.rect.size();
      level.transpose();
      QRect caption(QPoint(), level);
      caption.moveCenter(tab.rect.center());
      tab.rect = caption;
      const QPoint centre = tabRect(i).center();
      painter.translate(centre);
      painter.rotate(90);
      painter.translate(-centre);
      painter.drawControl(QStyle::CE_TabBarTabLabel, tab);
      painter.restore();
    }
  }
};

}  // namespace

SideTabWidget::SideTabWidget(QWidget* parent) : QTabWidget(parent) {
  setTabBar(new LevelCaptionTabBar);
  setTabPosition(QTabWidget::West);
}
