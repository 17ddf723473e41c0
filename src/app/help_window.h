#pragma once
// The program's help: Czech HTML pages compiled into the program, shown in a
// help window of its own. The menu reaches it as the original reached its help
// file: a help file name and a help context number.
#include <QPointer>
#include <QString>
#include <memory>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

class QPushButton;

namespace orvel {

inline const QString kHelpFile = QStringLiteral("ORVEL.hlp");
// The context of the start page (contents).
inline constexpr int kHelpContents = 100;

// Where a page of the help is read from: in English the page of the same name
// in resources/help/en/ when there is one, else the Czech page.
QUrl HelpPageUrl(const QString& page);

// The page shown for a context, or an empty string for an unknown context.
QString HelpPageOfContext(int context);

// Shows the built-in pages; a page that does not exist is reported on the page
// itself, in Czech, with a way back to the contents.
class HelpBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  explicit HelpBrowser(QWidget* parent = nullptr);
  QVariant loadResource(int type, const QUrl& name) override;
  // The pages' text and spacing at a view scale; the page shown is laid out
  // again at once.
  void SetScale(double scale);
  // Shows a page made by the program (a notice), kept to be laid out again.
  void ShowHtml(const QString& html);
  static QString StyleSheet(double scale);
  // How far down the page is scrolled, 0 to 1, and scrolling there.
  double ScrolledPart() const;
  void ScrollToPart(double part);
  // The place in the text at the top of the view, and scrolling it there.
  int TopPosition() const;
  void ScrollToPosition(int position);

 protected:
  // A long page is laid out whole at once, not bit by bit afterwards, so
  // its scroll bar stands where it ends up at once.
  void resizeEvent(QResizeEvent* e) override;

 private:
  QString shownHtml_;
};

// A top-level window of its own, never modal and never blocked by an open
// exercise, so the student can read while working. It remembers where the
// student left it.
class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  // `centreOn`: the window to open centred on the first time (not a parent).
  explicit HelpWindow(QWidget* centreOn = nullptr);
  ~HelpWindow() override;

  // Shows a page of the help ("index.html") and brings the window up.
  void ShowPage(const QString& page);
  // The program's help from its menu: shown again where the student left it
  // (page and scroll position, also from an earlier run); while it is open,
  // or the first time ever, the contents.
  void Reopen();
  // Shows a Czech notice in place of a page (unknown file or context).
  void ShowNotice(const QString& title, const QString& text);

  HelpBrowser* Browser;
  QPushButton* ContentsButton;  // "Obsah"
  QPushButton* BackButton;      // "Zpět"
  QPushButton* ForwardButton;   // "Vpřed"
  QPushButton* CloseButton;     // "Zavřít"

 protected:
  void closeEvent(QCloseEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void RetranslateUi();
  void BringUp();
  void UpdateTitle();
  void SavePlace();
  // First opening: centred on the main window; later: where it was left.
  void Place();
  void FitOnScreen();
  void ApplyZoom();

  QPointer<QWidget> centreOn_;
  bool placed_ = false;
};

// Where the help window was left (QSettings keys): its place on the screen,
// the page it showed and how far that page was scrolled.
inline const QString kHelpPlaceKey = QStringLiteral("napoveda/umisteni");
inline const QString kHelpPageKey = QStringLiteral("napoveda/stranka");
inline const QString kHelpScrollKey = QStringLiteral("napoveda/posun");
// The zoom the window had then.
inline const QString kHelpPlaceScaleKey = QStringLiteral("napoveda/zvetseni");

// The help viewer as the application object offers it: set the help file,
// then open it at a context. `owner` is the window the help opens centred on
// the first time; it does not own the help window.
class HelpViewer {
 public:
  explicit HelpViewer(QWidget* owner) : owner_(owner) {}

  QString HelpFile;
  void HelpContext(int context);
  // Opens one page of the help ("stabilita.html").
  void ShowPage(const QString& page);
  // The help window, created on first use; nullptr before.
  HelpWindow* Window() const { return window_.get(); }

 private:
  HelpWindow* EnsureWindow();

  QWidget* owner_;
  std::unique_ptr<HelpWindow> window_;
};

}  // namespace orvel
