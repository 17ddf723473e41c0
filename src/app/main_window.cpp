/*
 * Runs the program's main window: it paints a picture behind a Czech or English menu, and nearly
 * every command prepares one of the shared exercise windows and shows it modally. The constructor
 * builds the menu first, because the keys and the retranslation work on the actions it creates.
 * SetExerciseWindows must then supply the exercise windows before a command can run. Set-up files,
 * whether picked in a dialog or dropped on the window, end in OpenSetupFile, which prepares the
 * same windows through a table of names. Activation, language and minimising events come back
 * through changeEvent and eventFilter.
 */
#include "main_window.h"

#include <algorithm>
#include <system_error>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include "application.h"
#include "fonts.h"
#include "view_palette.h"
#include "view_scale.h"
#include "language.h"
#include "message_box.h"
#include "safe_save.h"
#include "setup_file.h"

namespace orvel {
namespace {

// The number is read as 0xRRGGBB; fromRgb ignores an alpha byte, so the colour is always opaque.
QColor ToQColor(TColor c) {
  return QColor::fromRgb(c);
}

// Only the Window role is replaced in a copy of the widget's palette, so its other colours stay.
// Without autoFillBackground a child widget would not paint that role itself.
void SetBackground(QWidget* w, TColor c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, ToQColor(c));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

}  // namespace

// Returns a QImage and not a QPixmap because it may run on a worker thread, where pixmaps are not
// generally usable. If the resource can't be loaded, a black picture stands in, so callers need no
// null check.
QImage BackgroundPicture() {
  QImage image(QStringLiteral(":/background.jpg"));
  if (image.isNull()) {
    image = QImage(1280, 1024, QImage::Format_RGB32);
    image.fill(Qt::black);
  }
  return image;
}

namespace {

// Either launch policy gives a valid future, so Picture() handles both alike: with async it waits
// for the thread, with deferred the decoding runs inside get() on the calling thread.
std::future<QImage> StartDecoding() {
  try {
    return std::async(std::launch::async, BackgroundPicture);
  } catch (const std::system_error&) {
    // No thread to spare: decoded at the first use instead.
    return std::async(std::launch::deferred, BackgroundPicture);
  }
}

}  // namespace

// Decoding starts in the initialiser list, so it runs while the rest of the form is being built.
// WA_OpaquePaintEvent tells Qt not to clear the widget first; paintEvent must therefore cover
// every pixel, which its opening fillRect does.
TBackground::TBackground(QWidget* parent) : QWidget(parent), decoding_(StartDecoding()) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// The first call may block until decoding is done. get() leaves the future invalid, so later calls
// skip it and return the stored picture; calling get() twice would be an error, hence the valid()
// test.
const QImage& TBackground::Picture() const {
  if (decoding_.valid()) picture_ = decoding_.get();
  return picture_;
}

// The smallest of three factors wins: the zoom, the width ratio and the height ratio. With a shown
// part of 1000 x 500, zoom 1 and a widget of 800 x 600, these are 1, 0.8 and 1.2, so the picture
// becomes 800 x 400 and sits at (0, 100). Proportions are kept and the rest of the widget stays
// plain field.
QRect TBackground::PictureTarget() const {
  const QSizeF shown = kPictureShown.size();
  // Never larger than the zoom shows it.
  const double scale = std::min({ScaleOf(this), width() / shown.width(), height() / shown.height()});
  const QSize size(qRound(shown.width() * scale), qRound(shown.height() * scale));
  return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

// The picture turned light for the projector: every pixel keeps its hue and
// saturation, its lightness mirrored, so the dark field turns white and the
// bright lettering dark.
QImage LightPicture(const QImage& dark) {
  // RGB32 stores each pixel as one 32-bit QRgb, which is what makes the cast of the scan line
  // below valid.
  QImage light = dark.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < light.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(light.scanLine(y));
    for (int x = 0; x < light.width(); ++x) {
      float h, s, l;
      QColor::fromRgb(row[x]).getHslF(&h, &s, &l);
      // A grey pixel has no hue and reports a negative one; 0 does as well, since its saturation
      // is 0. Black (lightness 0) turns white, and a dark blue (0, 0, 64) with lightness of about
      // 0.125 goes to 0.875, roughly (191, 191, 255).
      row[x] = QColor::fromHslF(h < 0 ? 0 : h, s, 1.0f - l).rgb();
    }
  }
  return light;
}

// The whole widget is filled first, then the picture is drawn over it. The fill matches the
// picture in use: white beside the light one, kBackgroundField beside the dark one.
void TBackground::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool projector = ViewPalette::Instance().Chosen() == ViewPalette::Kind::Projector;
  p.fillRect(rect(), projector ? QColor(Qt::white) : QColor::fromRgb(kBackgroundField));
  const QRect target = PictureTarget();
  // Smoothing is only needed when the picture is scaled; at its own size the pixels are copied one
  // to one.
  if (target.size() != kPictureShown.size())
    p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The conversion visits every pixel, so it is done once, at the first paint in the projector
  // palette, and then kept. Users of the other palettes never pay for it.
  if (projector && lightPicture_.isNull()) lightPicture_ = LightPicture(Picture());
  p.drawImage(target, projector ? lightPicture_ : Picture(), kPictureShown);
}

