#include "check_list.h"

#include <QEvent>
#include <QFocusEvent>
#include <QListWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// A list view that leaves no item under the cursor when it gets the focus by
// keyboard or window activation (a plain list makes its first item current);
// a click still puts the clicked item under the cursor.
class TickList : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    const bool noneCurrent = currentRow() < 0;
    QListWidget::focusInEvent(event);
    if (noneCurrent && event->reason() != Qt::MouseFocusReason) {
      setCurrentRow(-1);
      clearSelection();
    }
  }
};

}  // namespace

CheckList::CheckList(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), list_(new TickList(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  setFocusProxy(list_);
  for (const QString& text : items) {
    auto* item = new QListWidgetItem(text, list_);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(Qt::Unchecked);
  }
  list_->setCurrentRow(-1);
  list_->installEventFilter(this);
  connect(list_, &QListWidget::itemChanged, this, [this] {
    if (!settingTicks_) emit clicked();
  });
}

void CheckList::checkIndex(int index) const {
  if (index < 0 || index >= count()) throw std::out_of_range("Invalid index.");
}

int CheckList::count() const { return list_->count(); }

QString CheckList::itemCaption(int index) const {
  checkIndex(index);
  return list_->item(index)->text();
}

void CheckList::setItemEnabled(int index, bool enabled) {
  checkIndex(index);
  QListWidgetItem* item = list_->item(index);
  item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
}

void CheckList::fitToItems() {
  const int frame = 2 * list_->frameWidth();
  const int rowHeight = count() > 0 ? list_->sizeHintForRow(0) : list_->fontMetrics().height();
  list_->setFixedHeight(count() * rowHeight + frame);
  list_->setMinimumWidth(list_->sizeHintForColumn(0) + frame + list_->fontMetrics().averageCharWidth() * 2);
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
}

quint32 CheckList::value() const {
  quint32 mask = 0;
  for (int i = 0; i < count() && i < 32; ++i) {
    if (list_->item(i)->checkState() == Qt::Checked) mask |= quint32{1} << i;
  }
  return mask;
}

void CheckList::setValue(quint32 mask) {
  settingTicks_ = true;
  for (int i = 0; i < count(); ++i) {
    const bool ticked = i < 32 && (mask & (quint32{1} << i)) != 0;
    list_->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
  settingTicks_ = false;
  emit clicked();
}

bool CheckList::selected(int index) const {
  checkIndex(index);
  return list_->item(index)->checkState() == Qt::Checked;
}

void CheckList::setSelected(int index, bool ticked) {
  checkIndex(index);
  settingTicks_ = true;
  list_->item(index)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  settingTicks_ = false;
}

int CheckList::listIndex() const { return list_->currentRow(); }

void CheckList::setListIndex(int index) {
  if (index != -1) checkIndex(index);
  list_->setCurrentRow(index);
}

bool CheckList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::FocusIn) emit gotFocus();
  return QGroupBox::eventFilter(watched, event);
}
