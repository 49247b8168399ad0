#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "paragraph_source.h"
#include "paragraph_table.h"
#include "token_pass.h"

// The checks of the paragraph texts against the program: every key a writer
// can append exists, every entry says in a comment when it is used, and in
// every report in which a paragraph can appear, that report's passes replace
// each of its tokens whole, by the pass meant for it, and leave no "@".

// A report, or another place that replaces tokens, with its passes in order.
struct LintedCode {
  int code = 0;
  std::vector<const TokenPass*> passes;
  // How the messages name it, when it is not a report: "the recommendation viewer".
  QString name = {};
};

// Paragraphs and the codes in whose reports they can appear: one key, or, with
// no key, every paragraph of the table that no row of its own names.
struct LintedParagraphs {
  ParagraphTable table;
  QString key;
  std::vector<int> codes;
};

// A key that a writer can append, so its table must hold it.
struct RequiredKey {
  ParagraphTable table;
  QString key;
  QString appendedBy;  // for the message: "the report frame"
};

struct LintRegistry {
  std::vector<LintedCode> codes;
  std::vector<LintedParagraphs> paragraphs;
  std::vector<RequiredKey> requiredKeys;
  // Tables every entry of which must be a required key: a paragraph that no
  // writer can append is a finding.
  std::vector<ParagraphTable> closedTables;
  // Tokens that several passes hold and give the same value ("@VIQ"): any of
  // them may replace it. Any other token that two passes hold is meant for the
  // pass whose home table the paragraph is in.
  QStringList sameValueTokens;
};

struct LintFinding {
  QString file;
  int line = 0;
  QString message;
  QString text() const;
};

std::vector<LintFinding> LintParagraphs(const std::vector<ParagraphEntry>& entries, const LintRegistry& registry);

// The token checks of one paragraph text of the table in one code; the
// findings' texts, none when the paragraph is sound.
QStringList LintTokens(const QString& text, ParagraphTable table, const LintedCode& code,
                       const LintRegistry& registry);
