#pragma once

#include <QGroupBox>
#include <QStringList>

class OptionButtonRow;
class QRadioButton;

// A captioned list of items of which one or none is chosen. Value is the
// chosen item's text ("" when none); ListIndex its 0-based position (-1 when
// none). Setting either, and a user's click, raises clicked().
class OptionList : public QGroupBox {
  Q_OBJECT

 public:
  OptionList(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

  int count() const;
  QString itemText(int index) const;
  // The button of an item, so that a screen can place an item's text box beside it.
  QRadioButton* itemButton(int index) const;
  void setItemEnabled(int index, bool enabled);
  // Shows a widget on the item's line, after its text: the other box beside
  // the blank item, the counts that belong to an answer.
  void setItemWidget(int index, QWidget* widget);

  QString value() const;
  // Chooses the item whose text is exactly `text`, or none when no item has it.
  void setValue(const QString& text);
  int listIndex() const;
  // -1 chooses none; another index outside the list is std::out_of_range ("Invalid index.").
  void setListIndex(int index);

 signals:
  void clicked();

 private:
  OptionButtonRow* row_;
};
