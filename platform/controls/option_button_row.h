#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <optional>

class QBoxLayout;
class QButtonGroup;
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

  // The chosen button's index; none chosen gives no value.
  std::optional<int> chosen() const;
  // Chooses a button; std::out_of_range for an index outside the row.
  void choose(int index);
  void clearChoice();

 signals:
  void clicked(int index);

 private:
  void checkIndex(int index) const;

  QButtonGroup* group_;
  QList<QRadioButton*> buttons_;
};
