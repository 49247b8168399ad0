#pragma once

#include <QWidget>

#include "help_book.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

// The help window: the topics of a help folder in a text browser, with a
// contents list, a keyword index that narrows as you type, and a word search.
// Escape closes it.
class HelpViewer : public QWidget {
  Q_OBJECT

 public:
  explicit HelpViewer(const QString& folder, QWidget* parent = nullptr);

  const HelpBook& book() const { return book_; }
  QTextBrowser* browser() const { return browser_; }

  // Shows the contents page.
  void showContents();
  // Shows the topic of a keyword, or a "topic not found" page naming the keyword.
  void showKeyword(const QString& keyword);
  // Shows the keyword index, narrowed to the keywords that begin with `partial`.
  void showIndex(const QString& partial = {});
  // Runs a word search and shows its results.
  void showSearch(const QString& words);

  QStringList indexEntries() const;
  QStringList searchResults() const;

 private:
  void showTopic(const QString& file);
  void showNotFound(const QString& keyword);
  void fillIndex(const QString& partial);
  void fillSearch(const QString& words);
  void present();

  HelpBook book_;
  QTabWidget* tabs_;
  QListWidget* contentsList_;
  QLineEdit* indexFilter_;
  QListWidget* indexList_;
  QLineEdit* searchWords_;
  QListWidget* searchList_;
  QTextBrowser* browser_;
};
