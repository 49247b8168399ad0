/*
 * Builds the left-hand screen strip from kScreenEntries: one auto-raised tool button per entry,
 * with a drawn number badge above its underlined label, and each click calls goToScreen with that
 * entry's number. The buttons are kept in entries_ by screen number; offerScreens walks that map
 * to show or hide them and entry looks one up.
 */
#include "shell/command_panel.h"

#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/screen_entries.h"

namespace {

// A plain badge with the screen's number: blue for the client, teal for the
// raw scores, green for the background screens.
QIcon ScreenIcon(int number) {
  // Screen 0 gets the first colour, screens 1 to 3 the second, and any higher number the third.
  // For example, screen 2 gets the second colour and its badge reads 3, because the text is number
  // + 1.
  const QColor colour = number == 0 ? QColor(0, 0, 128) : number <= 3 ? QColor(0, 128, 128) : QColor(46, 110, 60);
  QPixmap picture(32, 32);
  // The pixmap is made transparent first, so the corners outside the rounded square stay clear.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(colour);
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(15);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, QString::number(number + 1));
  return QIcon(picture);
}

}  // namespace

CommandPanel::CommandPanel(std::function<void(int)> goToScreen, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("picCommand"));
  setToolTip(QStringLiteral("Screen Contol Panel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 8, 4, 8);
  layout->setSpacing(2);
  for (const ScreenEntry& screen : kScreenEntries) {
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("lblControlPanel%1").arg(screen.number));
    button->setText(QString::fromLatin1(screen.panelLabel));
    button->setToolTip(QString::fromLatin1(screen.panelTip));
    button->setIcon(ScreenIcon(screen.number));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    // NoFocus keeps a click from taking keyboard focus away from the field of the screen being
    // worked in.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont font = button->font();
    font.setUnderline(true);
    button->setFont(font);
    // The number is copied out so that each lambda holds its own value, not a reference to the
    // loop entry.
    const int number = screen.number;
    connect(button, &QToolButton::clicked, this, [goToScreen, number] { goToScreen(number); });
    layout->addWidget(button);
    entries_[screen.number] = button;
  }
  layout->addStretch();
}

void CommandPanel::offerScreens(const std::function<bool(int)>& offered) {
  // Calls offered once per entry and hides every entry it rejects.
  for (auto& [number, button] : entries_) button->setVisible(offered(number));
}

QToolButton* CommandPanel::entry(int screen) const {
  auto it = entries_.find(screen);
  // Returns nullptr for a screen number that has no entry.
  return it == entries_.end() ? nullptr : it->second;
}
