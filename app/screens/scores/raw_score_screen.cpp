/*
 * Builds a raw-score page from its spec. Frames are laid out in columns, and each score row's
 * boxes are recorded by slot along with the range text for refusals. The screen's event filter
 * sees every box; leaving a box passes its entry to the scoring library. A refused entry is told,
 * and the box shows the library's score again. Loading reads the case's stored scores into the
 * library and the boxes. Leaving or unloading stores, which first leaves any box still typed into
 * and then rewrites the battery's row.
 */
#include "screens/scores/raw_score_screen.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "db_error.h"
#include "navigation/navigation.h"
#include "navigation/navigation_keys.h"
#include "navigation/screen_manager.h"
#include "program/globals.h"
#include "program/messages.h"
#include "scores/scores_string.h"
#include "screens/scores/score_box_range.h"
#include "score_box.h"

namespace {

// What a box shows for a slot without a score.
const QString kNoScore = QStringLiteral("___");

// Counts a frame's height in rows. A note counts as two, each row that is not Hidden as one, the
// column heads as one, and the caption as one. For example, frame 17 of the Mox layout counts 7 +
// 1 + 1 = 9.
int RowsOf(const ScoreFrame& frame) {
  int rows = frame.note != nullptr ? 2 : 0;
  for (const ScoreRow& row : frame.rows) rows += row.kind == ScoreRowKind::Hidden ? 0 : 1;
  return rows + (frame.columnHeads.empty() ? 0 : 1) + 1;  // the frame's own caption
}

}  // namespace

RawScoreScreen::RawScoreScreen(const RawScoreScreenSpec& spec, QWidget* parent)
    : DataScreen(spec.number, QString::fromLatin1(spec.tag), QString::fromLatin1(spec.title), parent), spec_(spec) {
  const std::vector<ScoreFrame>& frames = spec_.frames();

  // The frames run down the columns in their order, the columns about equally long.
  int totalRows = 0;
  for (const ScoreFrame& frame : frames) totalRows += RowsOf(frame);
  // Rounds up: 31 rows over 2 columns gives 16 per column.
  const int perColumn = (totalRows + spec_.columns - 1) / spec_.columns;

  auto* page = new QWidget;
  page->setMaximumWidth(1150);
  auto* columns = new QHBoxLayout(page);
  QVBoxLayout* column = nullptr;
  int columnCount = 0;
  int rowsInColumn = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    const int rows = RowsOf(frames[i]);
    // A frame that would stick out of its column by more than its half starts the next column.
    const bool full = column != nullptr && 2 * (rowsInColumn - perColumn) + rows > 0;
    // Once all the columns are used, the remaining frames go into the last column.
    if (column == nullptr || (full && columnCount < spec_.columns)) {
      // The stretch keeps each column's frames at its top.
      if (column != nullptr) column->addStretch();
      column = new QVBoxLayout;
      columns->addLayout(column, 1);
      ++columnCount;
      rowsInColumn = 0;
    }
    column->addWidget(buildFrame(static_cast<int>(i), frames[i]));
    rowsInColumn += rows;
  }
  if (column != nullptr) column->addStretch();

  // The page is capped at 1150 pixels wide and centred inside the scroll area.
  auto* centred = new QWidget;
  auto* centring = new QHBoxLayout(centred);
  centring->addWidget(page);
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(centred);

  auto* back = new QPushButton(QStringLiteral("<-- &Back"), this);
  back->setObjectName(QStringLiteral("cmdBack"));
  auto* next = new QPushButton(QStringLiteral("&Next -->"), this);
  next->setObjectName(QStringLiteral("cmdNext"));
  const QString own = QString::number(spec_.number);
  connect(back, &QPushButton::clicked, this, [own] { DisplayPreviousScreen(own); });
  connect(next, &QPushButton::clicked, this, [own] { DisplayNextScreen(own); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(back);
  buttons->addWidget(next);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll, 1);
  layout->addLayout(buttons);

  // Tab goes through each frame's boxes in slot order.
  std::vector<QObject*> tabOrder;
  QWidget* previous = nullptr;
  for (const ScoreFrame& frame : frames) {
    std::vector<int> frameSlots;
    for (const ScoreRow& row : frame.rows) {
      for (int slot : row.boxSlots) {
        // Only slots that have a box are taken; Hidden and Heading rows add none.
        if (slot >= 0 && boxes_.count(slot) != 0) frameSlots.push_back(slot);
      }
    }
    // Sorting by slot makes the design grid go down each column in turn: 38–42 (VR I), then VR II,
    // then Copy.
    std::sort(frameSlots.begin(), frameSlots.end());
    for (int slot : frameSlots) {
      if (previous != nullptr) setTabOrder(previous, boxes_[slot]);
      previous = boxes_[slot];
      tabOrder.push_back(boxes_[slot]);
    }
  }
  // The changed-box list gets the same order, so leaveChangedBoxes passes entries to the library
  // in tab order.
  changedBoxes_.setTabOrder(std::move(tabOrder));
  // Back and Next follow the last box, and only when the page has boxes.
  if (previous != nullptr) {
    setTabOrder(previous, back);
    setTabOrder(back, next);
  }
}

