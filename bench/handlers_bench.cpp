// Every exercise window, opened by its menu command, through its heaviest
// actions: every scroll bar to both ends, a step against each end and a full
// drag, every button in every stage, the timers' ticks, and the largest
// inputs (ten trigonometric components, five phasors, degree 10 of both
// stability tests, degrees 5 / 5 of the division, a DFT of ten samples, the
// Fourier series at n = 1000). Each handler is timed with the drawing it
// triggers: the canvases flushed and the paint events it posted delivered.
// The session runs a few times; a figure is the median over the sessions of
// the action's slowest event in that session, or, for an action repeated
// more than 20 times in a session (drag moves, ticks), of its 99th
// percentile, so that one preemption of the process does not stand for the
// handler; the slowest of those is printed beside it.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <cstdio>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "entry_field.h"
#include "goals.h"
#include "message_box.h"
#include "scroll_bar.h"
#include "startup.h"
#include "surface.h"

namespace orvel {
namespace {

using Clock = std::chrono::steady_clock;

// One 60 Hz frame, about 16.7 ms, in seconds like the other times here; it is the goal for the
// heaviest handler of each window.
constexpr double kFrame = 1.0 / 60;
// 2 ms, the goal for the heaviest handler over all windows together, much tighter than a frame.
constexpr double kHeaviest = 2e-3;
// A drag visits every position of bars up to this range, and as many evenly
// spread positions of longer ones.
constexpr int kDragEvents = 1000;

// The slowest time of each action in the current session, and the per-session
// figures collected so far.
class Meter {
 public:
  void BeginSession() { times_.clear(); }
  // Reduces each action's times to one figure for this session. With 1000 times the index is 999 -
  // 10 = 989, so the ten slowest are passed over; from 21 to 99 times n / 100 is 0 and the slowest
  // still stands. Both maps are filled in the same step, so they hold the same names.
  void EndSession() {
    for (auto& [name, times] : times_) {
      std::sort(times.begin(), times.end());
      const std::size_t n = times.size();
      sessions_[name].push_back(n > 20 ? times[n - 1 - n / 100] : times.back());
      slowest_[name].push_back(times.back());
    }
  }

  // Times `action` with the drawing it triggers. Windows that a handler opens
  // modally are played by the session inside it; their time is not counted.
  void Time(QWidget* window, const std::string& what, const std::function<void()>& action) {
    const double nestedBefore = nested_;
    const Clock::time_point start = Clock::now();
    action();
    Settle(window);
    if (reader_) Read(window);
    const double seconds =
        std::chrono::duration<double>(Clock::now() - start).count() - (nested_ - nestedBefore);
    const std::string name = prefix_ + window->objectName().toStdString() + mode_ + "/" + what;
    times_[name].push_back(seconds);
  }

  // A modal window played inside a handler: its whole time is left out of
  // the handler that opened it.
  void Nested(const std::function<void()>& play) {
    // The inner window sets its own mode while it is played. Without this copy the rest of the
    // outer window's actions would be filed under the wrong mode.
    const std::string outerMode = mode_;
    const Clock::time_point start = Clock::now();
    play();
    nested_ += std::chrono::duration<double>(Clock::now() - start).count();
    mode_ = outerMode;
  }

  void SetMode(const std::string& mode) { mode_ = mode; }
  // With a screen reader listening: after each handler the reader reads what
  // changed, as a bridge does on the change events (every chart's and
  // surface's description and painted lines, every control's name and
  // value); the figures are named "reader/..." then.
  void SetReader(bool on) {
    reader_ = on;
    prefix_ = on ? "reader/" : "handlers/";
  }

  // The maps come by value because the sort reorders the runs. With three sessions the median is
  // element 1; an even count gives the upper of the two middle values. An action that was skipped
  // in some session simply has fewer runs, and a name exists only once it has at least one.
  static std::map<std::string, double> Medians(std::map<std::string, std::vector<double>> runs) {
    std::map<std::string, double> out;
    for (auto& [name, r] : runs) {
      std::sort(r.begin(), r.end());
      out[name] = r[r.size() / 2];
    }
    return out;
  }
  std::map<std::string, double> Figures() const { return Medians(sessions_); }
  std::map<std::string, double> Slowest() const { return Medians(slowest_); }

