/*
 * Shows the built-in help pages in a separate window and puts a Czech notice in place of whatever
 * cannot be shown. HelpViewer checks the help file and context, creates the window on first use
 * and passes it a page or a notice. HelpWindow loads that into its browser, refreshes the title
 * and comes to the front, and it keeps its place in QSettings between openings.
 */
#include "help_window.h"

#include <QCloseEvent>
#include <QFile>
#include <QSettings>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "fonts.h"

namespace orvel {
namespace {

const QString kHelpRoot = QStringLiteral("qrc:/help/");

QString Escaped(const QString& text) {
  return text.toHtmlEscaped();
}

// The title is escaped here, but the text goes in as HTML, so callers must escape it themselves.
// All three values are passed to one arg() call, so a "%1" inside a value is not replaced in turn.
QString NoticeHtml(const QString& title, const QString& text) {
  return QStringLiteral(
             "<html><head><title>%1</title></head><body><h1>%1</h1><p>%2</p>"
             "<p><a href=\"%3index.html\">Zpět na obsah nápovědy</a></p></body></html>")
      .arg(Escaped(title), text, kHelpRoot);
}

QString MissingPageHtml(const QUrl& url) {
  // An address ending in a slash, such as qrc:/help/, has no file name; the whole address is shown
  // then.
  const QString page = url.fileName().isEmpty() ? url.toString() : url.fileName();
  return NoticeHtml(QStringLiteral("Stránka nápovědy chybí"),
                    QStringLiteral("Stránka „%1“ zatím v nápovědě není. Text k tomuto cvičení "
                                   "se připravuje; vraťte se prosím na obsah.")
                        .arg(Escaped(page)));
}

}  // namespace

QString HelpPageOfContext(int context) {
  return context == kHelpContents ? QStringLiteral("index.html") : QString();
}

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
  setOpenExternalLinks(false);
  setSearchPaths({QStringLiteral(":/help")});
  // A default style sheet affects only content set after it, so it is installed before the first
  // page is loaded.
  document()->setDefaultStyleSheet(
      QStringLiteral("body { font-family: '%1'; font-size: 14px; color: #1a1a1a; }"
                     "h1 { font-size: 22px; color: #8a0f1a; }"
                     "h2 { font-size: 17px; color: #8a0f1a; margin-top: 14px; }"
                     "a { color: #0b4f9c; }"
                     "td, th { padding: 3px 8px; }")
          .arg(QString::fromLatin1(kSansFamily)));
}

// Images and other non-HTML resources take the normal route. For HTML, qrc:/help/index.html has
// the path /help/index.html and is looked up as :/help/index.html.
QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  if (type != QTextDocument::HtmlResource) return QTextBrowser::loadResource(type, name);
  // Only our own pages: anything else (a missing page, a link out of the help)
  // shows the notice instead of an empty window.
  if (name.scheme() == u"qrc" && QFile::exists(QLatin1Char(':') + name.path())) {
    return QTextBrowser::loadResource(type, name);
  }
  return MissingPageHtml(name);
}

HelpWindow::HelpWindow(QWidget* centreOn) : QWidget(nullptr, Qt::Window), centreOn_(centreOn) {
  // Never modal: reading the help must not block the exercise beside it.
  setWindowModality(Qt::NonModal);
  setObjectName(QStringLiteral("HelpWindow"));
  resize(780, 640);
  Browser = new HelpBrowser(this);
  ContentsButton = new QPushButton(QStringLiteral("Obsah"), this);
  BackButton = new QPushButton(QStringLiteral("Zpět"), this);
  ForwardButton = new QPushButton(QStringLiteral("Vpřed"), this);
  CloseButton = new QPushButton(QStringLiteral("Zavřít"), this);
  // Nothing has been visited yet; from here on the browser's two signals switch these buttons.
  BackButton->setEnabled(false);
  ForwardButton->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ContentsButton);
  buttons->addWidget(BackButton);
  buttons->addWidget(ForwardButton);
  buttons->addStretch(1);
  buttons->addWidget(CloseButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(Browser, 1);

  connect(ContentsButton, &QPushButton::clicked, this,
          [this] { ShowPage(QStringLiteral("index.html")); });
  connect(BackButton, &QPushButton::clicked, Browser, &QTextBrowser::backward);
  connect(ForwardButton, &QPushButton::clicked, Browser, &QTextBrowser::forward);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  connect(Browser, &QTextBrowser::backwardAvailable, BackButton, &QWidget::setEnabled);
  connect(Browser, &QTextBrowser::forwardAvailable, ForwardButton, &QWidget::setEnabled);
  // Covers links and the history buttons, which change the page without going through ShowPage.
  connect(Browser, &QTextBrowser::sourceChanged, this, [this] { UpdateTitle(); });
  UpdateTitle();
}