QGroupBox* RawScoreScreen::buildFrame(int index, const ScoreFrame& frame) {
  auto* group = new QGroupBox(QString::fromLatin1(frame.caption));
  group->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(spec_.battery->frameName)).arg(index));
  auto* grid = new QGridLayout(group);
  grid->setColumnStretch(0, 1);
  int row = 0;
  if (frame.note != nullptr) {
    auto* note = new QLabel(QString::fromLatin1(frame.note), group);
    note->setWordWrap(true);
    grid->addWidget(note, row++, 0, 1, 4);
  }
  bool headsShown = false;
  const char* heading = nullptr;
  for (const ScoreRow& scoreRow : frame.rows) {
    // A row is a grid row when its second slot is used.
    const bool gridRow = scoreRow.boxSlots[1] >= 0;
    // The column heads go into columns 1 to 3 once, just above the frame's first grid row.
    if (gridRow && !headsShown && !frame.columnHeads.empty()) {
      for (size_t c = 0; c < frame.columnHeads.size(); ++c) {
        auto* head = new QLabel(QString::fromLatin1(frame.columnHeads[c]), group);
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, row, static_cast<int>(c) + 1);
      }
      ++row;
      headsShown = true;
    }
    if (scoreRow.kind == ScoreRowKind::Hidden) continue;
    // A heading's label is kept, and it goes into the range text of the score rows after it.
    if (scoreRow.kind == ScoreRowKind::Heading) heading = scoreRow.label;
    addRow(grid, row++, scoreRow);
    for (int column = 0; column < 3; ++column) {
      const int slot = scoreRow.boxSlots[column];
      if (scoreRow.kind != ScoreRowKind::Scores || slot < 0) continue;
      // A head is taken only for grid rows, and only for columns that have a head.
      const char* columnHead = gridRow && column < static_cast<int>(frame.columnHeads.size())
                                   ? frame.columnHeads[static_cast<size_t>(column)]
                                   : nullptr;
      ranges_[slot] = ScoreBoxRange(frame.caption, heading, scoreRow.label, columnHead);
    }
  }
  return group;
}

void RawScoreScreen::addRow(QGridLayout* grid, int row, const ScoreRow& scoreRow) {
  QWidget* parent = grid->parentWidget();
  auto* label = new QLabel(QString::fromLatin1(scoreRow.label), parent);
  // A heading is a bold label across all four columns, with no boxes.
  if (scoreRow.kind == ScoreRowKind::Heading) {
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    grid->addWidget(label, row, 0, 1, 4);
    return;
  }
  label->setObjectName(
      QStringLiteral("%1(%2)").arg(QLatin1String(spec_.battery->labelName)).arg(scoreRow.boxSlots[0]));
  const bool single = scoreRow.boxSlots[1] < 0;
  // A single box stands in the last column, under the grid's right-most boxes where there is a grid.
  grid->addWidget(label, row, 0, 1, single ? 3 : 1);
  for (int column = 0; column < 3; ++column) {
    const int slot = scoreRow.boxSlots[column];
    if (slot < 0) continue;
    auto* box = new ScoreBox(spec_.digits(slot), parent);
    box->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(spec_.battery->boxName)).arg(slot));
    // The width fits two more zeros than the box's digit count, plus 12 pixels.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(box->digits() + 2, QLatin1Char('0'))) + 12);
    box->installEventFilter(this);
    // textEdited fires only on the user's typing, so setEntry from loading or restoring does not
    // mark a box as changed.
    connect(box, &QLineEdit::textEdited, this, [this, box] { changedBoxes_.changed(box); });
    InstallNavigationKeys(box);
    // The label's mnemonic moves the focus to the row's first box.
    if (column == 0) label->setBuddy(box);
    grid->addWidget(box, row, single ? 3 : column + 1, single ? Qt::AlignRight : Qt::AlignHCenter);
    boxes_[slot] = box;
  }
}

QString RawScoreScreen::range(int slot) const {
  auto it = ranges_.find(slot);
  // find is used instead of operator[], which would add an empty entry for an unknown slot.
  return it == ranges_.end() ? QString() : it->second;
}

ScoreBox* RawScoreScreen::box(int slot) const {
  auto it = boxes_.find(slot);
  return it == boxes_.end() ? nullptr : it->second;
}

