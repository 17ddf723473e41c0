/*
 * Shows the built-in help pages and notices in one non-modal window that follows the language and
 * the zoom and remembers where it was left. HelpViewer creates the HelpWindow on first use and
 * passes requests to it; the window loads its HelpBrowser and comes to the front through BringUp,
 * which shows, places and fits it in that order. Pages are known by their Czech names: CzechPageOf
 * reduces a URL to that name for the settings and the language switch, and HelpPageUrl finds the
 * page for the current language again. The flag placed_ keeps the stored place from being
 * overwritten before it was read.
 */
#include "help_window.h"

#include <QAbstractTextDocumentLayout>
#include <QResizeEvent>

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "fonts.h"
#include "language.h"
#include "view_scale.h"

namespace orvel {
namespace {

// The URL form, for the browser; QFile reaches the same resources as ":/help/".
const QString kHelpRoot = QStringLiteral("qrc:/help/");
// The English pages: the same names in a folder of their own.
const QString kEnglishFolder = QStringLiteral("en/");

QString Escaped(const QString& text) {
  return text.toHtmlEscaped();
}

// The title is escaped here but the text goes in as HTML, so callers escape whatever in it comes
// from outside. All four values are filled in by one arg call, so a "%1" inside a title or text
// stays as it is.
QString NoticeHtml(const QString& title, const QString& text) {
  return QStringLiteral(
             "<html><head><title>%1</title></head><body><h1>%1</h1><p>%2</p>"
             "<p><a href=\"%3\">%4</a></p></body></html>")
      .arg(Escaped(title), text, HelpPageUrl(QStringLiteral("index.html")).toString(),
           HelpWindow::tr("Zpět na obsah nápovědy"));
}

QString MissingPageHtml(const QUrl& url) {
  // A URL without a file name, such as one ending in a slash, is named in full.
  const QString page = url.fileName().isEmpty() ? url.toString() : url.fileName();
  return NoticeHtml(HelpWindow::tr("Stránka nápovědy chybí"),
                    HelpWindow::tr("Stránka „%1“ zatím v nápovědě není. Text k tomuto cvičení "
                                   "se připravuje; vraťte se prosím na obsah.")
                        .arg(Escaped(page)));
}

// The page as written in Czech: the name under /help/, without the language folder.
QString CzechPageOf(const QUrl& url) {
  QString path = url.path();
  // Cuts through the end of "/help/", six characters: "/help/en/ovladani.html" becomes
  // "en/ovladani.html", then "ovladani.html". The path must contain "/help/".
  path.remove(0, path.indexOf(QStringLiteral("/help/")) + 6);
  if (path.startsWith(kEnglishFolder)) path.remove(0, kEnglishFolder.size());
  return url.hasFragment() ? path + QLatin1Char('#') + url.fragment() : path;
}

}  // namespace

QUrl HelpPageUrl(const QString& page) {
  // Only the part before "#" names a file. An English page that does not exist falls back to the
  // Czech one, so a partly translated help keeps working.
  const QString file = page.section(QLatin1Char('#'), 0, 0);
  if (CurrentLanguage() == Language::English &&
      QFile::exists(QStringLiteral(":/help/") + kEnglishFolder + file))
    return QUrl(kHelpRoot + kEnglishFolder + page);
  return QUrl(kHelpRoot + page);
}

// An empty result means an unknown topic, which HelpContext answers with a notice.
QString HelpPageOfContext(int context) {
  return context == kHelpContents ? QStringLiteral("index.html") : QString();
}

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
  setOpenExternalLinks(false);
  setSearchPaths({QStringLiteral(":/help")});
  document()->setDefaultStyleSheet(StyleSheet(1.0));
  // Once a page is loaded the notice is gone, and SetScale must reload the page rather than bring
  // the old notice back.
  connect(this, &QTextBrowser::sourceChanged, this, [this] { shownHtml_.clear(); });
}

