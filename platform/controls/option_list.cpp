/*
 * Wraps a vertical OptionButtonRow in a captioned group box and refers to items by text or by
 * index. Every choice goes through the row, and the row's clicked is passed on as this list's
 * clicked.
 */
#include "option_list.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include "option_button_row.h"

OptionList::OptionList(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), row_(new OptionButtonRow(items, Qt::Vertical, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(row_);
  connect(row_, &OptionButtonRow::clicked, this, [this] { emit clicked(); });
}

int OptionList::count() const { return row_->count(); }

QString OptionList::itemText(int index) const { return row_->caption(index); }

QRadioButton* OptionList::itemButton(int index) const { return row_->button(index); }

void OptionList::setItemEnabled(int index, bool enabled) { row_->button(index)->setEnabled(enabled); }

void OptionList::setItemWidget(int index, QWidget* widget) { row_->setButtonWidget(index, widget); }

QString OptionList::value() const {
  std::optional<int> chosen = row_->chosen();
  return chosen ? row_->caption(*chosen) : QString();
}

void OptionList::setValue(const QString& text) {
  for (int i = 0; i < count(); ++i) {
    if (row_->caption(i) == text) {
      setListIndex(i);
      return;
    }
  }
  // No item has the text, so the choice is cleared; when several items share a text, the first one
  // is chosen.
  setListIndex(-1);
}

int OptionList::listIndex() const { return row_->chosen().value_or(-1); }

void OptionList::setListIndex(int index) {
  if (index == -1) {
    row_->clearChoice();
    // clearChoice raises nothing, so clicked is emitted here to keep one click for each set.
    emit clicked();
    return;
  }
  row_->choose(index);  // raises clicked() through the row
}
