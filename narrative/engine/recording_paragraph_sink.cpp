/*
 * Records each request as a Step that carries the table current at that moment, instead of
 * building any text. selectTable updates that current table, and later steps carry it. Marks are
 * indexes into the step list: textSince scans forward from a mark and cutBackTo truncates to it,
 * so a caller can drop an opening that nothing followed. steps() and keys() turn the record into
 * strings for tests to compare.
 */
#include "recording_paragraph_sink.h"

void RecordingParagraphSink::selectTable(ParagraphTable table) {
  table_ = table;
  steps_.push_back({Kind::Table, TableName(table), table, {}});
}

void RecordingParagraphSink::addParagraph(const QString& key) { steps_.push_back({Kind::Paragraph, key, table_, {}}); }

void RecordingParagraphSink::insertAfter(const QString& text) { steps_.push_back({Kind::Text, text, table_, {}}); }

void RecordingParagraphSink::showTraceText(const QString& text) {
  // Outside trace mode a label leaves no step, so it neither counts for textSince nor shifts later
  // marks.
  if (trace_) steps_.push_back({Kind::Label, text, table_, {}});
}

void RecordingParagraphSink::detokenize(const QString& token, const TokenValue& value) {
  steps_.push_back({Kind::Token, token, table_, value.text()});
}

void RecordingParagraphSink::leaveOut(const QString& token) { steps_.push_back({Kind::LeftOut, token, table_, {}}); }

bool RecordingParagraphSink::textSince(std::size_t mark) const {
  for (std::size_t at = mark; at < steps_.size(); ++at) {
    const Step& step = steps_[at];
    if (step.kind == Kind::Paragraph) return true;
    // Text made only of blanks or line feeds, such as a blank line's "\n", does not count, and
    // token, label and left-out steps never count.
    if (step.kind == Kind::Text && !step.text.trimmed().isEmpty()) return true;
  }
  return false;
}

void RecordingParagraphSink::cutBackTo(std::size_t mark) {
  // A mark at or past the end leaves every step in place.
  if (mark < steps_.size()) steps_.resize(mark);
}

QStringList RecordingParagraphSink::steps() const {
  QStringList out;
  for (const Step& step : steps_) {
    switch (step.kind) {
      case Kind::Table: out << QStringLiteral("table ") + step.text; break;
      case Kind::Paragraph: out << step.text; break;
      case Kind::Text: out << step.text; break;
      case Kind::Label: out << QStringLiteral("label ") + step.text; break;
      case Kind::Token: out << step.text + QStringLiteral(" = ") + step.value; break;
      case Kind::LeftOut: out << QStringLiteral("left out ") + step.text; break;
    }
  }
  return out;
}

QStringList RecordingParagraphSink::keys() const {
  QStringList out;
  for (const Step& step : steps_) {
    if (step.kind == Kind::Paragraph) out << step.text;
  }
  return out;
}

// The filter uses the table stored on each step, so a key counts under the table selected before
// it was asked for, e.g. SUM123 after selectTable(Summary).
QStringList RecordingParagraphSink::keys(ParagraphTable table) const {
  QStringList out;
  for (const Step& step : steps_) {
    if (step.kind == Kind::Paragraph && step.table == table) out << step.text;
  }
  return out;
}