QString HelpBrowser::StyleSheet(double scale) {
  // Sizes in pixels of the pages at 100 %; the zoom multiplies them.
  const auto px = [scale](int design) { return QString::number(Scaled(design, scale)); };
  return QStringLiteral(
             "body { font-family: '%1'; font-size: %2px; color: #1a1a1a; }"
             "h1 { font-size: %3px; color: #8a0f1a; }"
             "h2 { font-size: %4px; color: #8a0f1a; margin-top: %5px; }"
             "a { color: #0b4f9c; }"
             "td, th { padding: %6px %7px; }")
      .arg(QString::fromLatin1(kSansFamily), px(14), px(22), px(17), px(14), px(3), px(8));
}

void HelpBrowser::SetScale(double scale) {
  const QString sheet = StyleSheet(scale);
  // Equal sheets mean that no pixel size changed, so the new layout is spared.
  if (sheet == document()->defaultStyleSheet()) return;
  document()->setDefaultStyleSheet(sheet);
  // The style sheet applies to text set from now on: the page shown is laid
  // out again.
  if (!shownHtml_.isEmpty())
    setHtml(shownHtml_);
  else if (source().isValid())
    reload();
  // Qt lays out long documents lazily; asking for the size finishes the layout, so the scroll bar
  // has its full range before anyone sets it.
  document()->documentLayout()->documentSize();
}

double HelpBrowser::ScrolledPart() const {
  const QScrollBar* bar = verticalScrollBar();
  // A page that fits has maximum 0 and counts as unscrolled. Value 300 of 1200 gives 0.25, which
  // ScrollToPart turns into 200 where the maximum is 800.
  return bar->maximum() > 0 ? double(bar->value()) / bar->maximum() : 0.0;
}

void HelpBrowser::ScrollToPart(double part) {
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(qRound(part * bar->maximum()));
}

int HelpBrowser::TopPosition() const {
  // A character position, unlike a pixel value, still names the same text after the zoom has
  // wrapped the lines anew.
  return cursorForPosition(QPoint(0, 1)).position();
}

void HelpBrowser::ScrollToPosition(int position) {
  QTextCursor at(document());
  // The character count includes the closing paragraph mark, so the last valid position is one
  // less.
  at.setPosition(std::clamp(position, 0, std::max(0, document()->characterCount() - 1)));
  const QTextBlock block = at.block();
  const QTextLayout* layout = block.layout();
  if (!layout) return;
  const QTextLine line = layout->lineForTextPosition(at.positionInBlock());
  // The line's y is relative to its block, so the block's own y is added; without a valid line the
  // top of the block is used.
  verticalScrollBar()->setValue(qRound(layout->position().y() + (line.isValid() ? line.y() : 0)));
}

void HelpBrowser::ShowHtml(const QString& html) {
  // Kept because the document does not hold the source text, which SetScale needs to apply a new
  // style sheet.
  shownHtml_ = html;
  setHtml(html);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  if (type != QTextDocument::HtmlResource) return QTextBrowser::loadResource(type, name);
  // Only our own pages: anything else (a missing page, a link out of the help)
  // shows the notice instead of an empty window.
  if (name.scheme() == u"qrc" && QFile::exists(QLatin1Char(':') + name.path())) {
    return QTextBrowser::loadResource(type, name);
  }
  return MissingPageHtml(name);
}

// The window has no parent; centreOn serves only to place it, and the HelpViewer owns it.
HelpWindow::HelpWindow(QWidget* centreOn) : QWidget(nullptr, Qt::Window), centreOn_(centreOn) {
  // Never modal: reading the help must not block the exercise beside it.
  setWindowModality(Qt::NonModal);
  setObjectName(QStringLiteral("HelpWindow"));
  resize(780, 640);
  connect(&ViewScale::Instance(), &ViewScale::Changed, this, &HelpWindow::ApplyZoom);
  AddZoomKeys(this);
  Browser = new HelpBrowser(this);
  ContentsButton = new QPushButton(this);
  BackButton = new QPushButton(this);
  ForwardButton = new QPushButton(this);
  CloseButton = new QPushButton(this);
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
  connect(Browser, &QTextBrowser::sourceChanged, this, [this] {
    // Reopen and the language switch scroll right after loading, so the layout has to be complete
    // by then.
    Browser->document()->documentLayout()->documentSize();
    UpdateTitle();
  });
  RetranslateUi();
  // Opened at the zoom the other windows show.
  if (ViewScale::Instance().Scale() != 1.0) ApplyZoom();
}