 private:
  // The first flush completes what the handler drew itself, the second what the delivered events
  // drew after it. Without the second, the drawing caused by those events could fall outside the
  // measured time.
  static void Settle(QWidget* window) {
    for (Surface* s : window->findChildren<Surface*>()) s->GetCanvas()->Flush();
    // Paint requests are posted events; timers are not, so no tick sneaks in.
    QCoreApplication::sendPostedEvents();
    for (Surface* s : window->findChildren<Surface*>()) s->GetCanvas()->Flush();
  }

  static void Read(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!w->isVisible()) continue;
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
      if (!iface) continue;
      benchmark::DoNotOptimize(iface->text(QAccessible::Name));
      if (qobject_cast<Surface*>(w)) {
        benchmark::DoNotOptimize(iface->text(QAccessible::Description));
        // and the painted lines, each a text object
        for (int i = 0; i < iface->childCount(); ++i)
          if (QAccessibleInterface* line = iface->child(i); line && line->role() == QAccessible::StaticText)
            benchmark::DoNotOptimize(line->text(QAccessible::Name));
      }
      if (qobject_cast<ScrollBar*>(w)) benchmark::DoNotOptimize(iface->text(QAccessible::Value));
    }
  }

  bool reader_ = false;
  std::string prefix_ = "handlers/";
  // Seconds of each event of the current session, by action name.
  std::map<std::string, std::vector<double>> times_;
  // One figure per session for each action, as EndSession chose it.
  std::map<std::string, std::vector<double>> sessions_;
  std::map<std::string, std::vector<double>> slowest_;
  // Running total of the time spent in modal windows. It is never reset, because Time uses only
  // differences.
  double nested_ = 0;
  // Either empty or a suffix with its own leading space, since it is joined directly to the
  // window's name.
  std::string mode_;
};

// One meter for the whole process, shared by the modal hook, the free Time function and the report
// at the end.
Meter& TheMeter() {
  static Meter meter;
  return meter;
}

void Time(QWidget* w, const std::string& what, const std::function<void()>& action) {
  TheMeter().Time(w, what, action);
}

// A hidden or disabled parent makes a control unusable too, and null counts as unusable. The plays
// rely on this: they may name a control in any stage, and the actions that are impossible there
// are skipped without a figure.
bool Usable(const QWidget* w) {
  return w && w->isVisible() && w->isEnabled();
}

// Controls that their window leaves unnamed are called by their members.
std::map<const QObject*, std::string>& MemberNames() {
  // The pointers serve only as keys and are not followed through this map. Playing a window again
  // overwrites its entries with the same names.
  static std::map<const QObject*, std::string> names;
  return names;
}
void CallMembers(std::initializer_list<std::pair<const QObject*, const char*>> members) {
  for (const auto& [o, name] : members) MemberNames()[o] = name;
}

// The object's own name wins, then the one given through CallMembers, then the position within the
// parent. A figure keeps its name across sessions only if these stay the same.
std::string NameOf(const QObject* o) {
  if (!o->objectName().isEmpty()) return o->objectName().toStdString();
  const auto known = MemberNames().find(o);
  if (known != MemberNames().end()) return known->second;
  const auto* w = qobject_cast<const QWidget*>(o);
  return w ? "control at " + std::to_string(w->x()) + "," + std::to_string(w->y()) : "?";
}

void Click(QWidget* w, QPushButton* button, const std::string& what) {
  if (!Usable(button)) return;
  Time(w, NameOf(button) + " " + what, [&] { button->click(); });
}

void Drag(QWidget* w, ScrollBar* bar) {
  const std::string name = NameOf(bar);
  const int range = bar->Max() - bar->Min();
  // Rounds up, so no more than kDragEvents moves are made: a range of 1000 gives stride 1, a range
  // of 5000 gives stride 5. An empty range gives 0, which max raises to 1; the loop then makes no
  // move.
  const int stride = std::max(1, (range + kDragEvents - 1) / kDragEvents);
  // Qt emits sliderMoved only while the slider is down, so the moves below would not count as a
  // drag without this.
  bar->setSliderDown(true);
  for (int v = bar->Min() + stride; v <= bar->Max(); v += stride)
    Time(w, name + " drag, each move", [&] { bar->setSliderPosition(v); });
  bar->setSliderDown(false);
  // The release is sent straight to the bar, without the system's event queue. LeftButton is the
  // button that went up and NoButton the state afterwards, as in a real release.
  Time(w, name + " drag, release", [&] {
    const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
    QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &release);
  });
}

