// scripts/soak: a long seeded stream of what a student can do, over every
// exercise window, opened through the main window's commands. After every
// event: no exception reached the display and every chart's data lies inside
// its frame. The seed is printed at the start and on failure, so that
// `orvel_soak --seed S --events N` replays a run exactly.
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QTimerEvent>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <random>
#include <QPointer>
#include <string>
#include <vector>

#include "application.h"
#include "entry_field.h"
#include "exercise_window.h"
#include "gallery.h"
#include "graf_geometry.h"
#include "message_box.h"
#include "scroll_bar.h"
#include "student_actions.h"
#include "startup.h"
#include "tgraf.h"

namespace orvel {
namespace {

// A run without arguments uses these values. The seed feeds both generators of the program, the
// one in Soak and the one in main that picks commands, so it settles the whole stream of choices.
struct Options {
  unsigned seed = 20261222;
  long events = 100000;
};

// Accepts the two options only when a value follows; a name in last place or any other word makes
// main print the usage and leave with code 2. Text that is no number reads as 0, so "--events x"
// is refused here, while "--seed x" runs with seed 0.
bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--seed") && hasValue) {
      o.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    } else if (!std::strcmp(argv[i], "--events") && hasValue) {
      o.events = std::strtol(argv[++i], nullptr, 10);
      if (o.events < 1) return false;
    } else {
      return false;
    }
  }
  return true;
}

// Why a chart's data is not inside its frame, or empty when it is.
std::string ChartOutsideFrame(const TGraf& chart) {
  const int W = graf::SnapWidth(chart.width());
  const bool shown[3] = {chart.ShowLine1, chart.ShowLine2, chart.ShowLine3};
  // Only the shown lines are flagged to the scale, which is why the curve loop below also passes
  // over hidden ones.
  const std::int64_t f = graf::FullScale(chart.Data, shown[0], shown[1], shown[2],
                                          chart.YMaxChange());
  if (chart.CarovyGraf()) {
    for (int i = 0; i <= graf::kLastIndex; ++i) {
      if (chart.Data[i] == 0) continue;
      // Stem i stands at x = 40 + i and the frame ends 40 short of the right edge. With W = 400,
      // stem 320 lands on 360 and passes, while a nonzero stem 321 is reported.
      if (40 + i > W - 40) return "stem " + std::to_string(i) + " right of the frame";
      // Widening before the minus sign keeps the lowest value of a narrower integer type from
      // overflowing when it is negated.
      if (chart.Data[i] > f || -static_cast<std::int64_t>(chart.Data[i]) > f)
        return "stem " + std::to_string(i) + " beyond the full scale";
    }
    return {};
  }
  for (int c = 0; c < 3; ++c) {
    if (!shown[c]) continue;
    if (graf::CurveMagnitude(chart.Data, graf::kCurveBase[c]) > f)
      return "curve " + std::to_string(c + 1) + " beyond the full scale";
  }
  return {};
}

// Plays the student for the whole run. One object serves every session, because main's modal hook
// hands each opened window to Use, so the event count, the random stream and the position in the
// recorded boxes carry on from window to window. The pointers are not owned and must outlive it.
class Soak {
 public:
  Soak(const Options& o, TForm1* main, RecordingMessages* boxes)
      : options_(o), main_(main), boxes_(boxes), random_(o.seed) {}

  long Done() const { return done_; }
  bool Failed() const { return failed_; }

  // One exercise session: runs until the window is closed for good or the
  // budget of events is used up.
  void Use(ExerciseWindow* window) {
    window->Open();
    // A session lasts 50 to 1549 events counted from here: with done_ at 1000 and a draw of 200 it
    // ends at 1250, or sooner if the budget runs out, a check fails or the student leaves.
    const long session = done_ + 50 + Pick(1500);
    while (!failed_ && done_ < options_.events && done_ < session) {
      if (!window->isVisible()) {
        if (Pick(4) == 0) break;  // left for good; the next command opens another
        window->Open();
      }
      // An exception that gets this far was not turned into a message box on the way. Those that
      // were are found by Check through the box's caption.
      try {
        Step(window);
      } catch (const std::exception& e) {
        Fail(std::string("an exception escaped: ") + e.what());
      } catch (...) {
        Fail("an exception escaped");
      }
      // Counted before Check, so a failure found there reports the number of the event just done,
      // while an exception caught above reports one less.
      ++done_;
      Check(window);
    }
    // Events left over from the session are handled here, before control returns to the command
    // that opened the window.
    if (window->isVisible()) window->Close();
    ProcessEvents();
  }

