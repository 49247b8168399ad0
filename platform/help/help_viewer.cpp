/*
 * Builds a help window with Contents, Index and Search tabs beside a text browser, all served by
 * one HelpBook read at construction. Every list entry keeps its topic file under kFileRole, and
 * clicking or activating an entry passes that file to showTopic, which points the browser at it
 * inside the help folder. The public show methods pick a tab, fill it and then call present.
 * fillIndex and fillSearch rebuild their lists from book_ each time, and indexEntries and
 * searchResults read the shown texts back.
 */
#include "help_viewer.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Qt::UserRole is the first role free for the program's own data, so the file does not clash with
// the item's text.
constexpr int kFileRole = Qt::UserRole;

// Giving the list to the item's constructor appends the item and makes the list its owner, so
// clear() later deletes it.
QListWidgetItem* AddEntry(QListWidget* list, const QString& text, const QString& file) {
  auto* item = new QListWidgetItem(text, list);
  item->setData(kFileRole, file);
  return item;
}

QStringList Texts(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

}  // namespace

HelpViewer::HelpViewer(const QString& folder, QWidget* parent)
    : QWidget(parent, Qt::Window),
      book_(folder),
      tabs_(new QTabWidget),
      contentsList_(new QListWidget),
      indexFilter_(new QLineEdit),
      indexList_(new QListWidget),
      searchWords_(new QLineEdit),
      searchList_(new QListWidget),
      browser_(new QTextBrowser) {
  // A contents page without a <title> leaves the window titled Help.
  setWindowTitle(book_.contentsTitle().isEmpty() ? tr("Help") : book_.contentsTitle());
  resize(900, 640);
  contentsList_->setObjectName(QStringLiteral("contents"));
  // Relative links in topics resolve against the help folder; links to web addresses open in the
  // system's browser rather than in this one.
  browser_->setSearchPaths({folder});
  browser_->setOpenExternalLinks(true);

  // The first row opens contents.html itself; topic rows follow in HelpBook order.
  AddEntry(contentsList_, tr("Contents"), HelpBook::contentsFile());
  for (const HelpTopic& topic : book_.topics()) AddEntry(contentsList_, topic.title, topic.file);

  auto* indexPage = new QWidget;
  auto* indexLayout = new QVBoxLayout(indexPage);
  indexLayout->addWidget(new QLabel(tr("Type the first letters of a keyword:")));
  indexLayout->addWidget(indexFilter_);
  indexLayout->addWidget(indexList_);

  auto* searchPage = new QWidget;
  auto* searchLayout = new QVBoxLayout(searchPage);
  searchLayout->addWidget(new QLabel(tr("Find topics that contain these words:")));
  auto* searchRow = new QHBoxLayout;
  auto* searchButton = new QPushButton(tr("Search"));
  searchRow->addWidget(searchWords_);
  searchRow->addWidget(searchButton);
  searchLayout->addLayout(searchRow);
  searchLayout->addWidget(searchList_);

  // showContents, showIndex and showSearch pick tabs by index 0, 1 and 2, so this order must stay.
  tabs_->addTab(contentsList_, tr("Contents"));
  tabs_->addTab(indexPage, tr("Index"));
  tabs_->addTab(searchPage, tr("Search"));

  auto* splitter = new QSplitter;
  splitter->addWidget(tabs_);
  splitter->addWidget(browser_);
  // Extra width goes to the browser, at index 1, rather than to the tabs.
  splitter->setStretchFactor(1, 3);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter);

  // Both activation and a single click open the entry, so it opens from the mouse as well as from
  // the keyboard.
  auto openItem = [this](QListWidgetItem* item) {
    if (item != nullptr) showTopic(item->data(kFileRole).toString());
  };
  connect(contentsList_, &QListWidget::itemActivated, this, openItem);
  connect(contentsList_, &QListWidget::itemClicked, this, openItem);
  connect(indexList_, &QListWidget::itemActivated, this, openItem);
  connect(indexList_, &QListWidget::itemClicked, this, openItem);
  connect(searchList_, &QListWidget::itemActivated, this, openItem);
  connect(searchList_, &QListWidget::itemClicked, this, openItem);
  // The index narrows with each letter typed, through book_.keywords.
  connect(indexFilter_, &QLineEdit::textChanged, this, &HelpViewer::fillIndex);
  connect(indexFilter_, &QLineEdit::returnPressed, this, [this, openItem] {
    // Return opens the first keyword shown, which is the first in sorted order.
    if (indexList_->count() > 0) openItem(indexList_->item(0));
  });
  // Search runs only on Return or the button, not as each letter is typed.
  connect(searchWords_, &QLineEdit::returnPressed, this, [this] { fillSearch(searchWords_->text()); });
  connect(searchButton, &QPushButton::clicked, this, [this] { fillSearch(searchWords_->text()); });

  // Escape closes it, as it closes the program's other windows: it has no
  // button of its own for that, and without a window manager no close box.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

  // An empty prefix matches every keyword, so the index starts full.
  fillIndex({});
  showTopic(HelpBook::contentsFile());
}