void HelpWindow::RetranslateUi() {
  ContentsButton->setText(tr("Obsah"));
  BackButton->setText(tr("Zpět"));
  ForwardButton->setText(tr("Vpřed"));
  CloseButton->setText(tr("Zavřít"));
  UpdateTitle();
}

void HelpBrowser::resizeEvent(QResizeEvent* e) {
  QTextBrowser::resizeEvent(e);
  // A new width wraps the text anew; the scroll range must be right before ApplyZoom scrolls back.
  document()->documentLayout()->documentSize();
}

void HelpWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::LanguageChange) return;
  RetranslateUi();
  // The same page in the new language, where it was scrolled to.
  const QUrl shown = Browser->source();
  if (shown.scheme() != u"qrc") return;
  const QUrl now = HelpPageUrl(CzechPageOf(shown));
  // A page without a translation keeps its URL, and the history is then left alone.
  if (now == shown) return;
  const double at = Browser->ScrolledPart();
  // The pages gone through before and after this one, in the new language
  // too: "Zpět" and "Vpřed" then go where they went, never to a page of the
  // old language, and the switch itself is no step back.
  auto translated = [this](int i) { return HelpPageUrl(CzechPageOf(Browser->historyUrl(i))); };
  // With two pages behind and one ahead, the trail holds four: -2, -1, the current one and +1. The
  // first is loaded and the history cleared, which drops the old pages; loading the other three
  // rebuilds it, and one step backward returns to the current page.
  QList<QUrl> trail;
  for (int i = Browser->backwardHistoryCount(); i >= 1; --i) trail << translated(-i);
  trail << now;
  const int ahead = Browser->forwardHistoryCount();
  for (int i = 1; i <= ahead; ++i) trail << translated(i);
  Browser->setSource(trail.front());
  Browser->clearHistory();
  for (qsizetype k = 1; k < trail.size(); ++k) Browser->setSource(trail[k]);
  for (int i = 0; i < ahead; ++i) Browser->backward();
  // The translation differs in length, so the share scrolled is restored rather than a character
  // position.
  Browser->ScrollToPart(at);
  UpdateTitle();
}

void HelpWindow::UpdateTitle() {
  const QString page = Browser->documentTitle();
  setWindowTitle(page.isEmpty() ? tr("Nápověda programu ORVEL")
                                : tr("Nápověda programu ORVEL – %1").arg(page));
}

HelpWindow::~HelpWindow() {
  // A closed or hidden window has saved already. One destroyed while visible must save here, since
  // hideEvent of this class is no longer called once this destructor is done.
  if (isVisible()) SavePlace();
}

void HelpWindow::SavePlace() {
  // Before Place has run, the geometry is only the default and would replace the stored one.
  if (!placed_) return;
  QSettings settings;
  settings.setValue(kHelpPlaceKey, saveGeometry());
  settings.setValue(kHelpPlaceScaleKey, ScaleOf(this));
  const QUrl shown = Browser->source();
  if (shown.scheme() != u"qrc") return;
  // The fragment is dropped because the scroll value stored next says more exactly where the
  // reader was.
  settings.setValue(kHelpPageKey, CzechPageOf(shown.adjusted(QUrl::RemoveFragment)));
  settings.setValue(kHelpScrollKey, Browser->verticalScrollBar()->value());
}

// A visible window goes to the contents and a hidden one reappears as it was. Only a window that
// has shown no page yet turns to the settings, with the contents as the fallback when the stored
// page is empty or no longer exists.
void HelpWindow::Reopen() {
  if (isVisible() || Browser->source().isValid()) {
    if (isVisible()) ShowPage(QStringLiteral("index.html"));
    else BringUp();  // hidden, it kept its page and scroll position
    return;
  }
  QSettings settings;
  const QString page = settings.value(kHelpPageKey).toString();
  if (page.isEmpty() || !QFile::exists(QStringLiteral(":/help/") + page)) {
    ShowPage(QStringLiteral("index.html"));
    return;
  }
  // Brought up first, so that the page is laid out at the window's final width; the stored scroll
  // value is in pixels and fits only that wrapping.
  BringUp();
  Browser->setSource(HelpPageUrl(page));
  UpdateTitle();
  Browser->verticalScrollBar()->setValue(settings.value(kHelpScrollKey).toInt());
}

