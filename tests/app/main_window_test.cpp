// Start-up's windows, the main window's look and lifetime, and exceptions in
// handlers.
#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <stdexcept>

#include "app_fixture.h"
#include "canvas.h"
#include "gallery.h"

namespace orvel {
namespace {

// Created lists the exercise windows in the order start-up made them, which isn't numerical: Form5
// comes first and Form3 precedes Form2. The main window is no member of the list and is checked by
// itself below, so a window added to start-up needs its name put at the matching place in this
// list.
TEST_F(AppTest, WindowsAreCreatedOnceInStartUpOrderAndStartHidden) {
  QStringList names;
  for (ExerciseWindow* w : program->Windows.Created) {
    names << w->objectName();
    EXPECT_FALSE(w->isVisible());
    // Owned by the main window, which therefore existed first; they live as long as it does.
    EXPECT_EQ(w->parentWidget(), form);
    // A widget with a parent is normally drawn inside it; isWindow() confirms that each exercise
    // is still a top-level window although the main window owns it.
    EXPECT_TRUE(w->isWindow());
  }
  EXPECT_EQ(form->objectName(), QStringLiteral("Form1"));
  EXPECT_EQ(names, QStringList({"Form5", "Form6", "Form8", "Form10", "Form14", "Form3", "Form2",
                                "Form4", "Form7", "Form9", "Form11", "Form13"}));
  // The main window holds a pointer to the program's own set of windows, not to a copy, so what
  // the menu commands open is what this test inspects.
  EXPECT_EQ(form->Windows, &program->Windows);
}

TEST_F(AppTest, MainWindowDesign) {
  EXPECT_EQ(form->windowTitle(), QStringLiteral("ORVEL – Virtuální laboratoř"));
  EXPECT_EQ(form->minimumSize(), QSize(123, 147) - ExerciseWindow::kFrame);
  EXPECT_EQ(form->palette().color(QPalette::Window), QColor::fromRgb(clBtnFace));
  EXPECT_EQ(form->centralWidget(), form->Image1);
}

// The window must be maximised first and restored afterwards: the designed size has to survive as
// the normal geometry behind the maximised state.
TEST_F(AppTest, StartsMaximisedAndRestoresToTheDesignedSize) {
  form->ShowMaximisedAtStart();
  ProcessEvents();
  EXPECT_TRUE(form->isMaximized());
  form->showNormal();
  ProcessEvents();
  EXPECT_FALSE(form->isMaximized());
  EXPECT_EQ(form->size(), QSize(889, 829) - ExerciseWindow::kFrame);
  form->close();
}

TEST_F(AppTest, BackgroundPictureIsDecodedWithItsEmblemOnBlack) {
  const QImage image = BackgroundPicture();
  ASSERT_EQ(image.size(), QSize(1280, 1024));
  const QColor black = image.pixelColor(10, 300);
  // The limit is on the sum of the three channels, so near-black passes: (9, 9, 9) gives 27, while
  // (10, 10, 10) gives 30 and fails.
  EXPECT_LT(black.red() + black.green() + black.blue(), 30);
  // The emblem: the red square at the top left, a grey one beside it.
  const QColor red = image.pixelColor(50, 56);
  EXPECT_GT(red.red(), 150);
  EXPECT_LT(red.green(), 80);
  const QColor grey = image.pixelColor(86, 56);
  EXPECT_GT(grey.red(), 100);
  // Grey means that neighbouring channels lie close together, not that they are equal: 150, 140
  // and 130 would pass, with steps of 10 against a tolerance of 12.
  EXPECT_NEAR(grey.red(), grey.green(), 12);
  EXPECT_NEAR(grey.green(), grey.blue(), 12);
  // The shown picture is this one.
  EXPECT_EQ(form->Image1->Picture(), image);
}

// The picture is decoded beside the rest of start-up; the first paint still
// shows all of it, whether or not anything asked for the picture before.
TEST_F(AppTest, TheFirstPaintShowsTheWholeDecodedPicture) {
  // Both sides are brought to RGB32 because QImage's comparison also takes the pixel format into
  // account; equal colours in different formats would otherwise count as different pictures.
  const QImage expected = BackgroundPicture().copy(kPictureShown).convertToFormat(QImage::Format_RGB32);
  // A fresh widget that is never shown: grab() makes it paint, so this really is its first paint.
  // Its size equals the shown part of the picture, so no scaling can disturb the exact comparison.
  TBackground background;
  background.resize(kPictureShown.size());
  const QImage shot = background.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shot, expected);
  EXPECT_EQ(background.Picture().size(), QSize(1280, 1024));
}

// The bounding box of the title's white letters (the only pure white in the picture).
QRect TitleBox(const QImage& image) {
  // A default QRect is empty, and uniting it with a pixel gives just that pixel. If no pixel
  // qualifies, the box stays empty, which callers must check before dividing by its height.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // The darkest channel decides, so a bright but tinted pixel is left out: (250, 250, 200) has
      // a minimum of 200 and fails, (240, 238, 236) passes.
      if (std::min({c.red(), c.green(), c.blue()}) > 235) box |= QRect(x, y, 1, 1);
    }
  return box;
}