// Both ends, a step against each end and a full drag; the bar is left at
// its maximum.
void ExerciseBar(QWidget* w, ScrollBar* bar) {
  if (!Usable(bar)) return;
  const std::string name = NameOf(bar);
  auto act = [&](const char* what, QAbstractSlider::SliderAction a) {
    Time(w, name + " " + what, [&] { bar->UserAction(a); });
  };
  // The order matters: each step against an end needs the bar to stand at that end already, and
  // Drag begins one stride above the minimum.
  act("to min", QAbstractSlider::SliderToMinimum);
  act("step below min", QAbstractSlider::SliderSingleStepSub);
  act("to max", QAbstractSlider::SliderToMaximum);
  act("step above max", QAbstractSlider::SliderSingleStepAdd);
  act("page down from max", QAbstractSlider::SliderPageStepSub);
  act("to min again", QAbstractSlider::SliderToMinimum);
  Drag(w, bar);
}

void ExerciseBars(QWidget* w) {
  QList<ScrollBar*> bars = w->findChildren<ScrollBar*>();
  std::sort(bars.begin(), bars.end(),
            [](ScrollBar* a, ScrollBar* b) { return a->objectName() < b->objectName(); });
  for (ScrollBar* bar : bars) ExerciseBar(w, bar);
}

// Sets a bar by single steps, as clicks on its arrows would (not timed).
void StepTo(ScrollBar* bar, int position) {
  // At most one of the loops has work when steps are of size 1. The checks against Max and Min end
  // them for a target outside the range, leaving the bar at the nearer end. Each step goes through
  // UserAction, so the window's handlers follow along.
  while (bar->Position() < position && bar->Position() < bar->Max())
    bar->UserAction(QAbstractSlider::SliderSingleStepAdd);
  while (bar->Position() > position && bar->Position() > bar->Min())
    bar->UserAction(QAbstractSlider::SliderSingleStepSub);
}

// Setting the text stays outside the measurement; the figure covers the exit check and its
// drawing.
void Type(QWidget* w, EntryField* field, const QString& text, bool timed) {
  field->setText(text);
  if (timed)
    Time(w, NameOf(field) + " exit check", [&] { field->ExitCheck(); });
  else
    field->ExitCheck();
}

// Fires a timer's tick through its event, as the event loop does.
void Tick(QTimer* timer) {
  // QTimer emits its timeout only for an event that carries its own id, hence the id is taken from
  // the timer itself.
  QTimerEvent tick(timer->timerId());
  QCoreApplication::sendEvent(timer, &tick);
}

// --- the windows -----------------------------------------------------------

void PlaySystems(TForm2* f) {
  // Needed before the first action, because NameOf is asked for the name at each one.
  CallMembers({{f->ScrollBar1, "ScrollBar1"}, {f->ScrollBar2, "ScrollBar2"},
               {f->ScrollBar3, "ScrollBar3"}, {f->ScrollBar4, "ScrollBar4"},
               {f->Button1, "Button1"}, {f->Button2, "Button2"}, {f->Button3, "Button3"}});
  ExerciseBars(f);
  if (Usable(f->ComboBox1)) {
    // Counting down leaves the first entry chosen for the run that follows.
    for (int i = f->ComboBox1->count() - 1; i >= 0; --i)
      Time(f, "ComboBox1 choice", [&] { f->ComboBox1->setCurrentIndex(i); });
  }
  Click(f, f->Button1, "start (idle)");
  // The limit keeps a session from hanging if the run does not stop its timer. The slot is called
  // directly, so the ticks follow each other without the timer's interval.
  for (int t = 0; t < 1000 && f->Timer1->isActive(); ++t)
    Time(f, "Timer1 tick", [&] { f->Timer1Timer(); });
  Click(f, f->Button3, "samples (finished)");
  Click(f, f->Button3, "cancel samples");
  Click(f, f->Button1, "restart (finished)");
  // Untimed ticks that bring the restarted run part of the way, so that the next click meets it
  // while it is running.
  for (int t = 0; t < 50 && f->Timer1->isActive(); ++t) f->Timer1Timer();
  Click(f, f->Button1, "restart (running)");
  Click(f, f->Button2, "stop (running)");
  Click(f, f->Button3, "samples (idle)");
  Click(f, f->Button3, "cancel samples");
  Click(f, f->Button2, "close");
}