// BuildMenu has to come before BuildKeys, which uses Npovdaprogramu1 and Spojitsignly1, and before
// RetranslateUi, which walks the captions collected while the menu is built.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent), Help(this) {
  setObjectName(QStringLiteral("Form1"));
  SetBackground(this, clBtnFace);

  Image1 = new TBackground(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  // The main window takes ownership of the central widget and keeps it sized to the area under the
  // menu bar.
  setCentralWidget(Image1);

  BuildMenu();
  BuildKeys();
  setAcceptDrops(true);
  RetranslateUi();
  // The constants are outer sizes, while Qt's minimum size and resize() leave out the window
  // frame, so the frame is subtracted in both calls.
  setMinimumSize(kMainMinimumOuterSize - ExerciseWindow::kFrame);
  resize(kMainOuterSize - ExerciseWindow::kFrame);
}

// A null parent puts the menu on the bar itself. The untranslated caption is stored with the
// action, so that RetranslateUi can look it up again in whichever language is current.
QMenu* TForm1::Submenu(QMenu* parent, const char* caption, const char* name) {
  const QString shown = tr(caption);
  QMenu* menu = parent ? parent->addMenu(shown) : menuBar()->addMenu(shown);
  captions_.emplace_back(menu->menuAction(), caption);
  menu->setObjectName(QString::fromLatin1(name));
  // A popup menu is a window and does not inherit its parent's font, so the bar's font is copied.
  // BuildMenu must therefore set the bar's font before it makes the first menu.
  menu->setFont(menuBar()->font());
  // "Spojité systémy" has two separators in a row; keep both.
  menu->setSeparatorsCollapsible(false);
  return menu;
}

// Creates a command in the given menu, or directly on the bar when the menu is null. As in
// Submenu, the source caption is recorded for RetranslateUi. A null handler leaves the action
// unconnected.
QAction* TForm1::Command(QMenu* menu, const char* caption, const char* name,
                         void (TForm1::*handler)()) {
  const QString shown = tr(caption);
  QAction* action = menu ? menu->addAction(shown) : menuBar()->addAction(shown);
  captions_.emplace_back(action, caption);
  action->setObjectName(QString::fromLatin1(name));
  if (!handler) return action;  // the caller connects its own
  // A throw must not unwind through Qt's signal delivery: show it here and go on.
  connect(action, &QAction::triggered, this, [this, handler] {
    try {
      (this->*handler)();
    } catch (...) {
      ShowException(CurrentExceptionMessage());
    }
  });
  return action;
}

