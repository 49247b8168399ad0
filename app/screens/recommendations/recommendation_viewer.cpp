/*
 * Shows one recommendation paragraph in a modal dialog with its tokens replaced.
 * ShowRecommendation makes the viewer, and load opens the paragraph database into store_, which
 * must happen before showRecommendation because store_ stays empty until then. PrintRecommendation
 * puts the stored RTF in the editor and, for keys CallsForCrisisHelp accepts, appends the crisis
 * paragraph. DetokenizeCaseNames then runs RecommendationViewerPass, whose replacements reach the
 * editor through ViewerTokenTarget. Each failure is reported through reportError as a critical
 * "Report Error" message.
 */
#include "screens/recommendations/recommendation_viewer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

#include <exception>

#include "db_error.h"
#include "detokenize.h"
#include "library/library_score_source.h"
#include "narrative_context.h"
#include "program/globals.h"
#include "program/messages.h"
#include "recommendation_viewer_pass.h"
#include "recommendations_section.h"
#include "screens/history/history_look.h"
#include "rich_text_editor.h"
#include "token_target.h"

namespace {

// The viewer's token replacements in its editor; a replacement that fails is
// told and the others go on.
class ViewerTokenTarget : public TokenTarget {
 public:
  // Holds a reference to the editor, so it must not outlive it; DetokenizeCaseNames keeps it local
  // to the pass.
  explicit ViewerTokenTarget(RichTextEditor& editor) : editor_(editor) {}

  void detokenize(const QString& token, const TokenValue& value) override {
    // Only std::exception is caught, so the failed token is reported with a fixed text and the
    // pass moves on to the next token.
    try {
      Detokenize(editor_, token, value);
    } catch (const std::exception&) {
      Messages().tell(QStringLiteral("Error in Sub Detokinize in frmDispRecom"));
    }
  }

 private:
  RichTextEditor& editor_;
};

}  // namespace

RecommendationViewer::RecommendationViewer(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmDispRecom"));
  setWindowTitle(QStringLiteral("Recommendation"));
  PaintHistoryBack(this);

  TxInterpReport = new RichTextEditor(this);
  TxInterpReport->setObjectName(QStringLiteral("TxInterpReport"));
  // The text is shown to be read and copied; edits would only be lost on Close.
  TxInterpReport->view()->setReadOnly(true);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdClose->setDefault(true);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdClose);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TxInterpReport, 1);
  layout->addLayout(buttons);
  // The size is fixed before centring so that rect() already has its final size. The dialog is
  // moved only when a primary screen exists.
  setFixedSize(560, 380);
  if (const QScreen* screen = QApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

RecommendationViewer::~RecommendationViewer() = default;

void RecommendationViewer::reportError(const QString& text) {
  Messages().tell(QStringLiteral("Error: ") + text + QStringLiteral(" (adding paragraph)"), MessageIcon::Critical,
                  QStringLiteral("Report Error"));
}

bool RecommendationViewer::load() {
  try {
    // A DbError from open is reported and load fails; other exception types are not caught here.
    store_.emplace(ParagraphStore::open(ParagraphDatabaseFile().toStdString()));
  } catch (const DbError& error) {
    reportError(QString::fromStdString(error.what()));
    return false;
  }
  // The editor is cleared, so a paragraph that is not found later leaves it empty.
  TxInterpReport->setPlainText(QString());
  return true;
}

void RecommendationViewer::showRecommendation(const QString& key) {
  PrintRecommendation(key);
  DetokenizeCaseNames();
}

void RecommendationViewer::PrintRecommendation(const QString& key) {
  // The paragraph goes into the editor straight from the database, in memory.
  try {
    // A missing key gives nullopt rather than throwing; the tests show lookup ignores letter case.
    const std::optional<QByteArray> rtf = store_->find(ParagraphTable::Recommend, key);
    if (!rtf) {
      reportError(QStringLiteral("No Match for ") + key);
      return;
    }
    QString error;
    if (!TxInterpReport->setRtf(*rtf, &error)) {
      reportError(error);
      return;
    }
    // Called inside the try, so a DbError from the crisis lookup is reported by the catch below.
    // It runs only after the main paragraph has loaded.
    if (CallsForCrisisHelp(key)) appendCrisisHelp();
  } catch (const DbError& error) {
    reportError(QString::fromStdString(error.what()));
  }
}

void RecommendationViewer::appendCrisisHelp() {
  const std::optional<QByteArray> rtf = store_->find(ParagraphTable::Recommend, kCrisisHelpKey);
  if (!rtf) {
    reportError(QStringLiteral("No Match for ") + kCrisisHelpKey);
    return;
  }
  // A newline is placed at the selection, and the crisis RTF is then placed at the selection. The
  // tests expect the crisis text after the recommendation, separated by a blank line.
  TxInterpReport->setSelectionStart(-1);
  TxInterpReport->setSelectedText(QStringLiteral("\n"));
  QString error;
  if (!TxInterpReport->setSelectedRtf(*rtf, &error)) reportError(error);
}

void RecommendationViewer::DetokenizeCaseNames() {
  // Scores come from the library; the states and writers are default-built for this one pass.
  const LibraryScoreSource scores;
  const NarrativeSources sources{.scores = scores};
  const NarrativeStates states;
  const NarrativeWriters writers;
  ViewerTokenTarget target(*TxInterpReport);
  RecommendationViewerPass().run({sources, states, writers}, target);
  TxInterpReport->setSelectionStart(0);
}

void ShowRecommendation(const QString& key) {
  // The viewer lives on the stack and exec blocks until Close. A failed load returns before any
  // window is shown.
  RecommendationViewer viewer(QApplication::activeWindow());
  if (!viewer.load()) return;
  viewer.showRecommendation(key);
  viewer.exec();
}
