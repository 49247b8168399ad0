/*
 * Shows a captioned list of tickable items whose ticks read and write as a 32-bit mask, with a
 * signal on each user tick and one per whole-mask write. The inner list view keeps no current item
 * when focus arrives other than by mouse, and reports every layout, resize or scroll through a
 * callback. Widgets can sit on item lines: plain ones as children of the viewport, overlays as
 * siblings of the group box in its parent. Their places are recomputed by placeItemWidgets from
 * the view's callback and from the group box's move, resize and show events; settingTicks_ keeps
 * programmatic tick changes from raising clicked.
 */
#include "check_list.h"

#include <QEvent>
#include <QFocusEvent>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

// A list view that leaves no item under the cursor when it gets the focus by
// keyboard or window activation (a plain list makes its first item current);
// a click still puts the clicked item under the cursor.
class TickList : public QListWidget {
 public:
  using QListWidget::QListWidget;

  // Runs whenever the items may have moved: the view was laid out, resized or scrolled.
  std::function<void()> itemsMoved;

  // Where the text of the item in `row` begins, in the viewport.
  int textLeft(int row) {
    // Fills a style option the way a checkable item with text is drawn, then asks the style where
    // the text rectangle starts, so the result follows the check box width of the current style.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualItemRect(item(row));
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item(row)->text();
    return style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this).left();
  }

 protected:
  // Layout and resize move the item rectangles, so widgets on lines must be placed again
  // afterwards.
  void updateGeometries() override {
    QListWidget::updateGeometries();
    if (itemsMoved) itemsMoved();
  }
  // Scrolling shifts every line; without the callback, line widgets would stay where they were.
  void scrollContentsBy(int dx, int dy) override {
    QListWidget::scrollContentsBy(dx, dy);
    if (itemsMoved) itemsMoved();
  }

  void focusInEvent(QFocusEvent* event) override {
    // Read before the base handler, which can make an item current on focus-in.
    const bool noneCurrent = currentRow() < 0;
    QListWidget::focusInEvent(event);
    // A click keeps the clicked item current; an item that was already current stays, as the focus
    // test shows.
    if (noneCurrent && event->reason() != Qt::MouseFocusReason) {
      setCurrentRow(-1);
      clearSelection();
    }
  }
};

}  // namespace

CheckList::CheckList(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), list_(new TickList(this)) {
  // Connects the view's move reports to the widget placement of this group box.
  static_cast<TickList*>(list_)->itemsMoved = [this] { placeItemWidgets(); };
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  // Focusing the group box moves the focus into the list.
  setFocusProxy(list_);
  for (const QString& text : items) {
    auto* item = new QListWidgetItem(text, list_);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(Qt::Unchecked);
  }
  // Starts with no current item.
  list_->setCurrentRow(-1);
  // The filter watches the list's focus-in events to raise gotFocus.
  list_->installEventFilter(this);
  connect(list_, &QListWidget::itemChanged, this, [this] {
    // Programmatic changes set settingTicks_ so only user ticks raise clicked here.
    if (!settingTicks_) emit clicked();
  });
}

void CheckList::checkIndex(int index) const {
  // -1 is rejected here; setListIndex allows it separately.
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

bool CheckList::itemEnabled(int index) const {
  checkIndex(index);
  return (list_->item(index)->flags() & Qt::ItemIsEnabled) != 0;
}

void CheckList::fitToItems() {
  // The frame stands on both sides, hence twice its width.
  const int frame = 2 * list_->frameWidth();
  // Lines that hold a widget are taller than the others.
  int rows = count() > 0 ? 0 : list_->fontMetrics().height();
  for (int i = 0; i < count(); ++i) rows += list_->sizeHintForRow(i);
  list_->setFixedHeight(rows + frame);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Widest item plus frame plus about two characters of margin.
  list_->setMinimumWidth(list_->sizeHintForColumn(0) + frame + list_->fontMetrics().averageCharWidth() * 2);
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
}

quint32 CheckList::value() const {
  quint32 mask = 0;
  // Only the first 32 items fit the mask; later items never show in it.
  for (int i = 0; i < count() && i < 32; ++i) {
    if (list_->item(i)->checkState() == Qt::Checked) mask |= quint32{1} << i;
  }
  return mask;
}

void CheckList::setValue(quint32 mask) {
  settingTicks_ = true;
  for (int i = 0; i < count(); ++i) {
    // Items past bit 31 are always unticked; with four items, 0xFFFFFFFF ticks all four and reads
    // back 0b1111.
    const bool ticked = i < 32 && (mask & (quint32{1} << i)) != 0;
    list_->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
  settingTicks_ = false;
  // One clicked for the whole mask, however many items changed.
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
  // -1 clears the current item.
  if (index != -1) checkIndex(index);
  list_->setCurrentRow(index);
}

bool CheckList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::FocusIn) emit gotFocus();
  return QGroupBox::eventFilter(watched, event);
}