// Actions appear in the order they are created here, so moving a statement moves its entry. A
// submenu must exist before the commands placed in it. Captions are marked with QT_TR_NOOP because
// they reach tr() only as variables, where the translation tools can't find them.
void TForm1::BuildMenu() {
  // The program's own face at the classic menu size (8 pt), so that the whole
  // bar, "Konec" included, fits the restored window.
  menuBar()->setFont(ToQFont(TFont{}));
  Spojitsignly1 = Submenu(nullptr, QT_TR_NOOP("Spojité signály"), "Spojitsignly1");
  Periodick1 = Submenu(Spojitsignly1, QT_TR_NOOP("Periodické"), "Periodick1");
  Prochzenvzorovchsignl1 = Command(Periodick1, QT_TR_NOOP("Procházení vzorových signálů"),
                                   "Prochzenvzorovchsignl1", &TForm1::Prochzenvzorovchsignl1Click);
  Vytvoenvlastnhosignlu2 =
      Command(Periodick1, QT_TR_NOOP("Vytvoření vlastního signálu – trigonometrický tvar"),
              "Vytvoenvlastnhosignlu2", &TForm1::Vytvoenvlastnhosignlu2Click);
  Vytvoenvlastnhosignluexponencilntvar1 = Command(
      Periodick1, QT_TR_NOOP("Vytvoření vlastního signálu – exponenciální tvar"),
      "Vytvoenvlastnhosignluexponencilntvar1", &TForm1::Vytvoenvlastnhosignluexponencilntvar1Click);
  Spojitsignly1->addSeparator();
  Neperiodick1 = Submenu(Spojitsignly1, QT_TR_NOOP("Neperiodické"), "Neperiodick1");
  Prochzenvzorovchsignl2 = Command(Neperiodick1, QT_TR_NOOP("Procházení vzorových signálů"),
                                   "Prochzenvzorovchsignl2", &TForm1::Prochzenvzorovchsignl2Click);

  Spojitsystmy1 = Submenu(nullptr, QT_TR_NOOP("Spojité systémy"), "Spojitsystmy1");
  Hydraulicksystm1 = Command(Spojitsystmy1, QT_TR_NOOP("Hydraulický systém 1. řádu"),
                             "Hydraulicksystm1", &TForm1::Hydraulicksystm1Click);
  Spojitsystmy1->addSeparator();
  Tepelnsystm1 = Command(Spojitsystmy1, QT_TR_NOOP("Tepelný systém 1. řádu"),
                         "Tepelnsystm1", &TForm1::Tepelnsystm1Click);
  Spojitsystmy1->addSeparator();
  Mechsystm1 = Command(Spojitsystmy1, QT_TR_NOOP("Mechanický systém 1. řádu"), "Mechsystm1",
                       &TForm1::Mechsystm1Click);
  Spojitsystmy1->addSeparator();
  Spojitsystmy1->addSeparator();
  Mechanicksystm2d1 = Command(Spojitsystmy1, QT_TR_NOOP("Mechanický systém 2. řádu"),
                              "Mechanicksystm2d1", &TForm1::Mechanicksystm2d1Click);

  PdavnfunkceSpojitsystmy1 = Submenu(nullptr, QT_TR_NOOP("Přídavné funkce – spojité systémy"),
                                     "PdavnfunkceSpojitsystmy1");
  RouthShurovokritstability1 =
      Command(PdavnfunkceSpojitsystmy1, QT_TR_NOOP("Routh-Schurovo krit. stability"),
              "RouthShurovokritstability1", &TForm1::RouthShurovokritstability1Click);

  Diskrtnsignly1 = Submenu(nullptr, QT_TR_NOOP("Diskrétní signály"), "Diskrtnsignly1");
  Periodick2 = Submenu(Diskrtnsignly1, QT_TR_NOOP("Periodické"), "Periodick2");
  Prochzenvzorovchsignl3 = Command(Periodick2, QT_TR_NOOP("Procházení vzorových signálů"),
                                   "Prochzenvzorovchsignl3", &TForm1::Prochzenvzorovchsignl3Click);
  DiskrtnFourierovaadaDF1 =
      Command(Periodick2, QT_TR_NOOP("Diskrétní Fourierova řada – DFŘ"),
              "DiskrtnFourierovaadaDF1", &TForm1::DiskrtnFourierovaadaDF1Click);
  Diskrtnsignly1->addSeparator();
  Neperiodick2 = Submenu(Diskrtnsignly1, QT_TR_NOOP("Neperiodické"), "Neperiodick2");
  Prochzenvzorovchsignl4 = Command(Neperiodick2, QT_TR_NOOP("Procházení vzorových signálů"),
                                   "Prochzenvzorovchsignl4", &TForm1::Prochzenvzorovchsignl4Click);
  DiskrtnFourierovatransformaceDFT1 =
      Command(Neperiodick2, QT_TR_NOOP("Diskrétní Fourierova transformace – DFT"),
              "DiskrtnFourierovatransformaceDFT1", &TForm1::DiskrtnFourierovatransformaceDFT1Click);

  Diskrtnsystmy1 = Submenu(nullptr, QT_TR_NOOP("Diskrétní systémy"), "Diskrtnsystmy1");
  Spoensrokem1 = Command(Diskrtnsystmy1, QT_TR_NOOP("Spoření s úrokem"), "Spoensrokem1",
                         &TForm1::Spoensrokem1Click);
  Diskrtnsystmy1->addSeparator();
  Skladvrobk1 = Command(Diskrtnsystmy1, QT_TR_NOOP("Vývoj populace"), "Skladvrobk1",
                        &TForm1::Skladvrobk1Click);
  Diskrtnsystmy1->addSeparator();
  Skladvrobk2 = Command(Diskrtnsystmy1, QT_TR_NOOP("Sklad výrobků"), "Skladvrobk2",
                        &TForm1::Skladvrobk2Click);

  Pdavnfunkcediskrtnsystmy1 = Submenu(
      nullptr, QT_TR_NOOP("Přídavné funkce – diskrétní systémy"), "Pdavnfunkcediskrtnsystmy1");
  Dlenpolynom1 = Command(Pdavnfunkcediskrtnsystmy1,
                         QT_TR_NOOP("Výpočet diskrétní impulsní charakteristiky"),
                         "Dlenpolynom1", &TForm1::Dlenpolynom1Click);
  Pdavnfunkcediskrtnsystmy1->addSeparator();
  Juryhoteststability2 = Command(Pdavnfunkcediskrtnsystmy1, QT_TR_NOOP("Juryho test stability"),
                                 "Juryhoteststability2", &TForm1::Juryhoteststability2Click);

  Npovda1 = Submenu(nullptr, QT_TR_NOOP("&Nápověda"), "Npovda1");
  Npovdaprogramu1 = Command(Npovda1, QT_TR_NOOP("Nápověda programu"), "Npovdaprogramu1",
                            &TForm1::Npovdaprogramu1Click);

  // Named in both languages, so that a student who reads neither finds it;
  // it switches to the other language.
  Jazyk1 = Command(Npovda1, "Jazyk / Language", "Jazyk1", &TForm1::Jazyk1Click);
  // Set-up files open here: the bar stays as described, and this menu is the
  // program's own, not an exercise's.
  Npovda1->addSeparator();
  Otevtnastaven1 = Command(Npovda1, QT_TR_NOOP("Otevřít nastavení…"), "Otevtnastaven1", &TForm1::Otevtnastaven1Click);
  // Zoom and palette, here for the same reason: the bar keeps fitting the
  // restored window.
  Npovda1->addSeparator();
  BuildViewMenu();

  // With no menu given, this becomes a command on the bar itself and runs at a click without
  // opening anything.
  Konec1 = Command(nullptr, QT_TR_NOOP("Konec"), "Konec1", &TForm1::Konec1Click);
}