void PlayStability(TForm11* f, int mode) {
  CallMembers({{f->ScrollBar1, "ScrollBar1"}, {f->Button1, "Button1"}, {f->Button2, "Button2"},
               {f->FieldOfPower(10), "Edit of z^10"}});
  // The binomial coefficients of (x + 1)^10: all ten roots lie at -1, in the left half-plane.
  static const QStringList kRouth = {"1", "10", "45", "120", "210", "252",
                                     "210", "120", "45", "10", "1"};
  // Beside the leading 1 the absolute values sum to 0.96. As that is below 1, all roots lie inside
  // the unit circle.
  static const QStringList kJury = {"1", "0.3", "-0.2", "0.1",   "0.1", "-0.1",
                                    "0.05", "0.05", "-0.03", "0.02", "0.01"};
  // Mode 2 takes the second list; any other mode takes the first.
  const QStringList& coefficients = mode == 2 ? kJury : kRouth;
  ExerciseBars(f);
  StepTo(f->ScrollBar1, 10);
  Click(f, f->Button1, "confirm degree 10");
  // The lists begin with the highest power: z^10 takes element 0 and z^0 element 10. One timed
  // field is enough to give the exit check a figure.
  for (int k = 10; k >= 0; --k) Type(f, f->FieldOfPower(k), coefficients[10 - k], k == 10);
  Click(f, f->Button1, "evaluate degree 10");
  Click(f, f->Button2, "back to coefficients");
  Click(f, f->Button1, "evaluate degree 10 again");
  Click(f, f->Button2, "back to coefficients");
  Click(f, f->Button2, "back to degree");
  Click(f, f->Button2, "close");
}

void PlayDivision(TForm3* f) {
  CallMembers({{f->ScrollBar1, "ScrollBar1"}, {f->ScrollBar2, "ScrollBar2"},
               {f->ScrollBar3, "ScrollBar3"}, {f->Button1, "Button1"}, {f->Button2, "Button2"},
               {f->NumeratorField(5), "numerator field of z^5"}});
  static const QStringList kNumerator = {"1", "-2", "3", "-4", "5", "-6"};
  static const QStringList kDenominator = {"1", "0.5", "-0.25", "0.125", "-0.0625", "0.03"};
  ExerciseBars(f);
  // ExerciseBars has moved the bars, so both degrees must be set again before they are confirmed.
  StepTo(f->ScrollBar1, 5);
  StepTo(f->ScrollBar2, 5);
  Click(f, f->Button1, "confirm degrees 5/5");
  // Element i belongs to the power 5 - i: i = 0 puts 1 into both fields of z^5, i = 5 puts -6 and
  // 0.03 into those of z^0.
  for (int i = 0; i <= 5; ++i) {
    Type(f, f->NumeratorField(5 - i), kNumerator[i], i == 0);
    Type(f, f->DenominatorField(5 - i), kDenominator[i], false);
  }
  Click(f, f->Button1, "divide");
  for (int t = 0; t < 1000 && f->Dividing(); ++t)
    Time(f, "StepTimer division step", [&] { Tick(f->StepTimer); });
  // Reached with work left only when the 1000 steps above did not suffice; the bars and the way
  // back are then still exercised on a finished division.
  if (f->Dividing()) f->FinishDivision();
  // A second round for the stage after the division: bars unusable in the first round are timed
  // here if they are usable now.
  ExerciseBars(f);
  Click(f, f->Button2, "back to coefficients");
  Click(f, f->Button2, "back to degrees");
  Click(f, f->Button2, "close");
}

void PlayDifference(TForm4* f) {
  CallMembers({{f->ScrollBar1, "ScrollBar1"}, {f->ScrollBar2, "ScrollBar2"},
               {f->ScrollBar3, "ScrollBar3"}, {f->ScrollBar4, "ScrollBar4"},
               {f->ScrollBar5, "ScrollBar5"}, {f->Button1, "Button1"}, {f->Button2, "Button2"}});
  Click(f, f->Button1, "compute");
  ExerciseBars(f);
  Click(f, f->Button2, "back to the legend");
  Click(f, f->Button2, "close");
}

