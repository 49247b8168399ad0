#pragma once

#include <array>

// The screens that the Window menu and the command panel offer, in their
// order. Screen 3 (the second MOX-III page) has no entry: it is reached from
// the first.
struct ScreenEntry {
  int number;
  const char* menuText;
  const char* panelLabel;
  const char* panelTip;
};

inline constexpr std::array<ScreenEntry, 10> kScreenEntries = {{
    {0, "&Client Data", "Client Data", "Display Demographics Data"},
    {1, "&ZANT-III Data", "ZANT-III Data", "Display ZANT-III Raw Scores"},
    {2, "M&OX-III Data", "MOX-III Data", "Display MOX-III Raw Scores"},
    {4, "Rea&son for Referral", "Reason for Referral", "Display Reason for Referral Data"},
    {5, "&Personal History", "Personal History", "Display Personal History Data"},
    {6, "&Education History", "Education History", "Display Educational History Data"},
    {7, "&Health Conditions", "Health Conditions", "Display Health Conditions Data"},
    {8, "Wor&k/School Status", "Work/School Status", "Display Work and School Status Data"},
    {9, "&Test Session Behavior", "Test Behavior", "Display Test Session Behavior Data"},
    {10, "Recommen&dations", "Recommendations", "Display List of Recommendations"},
}};