void HelpViewer::showTopic(const QString& file) {
  browser_->setSource(QUrl::fromLocalFile(QDir(book_.folder()).filePath(file)));
}

void HelpViewer::showNotFound(const QString& keyword) {
  // The keyword is escaped before it goes into the HTML, so characters such as < in it show as
  // text.
  browser_->setHtml(
      tr("<html><head><title>Topic not found</title></head><body>"
         "<h1>Topic not found</h1>"
         "<p>There is no help topic for \"%1\".</p>"
         "<p>Look for the subject in the <a href=\"%2\">contents</a>, or type its first letters on the Index page.</p>"
         "</body></html>")
          .arg(keyword.toHtmlEscaped(), QUrl::fromLocalFile(QDir(book_.folder()).filePath(HelpBook::contentsFile())).toString()));
}

// raise and activateWindow bring a window that is already open to the front, since every show
// method calls this.
void HelpViewer::present() {
  show();
  raise();
  activateWindow();
}

void HelpViewer::showContents() {
  tabs_->setCurrentIndex(0);
  showTopic(HelpBook::contentsFile());
  present();
}

void HelpViewer::showKeyword(const QString& keyword) {
  // An unknown keyword shows a page that names it and links the contents, rather than leaving the
  // last topic in view.
  if (const HelpTopic* topic = book_.topicForKeyword(keyword)) {
    showTopic(topic->file);
  } else {
    showNotFound(keyword);
  }
  present();
}

void HelpViewer::showIndex(const QString& partial) {
  tabs_->setCurrentIndex(1);
  // fillIndex also runs through textChanged when the text changes; the direct call keeps the list
  // right when partial is already the filter's text.
  indexFilter_->setText(partial);
  fillIndex(partial);
  present();
  // Focus goes to the filter after present so that letters can be typed at once.
  indexFilter_->setFocus();
}

void HelpViewer::showSearch(const QString& words) {
  tabs_->setCurrentIndex(2);
  searchWords_->setText(words);
  fillSearch(words);
  present();
}

void HelpViewer::fillIndex(const QString& partial) {
  indexList_->clear();
  // keywords() returns only keywords that some topic holds, so the lookup finds a topic; when
  // topics share a keyword, the entry opens the first of them.
  for (const QString& keyword : book_.keywords(partial)) AddEntry(indexList_, keyword, book_.topicForKeyword(keyword)->file);
}

void HelpViewer::fillSearch(const QString& words) {
  searchList_->clear();
  const QList<const HelpTopic*> found = book_.search(words);
  for (const HelpTopic* topic : found) AddEntry(searchList_, topic->title, topic->file);
  // The message row appears only for real words with no match; blank input leaves the list empty.
  if (found.isEmpty() && !words.trimmed().isEmpty()) {
    auto* none = new QListWidgetItem(tr("No topic contains these words."), searchList_);
    // NoItemFlags leaves the row disabled and unselectable.
    none->setFlags(Qt::NoItemFlags);
  }
}

// Reads back the texts shown, in list order.
QStringList HelpViewer::indexEntries() const { return Texts(indexList_); }

QStringList HelpViewer::searchResults() const { return Texts(searchList_); }