void CheckList::fitLineTo(int index, QWidget* widget) {
  QListWidgetItem* line = list_->item(index);
  // The line keeps its natural height unless the widget plus 2 pixels is taller.
  const QSize natural = list_->sizeHintForIndex(list_->model()->index(index, 0));
  line->setSizeHint(QSize(natural.width(), std::max(natural.height(), widget->sizeHint().height() + 2)));
}

void CheckList::setItemWidget(int index, QWidget* widget, ItemWidgetPlace place) {
  checkIndex(index);
  // As a viewport child the widget is clipped and scrolled with the lines and disabled with the
  // list.
  widget->setParent(list_->viewport());
  fitLineTo(index, widget);
  itemWidgets_.push_back({index, widget, place, false});
  widget->show();
  placeItemWidgets();
}

void CheckList::setItemOverlay(int index, QWidget* overlay) {
  checkIndex(index);
  // The Base background hides the item's own text under the overlay; the overlay is reparented
  // when placed.
  overlay->setAutoFillBackground(true);
  overlay->setBackgroundRole(QPalette::Base);
  fitLineTo(index, overlay);
  itemWidgets_.push_back({index, overlay, ItemWidgetPlace::AfterText, true});
  placeItemWidgets();
}

void CheckList::placeItemWidgets() {
  auto* view = static_cast<TickList*>(list_);
  for (const ItemWidget& placed : itemWidgets_) {
    QWidget* widget = placed.widget;
    if (widget == nullptr) continue;
    const QRect line = list_->visualItemRect(list_->item(placed.index));
    // A line counts as on view when its centre lies in the viewport.
    const bool onView = line.isValid() && list_->viewport()->rect().contains(line.center());
    if (placed.overlay) {
      // A sibling of the list, so that disabling the list leaves it usable.
      QWidget* owner = parentWidget();
      if (owner == nullptr) continue;
      if (widget->parentWidget() != owner) widget->setParent(owner);
      // The line's viewport position is mapped into the parent's coordinates.
      widget->setGeometry(QRect(list_->viewport()->mapTo(owner, line.topLeft()), line.size()));
      widget->setVisible(onView && isVisible());
      widget->raise();
      continue;
    }
    // Height is clamped to the line and centred: a 22-pixel widget on a 30-pixel line starts 4
    // pixels below its top.
    const int height = std::min(widget->sizeHint().height(), line.height());
    const int top = line.top() + (line.height() - height) / 2;
    const int right = line.right() - 4;
    if (placed.place == ItemWidgetPlace::RightEdge) {
      // At its own width against the right inset, so widgets of equal width form a column.
      const int width = widget->sizeHint().width();
      widget->setGeometry(right - width, top, width, height);
    } else {
      const QString text = list_->item(placed.index)->text();
      // Starts 8 pixels past the end of the item's text and runs to the right inset; a negative
      // width becomes 0.
      const int left = view->textLeft(placed.index) + list_->fontMetrics().horizontalAdvance(text) + 8;
      widget->setGeometry(left, top, std::max(0, right - left), height);
    }
  }
}

// Moving the group box moves where overlays must stand in the parent.
void CheckList::moveEvent(QMoveEvent* event) {
  QGroupBox::moveEvent(event);
  placeItemWidgets();
}

void CheckList::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  placeItemWidgets();
}

void CheckList::showEvent(QShowEvent* event) {
  QGroupBox::showEvent(event);
  placeItemWidgets();
}

void CheckList::hideEvent(QHideEvent* event) {
  QGroupBox::hideEvent(event);
  // Overlays are not children of the list, so they must be hidden here explicitly.
  for (const ItemWidget& placed : itemWidgets_) {
    if (placed.overlay && placed.widget != nullptr) placed.widget->hide();
  }
}
