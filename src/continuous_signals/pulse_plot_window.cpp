/*
 * Plots the picked pulse and its spectrum in two charts and lets up to three scroll bars change
 * the pulse's parameters. Showing the window consumes a pending pick: ApplyPick sets up the bars
 * this pulse has, shows the matching picture and draws the charts. From then on a scroll goes
 * through BarScrolled into the shared choice_, and ShowCharts derives both charts from it again. A
 * stored set-up is replayed through the same pick and bars. Closing clears the charts and hides
 * the pictures and bars, the state from which the next pick starts.
 */
#include "pulse_plot_window.h"

#include <algorithm>

#include <QShowEvent>
#include <cmath>

#include "fonts.h"
#include "number_format.h"

namespace orvel {
namespace {

// Value cell of each bar: the row of its black box and its text.
constexpr int kValueTop[3] = {600, 635, 665};

QString Value(double v) { return QString::fromStdString(ShownNumber(v, 7, 1)); }

// The yMaxChange given here is only a start value: ApplyChartSettings replaces it, along with the
// scales and labels, once a signal is shown.
TGraf* MakeChart(QWidget* parent, int x, std::int32_t yMaxChange) {
  auto* graf = new TGraf(parent);
  graf->setGeometry(x, 240, 410, 329);
  graf->NastavBarvuPozadi(cl3DLight);
  graf->NastavBarvuCary1(clRed);
  graf->NastavBarvuCary2(clBlue);
  graf->NastavBarvuCary3(clYellow);
  graf->NastavTypOs(2);
  graf->NastavYMaxChange(yMaxChange);
  return graf;
}

}  // namespace

TForm8::TForm8(SamplePulseChoice& choice, QWidget* parent)
    : ExerciseWindow(QT_TRANSLATE_NOOP("orvel::ExerciseWindow",
                                       "Vykreslení vzorového signálu a jeho spektra podle "
                                       "zadaných parametrů"),
          {908, 734}, parent),
      choice_(choice) {
  setMinimumSize(QSize(100, 100) - kFrame);
  PulsePicture* images[4];
  // These are the chooser's picture sizes; the drawing scales with its widget, so the copy keeps
  // the same proportions.
  const QSize sizes[4] = {{433, 185}, {401, 185}, {401, 233}, {401, 233}};
  for (int i = 0; i < 4; ++i) {
    images[i] = new PulsePicture(i + 1, this);
    images[i]->resize(sizes[i]);
    images[i]->hide();
  }
  Image1 = images[0];
  Image2 = images[1];
  Image3 = images[2];
  Image4 = images[3];

  Graf1 = MakeChart(this, 16, 300);
  Graf2 = MakeChart(this, 472, 0);

  Button1 = new QPushButton(this);
  SetText(Button1, QT_TR_NOOP("Zavřít"));
  Button1->setGeometry(16, 648, 177, 41);
  TFont buttonFont;
  buttonFont.SetSize(10);
  Button1->setFont(ToQFont(buttonFont));
  Button1->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

  ScrollBar* bars[3];
  for (int i = 0; i < 3; ++i) {
    bars[i] = new ScrollBar(this);
    bars[i]->setGeometry(496, 600 + 32 * i, 121, 17);
    bars[i]->SetMin(0);
    bars[i]->SetLargeChange(10);
    bars[i]->SetPosition(0);
    bars[i]->hide();
    // Bars count from 1 outside these arrays. The lambdas copy the number but read
    // choice_.Selection when called, so one bar can serve a different parameter for each pulse;
    // NaN or an empty unit is the answer when the pulse has no parameter for the bar.
    const int bar = i + 1;
    bars[i]->ValueAt = [this, bar](int position) {
      return PulseParameterValue(choice_.Selection, bar, position).value_or(std::nan(""));
    };
    bars[i]->Unit = [this, bar] {
      const std::optional<PulseBar> map = PulseBarFor(choice_.Selection, bar);
      return map ? QString::fromUtf8(map->unit) : QString();
    };
  }
  ScrollBar1 = bars[0];
  ScrollBar2 = bars[1];
  ScrollBar3 = bars[2];
  ScrollBar1->OnScroll = [this](TScrollCode code, int pos) { ScrollBar1Scroll(code, pos); };
  ScrollBar2->OnScroll = [this](TScrollCode code, int pos) { ScrollBar2Scroll(code, pos); };
  ScrollBar3->OnScroll = [this](TScrollCode code, int pos) { ScrollBar3Scroll(code, pos); };
}

ScrollBar* TForm8::Bar(int bar) const {
  ScrollBar* const bars[3] = {ScrollBar1, ScrollBar2, ScrollBar3};
  return bars[bar - 1];
}

PulsePicture* TForm8::Picture(int pulse) const {
  PulsePicture* const images[4] = {Image1, Image2, Image3, Image4};
  return pulse >= 1 && pulse <= 4 ? images[pulse - 1] : nullptr;
}

void TForm8::showEvent(QShowEvent* e) {
  ApplyPick();
  ExerciseWindow::showEvent(e);
}

// The flag makes each pick apply once: showing the window again without a new pick returns early
// and leaves bars and charts as they are. This method only shows the bars and picture;
// ResetForClosing is what hides them.
void TForm8::ApplyPick() {
  if (!choice_.PickPending) return;
  choice_.PickPending = false;
  for (int bar = 1; bar <= 3; ++bar) {
    if (const auto map = PulseBarFor(choice_.Selection, bar)) {
      Bar(bar)->SetMax(map->maxPosition);
      Bar(bar)->show();
    }
  }
  if (PulsePicture* image = Picture(choice_.Selection)) {
    image->move(240, 0);
    image->show();
  }
  // The bars stand at 0: show what that position gives at once.
  ShowCharts();
}

namespace {
// The position in this list is the selection value, for writing and for reading alike, so the
// order must follow the pulse constants, with "none" first for kNoPulse.
const QStringList kPulseNames = {"none", "rectangular-pulse", "rectangular-spectrum", "hf-pulse", "gauss-pulse"};

// The set-up key of a bar's parameter: its symbol on the window.
QString KeyOf(const PulseBar& map) {
  using C = SamplePulseChoice;
  if (map.field == &C::Amplitude) return QStringLiteral("U");
  if (map.field == &C::PulseWidth) return QStringLiteral("tau");
  if (map.field == &C::SpectrumWidth) return QStringLiteral("omega_m");
  if (map.field == &C::CarrierOmega) return QStringLiteral("omega_0");
  // Every field not matched above ends here, so a new kind of parameter needs its own line or it
  // would be stored under "a".
  return QStringLiteral("a");
}
}  // namespace

void TForm8::WriteSetup(SetupWriter& out) const {
  out.Set(QStringLiteral("pulse"), kPulseNames.value(choice_.Selection));
  for (int bar = 1; bar <= 3; ++bar)
    if (const auto map = PulseBarFor(choice_.Selection, bar)) out.SetBar(KeyOf(*map), Bar(bar), map->factor, map->offset);
}

// Works in two phases: all values are read first, and a failed read returns an empty function with
// the window untouched. The returned function makes the changes later, so it holds the selection
// and positions by value and does not refer to the reader.
std::function<void()> TForm8::ReadSetup(const QString&, SetupReader& in) {
  const int selection = in.Choice(QStringLiteral("pulse"), kPulseNames);
  std::array<int, 3> positions{};
  for (int bar = 1; bar <= 3; ++bar)
    if (const auto map = PulseBarFor(selection, bar))
      positions[bar - 1] = in.GridPosition(KeyOf(*map), 0, map->maxPosition, map->factor, map->offset);
  if (!in.Ok()) return {};
  return [this, selection, positions] {
    if (selection == kNoPulse) return;
    // As the chooser's pick and this window's opening do it.
    PickPulse(choice_, selection);
    // Has to come after PickPulse, since it does nothing without a pending pick, and before
    // DragTo, since it gives the bars the maximum that belongs to this pulse.
    ApplyPick();
    for (int bar = 1; bar <= 3; ++bar)
      if (positions[bar - 1] != 0) Bar(bar)->DragTo(positions[bar - 1]);
  };
}

void TForm8::FormPaint() {
  Canvas& c = *GetCanvas();
  const SamplePulseChoice& p = choice_;
  if (p.Selection < kRectangularPulse || p.Selection > kGaussPulse) return;
  c.Font.Color = clYellow;
  c.Font.Bold = true;
  // A Greek letter after "Nastav hodnotu" stands where it was designed, or
  // further right where the prompt is longer in our face or language.
  const QString setValue = tr("Nastav hodnotu");
  // Measured while the bold text font is still set, before any switch to Symbol. With a prompt 80
  // pixels wide this is 370 + 80 + 4 = 454, so the first Greek letter below stays at 463; at 100
  // pixels it is 474 and the letter moves right to clear the prompt.
  const int letterX = 370 + c.TextWidth(setValue) + 4;
  switch (p.Selection) {
    case kRectangularPulse:
      c.TextOut(370, 600, tr("Nastav hodnotu U"));
      c.TextOut(370, 635, setValue);
      c.Font.Name = QStringLiteral("Symbol");
      c.Font.Height = 19;
      c.TextOut(std::max(463, letterX), 631, QStringLiteral("t"));
      c.Font.Name = QStringLiteral("MS Sans Serif");
      c.Font.Height = 12;
      // The values stand at column 635 in the rows of kValueTop, where BarScrolled also writes
      // them; moving one without the other would leave a repaint and a scroll drawing in different
      // places.
      c.TextOut(635, 600, Value(p.Amplitude));
      c.TextOut(635, 635, Value(p.PulseWidth));
      break;
    case kRectangularSpectrum: {
      c.TextOut(370, 600, setValue);
      c.Font.Name = QStringLiteral("Symbol");
      const int omegaX = std::max(470, letterX);
      c.TextOut(omegaX, 600, QStringLiteral("w"));
      c.Font.Name = QStringLiteral("MS Sans Serif");
      c.TextOut(omegaX + 10, 602, QStringLiteral("m"));
      c.TextOut(635, 600, Value(p.SpectrumWidth));
      break;
    }
    case kHfPulse:
      c.TextOut(370, 600, tr("Nastav hodnotu U"));
      c.TextOut(370, 635, setValue);
      c.TextOut(370, 670, setValue);
      c.Font.Name = QStringLiteral("Symbol");
      c.Font.Height = 19;
      c.TextOut(std::max(467, letterX), 631, QStringLiteral("t"));
      c.TextOut(std::max(467, letterX), 666, QStringLiteral("w"));
      c.Font.Name = QStringLiteral("MS Sans Serif");
      c.Font.Height = 12;
      c.TextOut(635, 600, Value(p.Amplitude));
      c.TextOut(635, 635, Value(p.PulseWidth));
      c.TextOut(635, 665, Value(p.CarrierOmega));
      break;
    case kGaussPulse:
      c.TextOut(370, 600, tr("Nastav hodnotu U"));
      c.TextOut(370, 635, tr("Nastav hodnotu a"));
      c.TextOut(635, 600, Value(p.Amplitude));
      c.TextOut(635, 635, Value(p.GaussWidth));
      break;
    default:
      break;
  }
  c.Font.Bold = false;
}

void TForm8::ApplyChartSettings(TGraf* graf, int chart, const PulseChartSettings& s) {
  graf::ChartUnits& u = graf->Units;
  u.yPerSample[0] = s.Axis.YPerSample;
  u.dx = s.Axis.Dx;
  // On an axis running as x0 + index * dx, this puts zero at sample kPulseCentre, with negative
  // values to its left.
  u.x0 = -kPulseCentre * s.Axis.Dx;
  // The init-capture copies the whole choice although choice_ is a reference, so the chart keeps
  // answering for the parameters it was last drawn with until ShowCharts applies new settings.
  // Only curve 0 has true values here; other curves give NaN.
  u.trueValue = [choice = choice_, chart](int curve, int index) {
    return curve == 0 ? PulseTrueValue(choice, chart, index) : std::nan("");
  };
  graf->NastavMeritkoX(s.MeritkoX);
  graf->NastavMeritkoY(s.MeritkoY);
  graf->NastavPopisX(QString::fromUtf8(s.PopisX));
  graf->NastavPopisY(QString::fromUtf8(s.PopisY));
  graf->NastavNazevGrafu(QString::fromUtf8(s.NazevGrafu));
  graf->NastavYMaxChange(s.YMaxChange);
}

// The black box wipes the old number first, as a shorter new text would not cover it. If the pulse
// has no parameter for this bar, the box stays empty. The new value must be in choice_ before
// ShowCharts runs, because the charts are derived from there and not from the bars.
void TForm8::BarScrolled(int bar) {
  Canvas& c = *GetCanvas();
  const int y = kValueTop[bar - 1];
  c.Pen.Color = clBlack;
  c.Brush.Color = clBlack;
  c.Rectangle(635, y, 700, y + 20);
  if (const std::optional<double> value = SetPulseParameter(choice_, bar, Bar(bar)->Position())) {
    c.Font.Bold = true;
    c.TextOut(635, y, Value(*value));
  }
  FormSurface()->update();
  ShowCharts();
}

void TForm8::ShowCharts() {
  // Both charts' data buffers are handed over together, as pulse and spectrum depend on the same
  // parameters. Without a result the charts keep their previous units, scales and labels.
  const std::optional<PulseSettings> s =
      ShowSampleSignal(choice_, PulseChartData(Graf1->Data), PulseChartData(Graf2->Data));
  if (s) {
    ApplyChartSettings(Graf1, 1, s->Graf1);
    ApplyChartSettings(Graf2, 2, s->Graf2);
  }
  // Needed on each showing, because ResetForClosing switches the line off.
  Graf1->ShowLine1 = true;
  Graf2->ShowLine1 = true;
  Graf1->Repaint();
  Graf2->Repaint();
}

void TForm8::ScrollBar1Scroll(TScrollCode, int) { BarScrolled(1); }
void TForm8::ScrollBar2Scroll(TScrollCode, int) { BarScrolled(2); }
void TForm8::ScrollBar3Scroll(TScrollCode, int) { BarScrolled(3); }

// Returns the window to its state before a pick; choice_ itself keeps its selection and
// parameters. The bars go back to 0 because ApplyPick does not move them and counts on finding
// them there. Resetting Units also drops the copy of the choice held by trueValue. Only fixed
// values are set, so a second run ends in the same state. The close button also clears titles,
// axis labels and scales, while FormClose leaves those in place.
void TForm8::ResetForClosing(bool clearLabels) {
  for (TGraf* graf : {Graf1, Graf2}) {
    for (int i = 0; i <= 500; ++i) graf->Data[i] = 0;
    graf->ShowLine1 = false;
    graf->ShowLine2 = false;
    graf->ShowLine3 = false;
    graf->Units = graf::ChartUnits{};
    if (clearLabels) {
      graf->NastavNazevGrafu(QString());
      graf->NastavPopisX(QString());
      graf->NastavPopisY(QString());
      graf->NastavMeritkoX(0);
      graf->NastavMeritkoY(0);
    }
  }
  for (PulsePicture* image : {Image1, Image2, Image3, Image4}) image->hide();
  for (int bar = 1; bar <= 3; ++bar) {
    Bar(bar)->SetPosition(0);
    Bar(bar)->hide();
  }
  Graf1->Repaint();
  Graf2->Repaint();
}

void TForm8::Button1Click() {
  ResetForClosing(true);
  Close();
}

void TForm8::FormClose() { ResetForClosing(false); }

}  // namespace orvel