void HelpWindow::UpdateTitle() {
  const QString page = Browser->documentTitle();
  setWindowTitle(page.isEmpty() ? QStringLiteral("Nápověda programu ORVEL")
                                : QStringLiteral("Nápověda programu ORVEL – ") + page);
}

// Once this destructor has finished, a hide event no longer reaches the override in this class, so
// a window still visible saves its place here.
HelpWindow::~HelpWindow() {
  if (isVisible()) SavePlace();
}

void HelpWindow::SavePlace() {
  // A window that was never placed has no position worth keeping and must not overwrite the saved
  // one.
  if (!placed_) return;
  QSettings().setValue(kHelpPlaceKey, saveGeometry());
}

void HelpWindow::closeEvent(QCloseEvent* e) {
  SavePlace();
  QWidget::closeEvent(e);
}

void HelpWindow::hideEvent(QHideEvent* e) {
  SavePlace();
  QWidget::hideEvent(e);
}

// Works once per window; later openings keep the position the window already has. If nothing is
// saved or the saved data is rejected, the window is centred on the owner, provided the owner is
// visible.
void HelpWindow::Place() {
  if (placed_) return;
  placed_ = true;
  const QByteArray saved = QSettings().value(kHelpPlaceKey).toByteArray();
  if (!saved.isEmpty() && restoreGeometry(saved)) return;
  QWidget* owner = centreOn_ ? centreOn_->window() : nullptr;
  if (owner && owner->isVisible()) {
    QRect frame = frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    move(frame.topLeft());
  }
}

// Shown before it is placed, because frameGeometry() does not include the frame until the window
// has been shown.
void HelpWindow::BringUp() {
  show();
  Place();
  raise();
  activateWindow();
}

void HelpWindow::ShowPage(const QString& page) {
  Browser->setSource(QUrl(kHelpRoot + page));
  UpdateTitle();
  BringUp();
}

void HelpWindow::ShowNotice(const QString& title, const QString& text) {
  Browser->setHtml(NoticeHtml(title, Escaped(text)));
  UpdateTitle();
  BringUp();
}

// The same window is reused for every request, so its history and position carry over.
HelpWindow* HelpViewer::EnsureWindow() {
  if (!window_) window_ = std::make_unique<HelpWindow>(owner_);
  return window_.get();
}

void HelpViewer::ShowPage(const QString& page) {
  EnsureWindow()->ShowPage(page);
}

void HelpViewer::HelpContext(int context) {
  HelpWindow* window = EnsureWindow();
  // The file is checked before the context, so an unknown file is reported even with a valid
  // context. Letter case does not matter: "orvel.HLP" passes.
  if (HelpFile.compare(kHelpFile, Qt::CaseInsensitive) != 0) {
    window->ShowNotice(QStringLiteral("Nápověda nenalezena"),
                       QStringLiteral("Soubor nápovědy „%1“ program nezná.").arg(HelpFile));
    return;
  }
  const QString page = HelpPageOfContext(context);
  if (page.isEmpty()) {
    window->ShowNotice(QStringLiteral("Téma nápovědy nenalezeno"),
                       QStringLiteral("Téma číslo %1 v nápovědě není.").arg(context));
    return;
  }
  window->ShowPage(page);
}

}  // namespace orvel