// Translates from the stored source captions, not from the text on show, so switching back and
// forth loses nothing. An entry added without Submenu or Command has to be retranslated elsewhere.
void TForm1::RetranslateUi() {
  setWindowTitle(tr(kMainCaptionSource));
  for (const auto& [action, caption] : captions_) action->setText(tr(caption));
}

void TForm1::BuildKeys() {
  // F1: the program's help, the menu command's own shortcut so that the menu
  // shows it; F10: the first menu of the bar, opened.
  Npovdaprogramu1->setShortcut(QKeySequence(Qt::Key_F1));
  Npovdaprogramu1->setShortcutContext(Qt::WindowShortcut);
  // The action is also attached to the form itself, so its shortcut belongs to this window and not
  // just to the menu that lists it.
  addAction(Npovdaprogramu1);
  auto* open = new QShortcut(QKeySequence::Open, this);
  connect(open, &QShortcut::activated, this, [this] { Otevtnastaven1Click(); });
  // F10 opens the first menu through setActiveAction, as if it had been clicked on the bar.
  auto* menu = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(menu, &QShortcut::activated, this,
          [this] { menuBar()->setActiveAction(Spojitsignly1->menuAction()); });
}

// Must run before any exercise command or set-up file, since those use Windows without a null
// check. Call it once per set of windows: a second call would connect HelpRequested again and open
// each requested page twice.
void TForm1::SetExerciseWindows(ExerciseWindows* windows) {
  Windows = windows;
  for (ExerciseWindow* w : windows->Created) {
    w->installEventFilter(this);
    connect(w, &ExerciseWindow::HelpRequested, this, [this](const QString& page) {
      Help.HelpFile = kHelpFile;
      Help.ShowPage(page);
    });
  }
}