void PlayTrigForm(TForm5* f) {
  CallMembers({{f->ScrollBar1, "ScrollBar1"}, {f->ScrollBar2, "ScrollBar2"},
               {f->ScrollBar3, "ScrollBar3"}, {f->ScrollBar4, "ScrollBar4"},
               {f->ScrollBar5, "ScrollBar5"}, {f->ScrollBar6, "ScrollBar6"},
               {f->Button1, "Button1"}, {f->Button2, "Button2"}, {f->Button3, "Button3"},
               {f->Button4, "Button4"}, {f->Button5, "Button5"}});
  ExerciseBars(f);
  // Five and five make the ten components that the loop below goes through.
  StepTo(f->ScrollBar1, 5);
  StepTo(f->ScrollBar2, 5);
  StepTo(f->ScrollBar3, f->ScrollBar3->Max());
  Click(f, f->Button1, "start component 1");
  // The Stage check ends the loop early if the window leaves the component stage before the tenth.
  for (int k = 1; k <= 10 && f->Stage == 1; ++k) {
    if (k == 1) ExerciseBars(f);
    // Gives each component different settings, spread over the bars: with a range of 110,
    // component 1 stands 10 above the minimum and component 10 stands 100 above. Multiplying
    // before dividing keeps small ranges from collapsing to 0.
    for (ScrollBar* bar : {f->ScrollBar4, f->ScrollBar5, f->ScrollBar6})
      if (Usable(bar)) StepTo(bar, bar->Min() + (bar->Max() - bar->Min()) * k / 11);
    Click(f, f->Button4, "draw component");
    // The reset takes the drawing back, so the component is drawn once more before going on.
    if (k == 1) {
      Click(f, f->Button5, "reset component");
      Click(f, f->Button4, "draw component");
    }
    // The tenth click has a name of its own, so the cost of the result is not mixed with that of
    // moving to the next component.
    Click(f, f->Button1, k < 10 ? "next component" : "last component, result of ten");
  }
  Click(f, f->Button3, "back to the components");
  Click(f, f->Button3, "back to the counts");
  Click(f, f->Button2, "close");
}

void PlayPhasor(TForm14* f) {
  CallMembers({{f->Button1, "Button1"}, {f->Button2, "Button2"}, {f->Edit4, "Edit4"},
               {f->Edit1, "Edit1"}});
  Type(f, f->Edit4, "5", true);
  Click(f, f->Button1, "count");
  const char* amplitudes[] = {"1", "3", "-1.5", "1", "0.6", "0.4"};
  const char* phases[] = {"90", "0", "45", "-30", "0", "180"};
  // A count of 5 takes six entries, k = 0 to 5. The last click is named apart because it also
  // brings up the chain.
  for (int k = 0; k <= 5; ++k) {
    Type(f, f->Edit1, amplitudes[k], k == 0);
    Type(f, f->Edit3, phases[k], false);
    Click(f, f->Button1, k < 5 ? "component" : "last component, the chain");
  }
  Click(f, f->Button1, "start the animation");
  for (int t = 0; t < 2000 && f->Timer1->isActive(); ++t)
    Time(f, "Timer1 tick", [&] { f->Timer1Timer(); });
  Click(f, f->Button2, "cancel");
  Click(f, f->Button2, "close");
}

void PlayPulsePlot(TForm8* f) {
  CallMembers({{f->ScrollBar1, "ScrollBar1"}, {f->ScrollBar2, "ScrollBar2"},
               {f->ScrollBar3, "ScrollBar3"}, {f->Button1, "Button1"}});
  ExerciseBars(f);
  Click(f, f->Button1, "close");
}

void PlayPulseChooser(TForm6* f) {
  const std::function<void()> picks[] = {[f] { f->Image1Click(); }, [f] { f->Image2Click(); },
                                         [f] { f->Image3Click(); }, [f] { f->Image4Click(); }};
  int k = 0;
  for (const auto& pick : picks) {
    // A pick may leave the chooser closed; it is opened again so that each pick starts from a
    // visible window.
    if (!f->isVisible()) f->Open();
    Time(f, "pick " + std::to_string(++k), pick);
  }
  if (f->isVisible()) f->Close();
}