TEST_F(AppTest, ClientAreaIsFilledAtEverySizeAndTheTitleStaysWhole) {
  const QImage picture = BackgroundPicture();
  const QRect source = TitleBox(picture.copy(kPictureShown));
  // Guards the division below, and makes sure that a real title was found rather than a few stray
  // white pixels.
  ASSERT_GT(source.width(), 300);
  const double aspect = double(source.width()) / source.height();
  // The sizes cover the design size, windows smaller and larger than the picture, and a tall one
  // (1000x2000) where width rather than height limits the title.
  const QSize outerSizes[] = {kMainOuterSize, {400, 300},  {640, 480},   {1280, 1024},
                              {1920, 1080},   {2560, 1440}, {3840, 2160}, {1000, 2000}};
  form->show();
  for (const QSize outer : outerSizes) {
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(outer.width()).arg(outer.height()).toStdString());
    form->resize(outer - ExerciseWindow::kFrame);
    ProcessEvents();
    const QImage client = form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The loops below use the grabbed image's pixels as positions in the area, so the test stops
    // here if the two sizes differ, as they would on a screen with a device pixel ratio of 2.
    ASSERT_EQ(client.size(), form->Image1->size());
    // Every pixel of the area's four edges is the picture's black field: a band
    // of another colour (above all the button colour) would touch one of them.
    int lit = 0;
    const auto dark = [&client](int x, int y) {
      const QColor c = client.pixelColor(x, y);
      return c.red() + c.green() + c.blue() < 30;
    };
    // Each bright edge pixel adds one; corners are counted in both loops, which doesn't matter
    // because the only accepted total is zero.
    for (int x = 0; x < client.width(); ++x) lit += !dark(x, 0) + !dark(x, client.height() - 1);
    for (int y = 0; y < client.height(); ++y) lit += !dark(0, y) + !dark(client.width() - 1, y);
    EXPECT_EQ(lit, 0);
    // The whole title: clear of the edges and with the letters' own proportions.
    const QRect title = TitleBox(client);
    // An empty box would make the proportion below a division by zero, so the test ends here
    // instead.
    ASSERT_FALSE(title.isEmpty());
    EXPECT_GT(title.left(), 0);
    EXPECT_GT(title.top(), 0);
    // QRect::right() is the last column inside the box, left + width - 1. In an area 800 wide the
    // last column is 799, so the title may reach 798 at most.
    EXPECT_LT(title.right(), client.width() - 1);
    EXPECT_LT(title.bottom(), client.height() - 1);
    // The tolerance is relative, 5 % of the source's proportion: for a proportion of 4.0, anything
    // from 3.8 to 4.2 passes.
    EXPECT_NEAR(double(title.width()) / title.height(), aspect, aspect * 0.05);
    // Never enlarged beyond the picture's own size, so it stays sharp.
    EXPECT_LE(title.width(), source.width() + 2);
  }
  form->close();
}

TEST_F(AppTest, InTheRestoredWindowTheTitleIsShownWhole) {
  form->ShowMaximisedAtStart();
  ProcessEvents();
  form->showNormal();
  ProcessEvents();
  const QImage client = form->Image1->grab().toImage();
  const QRect title = TitleBox(client);
  const QRect source = TitleBox(BackgroundPicture().copy(kPictureShown));
  ASSERT_FALSE(title.isEmpty());
  // A title cut off on the right would have white letters in the last column and so fail here.
  EXPECT_LT(title.right(), client.width() - 1);
  // Centred across the area, the title's proportions kept.
  EXPECT_NEAR(title.center().x(), client.width() / 2, client.width() / 8);
  EXPECT_NEAR(double(title.width()) / title.height(), double(source.width()) / source.height(),
              0.1);
  form->close();
}

