/*
 * Takes the user from a sample count to two spectra, one stage at a time. The bar handlers store N
 * and the samples in members and write the numbers straight onto the form's canvas; Button1Click
 * turns those members into a spectrum, chart data and scales, and Button2Click steps back. The
 * arithmetic is in the model functions, while this code keeps the widgets, the stage and the order
 * of calls. Stage decides which widgets are visible and what FormPaint writes, so they have to
 * change together. Count() bounds the loops that show, hide and zero rows, so those run before
 * SampleCount returns to 0.
 */
#include "dft_window.h"

#include <QShowEvent>
#include <algorithm>
#include <limits>

#include "graf_geometry.h"
#include "number_format.h"
#include "numeric.h"

namespace orvel {
namespace {

QString Str(const std::string& s) {
  return QString::fromStdString(s);
}

QString SampleText(float f) {
  return Str(ShownNumber(f, 7, 1));
}

// Top of the text row for f(k). The value bars use the same 24 pixel pitch from 176, so a text
// stays one pixel below the top of its bar: for k = 9, 393 against 392.
int RowTop(int k) {
  return 177 + 24 * k;
}

// The design values all three charts share; each starts hidden.
TGraf* NewChart(QWidget* parent, const char* name, QRect geometry, const QString& popisX,
                const QString& popisY, const char* nazev, std::int32_t yMaxChange,
                float meritkoY) {
  // The parent owns the chart through Qt's object tree, so nothing here deletes it.
  auto* g = new TGraf(parent);
  g->setObjectName(QString::fromLatin1(name));
  g->setGeometry(geometry);
  g->NastavDecimalX(true);
  g->NastavCarovyGraf(true);
  g->NastavBarvuPozadi(cl3DLight);
  g->NastavBarvuCary1(clRed);
  g->NastavBarvuCary2(clBlue);
  g->NastavBarvuCary3(clYellow);
  g->NastavPopisX(popisX);
  g->NastavPopisY(popisY);
  g->NastavNazevGrafu(nazev);
  // Both scales are only starting values: once there is a spectrum, DeclareLines sets the X scale
  // and Button1Click the Y scale.
  g->NastavMeritkoX(kDftAxis);
  g->NastavMeritkoY(meritkoY);
  g->NastavYMaxChange(yMaxChange);
  g->NastavTypOs(1);
  g->hide();
  return g;
}

constexpr const char* kSeriesCaption =
    QT_TRANSLATE_NOOP("orvel::ExerciseWindow", "Diskrétní Fourierova řada – DFŘ");
constexpr const char* kTransformCaption =
    QT_TRANSLATE_NOOP("orvel::ExerciseWindow", "Diskrétní Fourierova transformace – DFT");

// The plot width of a chart: stems stand at x = 40 + index up to W - 40.
int PlotWidth(const TGraf* g) {
  // The lines must be written and read back with this same width, because DftLineIndex rounds m *
  // width / 10: another width would look for them at other indices.
  return graf::SnapWidth(g->width()) - 80;
}

}  // namespace

// Builds each widget once; the value bars and charts start hidden. Mode is still 0 here, so the
// series captions stand until showEvent applies the real mode.
TForm9::TForm9(QWidget* parent) : ExerciseWindow(QString::fromUtf8(kSeriesCaption), {908, 651}, parent) {
  SetPlacement(Placement::Centred, {190, 147});
  SetColor(clBlack);
  SetFormFontHeight(-11);

  ScrollBar1 = new ScrollBar(this);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setGeometry(304, 104, 73, 17);
  ScrollBar1->SetMin(0);
  // The position is N itself, so the maximum is the number of places in Samples.
  ScrollBar1->SetMax(kDftMaxSamples);
  ScrollBar1->SetPosition(0);
  ScrollBar1->OnScroll = [this](TScrollCode code, int pos) { ScrollBar1Scroll(code, pos); };
  ScrollBar1->ValueAt = [](int p) { return double(DftSampleCountFromPosition(p)); };
  ScrollBar1->Unit = [] { return QString(); };

  for (int k = 0; k < kDftMaxSamples; ++k) {
    auto* bar = new ScrollBar(this);
    // The name is functional: ScrollBar2Scroll looks it up to find k. Hence k = 0 must be
    // ScrollBar2 and k = 9 ScrollBar11, and a bar with another name would be ignored.
    bar->setObjectName(QStringLiteral("ScrollBar%1").arg(k + 2));
    bar->setGeometry(232, 176 + 24 * k, 81, 17);
    bar->SetMin(0);
    bar->SetMax(200);
    // The middle position stands for (100 - 100) * 0.1 = 0, which agrees with the zeroed Samples.
    bar->SetPosition(100);
    bar->OnScroll = [this, bar](TScrollCode code, int pos) { ScrollBar2Scroll(bar, code, pos); };
    // Samples are pure numbers.
    bar->ValueAt = [](int p) { return double(DftSampleFromPosition(p)); };
    bar->Unit = [] { return QString(); };
    bar->hide();
    valueBars_[k] = bar;
  }
  // These are second names for the same ten bars; the loops go through valueBars_.
  ScrollBar2 = valueBars_[0];
  ScrollBar3 = valueBars_[1];
  ScrollBar4 = valueBars_[2];
  ScrollBar5 = valueBars_[3];
  ScrollBar6 = valueBars_[4];
  ScrollBar7 = valueBars_[5];
  ScrollBar8 = valueBars_[6];
  ScrollBar9 = valueBars_[7];
  ScrollBar10 = valueBars_[8];
  ScrollBar11 = valueBars_[9];

  Button1 = new QPushButton(this);
  SetText(Button1, QT_TR_NOOP("Potvrdit"));
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(40, 520, 105, 49);
  // Turns off Qt's auto-default, by which Enter can press a dialog button that was not clicked.
  Button1->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

  Button2 = new QPushButton(this);
  SetText(Button2, QT_TR_NOOP("Zpět"));
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(768, 528, 105, 49);
  Button2->setAutoDefault(false);
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

  // The two spectra keep their width and end at the right side of the client
  // area; the sample chart takes the next narrower width beside them.
  Graf1 = NewChart(this, "Graf1", {17, 96, 410, 305}, QStringLiteral("k"), QStringLiteral("f(k)"),
                   QT_TRANSLATE_NOOP("orvel::TGraf", "Zadaný diskrétní signál"), kDftDesignYMaxChange,
                   kDftDesignMeritkoY);
  Graf2 = NewChart(this, "Graf2", {445, 8, 455, 233}, QStringLiteral("m"), QStringLiteral("|cₘ|"),
                   QT_TRANSLATE_NOOP("orvel::TGraf", "Diskrétní amplitudové spektrum"), kDftDesignYMaxChange,
                   kDftDesignMeritkoY);
  // Phases are stored one Data unit per degree, so 180 serves both as YMaxChange and as the top
  // label. It needs no fitting later, since no phase leaves (-180, +180].
  Graf3 = NewChart(this, "Graf3", {445, 256, 455, 233}, QStringLiteral("m"), QStringLiteral("arg cₘ [°]"),
                   QT_TRANSLATE_NOOP("orvel::TGraf", "Diskrétní fázové spektrum"), 180, 180);
  Graf3->NastavDecimalY(true);
  // A reader hears each spectral line's m with its magnitude or phase.
  Graf2->Reading.Declare(graf::ReadingKind::Spectrum);
  Graf3->Reading.Declare(graf::ReadingKind::Spectrum);
  charts_ = {Graf1, Graf2, Graf3};
}

// The clamp keeps the result a valid bound for valueBars_ and Samples whatever SampleCount holds.
int TForm9::Count() const {
  return std::clamp(Trunc(SampleCount), 0, kDftMaxSamples);
}

// Reaches only the first Count() bars, so SampleCount must still be the N they were shown with.
// After it is set to 0, a call would hide nothing.
void TForm9::ShowValueBars(bool visible) {
  for (int k = 0; k < Count(); ++k) valueBars_[k]->setVisible(visible);
}

// Centres all ten bars but zeroes only the samples below Count(), which suffices because the bars
// beyond N stay hidden. It too has to run before SampleCount is cleared.
void TForm9::ResetSamples() {
  for (ScrollBar* bar : valueBars_) bar->SetPosition(100);
  for (int k = 0; k < Count(); ++k) Samples[k] = 0;
}

void TForm9::ShowCharts() {
  for (TGraf* g : charts_) {
    g->show();
    g->ShowLine1 = true;
    g->Repaint();
  }
}

void TForm9::HideAndClearCharts() {
  for (TGraf* g : charts_) {
    g->hide();
    // Zeroing part of the buffer is enough: the last line stands at nine tenths of the plot width,
    // for example index 338 in a plot 375 wide.
    ClearDftChart(DftChartData(g->Data));
    // Also drops the trueValue function, which carries its own copy of the last result.
    g->Units = {};
    g->ShowLine1 = false;
    g->Repaint();
  }
}

// Every mode except 2 gets the series texts, the same split that ComputeDftSpectrum makes.
void TForm9::ApplyMode() {
  const bool transform = Mode == 2;
  SetCaption(QString::fromUtf8(transform ? kTransformCaption : kSeriesCaption));
  Graf2->NastavPopisY(transform ? QStringLiteral("|X(m)|") : QStringLiteral("|cₘ|"));
  Graf3->NastavPopisY(transform ? QStringLiteral("arg X(m) [°]") : QStringLiteral("arg cₘ [°]"));
}

QString TForm9::PhaseName() const { return Mode == 2 ? tr("arg X(m) [°]") : tr("arg c(m) [°]"); }

void TForm9::RetranslateUi() {
  // DeclareLines stored the name as finished text, so a change of language has to store it anew.
  // Before stage 2 there is no declared curve to rename.
  if (Stage == 2) Graf3->Units.curveNames[0] = PhaseName().toStdString();
}

void TForm9::DeclareLines(TGraf* g, const DftArray& values, double unitsPerValue,
                          const QString& xName, const QString& name) {
  const int plot = PlotWidth(g);
  // The inverse turns Data back into a value: with 10000 units per value, an entry of 7000 reads
  // as 0.7.
  g->Units.yPerSample[0] = 1.0 / unitsPerValue;
  g->Units.x0 = 0.0;
  g->Units.dx = static_cast<double>(kDftAxis) / plot;
  // The N lines are the data: each at its n or m, whatever index draws it.
  g->Units.points.clear();
  for (int m = 0; m < Count(); ++m)
    g->Units.points.push_back({DftLineIndex(m, plot), static_cast<double>(m)});
  g->Units.xName = xName.toStdString();
  g->Units.curveNames[0] = name.toStdString();
  // Captures a copy of the values, so a reading gives the unrounded number where Data holds a
  // rounded one: a phase of -26.57 is drawn from -26 but read as -26.57. Other curves and the
  // indices between lines give NaN.
  g->Units.trueValue = [values, plot](int curve, int i) {
    return curve == 0 ? DftLineValueAt(values, plot, i) : std::numeric_limits<double>::quiet_NaN();
  };
  // The axis spans the ten lines over the plot width.
  g->NastavMeritkoX(static_cast<float>(plot * g->Units.dx));
}

namespace {
// A value bar's position p shows the sample 0.1 p - 10.
constexpr double kSampleStep = 0.1;
constexpr double kSampleOffset = -10.0;
QString SampleKey(int k) { return QStringLiteral("f(%1)").arg(k); }
}  // namespace

QString TForm9::SetupExercise() const {
  return Mode == 1 ? QStringLiteral("discrete-fourier-series") : Mode == 2 ? QStringLiteral("dft") : QString();
}

void TForm9::WriteSetup(SetupWriter& out) const {
  out.Set(QStringLiteral("stage"), Stage);
  // N comes from SampleCount, not from ScrollBar1, which Button1Click has put back to 0 by stage
  // 1.
  out.Set(QStringLiteral("N"), Count());
  if (Stage == 0) return;
  for (int k = 0; k < Count(); ++k) out.SetBar(SampleKey(k), ValueBar(k), kSampleStep, kSampleOffset);
}

// Works in two steps: everything is read and checked first, and only the returned function touches
// the window. A refused set-up returns an empty function and changes nothing.
std::function<void()> TForm9::ReadSetup(const QString&, SetupReader& in) {
  const int stage = in.Whole(QStringLiteral("stage"), 0, 2);
  const int n = in.BarPosition(QStringLiteral("N"), ScrollBar1, 1);
  std::array<int, kDftMaxSamples> positions{};
  if (stage > 0) {
    // With N = 0, Button1Click would stay in stage 0, so a later stage could not be reached.
    if (in.Ok() && n == 0) in.Refuse(tr("Klíč „N“: hodnoty vzorků se zadávají až pro N od 1."));
    for (int k = 0; k < n; ++k) positions[k] = in.BarPosition(SampleKey(k), ValueBar(k), kSampleStep, kSampleOffset);
  }
  if (!in.Ok()) return {};
  // Replays the user's own actions, so the handlers set the members and the stage. It counts on
  // starting in stage 0: the first Button1Click must reveal the bars, and the second must compute.
  // N and the positions are captured by value because they are locals.
  return [this, stage, n, positions] {
    ScrollBar1->DragTo(n);
    if (stage == 0) return;
    Button1Click();
    for (int k = 0; k < n; ++k) ValueBar(k)->DragTo(positions[k]);
    if (stage == 2) Button1Click();
  };
}

void TForm9::showEvent(QShowEvent* e) {
  // Mode is stored after construction, so the captions can match it only from here on.
  ApplyMode();
  ExerciseWindow::showEvent(e);
}

void TForm9::ScrollBar1Scroll(TScrollCode, int) {
  Canvas* c = GetCanvas();
  c->Brush.Color = clBlack;
  // Wipes the old number first, or going from 10 to 9 would leave a digit behind. FormPaint writes
  // at the same spot, so a full repaint gives the same picture.
  c->Rectangle(400, 105, 450, 125);
  // The bar moves after this handler; the end-of-scroll event brings the final N.
  SampleCount = DftSampleCountFromPosition(ScrollBar1->Position());
  c->TextOut(400, 105, Str(FloatToStr(SampleCount)));
  FormSurface()->update();
}

void TForm9::ScrollBar2Scroll(ScrollBar* sender, TScrollCode, int) {
  // The order is the sample index: the place where the name is found is k.
  static const QString kNames[kDftMaxSamples] = {
      QStringLiteral("ScrollBar2"), QStringLiteral("ScrollBar3"), QStringLiteral("ScrollBar4"),
      QStringLiteral("ScrollBar5"), QStringLiteral("ScrollBar6"), QStringLiteral("ScrollBar7"),
      QStringLiteral("ScrollBar8"), QStringLiteral("ScrollBar9"), QStringLiteral("ScrollBar10"),
      QStringLiteral("ScrollBar11")};
  if (!sender) return;
  const QString name = sender->objectName();
  const auto found = std::find(std::begin(kNames), std::end(kNames), name);
  if (found == std::end(kNames)) return;
  const int k = static_cast<int>(found - std::begin(kNames));
  Canvas* c = GetCanvas();
  // The cleared strip is 23 pixels high, one less than the row pitch, so the neighbouring values
  // stay intact.
  c->Rectangle(330, RowTop(k), 380, RowTop(k) + 23);
  Samples[k] = DftSampleFromPosition(sender->Position());
  c->TextOut(330, RowTop(k), SampleText(Samples[k]));
  FormSurface()->update();
}

// Confirms the current stage. N = 0 stays in stage 0, and in stage 2, where the button is hidden,
// a call does nothing.
void TForm9::Button1Click() {
  if (Stage == 0) {
    if (Count() > 0) {
      ShowValueBars(true);
      // From here on N is kept in SampleCount; the bar is only made ready for the next visit to
      // stage 0.
      ScrollBar1->SetPosition(0);
      ScrollBar1->hide();
      Stage = 1;
    } else {
      ScrollBar1->SetPosition(0);
    }
  } else if (Stage == 1) {
    ShowValueBars(false);
    // The steps depend on each other: the charts and scales read Spectrum, and the top labels need
    // both YMaxChange and the units that DeclareLines sets.
    ComputeDftSpectrum(Mode, SampleCount, Samples, Spectrum);
    FillDftCharts(Samples, Spectrum, PlotWidth(Graf1), DftChartData(Graf1->Data),
                  PlotWidth(Graf2), DftChartData(Graf2->Data), DftChartData(Graf3->Data));
    // The samples and the amplitudes on round scales that fit them, not on
    // the fixed 10 far above a few tenths.
    Graf1->NastavYMaxChange(DftScaleFor(Samples).YMaxChange);
    Graf2->NastavYMaxChange(DftScaleFor(Spectrum.Amplitudes).YMaxChange);
    // Every chart's top label is its full scale in its own units.
    const bool transform = Mode == 2;
    DeclareLines(Graf1, Samples, kDftUnits, QStringLiteral("k"), QStringLiteral("f(k)"));
    DeclareLines(Graf2, Spectrum.Amplitudes, kDftUnits, QStringLiteral("m"),
                 transform ? QStringLiteral("|X(m)|") : QStringLiteral("|c(m)|"));
    DeclareLines(Graf3, Spectrum.Phases, 1.0, QStringLiteral("m"), PhaseName());
    // For a highest sample of 0.7 the round scale is 1, so YMaxChange is 10000 and the label 10000
    // * 0.0001 = 1. The phases give 180 * 1 = 180.
    for (TGraf* g : charts_)
      g->NastavMeritkoY(static_cast<float>(g->YMaxChange() * g->Units.yPerSample[0]));
    ApplyMode();
    ShowCharts();
    Button1->hide();
    Stage = 2;
  } else {
    return;
  }
  Repaint();
}

void TForm9::Button2Click() {
  switch (Stage) {
    case 0:
      ScrollBar1->SetPosition(0);
      SampleCount = 0;
      Close();
      return;
    case 1:
      ScrollBar1->SetPosition(0);
      ScrollBar1->show();
      // Hiding and resetting both loop up to Count(), so they come before SampleCount = 0.
      ShowValueBars(false);
      ResetSamples();
      SampleCount = 0;
      Stage = 0;
      break;
    default:
      HideAndClearCharts();
      // SampleCount is kept here, so the same N rows come back, with their values at 0.
      ResetSamples();
      ShowValueBars(true);
      Button1->show();
      Stage = 1;
      break;
  }
  Repaint();
}

// Returns to an empty stage 0 from whichever stage was open, so the next show starts afresh. Only
// stage 2 has filled charts to clear.
void TForm9::FormClose() {
  if (Stage == 2) HideAndClearCharts();
  ShowValueBars(false);
  ResetSamples();
  Button1->show();
  ScrollBar1->show();
  ScrollBar1->SetPosition(0);
  SampleCount = 0;
  Stage = 0;
  Repaint();
}

// Rewrites from the members what the bar handlers drew directly, so no value is lost on a repaint.
// Stage 2 has no text of its own, as the charts carry the result.
void TForm9::FormPaint() {
  Canvas* c = GetCanvas();
  c->Font.Color = clYellow;
  c->Font.SetSize(10);
  c->Font.Bold = true;
  if (Stage == 0) {
    c->TextOut(15, 105,
               Mode == 2 ? tr("Zadej počet vzorků diskrétního signálu N:")
                         : tr("Zadej periodu diskrétního signálu N:"));
    c->TextOut(400, 105, Str(FloatToStr(SampleCount)));
  } else if (Stage == 1) {
    c->TextOut(40, 135, tr("Zadej hodnoty jednotlivých vzorků:"));
    // The rows' size stays in force for the values the bars write.
    c->Font.SetSize(8);
    for (int k = 0; k < Count(); ++k) {
      c->TextOut(175, RowTop(k), QStringLiteral("f(%1)").arg(k));
      c->TextOut(330, RowTop(k), SampleText(Samples[k]));
    }
  }
}

}  // namespace orvel
