/*
 * Builds a row of radio buttons in one exclusive button group and uses each button's index as its
 * group id, so chosen() and clicked work in indexes. A button may be moved onto a nested line
 * beside another widget, or into another widget's grid; the group still ties the buttons together.
 * Each method that takes an index checks it first and throws std::out_of_range outside
 * 0..count()-1.
 */
#include "option_button_row.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include <stdexcept>

OptionButtonRow::OptionButtonRow(const QStringList& captions, Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent),
      layout_(new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this)),
      group_(new QButtonGroup(this)),
      captions_(captions) {
  layout_->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < captions.size(); ++i) {
    auto* button = new QRadioButton(captions[i], this);
    button->setAccessibleName(captions[i]);
    group_->addButton(button, i);
    layout_->addWidget(button);
    buttons_.append(button);
  }
  // setChecked raises no idClicked, so choose() emits clicked itself.
  connect(group_, &QButtonGroup::idClicked, this, &OptionButtonRow::clicked);
}

void OptionButtonRow::checkIndex(int index) const {
  if (index < 0 || index >= count()) throw std::out_of_range("Invalid index.");
}

QString OptionButtonRow::caption(int index) const {
  checkIndex(index);
  return captions_[index];
}

void OptionButtonRow::setButtonWidget(int index, QWidget* widget) {
  checkIndex(index);
  QRadioButton* button = buttons_[index];
  const int position = layout_->indexOf(button);
  // A button already placed in another grid is no longer in this layout, and it is left where it
  // is.
  if (position < 0) return;
  layout_->removeWidget(button);
  auto* line = new QHBoxLayout;
  line->addWidget(button);
  line->addWidget(widget, 1);
  layout_->insertLayout(position, line);
}

void OptionButtonRow::placeButton(int index, QGridLayout* grid, int row, int column, Qt::Alignment alignment) {
  checkIndex(index);
  grid->addWidget(buttons_[index], row, column, alignment);
  bool anyLeft = false;
  // Adding a button to the grid moves it under the grid's widget, so a button whose parent is
  // still this row has not been placed.
  for (QRadioButton* button : buttons_) anyLeft = anyLeft || button->parentWidget() == this;
  if (!anyLeft) hide();
}

void OptionButtonRow::setCaptionsShown(bool shown) {
  for (int i = 0; i < count(); ++i) buttons_[i]->setText(shown ? captions_[i] : QString());
}

QRadioButton* OptionButtonRow::button(int index) const {
  checkIndex(index);
  return buttons_[index];
}

std::optional<int> OptionButtonRow::chosen() const {
  int id = group_->checkedId();
  // Ids are indexes counted from 0, so a negative id means nothing is checked.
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
