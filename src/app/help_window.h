#pragma once
// The program's help: Czech HTML pages compiled into the program, shown in a
// help window of its own. The menu reaches it as the original reached its help
// file: a help file name and a help context number.
#include <QString>
#include <QTextBrowser>
#include <QWidget>

class QPushButton;

namespace orvel {

inline const QString kHelpFile = QStringLiteral("ORVEL.hlp");
// The context of the start page (contents).
inline constexpr int kHelpContents = 100;

// The page shown for a context, or an empty string for an unknown context.
QString HelpPageOfContext(int context);

// Shows the built-in pages; a page that does not exist is reported on the page
// itself, in Czech, with a way back to the contents.
class HelpBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  explicit HelpBrowser(QWidget* parent = nullptr);
  QVariant loadResource(int type, const QUrl& name) override;
};

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows a page of the help ("index.html") and brings the window up.
  void ShowPage(const QString& page);
  // Shows a Czech notice in place of a page (unknown file or context).
  void ShowNotice(const QString& title, const QString& text);

  HelpBrowser* Browser;
  QPushButton* ContentsButton;  // "Obsah"
  QPushButton* BackButton;      // "Zpět"
  QPushButton* ForwardButton;   // "Vpřed"
  QPushButton* CloseButton;     // "Zavřít"

 private:
  void BringUp();
  void UpdateTitle();
};

// The help viewer as the application object offers it: set the help file,
// then open it at a context.
class HelpViewer {
 public:
  explicit HelpViewer(QWidget* owner) : owner_(owner) {}

  QString HelpFile;
  void HelpContext(int context);
  // The help window, created on first use; nullptr before.
  HelpWindow* Window() const { return window_; }

 private:
  HelpWindow* EnsureWindow();

  QWidget* owner_;
  HelpWindow* window_ = nullptr;
};

}  // namespace orvel
