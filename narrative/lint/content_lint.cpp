/*
 * Checks paragraph texts against the token passes of every report they can appear in.
 * LintParagraphs first reports required keys missing from the entries, then checks each entry's
 * key and comments and, through the registry's paragraph rows, runs LintTokens once for each
 * registered code the entry can appear in. LintTokens reads a text twice. First it finds what each
 * "@" means: the longest token the code's passes know. Then it runs the passes in order, putting
 * markers in place of their values, and maps each marker back to its position in the written text.
 * Comparing the two readings, with MeantPass deciding between several holders, gives the findings.
 */
#include "content_lint.h"

#include <algorithm>
#include <set>

#include "paragraph_rtf.h"
#include "token_replacement.h"

namespace {

// A replaced token stands in the text as a marker that holds no "@" and is
// never searched again: these two characters around the number of its use.
constexpr char16_t kMarkerOpen = 0xE000;
constexpr char16_t kMarkerClose = 0xE001;

// One successful row: the pass that ran it and the token it replaced, indexed by the number inside
// its marker.
struct Replacement {
  const TokenPass* pass;
  QString token;
};

// The tokens the code's passes can reach, longest first, so that the first
// that matches at an "@" is the token the paragraph means there.
QStringList Vocabulary(const LintedCode& code) {
  QStringList tokens;
  for (const TokenPass* pass : code.passes) {
    for (const TokenRow& row : pass->rows) {
      // Rows flagged as reached through a shorter token stay out of the vocabulary, so the scan
      // never reports them as what an "@" means; a token held by several passes is listed once.
      if (!row.reachedThroughShorterToken && !tokens.contains(row.token)) tokens << row.token;
    }
  }
  // The stable sort keeps pass order among tokens of equal length; "@FSIQRange" (10 characters)
  // sorts ahead of "@FSIQ" (5), so find_if in LintTokens tries it first.
  std::stable_sort(tokens.begin(), tokens.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  return tokens;
}

QString PassList(const std::vector<const TokenPass*>& passes) {
  QStringList names;
  for (const TokenPass* pass : passes) names << pass->name;
  return names.join(QStringLiteral(" and "));
}

// Whether a paragraph of the table can appear in the code's report.
bool TableInCode(ParagraphTable table, int code, const LintRegistry& registry) {
  return std::any_of(registry.paragraphs.begin(), registry.paragraphs.end(), [&](const LintedParagraphs& row) {
    return row.table == table && std::find(row.codes.begin(), row.codes.end(), code) != row.codes.end();
  });
}

// The pass meant to replace the token in a paragraph of the table; none, with
// the reason, when the table cannot decide between passes that value it
// differently. Only the passes of the report being checked and of the other
// reports in which the table appears count.
const TokenPass* MeantPass(const QString& token, ParagraphTable table, const LintedCode& checked,
                           const LintRegistry& registry, bool& anyWillDo, QString& problem) {
  std::vector<const TokenPass*> holders;
  for (const LintedCode& code : registry.codes) {
    // Another code counts only when some paragraph row lists this table for it; comparing pointers
    // keeps a pass shared by several codes as one holder.
    if (code.code != checked.code && !TableInCode(table, code.code, registry)) continue;
    for (const TokenPass* pass : code.passes) {
      if (pass->holds(token) && std::find(holders.begin(), holders.end(), pass) == holders.end()) {
        holders.push_back(pass);
      }
    }
  }
  // Several holders agree only when the registry lists the token as same-valued; then the first is
  // returned and the caller skips its pass comparison.
  anyWillDo = holders.size() > 1 && registry.sameValueTokens.contains(token);
  if (holders.size() == 1 || anyWillDo) return holders.front();
  // Otherwise the holder whose home table is the paragraph's table wins: with ZANT-III and MOX-III
  // both holding "@SSSS", a tblMOX paragraph gets MOX-III, and a tblSummary paragraph, home to
  // neither, gets none.
  for (const TokenPass* pass : holders) {
    if (pass->homeTable == table) return pass;
  }
  problem = QStringLiteral("\"%1\" has different values in the %2 passes, and none of them serves %3 first")
                .arg(token, PassList(holders), TableName(table));
  return nullptr;
}

// The word of a text that begins at an "@", for messages.
QString WordAt(const QString& text, qsizetype at) {
  // The word runs over letters, digits and underscores after the "@", so a lone "@" before a space
  // yields just "@".
  qsizetype end = at + 1;
  while (end < text.size() && (text[end].isLetterOrNumber() || text[end] == u'_')) ++end;
  return text.mid(at, end - at);
}

}  // namespace

QString LintFinding::text() const {
  return line > 0 ? QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message)
                  : QStringLiteral("%1: %2").arg(file, message);
}

