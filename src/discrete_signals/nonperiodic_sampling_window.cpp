/*
 * Links four overview charts to one sampling view. A click on a chart goes to ChooseSignal, which
 * takes the period from the bar, samples the signal into Graf5 and repaints; each later bar event
 * changes the period and samples again. The charts come from the base class SamplingWindow. Stage
 * and Selection change as a pair, in ChooseSignal on the way in and in ResetSampling on the way
 * out.
 */
#include "nonperiodic_sampling_window.h"

namespace orvel {
namespace {

const SamplingWindow::ChartLooks kLooks{QStringLiteral("t [s]"), QStringLiteral("C [-]"), 20.0f,
                                        10.0f};

}  // namespace

// The base class is constructed before these members, so its charts can already be fetched in the
// initialiser list. The index given to OverviewChart follows the order of the table above it, and
// each click handler must choose the signal of that same entry.
TForm13::TForm13(QWidget* parent)
    : SamplingWindow(
          QT_TRANSLATE_NOOP("orvel::ExerciseWindow", "Diskrétní signály – neperiodické"), 144, kLooks,
          {{{{144, 64}, QT_TRANSLATE_NOOP("orvel::TGraf", "Lineárně rostoucí signál"), kLinearRising},
            {{480, 64}, QT_TRANSLATE_NOOP("orvel::TGraf", "Lineárně klesající signál"), kLinearFalling},
            {{144, 280}, QT_TRANSLATE_NOOP("orvel::TGraf", "Exponenciálně rostoucí signál"), kExpRising},
            {{480, 280}, QT_TRANSLATE_NOOP("orvel::TGraf", "Exponenciálně klesající signál"), kExpFalling}}},
          {&WriteNonPeriodicOverview, &NonPeriodicOverviewValue, kNonPeriodicUnits,
           kNonPeriodicSpan},
          parent),
      Graf1(OverviewChart(0)),
      Graf2(OverviewChart(1)),
      Graf3(OverviewChart(2)),
      Graf4(OverviewChart(3)),
      Graf5(SamplingChart()) {
  Graf5->NastavNazevGrafu(QT_TRANSLATE_NOOP("orvel::TGraf", "Výsledný vzorkovaný signál"));
  Graf1->OnClick = [this] { Graf1Click(); };
  Graf2->OnClick = [this] { Graf2Click(); };
  Graf3->OnClick = [this] { Graf3Click(); };
  Graf4->OnClick = [this] { Graf4Click(); };

  ScrollBar1 = new ScrollBar(this);
  ScrollBar1->setGeometry(408, 488, 81, 17);
  ScrollBar1->SetMin(0);
  // Set-ups store position p as 0.1 p + 0.1, so 0..99 covers 0.1 to 10.0 s.
  ScrollBar1->SetMax(99);
  ScrollBar1->SetSmallChange(1);
  ScrollBar1->SetLargeChange(1);
  ScrollBar1->SetPosition(0);
  ScrollBar1->hide();
  ScrollBar1->ValueAt = [](int p) { return double(SamplingPeriodFromPosition(p)); };
  ScrollBar1->Unit = [] { return QStringLiteral("s"); };
  ScrollBar1->OnScroll = [this](TScrollCode code, int pos) { ScrollBar1Scroll(code, pos); };
  // Called once ScrollBar1 exists, since the override uses it. A call from the base constructor
  // would not reach this override.
  RetranslateUi();
}

void TForm13::RetranslateUi() {
  SamplingWindow::RetranslateUi();
  ScrollBar1->setAccessibleName(tr("Vzorkovací perioda Tvz"));
}

namespace {
// The place in the list is the Selection value, in both directions: WriteSetup looks the name up
// by it, and ReadSetup uses the chosen index as the selection.
const QStringList kSignalNames = {"none", "linear-rising", "linear-falling", "exp-rising", "exp-falling"};
}  // namespace

void TForm13::WriteSetup(SetupWriter& out) const {
  out.Set(QStringLiteral("signal"), Stage ? kSignalNames.value(Selection) : QStringLiteral("none"));
  if (Stage) out.SetBar(QStringLiteral("Ts"), ScrollBar1, 0.1, 0.1);
}

std::function<void()> TForm13::ReadSetup(const QString&, SetupReader& in) {
  const int selection = in.Choice(QStringLiteral("signal"), kSignalNames);
  // The overview is written without a period, so none is asked for; the 0 is then never used.
  const int sampling = selection != kNoNonPeriodic ? in.BarPosition(QStringLiteral("Ts"), ScrollBar1, 0.1, 0.1) : 0;
  if (!in.Ok()) return {};
  return [this, selection, sampling] {
    // Closing keeps this window's view: a set-up starts from the overview.
    if (Stage) ResetSampling();
    if (selection == kNoNonPeriodic) return;
    // The signal comes before the drag, because the bar's handler samples whatever Selection holds
    // at that moment.
    ChooseSignal(selection);
    ScrollBar1->DragTo(sampling);
  };
}

void TForm13::ShowSampling() {
  ShowChartSet(true);
  ScrollBar1->show();
}

void TForm13::ShowOverview() {
  ShowChartSet(false);
  ScrollBar1->hide();
}

void TForm13::FormPaint() {
  Canvas& c = *GetCanvas();
  if (!Stage) {
    // The bold is never set back: the texts of the sampling view are bold too.
    PaintHeading(310, 20);
    PaintOverviewCharts();
    return;
  }
  // As the overview's heading left it: yellow, bold, 10 points.
  c.Font.Color = clYellow;
  c.Font.Bold = true;
  c.Font.SetSize(10);
  c.TextOut(370, 488, tr("Tvz="));
  c.TextOut(505, 488, WithUnit(SamplingPeriod, ""));
}

void TForm13::SampleSignal() {
  // The samples are written while the argument is evaluated, so Graf5 is filled before ShowStems
  // runs.
  ShowStems(SampleNonPeriodic(Selection, SamplingPeriod, Samples(Graf5)), kNonPeriodicUnits);
}

// Selection and SamplingPeriod must both be set before SampleSignal, which reads them; Stage must
// be set before Repaint, as FormPaint branches on it.
void TForm13::ChooseSignal(int selection) {
  Selection = selection;
  ShowSampling();
  Stage = true;
  // The view opens with the stems of the period the bar stands at.
  SamplingPeriod = SamplingPeriodFromPosition(ScrollBar1->Position());
  SampleSignal();
  Repaint();
}

void TForm13::Graf1Click() {
  ChooseSignal(kLinearRising);
}
void TForm13::Graf2Click() {
  ChooseSignal(kLinearFalling);
}
void TForm13::Graf3Click() {
  ChooseSignal(kExpRising);
}
void TForm13::Graf4Click() {
  ChooseSignal(kExpFalling);
}

void TForm13::ScrollBar1Scroll(TScrollCode, int) {
  Canvas& c = *GetCanvas();
  c.Brush.Color = clBlack;
  c.Pen.Color = clBlack;
  // Clears the old value at the place where FormPaint writes it too.
  c.Rectangle(505, 488, 550, 510);
  // Position is the bar's old value during the action and the final one at
  // the end-of-scroll event that follows it.
  SamplingPeriod = SamplingPeriodFromPosition(ScrollBar1->Position());
  c.TextOut(505, 488, WithUnit(SamplingPeriod, ""));
  ShowDrawing();
  SampleSignal();
}

void TForm13::ResetSampling() {
  ClearDrawnSamples(Samples(Graf5));
  ScrollBar1->SetPosition(0);
  ShowOverview();
  // Matches bar position 0, so the member and the bar agree again.
  SamplingPeriod = 0.1f;
  Stage = false;
  Selection = kNoNonPeriodic;
  Repaint();
}

void TForm13::Button1Click() {
  if (!Stage) {
    Close();
    return;
  }
  ResetSampling();
}

// Closes from either view, whereas Button1Click only steps back from the sampling view. Resetting
// first makes the next opening start at the overview.
void TForm13::Button2Click() {
  if (Stage) ResetSampling();
  Close();
}

}  // namespace orvel