// Each chart is chosen from the overview, so every round ends by going back to it before the next
// choice.
void PlaySampling(SamplingWindow* f, const std::vector<std::function<void()>>& charts) {
  CallMembers({{f->Button1, "Button1"}, {f->Button2, "Button2"}});
  int k = 0;
  for (const auto& choose : charts) {
    Time(f, "chart click " + std::to_string(++k), choose);
    ExerciseBars(f);
    Click(f, f->Button1, "back to the overview");
  }
  Click(f, f->Button2, "close");
}

void PlayDft(TForm9* f) {
  CallMembers({{f->ScrollBar1, "ScrollBar1"}, {f->Button1, "Button1"}, {f->Button2, "Button2"}});
  ExerciseBars(f);
  StepTo(f->ScrollBar1, 10);
  Click(f, f->Button1, "confirm N = 10");
  ExerciseBars(f);
  // Ten different samples, 7, 27, and so on up to 187, replace the equal treatment the bars got
  // from ExerciseBars; StepTo stops at a bar's end if its range is shorter.
  for (int k = 0; k < 10; ++k) StepTo(f->ValueBar(k), 20 * k + 7);
  Click(f, f->Button1, "spectra of ten samples");
  Click(f, f->Button2, "back to the values");
  Click(f, f->Button2, "back to N");
  Click(f, f->Button2, "close");
}

void PlayFourier(TForm10* f) {
  for (int w = 1; w <= 6; ++w) {
    Time(f, "choose waveform", [&] { f->Image(w)->OnDblClick(); });
    // The idle moments before the student reaches the bar.
    for (int t = 0; t < 1000 && f->SumTimer->isActive(); ++t)
      Time(f, "SumTimer idle portion", [&] { Tick(f->SumTimer); });
    // Comes after the idle portions, so the bar is timed with the sums as far ahead as those
    // portions brought them.
    ExerciseBars(f);
    Click(f, f->Button1, "back to the chooser");
  }
  Click(f, f->Button2, "close");
}

void Play(ExerciseWindow* w) {
  // The first matching class decides. A window of none of these classes is only opened and closed
  // by the hook.
  if (auto* f = qobject_cast<TForm2*>(w)) return PlaySystems(f);
  if (auto* f = qobject_cast<TForm11*>(w)) return PlayStability(f, f->Mode);
  if (auto* f = qobject_cast<TForm3*>(w)) return PlayDivision(f);
  if (auto* f = qobject_cast<TForm4*>(w)) return PlayDifference(f);
  if (auto* f = qobject_cast<TForm5*>(w)) return PlayTrigForm(f);
  if (auto* f = qobject_cast<TForm14*>(w)) return PlayPhasor(f);
  if (auto* f = qobject_cast<TForm6*>(w)) return PlayPulseChooser(f);
  if (auto* f = qobject_cast<TForm8*>(w)) return PlayPulsePlot(f);
  if (auto* f = qobject_cast<TForm7*>(w)) {
    CallMembers({{f->ScrollBar2, "ScrollBar2"}, {f->ScrollBar3, "ScrollBar3"}});
    return PlaySampling(f, {[f] { f->Graf1Click(); }, [f] { f->Graf2Click(); },
                            [f] { f->Graf5Click(); }, [f] { f->Graf6Click(); }});
  }
  if (auto* f = qobject_cast<TForm13*>(w)) {
    CallMembers({{f->ScrollBar1, "ScrollBar1"}});
    return PlaySampling(f, {[f] { f->Graf1Click(); }, [f] { f->Graf2Click(); },
                            [f] { f->Graf3Click(); }, [f] { f->Graf4Click(); }});
  }
  if (auto* f = qobject_cast<TForm9*>(w)) return PlayDft(f);
  if (auto* f = qobject_cast<TForm10*>(w)) return PlayFourier(f);
}

// " mode k" for the windows that serve several menu commands.
std::string ModeOf(const ExerciseWindows& x, const ExerciseWindow* w) {
  // 0 stands for no mode and gives an empty suffix, so such a window keeps its plain name in the
  // figures.
  int mode = 0;
  if (w == x.Form2) mode = x.Form2->Mode;
  if (w == x.Form4) mode = x.Form4->Mode;
  if (w == x.Form9) mode = x.Form9->Mode;
  if (w == x.Form11) mode = x.Form11->Mode;
  return mode > 0 ? " mode " + std::to_string(mode) : "";
}

