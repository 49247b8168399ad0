#pragma once

#include <QGroupBox>
#include <QStringList>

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
  // Sizes the list to show all its items without scrolling, and no more.
  void fitToItems();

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

 private:
  void checkIndex(int index) const;

  QListWidget* list_;
  bool settingTicks_ = false;
};