 private:
  // Gives 0 to n - 1. The distribution is undefined for an empty range, so n <= 0 yields 0 without
  // using up a random number; callers still test for an empty list, where index 0 would not exist.
  // The standard fixes the generator's sequence but not the distribution's, so a seed replays with
  // the same standard library.
  int Pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }

  // The replay length is done_ + 1 so that it always includes the failing event: an exception in
  // the 8th step finds done_ at 7 and prints 8, a failed check after it finds 8 and prints 9.
  // Setting failed_ ends both the loop in Use and the one in main.
  void Fail(const std::string& why) {
    std::fprintf(stderr, "soak: FAILED at event %ld (%s): %s\nsoak: replay with --seed %u --events %ld\n",
                 done_, last_.c_str(), why.c_str(), options_.seed, done_ + 1);
    failed_ = true;
  }

  void Check(ExerciseWindow* window) {
    // Starts where the last check stopped, so each box is examined once in the run. Boxes with
    // another caption are ordinary messages and pass.
    for (std::size_t i = seenBoxes_; i < boxes_->boxes.size(); ++i) {
      const auto& box = boxes_->boxes[i];
      if (box.caption == QStringLiteral("ORVEL"))
        return Fail("the exception display showed: " + box.text.toStdString());
    }
    seenBoxes_ = boxes_->boxes.size();
    for (TGraf* chart : window->findChildren<TGraf*>()) {
      // A chart in a closed window counts as not visible, so nothing is measured after a step that
      // closed it.
      if (!chart->isVisible()) continue;
      const std::string why = ChartOutsideFrame(*chart);
      if (!why.empty())
        return Fail(window->objectName().toStdString() + " chart \"" +
                    chart->NazevGrafu().toStdString() + "\": " + why);
    }
  }

  // Delivers the pair straight to the target, without the event queue or regard to focus, so the
  // effect is complete on return. The target must still exist after the press.
  void Key(QWidget* target, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
  }

  void Mouse(QWidget* target, QPointF at, Qt::MouseButton button, bool twice) {
    const QPointF global = target->mapToGlobal(at);
    std::vector<QEvent::Type> types = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
    // Qt reports a double click as press, release, double click, release; the second press is
    // replaced by the double click.
    if (twice) types.insert(types.end(), {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease});
    // A press may close the window or delete the target. The guarded pointer then turns null and
    // the remaining events are dropped.
    QPointer<QWidget> alive(target);
    for (QEvent::Type type : types) {
      if (!alive || !alive->isVisible()) return;
      // The last but one argument is the set of buttons held after the event, so a release no
      // longer includes its own button.
      QMouseEvent e(type, at, global, button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
      QApplication::sendEvent(alive, &e);
    }
  }

  // Presses the thumb, moves it by a random amount and lets go.
  void Drag(ScrollBar* bar) {
    // The scroll bar's own method for filling this option is protected, so the values that decide
    // where the thumb lies are copied by hand.
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.pageStep = bar->pageStep();
    opt.singleStep = bar->singleStep();
    const QRect thumb =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
    // Without a thumb there is nothing to take hold of.
    if (thumb.isEmpty()) return;
    const QPointF from = thumb.center();
    // The shift runs from minus to plus one bar width: for a width of 200, Pick(401) - 200 gives
    // -200 to 200. The end may lie outside the bar, as in a real drag.
    const QPointF to(from.x() + Pick(2 * bar->width() + 1) - bar->width(), from.y());
    QMouseEvent press(QEvent::MouseButtonPress, from, bar->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    // Four moves at even steps, so the bar passes through values in between: from x = 50 to 130 it
    // visits 70, 90, 110 and 130. The left button is held but is not the cause of a move, hence
    // the two different button arguments.
    for (int k = 1; k <= 4; ++k) {
      const QPointF p = from + (to - from) * (k / 4.0);
      QMouseEvent move(QEvent::MouseMove, p, bar->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
      QApplication::sendEvent(bar, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, to, bar->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
  }

  // One event of the stream; repeated case labels give an action more weight, so scrolling takes 3
  // of 16 draws. The order and number of Pick calls are part of what a seed means: adding or
  // removing one changes every later step of a replay. last_ names the action for Fail and is set
  // before acting.
  void Step(ExerciseWindow* window) {
    switch (Pick(16)) {
      case 0:
      case 1:
      case 2: {
        const auto bars = Usable<ScrollBar>(window);
        if (bars.empty()) break;
        ScrollBar* bar = bars[Pick(bars.size())];
        if (Pick(7) == 6) {
          last_ = "drag a scroll bar";
          Drag(bar);
        } else {
          last_ = "scroll action";
          bar->UserAction(kScrollActions[Pick(6)]);
        }
        break;
      }
      case 3:
      case 4: {
        last_ = "button click";
        const auto buttons = Usable<QPushButton>(window);
        if (!buttons.empty()) buttons[Pick(buttons.size())]->click();
        break;
      }
      case 5:
      case 6: {
        // Any character, also those the key filter refuses.
        last_ = "typing";
        const auto fields = Usable<EntryField>(window);
        if (fields.empty()) break;
        EntryField* field = fields[Pick(fields.size())];
        if (Pick(2) == 0) {
          // A well-formed number in place of the text, as most students type.
          field->clear();
          // A third of the numbers are negative, a quarter reach up to 99999 instead of 19, and
          // half get a fraction, for example "-12.5".
          QString number = Pick(3) == 0 ? QStringLiteral("-") : QString();
          number += QString::number(Pick(Pick(4) == 0 ? 100000 : 20));
          if (Pick(2) == 0) number += QLatin1Char('.') + QString::number(Pick(1000));
          // Typed key by key instead of with setText, so that the field's key filter sees each
          // character. Qt's key codes for digits, point and minus equal their character codes.
          for (QChar c : number) Key(field, c.unicode(), QString(c));
          break;
        }
        // Point, minus and zero occur twice and are drawn twice as often. The text already in the
        // field stays, so these keys build on it.
        static const QString keys = QStringLiteral("0123456789.-.-e,+ aZ/0");
        for (int n = Pick(9); n > 0 && field->isVisible(); --n) {
          if (Pick(8) == 0) {
            Key(field, Qt::Key_Backspace);
          } else {
            const QChar c = keys[Pick(keys.size())];
            Key(field, c.unicode(), QString(c));
          }
        }
        break;
      }
      case 7: {
        // The focus moves on: the field that had it runs its exit check.
        last_ = "focus move";
        const auto fields = Usable<EntryField>(window);
        for (EntryField* f : fields)
          if (f->hasFocus()) {
            f->ExitCheck();
            break;
          }
        // Collected after the exit check, so that the list reflects whatever that check changed in
        // the window.
        std::vector<QWidget*> targets;
        for (QWidget* w : Usable<QWidget>(window))
          if (w->focusPolicy() != Qt::NoFocus) targets.push_back(w);
        if (!targets.empty()) targets[Pick(targets.size())]->setFocus(Qt::TabFocusReason);
        break;
      }
      case 8: {
        last_ = Pick(2) ? "Enter" : "Escape";
        QWidget* target = QApplication::focusWidget();
        // With no focus, or with the focus in another window, the key goes to the exercise window
        // itself.
        if (!target || target->window() != window) target = window;
        Key(target, last_ == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
        break;
      }
      case 9: {
        last_ = "combo choice";
        const auto boxes = Usable<QComboBox>(window);
        if (!boxes.empty()) {
          QComboBox* box = boxes[Pick(boxes.size())];
          // Covers -1, which means no choice, up to the last entry: with three entries Pick(4) - 1
          // gives -1 to 2.
          box->setCurrentIndex(Pick(box->count() + 1) - 1);
        }
        break;
      }
      case 10:
      case 11: {
        last_ = "click on a picture or chart";
        std::vector<QWidget*> targets;
        // Buttons, scroll bars and text fields have steps of their own and would otherwise crowd
        // out the pictures.
        for (QWidget* w : Usable<QWidget>(window))
          if (!qobject_cast<QPushButton*>(w) && !qobject_cast<QAbstractSlider*>(w) &&
              !qobject_cast<QLineEdit*>(w))
            targets.push_back(w);
        if (targets.empty()) break;
        QWidget* target = targets[Pick(targets.size())];
        // The range includes the full width and height, one pixel past the last column and row.
        const QPointF at(Pick(target->width() + 1), Pick(target->height() + 1));
        Mouse(target, at, Pick(5) == 0 ? Qt::RightButton : Qt::LeftButton, Pick(3) == 0);
        break;
      }
      case 12:
      case 13: {
        last_ = "timer ticks";
        for (QTimer* timer : window->findChildren<QTimer*>()) {
          // Ticks are sent directly, so no real time passes. A tick may stop its timer or restart
          // it under a new id, which is why both the state and the id are read again each time.
          for (int n = Pick(40); n > 0 && timer->isActive(); --n) {
            QTimerEvent tick(timer->timerId());
            QApplication::sendEvent(timer, &tick);
          }
        }
        break;
      }
      case 14: {
        switch (Pick(4)) {
          case 0:
            last_ = "minimise and restore";
            window->showMinimized();
            // Lets the window handle being minimised before it is restored.
            ProcessEvents();
            window->showNormal();
            break;
          case 1: {
            last_ = "resize";
            const QSize min = window->minimumSize(), max = window->maximumSize();
            // Keeps to the window's own limits, so a window at most 640 wide gets 640 from a draw
            // of 800. The cap of 4000 holds back windows without a set maximum. std::clamp needs
            // the lower bound not to exceed the upper one.
            const int w = std::clamp(100 + Pick(1400), min.width(), std::min(max.width(), 4000));
            const int h = std::clamp(100 + Pick(1000), min.height(), std::min(max.height(), 4000));
            window->resize(w, h);
            break;
          }
          case 2:
            last_ = "repaint";
            window->Repaint();
            break;
          default:
            last_ = "close";
            // Use finds the window hidden on its next turn and decides whether to open it again.
            window->Close();
            break;
        }
        ProcessEvents();
        break;
      }
      default:
        last_ = "events run";
        ProcessEvents();
        break;
    }
  }

  Options options_;
  TForm1* main_;
  RecordingMessages* boxes_;
  std::mt19937 random_;
  long done_ = 0;
  bool failed_ = false;
  std::size_t seenBoxes_ = 0;
  std::string last_;
};

}  // namespace
}  // namespace orvel

namespace {
// The offscreen platform cannot raise windows and says so at every opening.
QtMessageHandler previousHandler = nullptr;
// Swallows these two notices and passes every other message to the handler installed before.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support raise()")) ||
      message.contains(QLatin1String("does not support grabbing")))
    return;
  if (previousHandler) previousHandler(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
  orvel::Options options;
  if (!orvel::ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: orvel_soak [--seed S] [--events N]\n");
    return 2;
  }
  // Must come before the application object, which reads the variable when it picks its platform.
  // A value set by the caller wins.
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  previousHandler = qInstallMessageHandler(QuietHandler);
  std::printf("soak: seed %u, %ld events\n", options.seed, options.events);
  // Flushed at once so that the seed is on record even if the process crashes.
  std::fflush(stdout);
  orvel::PrepareProcess();
  orvel::Application app(argc, argv);
  orvel::InitialiseApplication();

  const auto start = std::chrono::steady_clock::now();
  // Declared before the program and the soak, so it is destroyed after both.
  orvel::ScopedRecordingMessages boxes;
  auto program = orvel::CreateProgram();
  orvel::Soak soak(options, program->Form1.get(), &boxes);
  // From here on a triggered command that opens an exercise window runs a session inside
  // trigger(). If a step opens a further window this way, Use runs within Use and both spend the
  // same budget.
  orvel::ExerciseWindow::SetModalHook([&](orvel::ExerciseWindow* w) { soak.Use(w); });
  const auto commands = orvel::ExerciseCommands(program->Form1.get());
  // A separate generator, so that choosing commands takes no numbers from the stream that drives
  // the steps.
  std::mt19937 pick(options.seed ^ 0x5eedu);
  while (!soak.Failed() && soak.Done() < options.events) {
    const long before = soak.Done();
    commands[std::uniform_int_distribution<std::size_t>(0, commands.size() - 1)(pick)]->trigger();
    if (soak.Done() == before && soak.Done() == 0 && commands.empty()) break;
  }
  // The hook refers to the local soak and must be gone before that is destroyed.
  orvel::ExerciseWindow::SetModalHook(nullptr);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("soak: %ld events in %.1f s, %zu message boxes, %s\n", soak.Done(), seconds,
              boxes.boxes.size(), soak.Failed() ? "FAILED" : "no findings");
  // Exit code 1 reports a finding; 2 is kept for wrong arguments.
  return soak.Failed() ? 1 : 0;
}