void HelpWindow::closeEvent(QCloseEvent* e) {
  SavePlace();
  QWidget::closeEvent(e);
}

void HelpWindow::hideEvent(QHideEvent* e) {
  SavePlace();
  QWidget::hideEvent(e);
}

void HelpWindow::Place() {
  // Done once in the window's life: later openings keep the place the user gave it.
  if (placed_) return;
  placed_ = true;
  QSettings settings;
  const QByteArray saved = settings.value(kHelpPlaceKey).toByteArray();
  if (!saved.isEmpty() && restoreGeometry(saved)) {
    // Left at another zoom: as much larger or smaller as the text now is.
    const double was = settings.value(kHelpPlaceScaleKey, 1.0).toDouble(), now = ScaleOf(this);
    // Left 780 wide at scale 1 and opened at scale 2, it becomes 1560 wide. The test for a
    // positive scale guards the division against a bad stored value.
    if (was > 0 && now != was) resize(Scaled(width(), now / was), Scaled(height(), now / was));
    return;
  }
  QWidget* owner = centreOn_ ? centreOn_->window() : nullptr;
  if (owner && owner->isVisible()) {
    QRect frame = frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    move(frame.topLeft());
  }
}

void HelpWindow::FitOnScreen() {
  // Smaller than the screen it is on, and fully on it: also when it was
  // left on a larger screen than the one it opens on now.
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect outer = frameGeometry(), inner = geometry();
  // Equal rectangles mean that the frame is not known yet, so a size is assumed for it. On a free
  // area of 1920 by 1080 this leaves 1912 by 1046 for the content.
  const QSize frame = outer != inner ? outer.size() - inner.size() : QSize(8, 34);
  const QSize room = area.size() - frame;
  if (width() > room.width() || height() > room.height()) resize(size().boundedTo(room));
  KeepOnScreen(this);
}

void HelpWindow::ApplyZoom() {
  // The line at the top stays there, taken before the new size moves it.
  const int top = Browser->TopPosition();
  ApplyScale(this, ViewScale::Instance().Scale(screen()));
  // Fitted before the text is scaled, so that the lines wrap at the final width. A hidden window
  // is fitted by BringUp when it is next shown.
  if (isVisible()) FitOnScreen();
  Browser->SetScale(ScaleOf(this));
  Browser->ScrollToPosition(top);
}

void HelpWindow::BringUp() {
  // Shown before it is placed, because the frame that centring and fitting measure exists only
  // once the window is shown.
  show();
  Place();
  FitOnScreen();
  raise();
  activateWindow();
}

void HelpWindow::ShowPage(const QString& page) {
  Browser->setSource(HelpPageUrl(page));
  UpdateTitle();
  BringUp();
}

void HelpWindow::ShowNotice(const QString& title, const QString& text) {
  // Neither the browser's source nor its history changes, so a notice is no step for the back
  // button.
  Browser->ShowHtml(NoticeHtml(title, Escaped(text)));
  UpdateTitle();
  BringUp();
}

HelpWindow* HelpViewer::EnsureWindow() {
  // Kept after closing, so the page, the history and the scroll position last as long as the
  // viewer.
  if (!window_) window_ = std::make_unique<HelpWindow>(owner_);
  return window_.get();
}

void HelpViewer::ShowPage(const QString& page) {
  EnsureWindow()->ShowPage(page);
}

void HelpViewer::HelpContext(int context) {
  HelpWindow* window = EnsureWindow();
  // The file name is checked before the topic, because a topic number means something only within
  // the known help file.
  if (HelpFile.compare(kHelpFile, Qt::CaseInsensitive) != 0) {
    window->ShowNotice(HelpWindow::tr("Nápověda nenalezena"),
                       HelpWindow::tr("Soubor nápovědy „%1“ program nezná.").arg(HelpFile));
    return;
  }
  const QString page = HelpPageOfContext(context);
  if (page.isEmpty()) {
    window->ShowNotice(HelpWindow::tr("Téma nápovědy nenalezeno"),
                       HelpWindow::tr("Téma číslo %1 v nápovědě není.").arg(context));
    return;
  }
  if (context == kHelpContents) window->Reopen();
  else window->ShowPage(page);
}

}  // namespace orvel
