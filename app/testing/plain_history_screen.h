#pragma once

#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "screens/history/history_control_maker.h"
#include "screens/history/history_screen.h"

// A history screen with one control of the right kind for each field of its
// table, named as the screens name them, and none of the screens' rules.
class PlainHistoryScreen : public HistoryScreen {
 public:
  explicit PlainHistoryScreen(const HistoryScreenSpec& spec) : HistoryScreen(spec) {
    const HistoryControlMaker maker(table());
    auto* layout = new QVBoxLayout(page());
    for (const HistoryField& field : table().fields) layout->addWidget(maker.control(field));
  }

  template <class Control>
  Control* control(const char* name) const {
    auto* found = findChild<Control*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
};

// Specs for plain screens that stand where the history screens stand.
inline const HistoryScreenSpec kPlainReferral = {.number = 4,
                                                 .tag = "REFERRAL",
                                                 .title = "Reason for Referral",
                                                 .table = HistoryTableId::Referral,
                                                 .frameCaption = nullptr,
                                                 .changedOnEveryVisit = true};
inline const HistoryScreenSpec kPlainPersonal = {.number = 5,
                                                 .tag = "PERSONAL",
                                                 .title = "Personal History",
                                                 .table = HistoryTableId::Personal,
                                                 .frameCaption = nullptr,
                                                 .changedOnEveryVisit = false};
