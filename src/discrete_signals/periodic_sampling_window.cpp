/*
 * Shows four periodic signals and samples the chosen one with two adjustable periods. A chart
 * click only sets Selection and Stage and repaints; FormPaint then writes the texts and samples
 * the signal. The bar handlers take a shorter path: they rewrite their own numbers on the canvas
 * and sample at once, without a full paint. Going back to the overview keeps the periods, while
 * FormClose restores the starting ones.
 */
#include "periodic_sampling_window.h"

namespace orvel {
namespace {

const SamplingWindow::ChartLooks kLooks{QStringLiteral("t [s]"), QStringLiteral("C [-]"), 0.0f,
                                        1.0f};

// The periods at start-up, to which closing returns, so that every opening
// shows a well sampled sine: T 5.0 s and Ts 0.1 s.
constexpr int kStartPeriodPosition = 49;
constexpr int kStartSamplingPosition = 0;

// Makes a hidden bar owned by its parent. OnScroll is left to the caller, because the two bars
// differ only in place, start position and handler.
ScrollBar* MakeBar(QWidget* parent, int top, int position) {
  auto* bar = new ScrollBar(parent);
  bar->setGeometry(400, top, 97, 17);
  bar->SetMin(0);
  bar->SetMax(99);
  bar->SetSmallChange(1);
  bar->SetLargeChange(10);
  bar->SetPosition(position);
  bar->hide();
  // Both bars set a period in seconds.
  bar->ValueAt = [](int p) { return double(PeriodFromPosition(p)); };
  bar->Unit = [] { return QStringLiteral("s"); };
  return bar;
}

}  // namespace

// The chart names skip numbers, but the indices do not: Graf5 and Graf6 are entries 2 and 3 of the
// table, and their handlers must choose those entries' signals.
TForm7::TForm7(QWidget* parent)
    : SamplingWindow(QT_TRANSLATE_NOOP("orvel::ExerciseWindow", "Diskrétní signály – periodické"), 152, kLooks,
                     {{{{144, 64}, QT_TRANSLATE_NOOP("orvel::TGraf", "Sinusový signál"), kSine},
                       {{480, 64}, QT_TRANSLATE_NOOP("orvel::TGraf", "Kosinusový signál"), kCosine},
                       {{144, 280}, QT_TRANSLATE_NOOP("orvel::TGraf", "Obdélníkový signál"), kRectangle},
                       {{480, 280}, QT_TRANSLATE_NOOP("orvel::TGraf", "Pilový signál"), kSawtooth}}},
                     {&WritePeriodicOverview, &PeriodicOverviewValue, kPeriodicUnits,
                      kOverviewAxis},
                     parent),
      Graf1(OverviewChart(0)),
      Graf2(OverviewChart(1)),
      Graf5(OverviewChart(2)),
      Graf6(OverviewChart(3)),
      Graf7(SamplingChart()) {
  Graf1->OnClick = [this] { Graf1Click(); };
  Graf2->OnClick = [this] { Graf2Click(); };
  Graf5->OnClick = [this] { Graf5Click(); };
  Graf6->OnClick = [this] { Graf6Click(); };

  ScrollBar2 = MakeBar(this, 424, kStartPeriodPosition);
  ScrollBar3 = MakeBar(this, 448, kStartSamplingPosition);
  // Runs before OnScroll is assigned, so moving the bars here cannot start the handlers, which
  // draw and sample.
  RestoreStartPeriods();
  ScrollBar2->OnScroll = [this](TScrollCode code, int pos) { ScrollBar2Scroll(code, pos); };
  ScrollBar3->OnScroll = [this](TScrollCode code, int pos) { ScrollBar3Scroll(code, pos); };
}

namespace {
// By Selection: 3 and 4 are no signal of this window.
const QStringList kSignalNames = {"none", "sine", "cosine", "", "", "rectangle", "sawtooth"};
}  // namespace

void TForm7::WriteSetup(SetupWriter& out) const {
  // Stage has to be asked first: Button1Click returns to the overview but leaves the last signal
  // in Selection.
  out.Set(QStringLiteral("signal"), Stage == 0 ? QStringLiteral("none") : kSignalNames.value(Selection));
  if (Stage == 0) return;
  out.SetBar(QStringLiteral("T"), ScrollBar2, 0.1, 0.1);
  out.SetBar(QStringLiteral("Ts"), ScrollBar3, 0.1, 0.1);
}

std::function<void()> TForm7::ReadSetup(const QString&, SetupReader& in) {
  const int selection = in.Choice(QStringLiteral("signal"), kSignalNames);
  int period = 0, sampling = 0;
  if (selection != kNoPeriodic) {
    period = in.BarPosition(QStringLiteral("T"), ScrollBar2, 0.1, 0.1);
    sampling = in.BarPosition(QStringLiteral("Ts"), ScrollBar3, 0.1, 0.1);
  }
  if (!in.Ok()) return {};
  // Runs only after every value has been accepted. The signal is chosen before the drags, since
  // both handlers sample the current Selection; "none" leaves the window as it is.
  return [this, selection, period, sampling] {
    if (selection == kNoPeriodic) return;
    ChooseSignal(selection);
    ScrollBar2->DragTo(period);
    ScrollBar3->DragTo(sampling);
  };
}

// Sets the members along with the bars, so that the texts, the samples and the bar positions
// agree. By the set-up rule 0.1 p + 0.1, position 49 is 5.0 s and position 0 is 0.1 s.
void TForm7::RestoreStartPeriods() {
  SignalPeriod = PeriodFromPosition(kStartPeriodPosition);
  SamplingPeriod = PeriodFromPosition(kStartSamplingPosition);
  ScrollBar2->SetPosition(kStartPeriodPosition);
  ScrollBar3->SetPosition(kStartSamplingPosition);
}

void TForm7::SetBarsVisible(bool visible) {
  ScrollBar2->setVisible(visible);
  ScrollBar3->setVisible(visible);
}

// The canvas keeps its settings between calls, so FormPaint and both handlers begin here. Black
// brush and pen make Rectangle an eraser. Size and weight are not set: the handlers write with the
// 10 points, not bold, that FormPaint left.
void TForm7::PrepareValueDrawing() {
  Canvas& c = *GetCanvas();
  c.Brush.Color = clBlack;
  c.Pen.Color = clBlack;
  c.Font.Color = clYellow;
}

void TForm7::FormPaint() {
  Canvas& c = *GetCanvas();
  PrepareValueDrawing();
  c.Rectangle(0, 0, FormSurface()->ClientWidth() - 1, FormSurface()->ClientHeight() - 1);
  if (Stage == 0) {
    PaintHeading(315, 10);
    // Takes off the bold that the heading leaves on the canvas.
    c.Font.Bold = false;
    PaintOverviewCharts();
    return;
  }
  c.Font.SetSize(10);
  c.Font.Bold = false;
  c.TextOut(200, 424, tr("Zadej periodu signálu T"));
  c.TextOut(510, 424, WithUnit(SignalPeriod, "[s]"));
  // Each "vz" is the subscript of the letter its prompt ends with.
  const QString period = tr("Zadej vzorkovací periodu T");
  const QString frequency = tr("Vzorkovací frekvence f");
  const QString sampling = tr("vz");
  c.TextOut(200, 448, period);
  // The index sits 3 pixels lower and 1 pixel after the prompt. The prompt's width is measured
  // because it changes with the language.
  c.TextOut(200 + c.TextWidth(period) + 1, 451, sampling);
  c.TextOut(510, 448, WithUnit(SamplingPeriod, "[s]"));
  c.TextOut(200, 472, frequency);
  const int index = 200 + c.TextWidth(frequency) + 1;
  c.TextOut(index, 475, sampling);
  c.TextOut(index + c.TextWidth(sampling) + 2, 472, QStringLiteral("= "));
  // Where the bar's handler writes the frequency.
  c.TextOut(FrequencyX(), 472, WithUnit(1.0 / SamplingPeriod, "[Hz]"));
  // ChooseSignal relies on this call: it samples nothing itself and only repaints.
  SampleSignal();
}

int TForm7::FrequencyX() {
  // After "f" and its index as measured in the language shown, and "= ".
  Canvas& c = *GetCanvas();
  // Repeats the sum FormPaint uses for the "= " and adds 8 pixels for that text. With widths of
  // 150 and 14 the value starts at 200 + 150 + 1 + 14 + 2 + 8 = 375. A change to the prompts, gaps
  // or font in FormPaint has to be made here as well, or the handler would write beside the
  // painted value.
  return 200 + c.TextWidth(tr("Vzorkovací frekvence f")) + 1 + c.TextWidth(tr("vz")) + 2 + 8;
}

void TForm7::SampleSignal() {
  ShowStems(SamplePeriodic(Selection, SignalPeriod, SamplingPeriod, Samples(Graf7)),
            kPeriodicUnits);
}

// Selection and Stage are set before Repaint, because FormPaint picks the view by Stage and
// samples by Selection.
void TForm7::ChooseSignal(int selection) {
  Selection = selection;
  Stage = 1;
  ShowSampling();
  SetBarsVisible(true);
  Repaint();
}

void TForm7::Graf1Click() {
  ChooseSignal(kSine);
}
void TForm7::Graf2Click() {
  ChooseSignal(kCosine);
}
void TForm7::Graf5Click() {
  ChooseSignal(kRectangle);
}
void TForm7::Graf6Click() {
  ChooseSignal(kSawtooth);
}

void TForm7::ScrollBar2Scroll(TScrollCode, int) {
  Canvas& c = *GetCanvas();
  PrepareValueDrawing();
  // Wipes only the number, at the place FormPaint gives it; the prompt to its left stays.
  c.Rectangle(510, 424, 570, 444);
  // Position is the bar's old value during the action and the final one at
  // the end-of-scroll event that follows it.
  SignalPeriod = PeriodFromPosition(ScrollBar2->Position());
  c.TextOut(510, 424, WithUnit(SignalPeriod, "[s]"));
  ShowDrawing();
  SampleSignal();
}

void TForm7::ScrollBar3Scroll(TScrollCode, int) {
  Canvas& c = *GetCanvas();
  PrepareValueDrawing();
  c.Rectangle(510, 448, 570, 468);
  // The frequency depends on this bar too, so its old value is wiped along with the period.
  c.Rectangle(FrequencyX(), 472, FrequencyX() + 70, 492);
  // Position 0 already stands for 0.1 s, so the division below never meets a zero period: the
  // frequency runs from 10 Hz down to 0.1 Hz at position 99.
  SamplingPeriod = PeriodFromPosition(ScrollBar3->Position());
  c.TextOut(510, 448, WithUnit(SamplingPeriod, "[s]"));
  // The "= " that the paint wrote stays to the left.
  c.TextOut(FrequencyX(), 472, WithUnit(1.0 / SamplingPeriod, "[Hz]"));
  ShowDrawing();
  SampleSignal();
}

// Steps back to the overview, or closes from there. Both periods are left alone, so the next
// signal opens with the values last set.
void TForm7::Button1Click() {
  if (Stage == 0) {
    Close();
    return;
  }
  Stage = 0;
  ShowOverview();
  SetBarsVisible(false);
  Repaint();
}

void TForm7::Button2Click() {
  Close();
}

// Restores the starting state from either view: no signal, the starting periods, hidden bars and
// no old stems in Graf7. Button2Click can therefore close without resetting anything itself.
void TForm7::FormClose() {
  Stage = 0;
  Selection = kNoPeriodic;
  ShowOverview();
  RestoreStartPeriods();
  SetBarsVisible(false);
  ClearDrawnSamples(Samples(Graf7));
}

}  // namespace orvel