// Notes when an exercise window was minimised, for BringBackOpenExercise. The same event also
// arrives on restoring or maximising, hence the isMinimized test. The event is passed on, so the
// exercise still handles it.
bool TForm1::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::WindowStateChange) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w->isMinimized()) minimisedAt_.start();
  }
  return QMainWindow::eventFilter(watched, e);
}

// While an exercise is modal this window takes no input, so activating it is understood as asking
// for the exercise. It does nothing if no modal window is visible. A window minimised less than
// kMinimiseSettleMs ago stays minimised; after that time it is restored.
void TForm1::BringBackOpenExercise() {
  QWidget* open = QApplication::activeModalWidget();
  if (!open || open == this || !open->isVisible()) return;
  // Minimising the exercise itself hands the activation to us; that one is
  // not the student asking for it back.
  if (open->isMinimized() && minimisedAt_.isValid() && minimisedAt_.elapsed() < kMinimiseSettleMs)
    return;
  // Only the minimised flag is cleared, so an exercise that was maximised comes back maximised.
  if (open->isMinimized()) open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
  open->raise();
  open->activateWindow();
}

void TForm1::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  // ActivationChange is sent on losing activation as well as on gaining it; only gaining it should
  // bring the exercise forward.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) BringBackOpenExercise();
  if (e->type() == QEvent::LanguageChange) RetranslateUi();
}

// The normal size and place are set before maximising, so that restoring the window later gives a
// centred window of the intended size.
void TForm1::ShowMaximisedAtStart() {
  const QSize size = kMainOuterSize - ExerciseWindow::kFrame;
  resize(size);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // move() places the outer frame, so the full outer size is halved here although resize() took
    // the inner one. On an area of 1920 x 1040 at the origin the centre is (959, 519); an outer
    // size of 800 x 600 would start at (559, 219).
    move(area.center() - QPoint(kMainOuterSize.width() / 2, kMainOuterSize.height() / 2));
  }
  // Called for its effect alone: it waits for the decoding, so that the first paint already has
  // the picture.
  Image1->Picture();
  showMaximized();
}