QStringList LintTokens(const QString& text, ParagraphTable table, const LintedCode& code,
                       const LintRegistry& registry) {
  QStringList problems;
  // Every message ends with this place, naming the code by its number unless it has a name.
  const QString where =
      code.name.isEmpty() ? QStringLiteral("in code %1").arg(code.code) : QStringLiteral("in ") + code.name;

  // What the paragraph means: at each "@" the longest token the code's passes know.
  const QStringList vocabulary = Vocabulary(code);
  std::vector<std::pair<qsizetype, QString>> meant;
  for (qsizetype at = text.indexOf(u'@'); at >= 0; at = text.indexOf(u'@', at + 1)) {
    const auto found = std::find_if(vocabulary.begin(), vocabulary.end(),
                                    [&](const QString& token) { return QStringView(text).mid(at).startsWith(token); });
    // An unknown "@" is reported and scanning goes on; because no pass replaces it, the leftover
    // check below reports it too.
    if (found == vocabulary.end()) {
      problems << QStringLiteral("\"%1\" is a token of no pass %2").arg(WordAt(text, at), where);
      continue;
    }
    meant.emplace_back(at, *found);
    // Stepping to the token's last character makes the next indexOf start just after the token, so
    // an "@" inside it is not read as another token.
    at += found->size() - 1;
  }

  // What the passes do: each replacement leaves a marker of its pass and token.
  std::vector<Replacement> replacements;
  // Passes run in code order and rows in pass order; every row counts here, including rows left
  // out of the vocabulary.
  PlainReplacementText replaced(text);
  for (const TokenPass* pass : code.passes) {
    for (const TokenRow& row : pass->rows) {
      // The number is the index this replacement will take if any occurrence is replaced: the
      // first successful row writes U+E000, "0", U+E001.
      const QString marker = QChar(kMarkerOpen) + QString::number(replacements.size()) + QChar(kMarkerClose);
      if (ReplaceEvery(replaced, row.token, marker) > 0) replacements.push_back({pass, row.token});
    }
  }

  // Each replacement's position in the paragraph as written.
  std::vector<std::pair<qsizetype, const Replacement*>> done;
  const QString after = replaced.plainText();
  qsizetype original = 0;
  // Ordinary characters count one each, and a marker counts as the token it replaced. For "Hi
  // @FNAME." the marker is recorded at 3, and the "." maps to 3 + 6 = 9. Positions line up only
  // while the text outside the markers is kept as written.
  for (qsizetype i = 0; i < after.size(); ++i) {
    if (after[i] != kMarkerOpen) {
      ++original;
      continue;
    }
    const qsizetype close = after.indexOf(kMarkerClose, i);
    const Replacement& replacement = replacements[after.mid(i + 1, close - i - 1).toUInt()];
    done.emplace_back(original, &replacement);
    original += replacement.token.size();
    i = close;
  }

  for (const auto& [at, token] : meant) {
    // No replacement begins at this "@", so no pass took the token there.
    const auto hit = std::find_if(done.begin(), done.end(), [&](const auto& d) { return d.first == at; });
    if (hit == done.end()) {
      problems << QStringLiteral("\"%1\" is not replaced %2").arg(token, where);
      continue;
    }
    const Replacement& replacement = *hit->second;
    // A replacement in the right place with another token means an earlier pass took a prefix, as
    // "@FSIQ" takes "@FSIQRange"; the rest of the word stays behind as plain text.
    if (replacement.token != token) {
      problems << QStringLiteral("\"%1\" is taken as \"%2\" by the %3 pass %4")
                      .arg(token, replacement.token, replacement.pass->name, where);
      continue;
    }
    bool anyWillDo = false;
    QString problem;
    const TokenPass* pass = MeantPass(token, table, code, registry, anyWillDo, problem);
    if (pass == nullptr) {
      problems << problem;
    } else if (!anyWillDo && pass != replacement.pass) {
      problems << QStringLiteral("\"%1\" is replaced by the %2 pass %3, but a paragraph of %4 means the %5 pass's value")
                      .arg(token, replacement.pass->name, where, TableName(table), pass->name);
    }
  }
  // Any "@" left after all the passes is reported, including those the first scan knew no token
  // for.
  for (qsizetype at = after.indexOf(u'@'); at >= 0; at = after.indexOf(u'@', at + 1)) {
    problems << QStringLiteral("\"%1\" is left in the text %2").arg(WordAt(after, at), where);
  }
  // A token written twice yields the same message twice; it is kept once.
  problems.removeDuplicates();
  return problems;
}

