#pragma once

#include <QDialog>
#include <QString>

#include <optional>

#include "paragraph_store.h"

class QPushButton;
class RichTextEditor;

// The recommendation viewer: a small modal window that shows the paragraph of
// one recommendation with the client's names and pronouns in place of its
// tokens. It reads the paragraph database on its own, read only, so it works
// while a report window has the database open too.
class RecommendationViewer : public QDialog {
  Q_OBJECT

 public:
  explicit RecommendationViewer(QWidget* parent = nullptr);
  ~RecommendationViewer() override;

  // Opens the paragraph database. False, and the reason told, when it cannot.
  bool load();
  // Shows the paragraph of the key, its tokens replaced.
  void showRecommendation(const QString& key);

  // Puts the paragraph of the key into the editor as it is stored, followed
  // for a recommendation of the Depression or Anxiety list by the paragraph
  // on help in a crisis, as the report prints it; a key without a paragraph
  // is told and leaves the editor empty.
  void PrintRecommendation(const QString& key);
  // Replaces the client's names and pronouns in the editor, male for the
  // library's sex value 1, female for any other.
  void DetokenizeCaseNames();

  RichTextEditor* TxInterpReport;
  QPushButton* cmdClose;

 private:
  void reportError(const QString& text);
  void appendCrisisHelp();

  std::optional<ParagraphStore> store_;
};

// Opens the viewer modally on the paragraph of `key` (the Display button).
// When the paragraph database cannot be opened, that is told and no window opens.
void ShowRecommendation(const QString& key);