// The help is a top-level window of its own and would stay open after the main window, so it is
// closed here. Window() is null if help was never opened. Closed is emitted last.
void TForm1::closeEvent(QCloseEvent* e) {
  e->accept();
  if (HelpWindow* help = Help.Window()) help->close();
  emit Closed();
}

void TForm1::Prochzenvzorovchsignl1Click() {
  Windows->Form10->ShowModal();
}

void TForm1::Vytvoenvlastnhosignlu2Click() {
  Windows->Form5->ShowModal();
}

void TForm1::Vytvoenvlastnhosignluexponencilntvar1Click() {
  Windows->Form14->ShowModal();
}

void TForm1::Prochzenvzorovchsignl2Click() {
  // The chooser hands its choice to the plot, which opens even when nothing was chosen.
  Windows->Form6->ShowModal();
  Windows->Form8->ShowModal();
}

// Form2 serves four commands: mode 1 hydraulic, 2 thermal, 3 first-order mechanical, 4
// second-order mechanical. The mode must be set before each showing, as the window may still be in
// the mode of the previous command.
void TForm1::Hydraulicksystm1Click() {
  Windows->Form2->SetUpForMode(1);
  Windows->Form2->ShowModal();
}

void TForm1::Tepelnsystm1Click() {
  Windows->Form2->SetUpForMode(2);
  Windows->Form2->ShowModal();
}

void TForm1::Mechsystm1Click() {
  Windows->Form2->SetUpForMode(3);
  Windows->Form2->ShowModal();
}

void TForm1::Mechanicksystm2d1Click() {
  Windows->Form2->SetUpForMode(4);
  Windows->Form2->ShowModal();
}

// Form11 is shared with the Jury test, which uses mode 2; mode 1 selects Routh-Schur.
void TForm1::RouthShurovokritstability1Click() {
  Windows->Form11->SetUpForMode(1);
  Windows->Form11->ShowModal();
}

void TForm1::Prochzenvzorovchsignl3Click() {
  Windows->Form7->ShowModal();
}

// Form9 is shared too: mode 1 is the discrete Fourier series, mode 2 the DFT.
void TForm1::DiskrtnFourierovaadaDF1Click() {
  Windows->Form9->Mode = 1;
  Windows->Form9->ShowModal();
}

void TForm1::Prochzenvzorovchsignl4Click() {
  Windows->Form13->ShowModal();
}

void TForm1::DiskrtnFourierovatransformaceDFT1Click() {
  Windows->Form9->Mode = 2;
  Windows->Form9->ShowModal();
}

// The captions the main window gives the difference-equation window, by mode.
const char* const kForm4Captions[3] = {
    QT_TRANSLATE_NOOP("orvel::ExerciseWindow", "Spoření s úrokem – diskrétní systém 1. řádu"),
    QT_TRANSLATE_NOOP("orvel::ExerciseWindow", "Vývoj populace – diskrétní systém 1. řádu"),
    QT_TRANSLATE_NOOP("orvel::ExerciseWindow", "Sklad výrobků – diskrétní systém 1. řádu"),
};

// The mode must be 1 to 3, as it indexes the captions: mode 2 takes entry 1, the population
// exercise. It is kept apart from ShowForm4 so that a set-up file can prepare the window without
// showing it.
void TForm1::SetUpForm4(int mode) {
  Windows->Form4->Mode = mode;
  Windows->Form4->SetCaption(QString::fromUtf8(kForm4Captions[mode - 1]));
}

void TForm1::ShowForm4(int mode) {
  SetUpForm4(mode);
  Windows->Form4->ShowModal();
}

void TForm1::Spoensrokem1Click() {
  ShowForm4(1);
}

void TForm1::Skladvrobk1Click() {
  ShowForm4(2);
}

void TForm1::Skladvrobk2Click() {
  ShowForm4(3);
}

void TForm1::Dlenpolynom1Click() {
  Windows->Form3->ShowModal();
}

void TForm1::Juryhoteststability2Click() {
  Windows->Form11->SetUpForMode(2);
  Windows->Form11->ShowModal();
}

