/*
 * Builds and runs the demographics screen. The constructor creates the text boxes from
 * DemographicsTextFields(), then the sex buttons, three date boxes and two age labels, and lays
 * them out in a Required and an Optional frame. An event filter turns focus-in into a status
 * prompt and each leave into that field's rule: text goes to the scoring library, and a date the
 * library rejects is restored from heldDates_. A new case's database record is created when a
 * required field is left and CanWeCreateDatabaseCaseRecord passes. m_iDirty and changedFields_ tie
 * change signals to store(), which first replays the rule of every field changed but never left.
 */
#include "screens/demographics/demographics_screen.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

#include "cases/case_record.h"
#include "common/date_format.h"
#include "common/refused_characters.h"
#include "date_box.h"
#include "library/scoring_library.h"
#include "navigation/navigation.h"
#include "navigation/navigation_keys.h"
#include "navigation/screen_manager.h"
#include "option_button_row.h"
#include "options/date_format_switch.h"
#include "program/globals.h"
#include "program/messages.h"
#include "screens/demographics/age_label.h"
#include "screens/demographics/demographics_access.h"
#include "screens/demographics/demographics_fields.h"
#include "screens/demographics/middle_initial.h"
#include "screens/status_prompt.h"
#include "text_box.h"

namespace {

// Indexed by DateKind in the same order as dateBoxes_, and as DemographicsDateText's 0 birth, 1
// ZANT-III, 2 MOX-III.
const char* const kDateBoxNames[] = {"txtDOB", "txtZantDOT", "txtMoxDOT"};

// A frame whose caption is bold while its fields keep the screen's font.
QGroupBox* BoldFrame(const QString& caption, QWidget* parent, QWidget** inner) {
  auto* frame = new QGroupBox(caption, parent);
  // Both weights set explicitly: a font that only repeats the default would take the frame's bold.
  QFont normal = frame->font();
  normal.setBold(false);
  QFont bold = normal;
  bold.setBold(true);
  frame->setFont(bold);
  *inner = new QWidget(frame);
  (*inner)->setFont(normal);
  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(*inner);
  return frame;
}

QLabel* FieldLabel(const char* text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

DemographicsScreen::DemographicsScreen(QWidget* parent)
    : DataScreen(0, QStringLiteral("DEMOG"), QStringLiteral("Demographics"), parent) {
  setWindowTitle(QStringLiteral("Case Data for "));

  const auto& fields = DemographicsTextFields();
  // The index i serves both the table and textBoxes_, so textBoxes_ keeps the table's order and
  // the named members below are just aliases into it.
  for (size_t i = 0; i < fields.size(); ++i) {
    auto* box = new TextBox(this);
    box->setObjectName(QLatin1String(fields[i].name));
    box->setMaxLength(fields[i].limit);
    box->setRefusesCommas(fields[i].refusesCommas);
    // As the tests show, characters outside Latin-1 are left out of these boxes with a message
    // through Messages().
    AcceptOnlyLibraryText(box, Messages());
    textBoxes_[i] = box;
  }
  txtFirst = textBoxes_[kFirstName];
  txtMI = textBoxes_[kMiddleInitial];
  txtLast = textBoxes_[kLastName];
  txtID = textBoxes_[kClientId];
  txtExaminer = textBoxes_[kExaminer];
  txtTitle = textBoxes_[kExaminerTitle];
  txtLic = textBoxes_[kExaminerLicense];
  txtSite = textBoxes_[kSite];

  // Button 0 is Female and button 1 is Male. pushSex and clear() rely on this order.
  optSex = new OptionButtonRow({QStringLiteral("Female"), QStringLiteral("Male")}, Qt::Vertical, this);
  optSex->setObjectName(QStringLiteral("optSex"));
  for (int i = 0; i < optSex->count(); ++i) optSex->button(i)->setObjectName(QStringLiteral("optSex%1").arg(i));

  for (int kind = 0; kind < 3; ++kind) {
    auto* box = new DateBox(this);
    box->setObjectName(QLatin1String(kDateBoxNames[kind]));
    dateBoxes_[kind] = box;
  }
  txtDOB = dateBoxes_[kBirthDate];
  txtZantDOT = dateBoxes_[kZantTestDate];
  txtMoxDOT = dateBoxes_[kMoxTestDate];

  lblZantAge = new QLabel(this);
  lblZantAge->setObjectName(QStringLiteral("lblZantAge"));
  lblMoxAge = new QLabel(this);
  lblMoxAge->setObjectName(QStringLiteral("lblMoxAge"));
  for (QLabel* age : {lblZantAge, lblMoxAge}) {
    age->setMinimumWidth(230);
    age->setAlignment(Qt::AlignCenter);
    age->setFrameShape(QFrame::Panel);
    age->setFrameShadow(QFrame::Sunken);
    // Both labels start blank until a date is left or clear() gives them their backgrounds.
    ShowAgeText(age, {}, {});
  }

  cmdNext = new QPushButton(QStringLiteral("&Next -->"), this);
  cmdNext->setObjectName(QStringLiteral("cmdNext"));
  // DisplayNextScreen is called with this screen's own number, "0".
  connect(cmdNext, &QPushButton::clicked, this, [] { DisplayNextScreen(QStringLiteral("0")); });

  // The fields in their tab order.
  const QList<QWidget*> order = {txtFirst,   txtMI,      txtLast,     txtID,   optSex->button(0),
                                 optSex->button(1), txtDOB, txtZantDOT, txtMoxDOT, txtExaminer,
                                 txtTitle,   txtLic,     txtSite,     cmdNext};
  // Chains each neighbouring pair, so Tab follows the list exactly.
  for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
  std::vector<QObject*> tabOrder;  // the sex buttons' changes are the row's
  for (QWidget* field : order) {
    if (field == cmdNext) continue;
    watch(field);
    // Every field except cmdNext is watched. For change tracking, both sex buttons count once as
    // optSex, at the first button's place. That gives 12 entries: four name boxes, optSex, three
    // dates and four examiner boxes.
    if (field == optSex->button(1)) continue;
    tabOrder.push_back(field == optSex->button(0) ? static_cast<QObject*>(optSex) : field);
  }
  changedFields_.setTabOrder(std::move(tabOrder));
  // Each change marks the screen dirty and records the field, so leaveChangedFields can still run
  // its leave rule if a save comes before the field is left.
  const auto changed = [this](QObject* field) {
    return [this, field] {
      m_iDirty = true;
      changedFields_.changed(field);
    };
  };
  // QLineEdit::textChanged also fires on setText and clear. That is why load() and clear() reset
  // the change tracking after filling the boxes.
  for (TextBox* box : textBoxes_) connect(box, &QLineEdit::textChanged, this, changed(box));
  for (DateBox* box : dateBoxes_) connect(box, &QLineEdit::textChanged, this, changed(box));
  connect(optSex, &OptionButtonRow::clicked, this, changed(optSex));

  auto* content = new QWidget(this);
  content->setMaximumWidth(820);
  auto* contentLayout = new QVBoxLayout(content);
  contentLayout->addWidget(buildRequiredFrame());
  contentLayout->addWidget(buildOptionalFrame());
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdNext);
  contentLayout->addLayout(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(content, 0, Qt::AlignHCenter);
  layout->addStretch();
  // Sets the date masks in the format in force, the held dates and the default Male before the
  // screen is first shown.
  clear();
}

// load() registers the date-format callback, and unloaded() also disconnects it. This covers a
// screen destroyed while still loaded.
DemographicsScreen::~DemographicsScreen() { DisconnectDemographicsDateBoxes(this); }

QWidget* DemographicsScreen::buildRequiredFrame() {
  QWidget* inner = nullptr;
  QGroupBox* frame = BoldFrame(QStringLiteral(" Required "), this, &inner);
  frame->setObjectName(QStringLiteral("fraRequired"));

  auto* names = new QGridLayout;
  names->addWidget(FieldLabel("First Name", txtFirst, inner), 0, 0);
  names->addWidget(txtFirst, 0, 1);
  names->addWidget(FieldLabel("Middle Initial", txtMI, inner), 0, 2);
  txtMI->setMaximumWidth(40);
  names->addWidget(txtMI, 0, 3, Qt::AlignLeft);
  names->addWidget(FieldLabel("Last Name", txtLast, inner), 1, 0);
  names->addWidget(txtLast, 1, 1);
  names->addWidget(FieldLabel("ID", txtID, inner), 2, 0);
  names->addWidget(txtID, 2, 1);
  names->setColumnStretch(1, 1);

  auto* sex = new QGroupBox(QStringLiteral("Sex"), inner);
  auto* sexLayout = new QVBoxLayout(sex);
  sexLayout->addWidget(optSex);
  sexLayout->addStretch();

  auto* dates = new QGroupBox(QStringLiteral("Dates"), inner);
  auto* datesLayout = new QGridLayout(dates);
  const char* const dateLabels[] = {"Birth", "ZANT-III", "MOX-III"};
  for (int kind = 0; kind < 3; ++kind) {
    datesLayout->addWidget(FieldLabel(dateLabels[kind], dateBoxes_[kind], dates), kind, 0);
    dateBoxes_[kind]->setMinimumWidth(110);
    datesLayout->addWidget(dateBoxes_[kind], kind, 1);
  }

  auto* ages = new QGroupBox(QStringLiteral("Age"), inner);
  auto* agesLayout = new QGridLayout(ages);
  agesLayout->addWidget(new QLabel(QStringLiteral("ZANT-III"), ages), 1, 0);
  agesLayout->addWidget(lblZantAge, 1, 1);
  agesLayout->addWidget(new QLabel(QStringLiteral("MOX-III"), ages), 2, 0);
  agesLayout->addWidget(lblMoxAge, 2, 1);
  // Row 0 is left empty at a date box's height, so the age labels in rows 1 and 2 line up with the
  // ZANT-III and MOX-III date rows of the Dates grid.
  agesLayout->setRowMinimumHeight(0, txtDOB->sizeHint().height());

  auto* frames = new QHBoxLayout;
  frames->addWidget(sex);
  frames->addWidget(dates);
  frames->addWidget(ages, 1);

  auto* layout = new QVBoxLayout(inner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(names);
  layout->addLayout(frames);
  return frame;
}

QWidget* DemographicsScreen::buildOptionalFrame() {
  QWidget* inner = nullptr;
  QGroupBox* frame = BoldFrame(QStringLiteral(" Optional "), this, &inner);
  frame->setObjectName(QStringLiteral("fraOptional"));
  auto* layout = new QGridLayout(inner);
  layout->setContentsMargins(0, 0, 0, 0);
  const auto& fields = DemographicsTextFields();
  const int examinerFields[] = {kExaminer, kExaminerTitle, kExaminerLicense, kSite};
  for (int row = 0; row < 4; ++row) {
    const int index = examinerFields[row];
    // Two fields per grid row: row/2 is the grid row and (row%2)*2 the label column. Lic/Cert (row
    // 2) goes to grid row 1, label column 0, box column 1; Site (row 3) goes to grid row 1,
    // columns 2 and 3.
    layout->addWidget(FieldLabel(fields[index].label, textBoxes_[index], inner), row / 2, (row % 2) * 2);
    layout->addWidget(textBoxes_[index], row / 2, (row % 2) * 2 + 1);
  }
  layout->setColumnStretch(1, 1);
  layout->setColumnStretch(3, 1);
  return frame;
}

void DemographicsScreen::watch(QWidget* field) {
  field->installEventFilter(this);
  InstallNavigationKeys(field);
}

// Only observes: every event still goes on to DataScreen::eventFilter, so its handling is kept.
bool DemographicsScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    fieldEntered(watched);
  } else if (LeavesField(event)) {
    fieldLeft(watched);
  }
  return DataScreen::eventFilter(watched, event);
}

void DemographicsScreen::fieldEntered(QObject* field) {
  const auto& fields = DemographicsTextFields();
  for (size_t i = 0; i < textBoxes_.size(); ++i) {
    if (field == textBoxes_[i]) ShowStatusPrompt(this, QString::fromLatin1(fields[i].prompt));
  }
  for (int kind = 0; kind < 3; ++kind) {
    DateBox* box = dateBoxes_[kind];
    if (field != box) continue;
    ShowStatusPrompt(this, kind == kBirthDate ? kBirthDatePrompt : kTestDatePrompt);
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, box, [box] {
      if (box->hasFocus()) box->selectAll();
    });
  }
  if (field == optSex->button(0) || field == optSex->button(1)) ShowStatusPrompt(this, kSexPrompt);
}

