#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <optional>

class QBoxLayout;
class QButtonGroup;
class QGridLayout;
class QRadioButton;

// A row of option buttons of which one or none is chosen. Choosing one
// unchooses the others. choose() raises clicked() as a user's click does;
// clearChoice() raises nothing.
class OptionButtonRow : public QWidget {
  Q_OBJECT

 public:
  explicit OptionButtonRow(const QStringList& captions, Qt::Orientation orientation = Qt::Horizontal,
                           QWidget* parent = nullptr);

  int count() const { return static_cast<int>(buttons_.size()); }
  QString caption(int index) const;
  QRadioButton* button(int index) const;

  // Shows a widget on the button's line, after its caption (a row laid out in its own line or column).
  void setButtonWidget(int index, QWidget* widget);
  // Lays a button out in a cell of another widget's grid, for rows that share
  // column headings or group their buttons under headings. The row goes on
  // choosing among its buttons; once all are placed elsewhere, the row itself
  // is hidden.
  void placeButton(int index, QGridLayout* grid, int row, int column, Qt::Alignment alignment = {});
  // Whether the buttons show their captions; a row under column headings
  // hides them. caption() gives them either way.
  void setCaptionsShown(bool shown);

  // The chosen button's index; none chosen gives no value.
  std::optional<int> chosen() const;
  // Chooses a button; std::out_of_range for an index outside the row.
  void choose(int index);
  void clearChoice();

 signals:
  void clicked(int index);

 private:
  void checkIndex(int index) const;

  QBoxLayout* layout_;
  QButtonGroup* group_;
  QList<QRadioButton*> buttons_;
  QStringList captions_;
};