std::vector<LintFinding> LintParagraphs(const std::vector<ParagraphEntry>& entries, const LintRegistry& registry) {
  std::vector<LintFinding> findings;
  for (const RequiredKey& required : registry.requiredKeys) {
    const bool present = std::any_of(entries.begin(), entries.end(), [&](const ParagraphEntry& entry) {
      return entry.table == required.table && entry.key.compare(required.key, Qt::CaseInsensitive) == 0;
    });
    if (!present) {
      findings.push_back({TableName(required.table), 0,
                          QStringLiteral("%1 has no paragraph %2, which %3 can append")
                              .arg(TableName(required.table), required.key, required.appendedBy)});
    }
  }
  for (const ParagraphEntry& entry : entries) {
    const bool closed = std::find(registry.closedTables.begin(), registry.closedTables.end(), entry.table) !=
                        registry.closedTables.end();
    const bool required = std::any_of(registry.requiredKeys.begin(), registry.requiredKeys.end(),
                                      [&](const RequiredKey& key) {
                                        return key.table == entry.table &&
                                               key.key.compare(entry.key, Qt::CaseInsensitive) == 0;
                                      });
    // In a closed table, every entry must be a key that some writer appends.
    if (closed && !required) {
      findings.push_back({entry.file, entry.line, QStringLiteral("[%1] is appended by no writer").arg(entry.key)});
    }
    // An entry whose comment lines are all empty counts as having none.
    if (entry.comments.isEmpty() || std::all_of(entry.comments.begin(), entry.comments.end(),
                                                 [](const QString& c) { return c.isEmpty(); })) {
      findings.push_back({entry.file, entry.line,
                          QStringLiteral("[%1] has no comment line saying when it is used").arg(entry.key)});
    }
    const LintedParagraphs* use = nullptr;
    for (const LintedParagraphs& row : registry.paragraphs) {
      if (row.table != entry.table) continue;
      if (row.key.compare(entry.key, Qt::CaseInsensitive) == 0) {
        use = &row;
        break;
      }
      // A row naming the key, compared without case, wins even when it comes after the table's
      // keyless row; the first keyless row is only the fallback. An entry with neither gets no
      // token checks.
      if (row.key.isEmpty() && use == nullptr) use = &row;
    }
    if (use == nullptr) continue;
    const QString text = EntryText(entry.paragraphs);
    // A listed code with no LintedCode has no passes to run, so the text goes unchecked for it;
    // every LintedCode carrying the number is checked.
    for (int code : use->codes) {
      for (const LintedCode& linted : registry.codes) {
        if (linted.code != code) continue;
        for (const QString& problem : LintTokens(text, entry.table, linted, registry)) {
          findings.push_back({entry.file, entry.line, QStringLiteral("[%1] %2").arg(entry.key, problem)});
        }
      }
    }
  }
  return findings;
}