void DemographicsScreen::fieldLeft(QObject* field) {
  for (size_t i = 0; i < textBoxes_.size(); ++i) {
    if (field == textBoxes_[i]) textBoxLeft(static_cast<int>(i));
  }
  for (int kind = 0; kind < 3; ++kind) {
    if (field == dateBoxes_[kind]) dateLeft(static_cast<DateKind>(kind));
  }
  if (field == optSex->button(0) || field == optSex->button(1)) {
    // Moving between the two buttons is not leaving them.
    QWidget* next = QApplication::focusWidget();
    // A null focus widget counts as leaving the buttons.
    if (next == nullptr || !optSex->isAncestorOf(next)) {
      sexLeft();
      changedFields_.left(optSex);
    }
  }
  // Runs after the field's rule, so a change that the rule itself makes (the upper-cased middle
  // initial re-firing textChanged) is not left pending for a later save.
  changedFields_.left(field);
}

// When nothing is pending, m_iDirty is left alone. Otherwise it is set, because a pending field is
// an unsaved change. optSex goes straight to sexLeft, since fieldLeft matches only the individual
// buttons.
void DemographicsScreen::leaveChangedFields() {
  if (changedFields_.empty()) return;
  m_iDirty = true;
  changedFields_.leaveAll([this](QObject* field) {
    if (field == optSex) {
      sexLeft();
    } else {
      fieldLeft(field);
    }
  });
}