void TForm1::Npovdaprogramu1Click() {
  Help.HelpFile = kHelpFile;
  Help.HelpContext(kHelpContents);
}

// Switches to English from anything that isn't English, and to Czech otherwise. The form's own
// texts follow in changeEvent, when the LanguageChange event arrives.
void TForm1::Jazyk1Click() {
  const Language other =
      CurrentLanguage() == Language::English ? Language::Czech : Language::English;
  RememberLanguage(other);
  SetLanguage(other);
}

// Goes through close(), so leaving by the menu runs the same closeEvent as closing the window by
// its frame.
void TForm1::Konec1Click() {
  close();
}

namespace {
// The names set-up files use, each with its menu command's set-up.
struct SetupExercise {
  // Matched exactly, including case, against the name in the file. Renaming an entry would make
  // existing set-up files with the old name be refused.
  const char* name;
  // Sets the window's mode where it has one and returns the window without showing it. The lambdas
  // in the table capture nothing, which is what lets them convert to this plain function pointer.
  ExerciseWindow* (*prepare)(TForm1& form, ExerciseWindows& w);
};
// The entries with a comma expression set the mode first and then yield the window. The modes must
// match those of the menu commands. "sample-pulses" goes straight to the plot, Form8, without the
// chooser that the menu shows first.
const SetupExercise kSetupExercises[] = {
    {"fourier-series", [](TForm1&, ExerciseWindows& w) -> ExerciseWindow* { return w.Form10; }},
    {"trigonometric-form", [](TForm1&, ExerciseWindows& w) -> ExerciseWindow* { return w.Form5; }},
    {"exponential-form", [](TForm1&, ExerciseWindows& w) -> ExerciseWindow* { return w.Form14; }},
    {"sample-pulses", [](TForm1&, ExerciseWindows& w) -> ExerciseWindow* { return w.Form8; }},
    {"hydraulic-system", [](TForm1&, ExerciseWindows& w) -> ExerciseWindow* { return w.Form2->SetUpForMode(1), w.Form2; }},
    {"thermal-system", [](TForm1&, ExerciseWindows& w) -> ExerciseWindow* { return w.Form2->SetUpForMode(2), w.Form2; }},
    {"mechanical-system-1", [](TForm1&, ExerciseWindows& w) -> ExerciseWindow* { return w.Form2->SetUpForMode(3), w.Form2; }},
    {"mechanical-system-2", [](TForm1&, ExerciseWindows& w) -> ExerciseWindow* { return w.Form2->SetUpForMode(4), w.Form2; }},
    {"routh-schur", [](TForm1&, ExerciseWindows& w) -> ExerciseWindow* { return w.Form11->SetUpForMode(1), w.Form11; }},
    {"jury", [](TForm1&, ExerciseWindows& w) -> ExerciseWindow* { return w.Form11->SetUpForMode(2), w.Form11; }},
    {"periodic-sampling", [](TForm1&, ExerciseWindows& w) -> ExerciseWindow* { return w.Form7; }},
    {"discrete-fourier-series", [](TForm1&, ExerciseWindows& w) -> ExerciseWindow* { return w.Form9->Mode = 1, w.Form9; }},
    {"nonperiodic-sampling", [](TForm1&, ExerciseWindows& w) -> ExerciseWindow* { return w.Form13; }},
    {"dft", [](TForm1&, ExerciseWindows& w) -> ExerciseWindow* { return w.Form9->Mode = 2, w.Form9; }},
    {"savings", [](TForm1& f, ExerciseWindows& w) -> ExerciseWindow* { return f.SetUpForm4(1), w.Form4; }},
    {"population", [](TForm1& f, ExerciseWindows& w) -> ExerciseWindow* { return f.SetUpForm4(2), w.Form4; }},
    {"warehouse", [](TForm1& f, ExerciseWindows& w) -> ExerciseWindow* { return f.SetUpForm4(3), w.Form4; }},
    {"polynomial-division", [](TForm1&, ExerciseWindows& w) -> ExerciseWindow* { return w.Form3; }},
};
}  // namespace

