#pragma once

#include <QGroupBox>
#include <QPointer>
#include <QStringList>

#include <vector>

class QListWidget;

// A captioned list of items with a tick box each. Value is the bit mask of the
// ticked items (bit i = item i); setting it, and a user's tick, raises
// clicked(). Selected(i) reads and sets one tick without raising clicked().
// ListIndex is the item under the cursor (-1 none). gotFocus() is raised when
// the focus comes into the list from elsewhere.
class CheckList : public QGroupBox {
  Q_OBJECT

 public:
  CheckList(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

  int count() const;
  QString itemCaption(int index) const;
  void setItemEnabled(int index, bool enabled);
  bool itemEnabled(int index) const;
  // Sizes the list to show all its items without scrolling, and no more.
  void fitToItems();

  // Where a widget shown on an item's line stands.
  enum class ItemWidgetPlace {
    AfterText,  // from the end of the item's text to the right edge (the other box on the blank item)
    RightEdge,  // at its own width against the right edge, in a column with the others
  };
  // Shows a widget on the item's line; the line grows to the widget's height.
  // The widget belongs to the list: it is disabled with it.
  void setItemWidget(int index, QWidget* widget, ItemWidgetPlace place = ItemWidgetPlace::AfterText);
  // Lays a widget over the whole of the item's line, as a sibling of the list,
  // so that it stays usable while the list is disabled.
  void setItemOverlay(int index, QWidget* overlay);

  quint32 value() const;
  // Bits beyond the last item are ignored.
  void setValue(quint32 mask);
  bool selected(int index) const;
  void setSelected(int index, bool ticked);

  int listIndex() const;
  void setListIndex(int index);

 signals:
  void clicked();
  void gotFocus();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  struct ItemWidget {
    int index;
    QPointer<QWidget> widget;
    ItemWidgetPlace place;
    bool overlay;
  };

  void checkIndex(int index) const;
  void fitLineTo(int index, QWidget* widget);
  void placeItemWidgets();

  QListWidget* list_;
  bool settingTicks_ = false;
  std::vector<ItemWidget> itemWidgets_;
};