// The text is pushed only while m_iDirty is set, so leaving an untouched field after load or
// activation resends nothing. The caption is refreshed for the two name fields either way.
void DemographicsScreen::textBoxLeft(int index) {
  ShowStatusPrompt(this, {});
  const bool name = index == kFirstName || index == kLastName;
  if (m_iDirty) {
    TextBox* box = textBoxes_[index];
    if (index == kMiddleInitial && !box->text().isEmpty()) box->setText(UpperMiddleInitial(box->text()));
    DemographicsTextFields()[index].push(box->text());
    // Among the text boxes, only first and last name can complete a new case's record.
    if (name) createRecordWhenComplete();
  }
  if (name) refreshCaption();
}

// Runs whether or not the screen is dirty, so the library always holds the shown choice after the
// buttons are left.
void DemographicsScreen::sexLeft() {
  ShowStatusPrompt(this, {});
  pushSex();
  createRecordWhenComplete();
}

void DemographicsScreen::pushSex() {
  // Index 0 (Female) is passed as 0 and any other index as 1. With no button chosen, nothing is
  // pushed.
  if (std::optional<int> chosen = optSex->chosen()) K32(SetCaseSexValue)(*chosen == 0 ? 0 : 1);
}

void DemographicsScreen::dateLeft(DateKind kind) {
  ShowStatusPrompt(this, {});
  TextDateEntry_LostFocus(kind);
  // Test dates do not affect record creation or the caption, so only the birth date goes further.
  if (kind != kBirthDate) return;
  createRecordWhenComplete();
  refreshCaption();
}

