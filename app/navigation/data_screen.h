#pragma once

#include <QString>
#include <QWidget>

class UnsavedChangeNotice;

// A screen of the main window: the data-entry screens 0 to 10 and the report
// windows (11). The ScreenManager creates it, shows it as a child window of
// the main window and runs its handlers; a screen never shows or closes
// itself. Over a screen's life the handlers run in this order:
//
//   load()         once, before it is first shown; reads the case's data.
//                  False refuses the loading (the screen is then dropped).
//   activated()    each time it becomes the active screen (after the
//                  open-report warning; the caption is set right after).
//   deactivated()  each time another screen becomes the active one.
//   unloaded()     once, when it is closed (case change, File > Close, exit).
//
// save() is what a command asks of the active screen before it runs, so that
// no edit is lost: store what the screen shows. By default leaving and
// unloading a screen save it.
//
// What cannot be saved on its own (an edited report, which needs a file name)
// is asked about before the user's closing of the screen: queryUnload().
class DataScreen : public QWidget {
  Q_OBJECT

 public:
  // `captionTitle` begins the caption while active: "<title> for <full name>".
  DataScreen(int number, QString tag, QString captionTitle, QWidget* parent = nullptr);

  int number() const { return number_; }
  const QString& tag() const { return tag_; }
  const QString& captionTitle() const { return captionTitle_; }

  virtual bool load() { return true; }
  virtual void activated() {}
  virtual void deactivated() { save(); }
  virtual void unloaded() { save(); }
  virtual void save() {}
  // Saves as save() does, and answers whether the screen's data is stored:
  // false when a save failed (the user has been told). A command that must
  // not run on unsaved data asks this of every loaded screen.
  virtual bool store() {
    save();
    return true;
  }

  // Whether closing the screen now would lose work that unloaded() does not
  // save: by default, an edit that a failed save kept on the screen.
  virtual bool holdsUnsavedWork() const;
  // Asked before the user closes the screen (its Close, File > Close, a change
  // of client, Exit). A screen that holds unsaved work asks the user what to
  // do with it; false keeps the screen open (the user cancelled). By default a
  // screen that stores the client's data tries to store it once more and,
  // when that fails, asks whether to leave without the change.
  virtual bool queryUnload();

  // Screens 0 to 3 fill the main window; others may open at their own size.
  virtual bool opensMaximized() const { return true; }
  // Report windows do not warn about themselves when they become active.
  virtual bool warnsOfOpenReport() const { return true; }

  // The caption while active: the title, " for " and the client's full name.
  virtual QString caption() const;
  // Sets the caption (the window's title) from caption().
  void refreshCaption();

  // Whether a focus event means that the user left a field: the focus moved
  // on, or a command committed the field (ScreenManager::commitFocusedField).
  // A screen runs its field-leaving rules only then. A modal dialog, a menu or
  // another program taking the activation, and the focus wandering while the
  // screen manager shows or removes screens, leave the field as it is.
  static bool LeavesField(const QEvent* event);

 protected:
  // A window whose caption depends on what it shows (a report window) changes it.
  void setCaptionTitle(const QString& title) { captionTitle_ = title; }
  // The notice of a screen whose save can fail (it stores the client's data); nullptr for others.
  virtual const UnsavedChangeNotice* unsavedChange() const { return nullptr; }

 private:
  int number_;
  QString tag_;
  QString captionTitle_;
};
