#pragma once
// TForm1, the main window: the background picture, the menu bar and the
// commands that set up an exercise window and show it modally.
#include <QElapsedTimer>
#include <QMainWindow>
#include <functional>
#include <utility>
#include <vector>
#include <future>

#include "exercise_windows.h"
#include "help_window.h"

class QAction;
class QMenu;

namespace orvel {

inline constexpr const char* kMainCaptionSource =
    QT_TRANSLATE_NOOP("orvel::TForm1", "ORVEL – Virtuální laboratoř");
inline const QString kMainCaption = QString::fromUtf8(kMainCaptionSource);
// The designed size when restored and the minimum, both outer sizes.
inline constexpr QSize kMainOuterSize{889, 829};
inline constexpr QSize kMainMinimumOuterSize{123, 147};
// The part of the picture the main window shows: below its top 22 rows, as
// the designed picture control showed it, down to its black bottom edge.
inline constexpr QRect kPictureShown{0, 22, 1280, 1002};

// The main window's client area: a black field with the picture centred on it,
// scaled down (never up) when the area is smaller, so the whole picture, title
// and emblem, is always in view and no other colour shows around it.
// The picture is decoded on a worker thread while the rest of the program
// starts; the first use waits for it, so nothing ever sees it missing.
class TBackground : public QWidget {
 public:
  explicit TBackground(QWidget* parent = nullptr);
  const QImage& Picture() const;
  // Where the shown part of the picture lands in the widget.
  QRect PictureTarget() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  mutable std::future<QImage> decoding_;
  mutable QImage picture_;
  // The light variant the projector palette shows, made on first use.
  QImage lightPicture_;
};

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);

  // The exercise windows the commands open; set once, right after start-up
  // created them.
  void SetExerciseWindows(ExerciseWindows* windows);
  ExerciseWindows* Windows = nullptr;

  // Restored geometry centred on the screen, then maximised; the window maps
  // with its picture decoded.
  void ShowMaximisedAtStart();

  TBackground* Image1;
  HelpViewer Help;

  // Menu bar, in order.
  QMenu* Spojitsignly1;
  QMenu* Periodick1;
  QAction* Prochzenvzorovchsignl1;
  QAction* Vytvoenvlastnhosignlu2;
  QAction* Vytvoenvlastnhosignluexponencilntvar1;
  QMenu* Neperiodick1;
  QAction* Prochzenvzorovchsignl2;
  QMenu* Spojitsystmy1;
  QAction* Hydraulicksystm1;
  QAction* Tepelnsystm1;
  QAction* Mechsystm1;
  QAction* Mechanicksystm2d1;
  QMenu* PdavnfunkceSpojitsystmy1;
  QAction* RouthShurovokritstability1;
  QMenu* Diskrtnsignly1;
  QMenu* Periodick2;
  QAction* Prochzenvzorovchsignl3;
  QAction* DiskrtnFourierovaadaDF1;
  QMenu* Neperiodick2;
  QAction* Prochzenvzorovchsignl4;
  QAction* DiskrtnFourierovatransformaceDFT1;
  QMenu* Diskrtnsystmy1;
  QAction* Spoensrokem1;
  QAction* Skladvrobk1;
  QAction* Skladvrobk2;
  QMenu* Pdavnfunkcediskrtnsystmy1;
  QAction* Dlenpolynom1;
  QAction* Juryhoteststability2;
  QMenu* Npovda1;
  QAction* Npovdaprogramu1;
  QAction* Otevtnastaven1;
  QAction* Jazyk1;
  // "Zobrazení": the zoom levels, "fit the screen", one step up and down,
  // back to 100 %, and the projector palette.
  QMenu* Zobrazeni1;
  std::vector<QAction*> ZoomLevels1;
  QAction* ZoomFit1;
  QAction* ZoomIn1;
  QAction* ZoomOut1;
  QAction* ZoomReset1;
  QAction* Projektor1;
  QAction* Konec1;

  void Prochzenvzorovchsignl1Click();
  void Vytvoenvlastnhosignlu2Click();
  void Vytvoenvlastnhosignluexponencilntvar1Click();
  void Prochzenvzorovchsignl2Click();
  void Hydraulicksystm1Click();
  void Tepelnsystm1Click();
  void Mechsystm1Click();
  void Mechanicksystm2d1Click();
  void RouthShurovokritstability1Click();
  void Prochzenvzorovchsignl3Click();
  void DiskrtnFourierovaadaDF1Click();
  void Prochzenvzorovchsignl4Click();
  void DiskrtnFourierovatransformaceDFT1Click();
  void Spoensrokem1Click();
  void Skladvrobk1Click();
  void Skladvrobk2Click();
  void Dlenpolynom1Click();
  void Juryhoteststability2Click();
  void Npovdaprogramu1Click();
  void Jazyk1Click();
  // "Otevřít nastavení…": asks for a set-up file and opens it.
  void Otevtnastaven1Click();

  // Opens the exercise a set-up file names, in the state it holds, as its
  // menu command opens it. A file that cannot be used is refused with a
  // message naming the file and the first problem, and nothing changes.
  // Returns whether the exercise opened (after it closed, when modal).
  bool OpenSetupFile(const QString& fileName);
  // The window of an exercise a set-up names, set up as its menu command
  // sets it up; nullptr for an unknown name.
  ExerciseWindow* PrepareSetupExercise(const QString& exercise);
  // Mode and caption of the difference-equation window, as its commands give them.
  void SetUpForm4(int mode);
  void Konec1Click();

 signals:
  // The main window has closed: the program ends.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  // A set-up file dropped on the window opens.
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  void BuildMenu();
  // Title and menu texts in the current language.
  void RetranslateUi();
  // `caption` as written (QT_TR_NOOP); shown translated, again after a change.
  QAction* Command(QMenu* menu, const char* caption, const char* name,
                   void (TForm1::*handler)());
  QMenu* Submenu(QMenu* parent, const char* caption, const char* name);
  void ShowForm4(int mode);
  std::vector<std::pair<QAction*, const char*>> captions_;
  void BuildKeys();
  void BuildViewMenu();
  // The chosen zoom, or the largest that fits the screen when that does not.
  void ApplyZoom();
  void ShowViewChoices();
  // The open exercise comes back (from minimised too) when the main window is
  // activated: the taskbar, Alt+Tab or a click on it.
  void BringBackOpenExercise();
  QElapsedTimer minimisedAt_;
};

// How long after an exercise is minimised the main window's activation is
// taken as the consequence of the minimising, not as a request to bring it back.
inline constexpr int kMinimiseSettleMs = 400;

// Every exercise name a set-up file may give, in menu order.
QStringList SetupExerciseNames();

// The background picture as decoded from the program's resources
// (1280 x 1024; a black field if it cannot be decoded).
QImage BackgroundPicture();

// The colour of the picture's field, filled around it.
inline constexpr QRgb kBackgroundField = 0xff000000;

}  // namespace orvel
