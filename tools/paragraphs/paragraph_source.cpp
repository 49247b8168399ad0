/*
 * Reads the paragraph source tree into entries. ReadParagraphFolder walks table folders and their
 * files in sorted order, decodes each file as UTF-8 and hands its text to ParseParagraphFile,
 * which builds entries from key, comment and markup lines. Duplicate keys are sought per table
 * only after all of that table's files are parsed, so the message can name the earlier place.
 */
#include "paragraph_source.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <map>

namespace {

bool IsKeyCharacter(QChar c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
}

// "Doc Nbr" holds at most this many characters.
constexpr qsizetype kMaxKeyLength = 20;

bool IsBlank(QStringView line) { return line.trimmed().isEmpty(); }

// Sorting makes the order of entries, and so of the rows written, the same on every file system,
// whatever order directory_iterator yields.
std::vector<std::filesystem::path> SortedEntries(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) paths.push_back(entry.path());
  std::sort(paths.begin(), paths.end());
  return paths;
}

QString Display(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

QString ParagraphEntry::plainText() const {
  QStringList lines;
  for (const MarkupParagraph& paragraph : paragraphs) lines << paragraph.plainText();
  return lines.join(u'\n');
}

// A line of 0 stands for a whole file or folder and leaves the number out: "f.txt:3: msg" against
// "f.txt: msg".
ParagraphSourceError::ParagraphSourceError(const QString& file, int line, const QString& message)
    : std::runtime_error((line > 0 ? QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message)
                                   : QStringLiteral("%1: %2").arg(file, message))
                             .toStdString()),
      file_(file),
      line_(line) {}

std::vector<ParagraphEntry> ParseParagraphFile(ParagraphTable table, const QString& file, const QString& content) {
  std::vector<ParagraphEntry> entries;
  // An entry is complete only when the next key or the end of the file is reached, so this runs at
  // both; an entry of only comments or <br> fails and is reported at its key line.
  const auto checkLastHasText = [&] {
    if (entries.empty()) return;
    const ParagraphEntry& last = entries.back();
    const bool hasText = std::any_of(last.paragraphs.begin(), last.paragraphs.end(),
                                     [](const MarkupParagraph& p) { return !IsBlank(p.plainText()); });
    if (!hasText) throw ParagraphSourceError(file, last.line, QStringLiteral("[%1] has no text").arg(last.key));
  };

  const QStringList lines = content.split(u'\n');
  for (int index = 0; index < lines.size(); ++index) {
    const int number = index + 1;
    QString line = lines[index];
    // Splitting on \n leaves the \r of CRLF lines at their end; it is dropped before the blank,
    // comment and key tests.
    if (line.endsWith(u'\r')) line.chop(1);
    if (IsBlank(line)) continue;
    if (line.startsWith(u'#')) {
      // A comment before the first key has no entry to attach to and is dropped.
      if (!entries.empty()) entries.back().comments << line.mid(1).trimmed();
      continue;
    }
    if (line.startsWith(u'[')) {
      // For "[SUM130]" the key is SUM130; for "[]" it is empty and refused, and a line lacking the
      // closing "]" fails the endsWith test.
      const QString key = line.trimmed().mid(1).chopped(1);
      const bool wellFormed = line.trimmed().endsWith(u']') && !key.isEmpty() && key.size() <= kMaxKeyLength &&
                              std::all_of(key.begin(), key.end(), IsKeyCharacter);
      if (!wellFormed) {
        throw ParagraphSourceError(
            file, number, QStringLiteral("a key line is \"[KEY]\", the key of up to 20 letters, digits and \"_\""));
      }
      checkLastHasText();
      entries.push_back({.table = table, .key = key, .file = file, .line = number});
      continue;
    }
    if (entries.empty()) throw ParagraphSourceError(file, number, QStringLiteral("text before the first [KEY] line"));
    try {
      // The line is trimmed first, so leading blanks cannot stop a <center> from beginning it; a
      // MarkupError is rethrown with this file and line.
      entries.back().paragraphs.push_back(ParseMarkupLine(line.trimmed()));
    } catch (const MarkupError& error) {
      throw ParagraphSourceError(file, number, QString::fromStdString(error.what()));
    }
  }
  checkLastHasText();
  return entries;
}

std::vector<ParagraphEntry> ReadParagraphFolder(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder)) {
    throw ParagraphSourceError(Display(folder), 0, QStringLiteral("is not a folder"));
  }
  std::vector<ParagraphEntry> all;
  for (const std::filesystem::path& tableFolder : SortedEntries(folder)) {
    if (!std::filesystem::is_directory(tableFolder)) continue;
    const std::optional<ParagraphTable> table = TableNamed(QString::fromStdString(tableFolder.filename().string()));
    if (!table) {
      throw ParagraphSourceError(Display(tableFolder), 0,
                                 QStringLiteral("no paragraph table has this name (tblZANT, tblMOX, tblSummary, "
                                                "tblIntroduction, tblRecommend, tblClinicalReview, tblClient)"));
    }
    // The pointers point into tableEntries, which is filled before any are taken, so they stay
    // valid until the move below.
    std::map<QString, const ParagraphEntry*> seen;  // upper-case key: its first entry
    std::vector<ParagraphEntry> tableEntries;
    for (const std::filesystem::path& path : SortedEntries(tableFolder)) {
      if (path.extension() != ".txt" || !std::filesystem::is_regular_file(path)) {
        throw ParagraphSourceError(Display(path), 0, QStringLiteral("only .txt files belong in a table folder"));
      }
      QFile file(Display(path));
      if (!file.open(QIODevice::ReadOnly)) throw ParagraphSourceError(Display(path), 0, file.errorString());
      QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
      const QString content = utf8(file.readAll());
      if (utf8.hasError()) throw ParagraphSourceError(Display(path), 0, QStringLiteral("is not UTF-8 text"));
      for (ParagraphEntry& entry : ParseParagraphFile(*table, Display(path), content)) {
        tableEntries.push_back(std::move(entry));
      }
    }
    for (const ParagraphEntry& entry : tableEntries) {
      // Keys are compared upper-cased, so [sum130] after [SUM130] is a duplicate; the first in
      // folder and file order is kept and the later one is reported.
      const auto [first, inserted] = seen.emplace(entry.key.toUpper(), &entry);
      if (!inserted) {
        throw ParagraphSourceError(entry.file, entry.line,
                                   QStringLiteral("[%1] is in %2 already, at %3:%4 (letter case does not count)")
                                       .arg(entry.key, TableName(*table), first->second->file)
                                       .arg(first->second->line));
      }
    }
    all.insert(all.end(), std::make_move_iterator(tableEntries.begin()), std::make_move_iterator(tableEntries.end()));
  }
  return all;
}
