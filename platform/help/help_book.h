#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One help topic: an HTML file with a <title> and, in
// <meta name="keywords" content="First; Second">, the keywords that open it.
struct HelpTopic {
  QString file;  // the file name within the help folder
  QString title;
  QStringList keywords;
  QString plainText;  // the topic's words, for searching
};

// The help topics of a folder: contents.html lists them by links; every other
// .html file is a topic.
class HelpBook {
 public:
  explicit HelpBook(const QString& folder);

  const QString& folder() const { return folder_; }
  static QString contentsFile() { return QStringLiteral("contents.html"); }
  QString contentsTitle() const { return contentsTitle_; }

  // In the order of the contents page; topics it does not link follow by title.
  const QList<HelpTopic>& topics() const { return topics_; }
  // The topic of a keyword, matched without regard to letter case or
  // surrounding blanks; nullptr when no topic has it.
  const HelpTopic* topicForKeyword(const QString& keyword) const;
  // Every keyword that begins with `partial` (all for ""), sorted.
  QStringList keywords(const QString& partial = {}) const;
  // The topics that contain every word of `words`, in contents order.
  QList<const HelpTopic*> search(const QString& words) const;

 private:
  QString folder_;
  QString contentsTitle_;
  QList<HelpTopic> topics_;
};