void DemographicsScreen::TextDateEntry_LostFocus(DateKind kind) {
  DateBox* box = dateBoxes_[kind];
  const QString text = box->dateText();
  const bool valid = PushDateText(kind, text);
  // An emptied box equal to the empty mask is held even if the library rejects it. This lets a
  // date be cleared on purpose. Example: held 03/04/1950, typed 02/30/1961 → warning, the box
  // shows 03/04/1950 again, and that date is pushed once more.
  if (valid || text == DateBox::emptyText(box->fieldOrder())) {
    heldDates_[kind] = text;
  } else {
    Messages().tell(InvalidDateMessage(kind), MessageIcon::Warning);
    // A typo never erases a date: the box and the library get back the one it held.
    box->setDateText(heldDates_[kind]);
    PushDateText(kind, heldDates_[kind]);
    box->setFocus(Qt::OtherFocusReason);
  }
  // Runs for both outcomes, because either one may change what the library holds.
  refreshAgeLabels();
}

void DemographicsScreen::refreshAgeLabels() {
  ShowAgeText(lblZantAge, K32_TEXT(GetZantAge), kZantAgeBackground);
  ShowAgeText(lblMoxAge, K32_TEXT(GetMoxAge), kMoxAgeBackground);
}

bool DemographicsScreen::CanWeCreateDatabaseCaseRecord() {
  // Besides re-pushing the birth date, this call can show the invalid-date warning and move focus
  // into the birth date box. Names must be non-blank in the box as well as in the library, so a
  // first name of "   " fails.
  TextDateEntry_LostFocus(kBirthDate);
  return !txtFirst->text().trimmed().isEmpty() && !K32_TEXT(GetCaseFirstName).trimmed().isEmpty() &&
         !K32_TEXT(GetCaseLastName).trimmed().isEmpty() && !txtLast->text().trimmed().isEmpty() &&
         !K32_TEXT(GetCaseSex).isEmpty() && K32(IsCaseDateOfBirthValid)() != 0;
}