// The commands of the main window that open no exercise: help, language,
// the set-up file dialog (which would wait for a file name), the end.
bool IsNoExercise(const QAction* a) {
  static const QStringList kNames = {QStringLiteral("Npovdaprogramu1"), QStringLiteral("Jazyk1"),
                                     QStringLiteral("Otevtnastaven1"), QStringLiteral("Konec1")};
  return kNames.contains(a->objectName()) || a->text() == QStringLiteral("Nápověda programu") ||
         a->text() == QStringLiteral("Konec") || a->text().endsWith(QChar(0x2026));
}

// Every menu command that opens an exercise window, in menu order.
std::vector<QAction*> Commands(TForm1* main) {
  std::vector<QAction*> out;
  std::function<void(QMenu*)> walk = [&](QMenu* menu) {
    for (QAction* a : menu->actions()) {
      if (a->menu())
        walk(a->menu());
      else if (!a->isSeparator() && !IsNoExercise(a))
        out.push_back(a);
    }
  };
  // The help menu opens no exercise (help, language, set-up files, zoom).
  for (QAction* top : main->menuBar()->actions())
    if (top->menu() && top->menu() != main->Npovda1) walk(top->menu());
  return out;
}

void EveryHandler(benchmark::State& state, bool reader) {
  ScopedRecordingMessages messages;
  std::unique_ptr<Program> program = CreateProgram();
  std::map<QString, int> seen;
  ExerciseWindow::SetModalHook([&](ExerciseWindow* w) {
    TheMeter().Nested([&] {
      TheMeter().SetMode(ModeOf(program->Windows, w));
      w->Open();
      QCoreApplication::sendPostedEvents();
      Play(w);
      if (w->isVisible()) w->Close();
      QCoreApplication::sendPostedEvents();
    });
  });
  const std::vector<QAction*> commands = Commands(program->Form1.get());
  TheMeter().SetReader(reader);
  const std::string prefix = reader ? "reader/" : "handlers/";
  if (reader) {
    // A reader that has the windows' trees: from now on it is listening.
    QAccessible::queryAccessibleInterface(program->Form1.get());
    for (ExerciseWindow* w : program->Windows.Created) QAccessible::queryAccessibleInterface(w);
  }
  for (auto _ : state) {
    TheMeter().BeginSession();
    for (QAction* command : commands) command->trigger();
    TheMeter().EndSession();
  }
  ExerciseWindow::SetModalHook(nullptr);
  state.counters["commands"] = static_cast<double>(commands.size());
  // Every figure, window by window; the goals name each window's heaviest.
  std::string window;
  std::printf("\nEach handler with the drawing it triggers (median of %d sessions; for"
              " repeated events the 99th percentile, and the slowest one):\n",
              static_cast<int>(state.iterations()));
  const std::map<std::string, double> slowest = TheMeter().Slowest();
  for (const auto& [name, seconds] : TheMeter().Figures()) {
    bench::Figure(name, seconds);
    if (name.rfind(prefix, 0) != 0) continue;
    const std::string windowPrefix = name.substr(0, name.find('/', prefix.size()) + 1);
    if (windowPrefix != window) {
      window = windowPrefix;
      bench::GoalHeaviestUnder(window, kFrame);
    }
    const double most = slowest.at(name);
    if (most > seconds)
      std::printf("  %-72s %9.3f ms  (slowest %.3f ms)\n", name.c_str(), seconds * 1e3, most * 1e3);
    else
      std::printf("  %-72s %9.3f ms\n", name.c_str(), seconds * 1e3);
  }
  bench::GoalHeaviestUnder(prefix, kHeaviest);
  TheMeter().SetReader(false);
}

void BM_EveryHandler(benchmark::State& state) { EveryHandler(state, false); }
BENCHMARK(BM_EveryHandler)->Iterations(3)->Unit(benchmark::kMillisecond);
// The same with a screen reader reading along.
void BM_EveryHandlerWithReader(benchmark::State& state) { EveryHandler(state, true); }
BENCHMARK(BM_EveryHandlerWithReader)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvel
