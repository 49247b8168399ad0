#pragma once

#include <QString>

#include <initializer_list>

class CheckList;
class OptionButtonRow;
class OptionList;
class QWidget;

// A box that answers one choice of a list: the text of a list's blank
// "other" item, the grades of a class placement, a student's school. It takes
// typing only while its choice is made, from the moment it is made, so no
// answer can be typed that its choice would leave unread. Disabled, the box
// keeps its text, which is still stored. The list's clicked() comes with the
// user's clicks and with every setting of its value, so the box also follows
// a stored row as it is read (a button row's clicked() likewise).

// Enabled exactly while `item` (a text) is the list's choice.
void EnableWhileChosen(QWidget* box, OptionList* list, const QString& item);
// Enabled exactly while item `item` (a position) is ticked.
void EnableWhileTicked(QWidget* box, CheckList* list, int item);
// Enabled exactly while one of `buttons` (positions) is the row's choice.
void EnableWhileChosen(QWidget* box, OptionButtonRow* row, std::initializer_list<int> buttons);
