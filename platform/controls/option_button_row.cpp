#include "option_button_row.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

#include <stdexcept>

OptionButtonRow::OptionButtonRow(const QStringList& captions, Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)) {
  auto* layout = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
  layout->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < captions.size(); ++i) {
    auto* button = new QRadioButton(captions[i], this);
    group_->addButton(button, i);
    layout->addWidget(button);
    buttons_.append(button);
  }
  connect(group_, &QButtonGroup::idClicked, this, &OptionButtonRow::clicked);
}

void OptionButtonRow::checkIndex(int index) const {
  if (index < 0 || index >= count()) throw std::out_of_range("Invalid index.");
}

QString OptionButtonRow::caption(int index) const {
  checkIndex(index);
  return buttons_[index]->text();
}

QRadioButton* OptionButtonRow::button(int index) const {
  checkIndex(index);
  return buttons_[index];
}

std::optional<int> OptionButtonRow::chosen() const {
  int id = group_->checkedId();
  if (id < 0) return std::nullopt;
  return id;
}

void OptionButtonRow::choose(int index) {
  checkIndex(index);
  buttons_[index]->setChecked(true);
  emit clicked(index);
}

void OptionButtonRow::clearChoice() {
  // An exclusive group will not let its last button go, so it is opened for a moment.
  group_->setExclusive(false);
  for (QRadioButton* button : buttons_) button->setChecked(false);
  group_->setExclusive(true);
}