void DemographicsScreen::createRecordWhenComplete() {
  if (IsNewCase() && CanWeCreateDatabaseCaseRecord()) CreateDatabaseCaseRecord();
}

bool DemographicsScreen::load() {
  // The options dialog switches the date boxes' field order while the screen is loaded.
  ConnectDemographicsDateBoxes(this, [this](int format) { showDatesInFormat(format); });
  clear();
  SetDateEntryFormat();
  if (!IsNewCase()) LoadDemogDataFromDatabase();
  // Clearing and loading fired textChanged, which set m_iDirty. Resetting it keeps a freshly
  // loaded case from being saved by the next leave.
  m_iDirty = false;
  changedFields_.clear();  // what the fields show is what the library was given
  return true;
}

void DemographicsScreen::activated() {
  gOptionsTab = 0;
  // An edit that could not be saved stays due, for the next leave to save.
  if (!unsavedChange_.unsaved()) m_iDirty = false;
}

void DemographicsScreen::unloaded() {
  save();
  DisconnectDemographicsDateBoxes(this);
}

// The result of store() is dropped; the failure case shows up as m_iDirty staying set.
void DemographicsScreen::save() { store(); }

// A new case always returns true, even when its record cannot be created yet. A stored case
// returns false when storeChanges fails, and m_iDirty then stays set.
bool DemographicsScreen::store() {
  // Runs first so that edits never left reach the library before anything is created or written.
  leaveChangedFields();
  if (IsNewCase()) {
    // A new case is stored once its required fields are complete; until then there is nothing to store.
    createRecordWhenComplete();
    return true;
  }
  if (m_iDirty && storeChanges()) m_iDirty = false;
  return !m_iDirty;
}

void DemographicsScreen::clear() {
  for (TextBox* box : textBoxes_) box->clear();
  // The boxes get the field order in force before they receive the empty mask.
  SetDateEntryFormat();
  for (DateBox* box : dateBoxes_) box->setDateText(EmptyDateText());
  heldDates_.fill(EmptyDateText());
  // Male is the default choice for a new case.
  optSex->button(1)->setChecked(true);
  ShowAgeText(lblZantAge, {}, kZantAgeBackground);
  ShowAgeText(lblMoxAge, {}, kMoxAgeBackground);
  changedFields_.clear();  // emptied with the library's records
}

void DemographicsScreen::showDatesInFormat(int format) {
  const int before = shownFormat_;
  // The boxes reorder their own text as setFieldOrder runs, as the tests show. The held dates are
  // reordered here from the previous format, which is why `before` is read before shownFormat_ is
  // overwritten. Example: 03/04/1950 becomes 04/03/1950 in format 2.
  for (DateBox* box : dateBoxes_) box->setFieldOrder(DateFieldOrderOf(format));
  for (QString& held : heldDates_) held = ReorderDateText(held, before, format);
  shownFormat_ = format;
}

void DemographicsScreen::SetDateEntryFormat() { showDatesInFormat(DateFormatInForce()); }

ExaminerBoxes DemographicsScreen::examinerBoxes() const { return {txtExaminer, txtTitle, txtLic, txtSite}; }

// nullptr when load(0) returns nothing or a widget of another class.
DemographicsScreen* Demographics() { return qobject_cast<DemographicsScreen*>(Screens().load(0)); }

void ClearDemographicsScreen() {
  if (DemographicsScreen* screen = Demographics()) screen->clear();
}

ExaminerBoxes DemographicsExaminerBoxes() {
  DemographicsScreen* screen = Demographics();
  return screen != nullptr ? screen->examinerBoxes() : ExaminerBoxes{};
}

QString DemographicsDateText(int dateKind) {
  DemographicsScreen* screen = Demographics();
  if (screen == nullptr) return EmptyDateText();
  // Any other value, including negative numbers or 3, falls back to the birth date, so dateBoxes_
  // is never indexed out of range.
  return screen->dateBox(dateKind == 1 || dateKind == 2 ? static_cast<DateKind>(dateKind) : kBirthDate)->dateText();
}