bool RawScoreScreen::eventFilter(QObject* watched, QEvent* event) {
  // Looks up the slot of the watched box by scanning the map; objects that are not boxes pass
  // straight on.
  for (const auto& [slot, scoreBox] : boxes_) {
    if (watched != scoreBox) continue;
    if (event->type() == QEvent::FocusIn) {
      // Typing then replaces the entry; after the click that gave the focus has placed the cursor.
      ScoreBox* focused = scoreBox;
      // The zero-delay timer runs after the focusing click has placed the cursor. hasFocus skips
      // the selection if the focus has already moved on.
      QTimer::singleShot(0, focused, [focused] {
        if (focused->hasFocus()) focused->setSelection(0, 3);
      });
    } else if (LeavesField(event)) {
      boxLeft(slot);
    }
    break;
  }
  // The event is always passed on and never consumed.
  return DataScreen::eventFilter(watched, event);
}

void RawScoreScreen::boxLeft(int slot) {
  ScoreBox* scoreBox = boxes_.at(slot);
  // The box stops counting as typed into before its entry is checked.
  changedBoxes_.left(scoreBox);
  QString entry = scoreBox->entry().trimmed();
  // A single digit stands as the box shows it, "5_"; the library reads its number.
  if (entry.size() == 1) {
    entry += QLatin1Char('_');
    scoreBox->setEntry(entry);
  }
  if (spec_.battery->set(slot, entry)) return;
  // The message is the battery's text with the slot's range on a new line beneath it.
  Messages().tell(QString::fromLatin1(spec_.battery->refusedEntryMessage) + QLatin1Char('\n') + range(slot),
                  MessageIcon::Warning);
  // The box shows the library's score again, and the focus returns to it for a new entry.
  showLibraryScore(slot);
  scoreBox->setFocus(Qt::OtherFocusReason);
}

void RawScoreScreen::showLibraryScore(int slot) {
  const QString score = spec_.battery->get(slot);
  // A slot without a score shows "___".
  boxes_.at(slot)->setEntry(score.isEmpty() ? kNoScore : score);
}

bool RawScoreScreen::load() {
  // For a new case, load tells the spec's message and returns false.
  if (IsNewCase()) {
    Messages().tell(QString::fromLatin1(spec_.newCaseMessage));
    return false;
  }
  loadStoredScores();
  changedBoxes_.clear();
  // Loads a companion screen without showing it, when the spec names one.
  if (spec_.alsoLoads >= 0) Screens().load(spec_.alsoLoads);
  return true;
}

void RawScoreScreen::loadStoredScores() {
  try {
    Recordset row = CaseDatabase().query(spec_.battery->storedScoresQuery, {int{gCaseID}});
    // A case with no raw-score row is reported as a DbError, and the spec's suffix is added to the
    // message.
    if (row.eof()) throw DbError("No current record.");
    const QString stored = QString::fromStdString(row.value("ScoresString").text().value_or(""));
    const QStringList values = ParseScoresString(stored, spec_.battery->slotCount);
    // Only the spec's slots are given to the library, and every slot the library refuses raises
    // its own warning.
    for (int slot = spec_.firstSlot; slot <= spec_.lastSlot; ++slot) {
      if (!spec_.battery->set(slot, values[slot])) {
        Messages().tell(QString::fromLatin1(spec_.refusedStoredMessage), MessageIcon::Warning);
      }
      // The slot's box, when the screen has one, shows what the library then holds.
      if (boxes_.count(slot) != 0) showLibraryScore(slot);
    }
  } catch (const DbError& error) {
    Messages().tell(QString::fromStdString(error.what()) + QLatin1String(spec_.loadErrorSuffix),
                    MessageIcon::Warning);
  }
}

// gOptionsTab keeps the spec's tab while the screen is active.
void RawScoreScreen::activated() { gOptionsTab = static_cast<std::int16_t>(spec_.optionsTab); }

void RawScoreScreen::deactivated() {
  save();
  // The spec decides whether the tab goes back to 0 when the screen is left or only when it is
  // unloaded.
  if (spec_.leavingResetsTab) gOptionsTab = 0;
}

void RawScoreScreen::unloaded() {
  save();
  if (!spec_.leavingResetsTab) gOptionsTab = 0;
}

void RawScoreScreen::save() { store(); }

bool RawScoreScreen::store() {
  // Typed entries that were never left reach the library before the row is rewritten from it.
  leaveChangedBoxes();
  return unsavedChange_.save(spec_.battery->saveRow);
}

void RawScoreScreen::leaveChangedBoxes() {
  // Maps each pending field back to its slot.
  changedBoxes_.leaveAll([this](QObject* field) {
    for (const auto& [slot, scoreBox] : boxes_) {
      if (scoreBox == field) boxLeft(slot);
    }
  });
}
