#pragma once

#include <array>

#include "screens/history/history_screen.h"

class CheckList;
class QTabWidget;
class TextBox;

// Screen 4, Reason for Referral: who referred the client, the reasons ticked
// on the first tab, and for each reason a tab with its list of problems and a
// box for another one. A reason's tab opens only while the reason is ticked;
// a reason left unticked when the screen is left drops its problems.
class ReferralScreen : public HistoryScreen {
  Q_OBJECT

 public:
  static constexpr int kReasons = 6;

  explicit ReferralScreen(QWidget* parent = nullptr);

  TextBox* txtRefSource;
  TextBox* txtRefRelation;
  QTabWidget* tabReferral;
  CheckList* chklstReasonForReferral;
  // The problem list and other box of each reason (tab reason + 1).
  std::array<CheckList*, kReasons> problemLists{};
  std::array<TextBox*, kReasons> otherBoxes{};
};
