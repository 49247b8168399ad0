#include "screens/demographics/demographics_screen.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "common/refused_characters.h"
#include "date_box.h"
#include "navigation/navigation.h"
#include "navigation/screen_manager.h"
#include "options/date_format_switch.h"
#include "options/option_set.h"
#include "program/globals.h"
#include "program/messages.h"
#include "screens/demographics/demographics_access.h"
#include "text_box.h"

namespace {

DateFieldOrder OrderOf(int dateFormat) {
  switch (dateFormat) {
    case 1: return DateFieldOrder::YearMonthDay;
    case 2: return DateFieldOrder::DayMonthYear;
    default: return DateFieldOrder::MonthDayYear;
  }
}

TextBox* MakeTextBox(QWidget* parent, const char* name, int limit) {
  auto* box = new TextBox(parent);
  box->setObjectName(QLatin1String(name));
  box->setMaxLength(limit);
  AcceptOnlyLibraryText(box, Messages());
  return box;
}

DateBox* MakeDateBox(QWidget* parent, const char* name) {
  auto* box = new DateBox(parent);
  box->setObjectName(QLatin1String(name));
  return box;
}

}  // namespace

DemographicsScreen::DemographicsScreen(QWidget* parent)
    : DataScreen(0, QStringLiteral("DEMOG"), QStringLiteral("Demographics"), parent) {
  setWindowTitle(QStringLiteral("Case Data for "));
  txtDOB = MakeDateBox(this, "txtDOB");
  txtZantDOT = MakeDateBox(this, "txtZantDOT");
  txtMoxDOT = MakeDateBox(this, "txtMoxDOT");
  txtExaminer = MakeTextBox(this, "txtExaminer", 30);
  txtExaminer->setRefusesCommas(true);
  txtTitle = MakeTextBox(this, "txtTitle", 25);
  txtLic = MakeTextBox(this, "txtLic", 15);
  txtSite = MakeTextBox(this, "txtSite", 20);

  auto* dates = new QGroupBox(QStringLiteral("Dates"), this);
  auto* datesLayout = new QFormLayout(dates);
  datesLayout->addRow(QStringLiteral("Birth"), txtDOB);
  datesLayout->addRow(QStringLiteral("ZANT-III"), txtZantDOT);
  datesLayout->addRow(QStringLiteral("MOX-III"), txtMoxDOT);

  auto* optional = new QGroupBox(QStringLiteral(" Optional "), this);
  auto* optionalLayout = new QFormLayout(optional);
  optionalLayout->addRow(QStringLiteral("Examiner"), txtExaminer);
  optionalLayout->addRow(QStringLiteral("Title"), txtTitle);
  optionalLayout->addRow(QStringLiteral("Lic/Cert"), txtLic);
  optionalLayout->addRow(QStringLiteral("Site"), txtSite);

  cmdNext = new QPushButton(QStringLiteral("&Next -->"), this);
  cmdNext->setObjectName(QStringLiteral("cmdNext"));
  connect(cmdNext, &QPushButton::clicked, this, [] { DisplayNextScreen(QStringLiteral("0")); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdNext);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(dates);
  layout->addWidget(optional);
  layout->addStretch();
  layout->addLayout(buttons);

}

bool DemographicsScreen::load() {
  // The options dialog switches the date boxes' field order while the screen is loaded.
  ConnectDemographicsDateBoxes([this](int format) {
    for (DateBox* box : {txtDOB, txtZantDOT, txtMoxDOT}) box->setFieldOrder(OrderOf(format));
  });
  return true;
}

void DemographicsScreen::unloaded() {
  ConnectDemographicsDateBoxes({});
  DataScreen::unloaded();
}

void DemographicsScreen::activated() {
  gOptionsTab = 0;
  m_iDirty = false;
}

void DemographicsScreen::clear() {
  for (TextBox* box : {txtExaminer, txtTitle, txtLic, txtSite}) box->clear();
  const int format = std::clamp<int>(gOptions.dateFormat, 0, 2);
  for (DateBox* box : {txtDOB, txtZantDOT, txtMoxDOT}) {
    box->setFieldOrder(OrderOf(format));
    box->setDateText(gDateMask[format]);
  }
}

ExaminerBoxes DemographicsScreen::examinerBoxes() const { return {txtExaminer, txtTitle, txtLic, txtSite}; }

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
  if (screen == nullptr) return gDateMask[std::clamp<int>(gOptions.dateFormat, 0, 2)];
  switch (dateKind) {
    case 1: return screen->txtZantDOT->dateText();
    case 2: return screen->txtMoxDOT->dateText();
    default: return screen->txtDOB->dateText();
  }
}
