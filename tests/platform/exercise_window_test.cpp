/*
 * Checks the base window of the exercises through a small subclass whose paint and close handlers
 * leave traces: sizes, painting, zoom, closing, modal display, placement and resizing. The later
 * tests throw out of event handlers and expect the application to catch the exception and show it
 * in a message box, in the current language. The modal hook and the language hold for the whole
 * process, so the tests that change them set them back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <stdexcept>
#include <vector>

#include "application.h"
#include "exercise_window.h"
#include "language.h"
#include "message_box.h"
#include "number_format.h"
#include "view_scale.h"

using namespace orvel;

namespace {

class Probe : public ExerciseWindow {
 public:
  Probe() : ExerciseWindow(QStringLiteral("Zkouška")) {}
  int paints = 0;
  int closes = 0;
  // Plays the progress of an exercise: a test sets it to 2 and expects the close handler to bring
  // it back to 0.
  int stage = 0;
  std::vector<TColor> brushAtPaint;

 protected:
  void FormPaint() override {
    ++paints;
    // Noted before the brush is changed below, so it shows what the previous drawing left behind.
    brushAtPaint.push_back(GetCanvas()->Brush.Color);
    GetCanvas()->Brush.Color = clRed;
    GetCanvas()->Rectangle(0, 0, 10, 10);
  }
  void FormClose() override {
    ++closes;
    stage = 0;
  }
};

}  // namespace

TEST(ExerciseWindow, ClientAreaIsTheOuterSizeLessTheFrame) {
  Probe w;
  EXPECT_EQ(w.size(), QSize(900, 600));
  ExerciseWindow tall(QStringLiteral("x"), QSize(908, 734));
  // The frame takes 8 pixels of the width and 34 of the height: 908 x 734 outside leaves 900 x 700
  // inside.
  EXPECT_EQ(tall.size(), QSize(900, 700));
}

TEST(ExerciseWindow, RepaintFillsWithTheWindowColourAndRunsFormPaint) {
  Probe w;
  w.Open();
  w.Repaint();
  // At least one, because opening the window may already have painted it.
  EXPECT_GE(w.paints, 1);
  EXPECT_EQ(w.GetCanvas()->Pixel(5, 5), clRed);
  // The red rectangle covers only the corner up to 10, so this point shows the bare window colour.
  EXPECT_EQ(w.GetCanvas()->Pixel(50, 50), clBlack);
  // The surface starts with the window colour as its brush and then keeps
  // whatever the last drawing set.
  w.Repaint();
  ASSERT_GE(w.brushAtPaint.size(), 2u);
  EXPECT_EQ(w.brushAtPaint.front(), clBlack);
  EXPECT_EQ(w.brushAtPaint.back(), clRed);
  w.Close();
}

// The screen shows the window's picture everywhere around its controls, at
// every zoom (a zoomed window's picture has more pixels than its design).
TEST(ExerciseWindow, TheScreenShowsThePictureAroundTheControls) {
  for (double scale : {1.0, 1.5, 2.0}) {
    Probe w;
    auto* a = new QWidget(&w);
    a->setGeometry(100, 80, 120, 40);
    auto* b = new QWidget(&w);
    b->setGeometry(400, 300, 50, 200);
    for (QWidget* child : {a, b}) {
      // A plain QWidget paints no background unless told to; without this the picture would show
      // through and the magenta check would fail.
      child->setAutoFillBackground(true);
      QPalette p = child->palette();
      p.setColor(QPalette::Window, Qt::magenta);
      child->setPalette(p);
    }
    // Scaled after the children have their places, so that they are zoomed together with the
    // window.
    ApplyScale(&w, scale);
    w.Open();
    w.Repaint();
    // Diagonals in colours the controls do not have, crossing both.
    Canvas& c = *w.GetCanvas();
    c.Pen.Color = clYellow;
    c.MoveTo(0, 0);
    c.LineTo(899, 599);
    c.MoveTo(899, 0);
    c.LineTo(0, 599);
    ASSERT_EQ(w.FormSurface()->pos(), QPoint(0, 0));
    // A separate copy taken before the grab, so that painting caused by the grab cannot change
    // what it is compared with.
    const QImage picture = w.FormSurface()->Image().copy();
    // Brought to a format without transparency, so that equal colours also compare as equal pixel
    // values.
    const QImage shown = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), picture.size()) << scale;
    int compared = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) {
        const QPoint at = QPoint(x, y);
        // Under a control the screen must show the control, so its magenta is expected there and
        // not the picture.
        if (a->geometry().contains(at) || b->geometry().contains(at)) {
          ASSERT_EQ(shown.pixel(x, y), QColor(Qt::magenta).rgb())
              << scale << " at " << x << "," << y;
          continue;
        }
        ASSERT_EQ(shown.pixel(x, y), picture.pixel(x, y)) << scale << " at " << x << "," << y;
        ++compared;
      }
    // Guards against a comparison that skipped nearly everything. Unzoomed, the controls cover
    // 14,800 of 540,000 pixels, so far more than half must have been compared.
    EXPECT_GT(compared, shown.width() * shown.height() / 2);
  }
}

TEST(ExerciseWindow, EveryWayOfClosingRunsTheCloseHandlerOnceAndOnlyHides) {
  Probe w;
  w.Open();
  w.stage = 2;
  w.Close();
  EXPECT_EQ(w.closes, 1);
  EXPECT_EQ(w.stage, 0);
  EXPECT_FALSE(w.isVisible());
  w.Open();
  QCloseEvent closeBox;
  // The same event that the close box of the window sends; it must take the same path as Close().
  QApplication::sendEvent(&w, &closeBox);
  EXPECT_EQ(w.closes, 2);
  EXPECT_FALSE(w.isVisible());
  w.Open();
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_TRUE(w.isVisible()) << "Escape does not close an exercise";
  w.Close();
  // Three closes for three openings: Escape has not run the handler.
  EXPECT_EQ(w.closes, 3);
}

TEST(ExerciseWindow, ModalHookReplacesTheNestedLoop) {
  Probe w;
  int shown = 0;
  // Without the hook ShowModal would wait in its own event loop until someone closed the window,
  // and the test would hang.
  ExerciseWindow::SetModalHook([&](ExerciseWindow* win) {
    ++shown;
    EXPECT_EQ(win, &w);
  });
  w.ShowModal();
  // The hook refers to local variables of this test, so it must be gone before they are.
  ExerciseWindow::SetModalHook(nullptr);
  EXPECT_EQ(shown, 1);
}

TEST(ExerciseWindow, DesignedPlacementKeepsItsPosition) {
  Probe w;
  w.SetPlacement(ExerciseWindow::Placement::Designed, QPoint(190, 149));
  // The place must be set before opening, which otherwise centres the window.
  w.Open();
  EXPECT_EQ(w.pos(), QPoint(190, 149));
  w.Close();
}

TEST(ExerciseWindow, CentredAtTheSizeItHasWhenShown) {
  Probe w;
  w.resize(600, 400);  // as the student left it
  w.Open();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // The outer size counts, not the client size: 600 + 8 by 400 + 34, so the corner lies 304 and
  // 217 pixels from the centre of the free screen area.
  EXPECT_EQ(w.pos(), area.center() - QPoint(608 / 2, 434 / 2));
  w.Close();
}

TEST(ExerciseWindow, SystemMenuAndMinimiseOnlyStillResizesDownTo100By100) {
  Probe w;
  w.SetFixedFrame();
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(w.size(), QSize(900, 600));
  // The limit of 100 by 100 is meant for the outer size, so the client minimum is smaller by the
  // frame.
  EXPECT_EQ(w.minimumSize(), QSize(100, 100) - ExerciseWindow::kFrame);
  // Despite the name of the call the size is not locked: the window can still grow.
  EXPECT_GT(w.maximumWidth(), 900);
  EXPECT_GT(w.maximumHeight(), 600);
}

namespace {
// Throws on a User event only; other events go the usual way, so that creating and destroying the
// object stays harmless.
class Thrower : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("Dělení nulou");
    return QObject::event(e);
  }
};
}  // namespace

TEST(Application, AnExceptionInAHandlerIsShownAndTheProgramGoesOn) {
  ScopedRecordingMessages boxes;
  Thrower t;
  QEvent e(QEvent::User);
  // The call returns normally only if the exception is caught between the handler and here.
  QApplication::sendEvent(&t, &e);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Dělení nulou"));
  EXPECT_EQ(boxes.boxes[0].icon, BoxIcon::Error);
  // A second throw shows that the first one has not switched the handling off.
  QEvent again(QEvent::User);
  QApplication::sendEvent(&t, &again);
  EXPECT_EQ(boxes.boxes.size(), 2u);
}

namespace {
// Reads its text as a number when asked, as a handler that forgot the check would.
class Reader : public QObject {
 public:
  std::string text;
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) (void)StrToFloat(text);
    return QObject::event(e);
  }
};
}  // namespace

// The converter's complaint, should it ever escape, reads in the language
// the program shows, with the text the student typed.
TEST(Application, AnEscapedConversionErrorIsShownInTheCurrentLanguage) {
  // The same bad text is tried in both languages, because the quotation marks change with the
  // sentence. "1e999" is a well-formed number out of range and gets another sentence than "1,5x";
  // "ž" checks that letters beyond ASCII survive.
  struct Case {
    const char* text;
    Language language;
    const char* shown;
  } cases[] = {
      {"1,5x", Language::Czech, "„1,5x“ není platné reálné číslo."},
      {"1e999", Language::Czech, "„1e999“ je příliš velké číslo."},
      {"1,5x", Language::English, "“1,5x” is not a valid real number."},
      {"1e999", Language::English, "“1e999” is too large a number."},
      {"ž", Language::English, "“ž” is not a valid real number."},
  };
  for (const Case& c : cases) {
    // Set before the event, since the sentence is chosen when the exception is shown.
    SetLanguage(c.language);
    ScopedRecordingMessages boxes;
    Reader r;
    r.text = c.text;
    QEvent e(QEvent::User);
    QApplication::sendEvent(&r, &e);
    ASSERT_EQ(boxes.boxes.size(), 1u) << c.text;
    EXPECT_EQ(boxes.boxes[0].text, QString::fromUtf8(c.shown));
  }
  // Back to Czech for the tests that follow.
  SetLanguage(Language::Czech);
  // The exception's own text stays the Czech sentence.
  try {
    (void)StrToFloat("abc");
    ADD_FAILURE() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "„abc“ není platné reálné číslo.");
    // The typed text travels apart from the sentence, so it can be put into a sentence of another
    // language.
    EXPECT_EQ(e.Input(), "abc");
  }
}

TEST(Application, AnExceptionWithoutAMessageIsShownWithACzechSentence) {
  ScopedRecordingMessages boxes;
  // Called with nothing to say, it must still not show an empty box.
  ShowException(QString());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Nastala neočekávaná chyba."));
}
