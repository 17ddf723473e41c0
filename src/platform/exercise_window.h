#pragma once
// The base of the exercise windows: created once, shown modally over the main
// window (and over it only), hidden (never destroyed) on close, so its state
// survives to the next opening. Its client area is a persistent Surface that FormPaint draws on.
#include <QDialog>
#include <QPoint>
#include <QSize>
#include <functional>
#include <vector>

class QScreen;

#include "canvas.h"
#include "setup_file.h"
#include "colors.h"
#include "surface.h"

namespace orvel {

// A page with its section, for a window whose page serves several variants:
// sections[mode - 1], or the page alone for a mode without one.
QString HelpSection(const QString& page, int mode, std::initializer_list<const char*> sections);

class ExerciseWindow : public QDialog {
  Q_OBJECT
 public:
  // The frame the original's outer sizes include: 8 wide, 34 high.
  static constexpr QSize kFrame{8, 34};
  enum class Placement { Centred, Designed };

  // `outerSize` is the original's window size including its frame.
  ExerciseWindow(const QString& designCaption, QSize outerSize = {908, 634},
                 QWidget* parent = nullptr);

  void SetPlacement(Placement placement, QPoint designPos = {});
  // Only the system menu and minimise buttons; the frame stays sizeable,
  // down to an outer size of 100 x 100.
  void SetFixedFrame();

  Canvas* GetCanvas() { return surface_->GetCanvas(); }
  Surface* FormSurface() { return surface_; }
  TColor Color() const { return surface_->Color; }
  // The window colour; the canvas brush starts with it.
  void SetColor(TColor c) {
    surface_->Color = c;
    surface_->GetCanvas()->Brush.Color = c;
  }
  QString Caption() const { return windowTitle(); }
  // `caption` as written (mark it QT_TRANSLATE_NOOP("orvel::ExerciseWindow", …));
  // the title shows it in the current language, also after a change.
  void SetCaption(const QString& caption);
  // The form font that controls use and the surface starts with.
  void SetFormFontHeight(int height);

  // Fill with the window colour, run FormPaint, show.
  void Repaint() { surface_->Repaint(); }
  void Invalidate() { surface_->Invalidate(); }

  // Shows the window modally (from the main window). Returns when it closes.
  int ShowModal();
  // Shows the window as ShowModal does, without the nested loop.
  void Open();
  // ShowModal with `prepare` run once the window is on screen, before the
  // student can act (opening a set-up file).
  int ShowModalAfter(const std::function<void()>& prepare);
  // The first control in reading order (rows top to bottom, a row's controls
  // left to right) that takes the focus by Tab: where every opening starts.
  QWidget* FirstControl() const;
  // Every control that takes the focus by Tab, in that reading order: the
  // order Tab and Shift+Tab walk in every state of the window.
  std::vector<QWidget*> ReadingOrder() const;
  // Closes as the close box does: FormClose runs, the window hides.
  void Close() { close(); }

  // A widget's text or tooltip as written (QT_TR_NOOP in the window's own
  // class), shown in the current language and set again on every change.
  // A base class of windows gives its own `context` (its class name).
  void SetText(QWidget* w, const char* source, const char* context = nullptr);
  void SetToolTip(QWidget* w, const char* source, const char* context = nullptr);

  // The help page of this exercise; F1 anywhere in the window asks for it.
  QString HelpPage;
  // What F1 opens: the page, at the section of the variant in front
  // ("stabilita.html#jury") where a page serves several.
  virtual QString HelpTopic() const { return HelpPage; }

  // Set-up files. The exercise shown now, as set-up files name it; empty
  // where there is nothing to save.
  virtual QString SetupExercise() const { return {}; }
  // The state the student has set, in the units the window shows.
  virtual void WriteSetup(SetupWriter& /*out*/) const {}
  // Reads and checks the state of `exercise` (one of this window's). When
  // every value passed, returns the steps that put the window, just opened
  // for that exercise, into that state; otherwise nothing (the reader holds
  // the problem) and nothing has changed.
  virtual std::function<void()> ReadSetup(const QString& /*exercise*/, SetupReader& /*in*/) { return {}; }
  // An animation runs (or stands mid-run): a set-up keeps it as not started.
  virtual bool AnimationRunning() const { return false; }
  // Ctrl+S and "Uložit nastavení…": asks for a file name and saves the set-up
  // there; a failure is said in a box. Returns whether a file was written.
  bool SaveSetup();
  // The folder the last set-up went to (remembered between sessions).
  static QString SetupFolder();
  // The view scale the window shows at: the chosen zoom, or the largest that
  // fits the window's screen when that one does not.
  double ShownScale() const;
  // Takes the chosen zoom now (the window's state and pictures are kept).
  void ApplyZoom();

  // Replaces the nested loop of ShowModal for every window (tests, gallery);
  // nullptr restores exec().
  static void SetModalHook(std::function<void(ExerciseWindow*)> hook);

 signals:
  void HelpRequested(const QString& page);

 protected:
  virtual void FormPaint() {}
  virtual void FormClose() {}
  // Sets every widget text (captions, button texts, accessible names) in the
  // current language; runs at construction's end and on every language change,
  // after which the window repaints from its state.
  virtual void RetranslateUi() {}

  void changeEvent(QEvent* e) override;
  bool focusNextPrevChild(bool next) override;

  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void reject() override;

 private:
  void Place();
  void FocusFirstControl();
  void BuildZoomKeys();
  QScreen* ScreenOrPrimary() const;
  void RetranslateTexts();
  static void RetranslateWidget(QWidget* w);

  Surface* surface_;
  QSize outerSize_;
  Placement placement_ = Placement::Centred;
  QPoint designPos_;
  bool closing_ = false;
  QString captionSource_;
};

}  // namespace orvel