TEST_F(AppTest, KonecWhileMaximisedEndsTheProgramWithoutAQuestion) {
  // The spy has to exist before the command runs, since it records only signals emitted after its
  // construction. A count of exactly one also rules out a second Closed for the same closing.
  QSignalSpy closed(form, &TForm1::Closed);
  form->ShowMaximisedAtStart();
  ProcessEvents();
  form->Konec1->trigger();
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(AppTest, TheCloseBoxEndsTheProgramToo) {
  QSignalSpy closed(form, &TForm1::Closed);
  form->show();
  // close() returns true only when the window accepted the close event.
  EXPECT_TRUE(form->close());
  EXPECT_EQ(closed.count(), 1);
}

TEST_F(AppTest, AnExceptionInAMenuHandlerIsShownAndTheProgramGoesOn) {
  // The fixture calls onShow when a command shows its window, so the exception starts deep inside
  // the menu command's own handler, as a failing window would raise it.
  onShow = [](ExerciseWindow*) { throw std::runtime_error("Okno se nepodařilo otevřít."); };
  form->show();
  form->Hydraulicksystm1->trigger();
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_EQ(messages.boxes[0].text, QStringLiteral("Okno se nepodařilo otevřít."));
  EXPECT_EQ(messages.boxes[0].icon, BoxIcon::Error);
  EXPECT_TRUE(form->isVisible());

  onShow = nullptr;
  form->Spoensrokem1->trigger();
  // The show that threw was recorded too, so the second command's record is at index 1.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].window, QStringLiteral("Form4"));
  // Still the one box from before: the second command raised nothing.
  EXPECT_EQ(messages.boxes.size(), 1u);
  form->close();
}

// An event handler elsewhere (not a menu command) that throws.
class ThrowingObject : public QObject {
 public:
  bool event(QEvent* e) override {
    // Just the User event throws; the others take QObject's normal path, so the object otherwise
    // behaves as usual.
    if (e->type() == QEvent::User) throw std::runtime_error("Chyba v obsluze události.");
    return QObject::event(e);
  }
};

TEST_F(AppTest, AnExceptionInAnyEventHandlerIsShownByTheApplication) {
  ThrowingObject object;
  QEvent event(QEvent::User);
  // sendEvent() delivers at once and doesn't take ownership, so the event may live on the stack
  // and the message box is already recorded when the call returns.
  QCoreApplication::sendEvent(&object, &event);
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_EQ(messages.boxes[0].text, QStringLiteral("Chyba v obsluze události."));
}

TEST_F(AppTest, EveryExerciseWindowIsTransientForTheMainWindow) {
  // The main window is shown first so that it has a native window for the exercises to be
  // transient for.
  form->show();
  for (ExerciseWindow* w : program->Windows.Created) {
    SCOPED_TRACE(w->objectName().toStdString());
    w->Open();
    // windowHandle() is null until a native window exists, which is why it is checked after Open()
    // and before it is used.
    ASSERT_NE(w->windowHandle(), nullptr);
    EXPECT_EQ(w->windowHandle()->transientParent(), form->windowHandle());
    // A dialog-type window: no taskbar entry of its own.
    EXPECT_EQ(w->windowType(), Qt::Dialog);
    EXPECT_EQ(w->windowModality(), Qt::WindowModal);
    w->Close();
  }
  form->close();
}

TEST_F(AppTest, AMinimisedExerciseComesBackWhenTheMainWindowIsActivated) {
  // Without the hook, ShowModal() really shows the window and waits for it to close, which this
  // test needs in order to minimise a running exercise.
  ExerciseWindow::SetModalHook(nullptr);
  form->show();
  ExerciseWindow* exercise = program->Windows.Form7;
  bool restored = false;
  bool active = false;
  // Queued before ShowModal(), because that call doesn't return until the exercise closes; the
  // steps run inside its event loop. Capturing the locals by reference works since they outlive
  // the call.
  QTimer::singleShot(0, exercise, [&] {
    exercise->showMinimized();
    ProcessEvents();
    // Minimising hands the activation to the main window; the exercise stays down.
    EXPECT_TRUE(exercise->isMinimized());
    // Waits past the settling time, so that a late restoring by the program itself would be
    // noticed.
    QTest::qWait(kMinimiseSettleMs + 100);
    EXPECT_TRUE(exercise->isMinimized());
    form->activateWindow();  // as a click, Alt+Tab or the taskbar do
    ProcessEvents();
    restored = !exercise->isMinimized() && exercise->isVisible();
    active = QTest::qWaitForWindowActive(exercise);
    exercise->Close();
  });
  // A way out if the steps above never close the exercise: after ten seconds it is closed here and
  // the expectations fail instead of the test hanging.
  QTimer::singleShot(10000, exercise, [exercise] { exercise->Close(); });
  exercise->ShowModal();
  EXPECT_TRUE(restored);
  EXPECT_TRUE(active);
  form->close();
}

TEST_F(AppTest, F10OpensTheFirstMenuOfTheBar) {
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  EXPECT_FALSE(form->Spojitsignly1->isVisible());
  QTest::keyClick(form, Qt::Key_F10);
  ProcessEvents();
  EXPECT_TRUE(form->Spojitsignly1->isVisible());
  EXPECT_EQ(form->menuBar()->activeAction(), form->Spojitsignly1->menuAction());
  // Right arrow: the next menu of the bar; Escape closes it.
  QTest::keyClick(form->Spojitsignly1, Qt::Key_Right);
  ProcessEvents();
  EXPECT_FALSE(form->Spojitsignly1->isVisible());
  EXPECT_TRUE(form->Spojitsystmy1->isVisible());
  QTest::keyClick(form->Spojitsystmy1, Qt::Key_Escape);
  ProcessEvents();
  EXPECT_FALSE(form->Spojitsystmy1->isVisible());
  // A failed expectation doesn't stop the test, so a menu left open is put away before the window
  // closes.
  form->Spojitsignly1->hide();
  form->close();
}

TEST_F(AppTest, AltNOpensTheHelpMenuAndEnterRunsItsCommand) {
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  QTest::keyClick(form, Qt::Key_N, Qt::AltModifier);
  ProcessEvents();
  ASSERT_TRUE(form->Npovda1->isVisible());
  // Opened from the keyboard, the menu has its first command active.
  ASSERT_EQ(form->Npovda1->activeAction(), form->Npovdaprogramu1);
  QTest::keyClick(form->Npovda1, Qt::Key_Return);
  ProcessEvents();
  EXPECT_FALSE(form->Npovda1->isVisible());
  ASSERT_NE(form->Help.Window(), nullptr);
  EXPECT_TRUE(form->Help.Window()->isVisible());
  form->close();
}

struct DesignCase {
  const char* name;
  QSize outer;
  const char* caption;
};

TEST_F(AppTest, ExerciseWindowsHaveTheirDesignCaptionAndSize) {
  const DesignCase cases[] = {
      {"Form5",
       {908, 634},
       "Teorie pro skládání signálů v trigonometrickém tvaru + zadání počtu zpracovávaných "
       "signálů"},
      {"Form6", {908, 634}, "Volba vzorového signálu"},
      {"Form8", {908, 734}, "Vykreslení vzorového signálu a jeho spektra podle zadaných parametrů"},
      {"Form10", {908, 634}, "Výběr signálu pro aproximaci"},
      {"Form14", {908, 634}, "Vytvoření signálu zadáváním složek v exponenciálním tvaru"},
      {"Form3", {908, 634}, "Dělení polynomů"},
      {"Form2", {908, 634}, "Spojité systémy 1. řádu"},
      {"Form4", {908, 634}, "Diskrétní systémy"},
      {"Form7", {908, 634}, "Diskrétní signály – periodické"},
      {"Form9", {908, 651}, "Diskrétní Fourierova řada – DFŘ"},
      {"Form11", {908, 634}, "Routh-Schurovo algebraické kritérium stability"},
      {"Form13", {908, 634}, "Diskrétní signály – neperiodické"},
  };
  for (const DesignCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* window = form->findChild<ExerciseWindow*>(QString::fromLatin1(c.name));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), QString::fromUtf8(c.caption));
    EXPECT_EQ(window->size(), c.outer - ExerciseWindow::kFrame);
  }
}

}  // namespace
}  // namespace orvel
