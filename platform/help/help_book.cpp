/*
 * Loads a folder of HTML help into an ordered list of topics and answers keyword, prefix and word
 * queries on it. The constructor reads contents.html once for its title and links, then reads each
 * topic through ReadTopic. ReadTopic uses QTextDocument for the title and text and a regular
 * expression for the keywords meta tag. The queries work only on the loaded topics_ and read no
 * files again.
 */
#include "help_book.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

namespace {

QString ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

HelpTopic ReadTopic(const QString& folder, const QString& name) {
  // An unreadable file gives empty HTML, so the topic still appears, titled by its file name and
  // with no keywords.
  const QString html = ReadFile(QDir(folder).filePath(name));
  QTextDocument document;
  document.setHtml(html);
  HelpTopic topic;
  topic.file = name;
  topic.title = document.metaInformation(QTextDocument::DocumentTitle).trimmed();
  if (topic.title.isEmpty()) topic.title = name;
  topic.plainText = document.toPlainText();
  // The pattern needs name before content, in double quotes. Example: content=" First Key
  // ;Second;; " splits into " First Key ", "Second" and " ", and trimming keeps First Key and
  // Second.
  static const QRegularExpression keywords(
      R"re(<meta\s+name\s*=\s*"keywords"\s+content\s*=\s*"([^"]*)")re", QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = keywords.match(html);
  if (match.hasMatch()) {
    for (const QString& keyword : match.captured(1).split(';', Qt::SkipEmptyParts)) {
      if (!keyword.trimmed().isEmpty()) topic.keywords << keyword.trimmed();
    }
  }
  return topic;
}

// The topic files that the contents page links, in link order.
QStringList LinkedFiles(const QString& contentsHtml) {
  // The capture stops at a quote or #, so a.html#part counts as a.html. Repeated links keep only
  // their first place.
  static const QRegularExpression link(R"re(<a\s+href\s*=\s*"([^"#]+))re", QRegularExpression::CaseInsensitiveOption);
  QStringList files;
  for (const QRegularExpressionMatch& match : link.globalMatch(contentsHtml)) {
    if (!files.contains(match.captured(1))) files << match.captured(1);
  }
  return files;
}

}  // namespace

HelpBook::HelpBook(const QString& folder) : folder_(folder) {
  const QString contents = ReadFile(QDir(folder).filePath(contentsFile()));
  QTextDocument contentsDocument;
  contentsDocument.setHtml(contents);
  contentsTitle_ = contentsDocument.metaInformation(QTextDocument::DocumentTitle).trimmed();

  QStringList files = QDir(folder).entryList({"*.html"}, QDir::Files, QDir::Name);
  // contents.html is never a topic of its own, even if it links itself.
  files.removeAll(contentsFile());
  QList<HelpTopic> unlisted;
  for (const QString& file : LinkedFiles(contents)) {
    // removeAll both tests that the link names an .html file in the folder and takes it out. Links
    // to files not there are skipped, and what stays in files afterwards is exactly the unlinked
    // topics.
    if (files.removeAll(file) > 0) topics_ << ReadTopic(folder, file);
  }
  for (const QString& file : files) unlisted << ReadTopic(folder, file);
  // std::sort is not stable, so unlisted topics whose titles differ only in case may come in
  // either order.
  std::sort(unlisted.begin(), unlisted.end(),
            [](const HelpTopic& a, const HelpTopic& b) { return a.title.compare(b.title, Qt::CaseInsensitive) < 0; });
  topics_ << unlisted;
}

const HelpTopic* HelpBook::topicForKeyword(const QString& keyword) const {
  const QString wanted = keyword.trimmed();
  for (const HelpTopic& topic : topics_) {
    for (const QString& key : topic.keywords) {
      // When two topics share a keyword, the first in topics_ order wins.
      if (key.compare(wanted, Qt::CaseInsensitive) == 0) return &topic;
    }
  }
  return nullptr;
}

QStringList HelpBook::keywords(const QString& partial) const {
  QStringList found;
  const QString start = partial.trimmed();
  for (const HelpTopic& topic : topics_) {
    for (const QString& key : topic.keywords) {
      // An empty start matches every keyword. A keyword held by two topics appears twice.
      if (key.startsWith(start, Qt::CaseInsensitive)) found << key;
    }
  }
  std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  return found;
}

QList<const HelpTopic*> HelpBook::search(const QString& words) const {
  const QStringList wanted = words.split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts);
  QList<const HelpTopic*> found;
  // Blank input returns nothing rather than every topic, since all_of over no words would be true.
  if (wanted.isEmpty()) return found;
  for (const HelpTopic& topic : topics_) {
    // Words are plain substrings of title and text, so "word" also matches "words". Every word
    // must appear, in any order.
    const QString text = topic.title + ' ' + topic.plainText;
    if (std::all_of(wanted.begin(), wanted.end(),
                    [&text](const QString& word) { return text.contains(word, Qt::CaseInsensitive); })) {
      found << &topic;
    }
  }
  return found;
}