// The names come in table order, from the same table PrepareSetupExercise searches, so the two
// can't drift apart.
QStringList SetupExerciseNames() {
  QStringList names;
  for (const SetupExercise& e : kSetupExercises) names << QString::fromLatin1(e.name);
  return names;
}

// Returns null for an unknown name and then changes nothing. For a known one the mode is changed
// even if the file is refused later; that does no harm, as every menu command for a window with
// modes sets its own before showing it.
ExerciseWindow* TForm1::PrepareSetupExercise(const QString& exercise) {
  for (const SetupExercise& e : kSetupExercises)
    if (exercise == QLatin1String(e.name)) return e.prepare(*this, *Windows);
  return nullptr;
}

// Each step either passes or ends in refuse, which shows the reason and returns false. The check
// for an open exercise has to come first, because preparing could change the mode of the very
// window the student is using.
bool TForm1::OpenSetupFile(const QString& fileName) {
  auto refuse = [&](const QString& problem) {
    Messages().Show(this, BoxIcon::Warning, SetupOpenFailureCaption(), SetupOpenFailureText(fileName, problem));
    return false;
  };
  // An exercise is open: it is not disturbed.
  for (ExerciseWindow* w : Windows->Created)
    if (w->isVisible()) return refuse(tr("Nejprve zavřete otevřené cvičení."));
  const SetupFile file = ReadSetupFile(fileName);
  if (!file.problem.isEmpty()) return refuse(file.problem);
  SetupReader in(file.root);
  const QString exercise = in.Exercise();
  // Only the hidden window of that exercise is set up; it shows nothing
  // until every value has passed.
  ExerciseWindow* window = PrepareSetupExercise(exercise);
  if (!window) return refuse(tr("Cvičení „%1“ program nezná.").arg(exercise));
  const std::function<void()> apply = window->ReadSetup(exercise, in);
  // ReadSetup returns an empty function in two cases: the exercise stores no set-up, or a value
  // was rejected. in.Ok() tells them apart, so the message names the right cause.
  if (!apply) return refuse(in.Ok() ? tr("Cvičení „%1“ nastavení neukládá.").arg(exercise) : in.Problem());
  // The values are handed over as a function and take effect only now, after every check has
  // passed, so a refused file never leaves an exercise half filled.
  window->ShowModalAfter(apply);
  return true;
}

// An empty name means the dialog was cancelled, which is not an error and gives no message.
void TForm1::Otevtnastaven1Click() {
  const QString fileName = AskOpenFileName(this, tr("Otevřít nastavení"), ExerciseWindow::SetupFolder(),
                                           tr("Nastavení ORVEL (*.orvel);;Všechny soubory (*)"));
  if (!fileName.isEmpty()) OpenSetupFile(fileName);
}

namespace {
// The one local file a drag carries, or an empty string.
QString DraggedFile(const QMimeData* data) {
  // Two files dragged together, or dragged text without a URL, count as nothing to open; so does a
  // web link, by the isLocalFile test below.
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}
}  // namespace

// Leaving the event unaccepted makes Qt refuse the drag. Only the kind of drag is checked, not the
// file's ending or content; OpenSetupFile judges those after the drop.
void TForm1::dragEnterEvent(QDragEnterEvent* e) {
  if (!DraggedFile(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

// The file name is copied into the timer's function, since the event and its data don't outlive
// this call. Passing the form as context cancels the opening if the form is destroyed first.
void TForm1::dropEvent(QDropEvent* e) {
  const QString fileName = DraggedFile(e->mimeData());
  if (fileName.isEmpty()) return;
  e->acceptProposedAction();
  // Not inside the drop: the exercise may open modally.
  QTimer::singleShot(0, this, [this, fileName] { OpenSetupFile(fileName); });
}

}  // namespace orvel
