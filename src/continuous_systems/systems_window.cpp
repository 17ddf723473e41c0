#include "systems_window.h"

#include <limits>
#include <QLineEdit>
#include <cmath>

#include "colors.h"
#include "entry_field.h"
#include "fonts.h"
#include "number_format.h"
#include "system_pictures.h"

namespace orvel {
namespace {

// The damping case of a sample response (1 to 3), as its legend names it.
QString DampingCaseName(int dampingCase) {
  switch (dampingCase) {
    case 1: return TForm2::tr("přetlumený");
    case 2: return TForm2::tr("kriticky tlumený");
    default: return TForm2::tr("podtlumený");
  }
}

const char* const kCaptions[4] = {
    QT_TRANSLATE_NOOP("orvel::ExerciseWindow", "Spojité systémy 1. řádu – Hydraulický systém"),
    QT_TRANSLATE_NOOP("orvel::ExerciseWindow", "Spojité systémy 1. řádu – Tepelný systém"),
    QT_TRANSLATE_NOOP("orvel::ExerciseWindow", "Spojité systémy 1. řádu – Mechanický systém"),
    QT_TRANSLATE_NOOP("orvel::ExerciseWindow", "Spojité systémy 2. řádu – Mechanický systém"),
};

// Value cell of each bar: its top row (the cell is 30 rows high) and the row of its text.
constexpr int kCellTop[4] = {5, 35, 70, 100};
constexpr int kTextTop[4] = {10, 40, 75, 105};

constexpr const char* kSamplesCaption = QT_TRANSLATE_NOOP("orvel::TForm2", "Vzorové průběhy");
constexpr const char* kStep = QT_TRANSLATE_NOOP("orvel::TForm2", "Skokem");
constexpr const char* kImpulse = QT_TRANSLATE_NOOP("orvel::TForm2", "Impulsem");

QPushButton* MakeButton(ExerciseWindow* parent, const char* caption, int top) {
  auto* button = new QPushButton(parent);
  parent->SetText(button, caption);
  button->setGeometry(416, top, 129, 49);
  TFont font;
  font.Height = -13;
  font.Bold = true;
  button->setFont(ToQFont(font));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TForm2::TForm2(ContinuousParameters& params, QWidget* parent)
    : ExerciseWindow(QT_TRANSLATE_NOOP("orvel::ExerciseWindow", "Spojité systémy 1. řádu"),
                     {908, 634}, parent),
      Graf1(new TGraf(this)),
      model_(params, ChartData(Graf1->Data)) {
  SetPlacement(Placement::Designed, {190, 149});
  SetColor(cl3DLight);

  Graf1->setGeometry(432, 208, 455, 369);
  model_.SetMinimumFullScale(Graf1->height() / 2 - 20);
  Graf1->NastavYMaxChange(200);
  Graf1->NastavZeroPoints(true);
  Graf1->NastavBarvuPozadi(cl3DLight);
  Graf1->NastavBarvuCary1(clRed);
  Graf1->NastavBarvuCary2(clBlue);
  Graf1->NastavBarvuCary3(clFuchsia);
  Graf1->NastavPopisX(QStringLiteral("t [s]"));
  Graf1->NastavNazevGrafu(QT_TRANSLATE_NOOP("orvel::TGraf", "Přechodová charakteristika"));
  Graf1->NastavTypOs(1);
  // A reader hears the response's final value and settling time, and what
  // the moving picture shows now as a number.
  Graf1->Reading.Declare(graf::ReadingKind::Response);
  FormSurface()->Describe = [this]() -> QString {
    if (!model_.FRunning || model_.FTick <= 0) return {};
    const int i = std::min(model_.FTick, kPictureSamples) - 1;
    const auto number = [](double v, int decimals) { return QString::fromStdString(FloatToStrF(v, 7, decimals)); };
    switch (Mode) {
      case 1: return tr("Hladina v nádrži: %1 m").arg(number(model_.PictureSamples()[i] / 100.0, 2));
      case 2: return tr("Teplota v hrnci: %1 °C").arg(number(model_.PictureSamples()[i], 0));
      case 3: return tr("Výchylka pružiny: %1 m").arg(number(model_.FResponse[static_cast<std::size_t>(i)], 3));
      case 4: return tr("Poloha závaží: %1 m").arg(number(model_.FResponse[static_cast<std::size_t>(i)], 3));
      default: return {};
    }
  };
  Graf1->Units.trueValue = [this](int curve, int index) {
    return model_.ChartValue(curve, index);
  };
  SetUnits(0.0, 0.0);  // no run yet: the axes carry no scale

  ScrollBar* bars[4];
  for (int i = 0; i < 4; ++i) {
    bars[i] = new ScrollBar(this);
    bars[i]->setGeometry(240, 8 + 32 * i, 89, 17);
    bars[i]->SetMin(0);
    bars[i]->SetMax(100);
    bars[i]->SetPosition(0);
    const int bar = i + 1;
    bars[i]->ValueAt = [this, bar](int position) {
      const std::optional<float> value = ParameterValue(Mode, bar, position);
      return value ? double(*value) : std::numeric_limits<double>::quiet_NaN();
    };
    bars[i]->Unit = [this, bar] {
      const auto map = ParameterFor(Mode, bar);
      return map ? QString::fromUtf8(map->unit) : QString();
    };
  }
  ScrollBar1 = bars[0];
  ScrollBar2 = bars[1];
  ScrollBar3 = bars[2];
  ScrollBar4 = bars[3];
  ScrollBar1->OnScroll = [this](TScrollCode code, int pos) { ScrollBar1Scroll(code, pos); };
  ScrollBar2->OnScroll = [this](TScrollCode code, int pos) { ScrollBar2Scroll(code, pos); };
  ScrollBar3->OnScroll = [this](TScrollCode code, int pos) { ScrollBar3Scroll(code, pos); };
  ScrollBar4->OnScroll = [this](TScrollCode code, int pos) { ScrollBar4Scroll(code, pos); };

  Button1 = MakeButton(this, QT_TR_NOOP("Spustit simulaci"), 8);
  Button2 = MakeButton(this, QT_TR_NOOP("Ukončit simulaci"), 72);
  // Only the second-order window shows it (the set-up of Mode 4).
  Button3 = MakeButton(this, kSamplesCaption, 136);
  Button3->hide();
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });

  // The excitation can only be picked from the list: nothing typed reaches it.
  ComboBox1 = new QComboBox(this);
  ComboBox1->setGeometry(240, 72, 97, 21);
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setCompleter(nullptr);
  ComboBox1->addItems({tr(kStep), tr(kImpulse)});
  ComboBox1->setCurrentIndex(-1);
  ComboBox1->setEditText(tr(kStep));
  InstallKeyFilter(ComboBox1->lineEdit(), KeyFilter::None);
  // Backspace and Delete edit nothing either: no typing changes the text.
  ComboBox1->lineEdit()->setReadOnly(true);
  // Disabled during a run and under the samples, and still read.
  KeepDisabledTextReadable(ComboBox1);
  ComboBox1->hide();

  Timer1 = new QTimer(this);
  Timer1->setTimerType(Qt::PreciseTimer);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  RetranslateUi();
}

ScrollBar* TForm2::Bar(int bar) const {
  ScrollBar* const bars[4] = {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4};
  return bars[bar - 1];
}

void TForm2::SetUpForMode(int mode) {
  // Maxima and positions are those of each bar's parameter in this mode; a
  // bar without one keeps its maximum, and its position stays where the last
  // closing put it.
  for (int bar = 1; bar <= 4; ++bar) {
    if (const auto map = ParameterFor(mode, bar)) Bar(bar)->SetMax(map->maxPosition);
  }
  if (mode >= 1 && mode <= 4) SetCaption(QString::fromUtf8(kCaptions[mode - 1]));
  for (int bar = 1; bar <= 4; ++bar) {
    const auto map = ParameterFor(mode, bar);
    if (map && map->defaultPosition != 0) Bar(bar)->SetPosition(map->defaultPosition);
  }
  Mode = mode;
  // The sample responses belong to the second-order system: another system
  // neither shows them nor offers them.
  if (mode != 4 && model_.FSamplesShown != 0) RemoveSamples();
  Button3->setVisible(mode == 4);
  if (model_.FSamplesShown == 0) ShowEmptyChart(mode);
  switch (mode) {
    case 1:
    case 2:
      ScrollBar3->show();
      ScrollBar4->show();
      ComboBox1->hide();
      break;
    case 3:
      ComboBox1->show();
      break;
    case 4:
      ScrollBar4->show();
      break;
    default:
      break;
  }
}

void TForm2::ShowEmptyChart(int mode) {
  if (mode < 1 || mode > 4) return;
  Graf1->ShowLine1 = false;
  Graf1->ShowLine2 = false;
  Graf1->ShowLine3 = false;
  SetUnits(0.0, 0.0);
  Graf1->NastavNazevGrafu(QString::fromUtf8(RunTitle(mode, Excitation::Step)));
  Graf1->NastavPopisX(QString::fromUtf8(kTimeCaption));
  Graf1->NastavPopisY(QString::fromUtf8(RunCaptionY(mode)));
  Graf1->NastavMeritkoX(0.0f);
  Graf1->NastavMeritkoY(0.0f);
}

void TForm2::PaintVisibility() {
  if (Mode == 3) {
    ComboBox1->show();
    ScrollBar3->hide();
    ScrollBar4->hide();
  } else if (Mode == 4) {
    ScrollBar3->hide();
    ComboBox1->show();
  }
}

void TForm2::FormPaint() {
  PaintVisibility();
  PaintSystemPicture(*GetCanvas(), Mode, model_.Params(), FormSurface()->ClientWidth(),
                     FormSurface()->ClientHeight());
  // A prepared run shows the picture as far as its ticks have moved it.
  if (model_.FRunning)
    DrawRunPicture(*GetCanvas(), Mode, model_.Params(), model_.FTick, model_.PictureSamples(),
                   model_.FResponse.data());
}

void TForm2::ShowBarValue(int bar) {
  Canvas& c = *GetCanvas();
  c.Brush.Color = clBlack;
  c.Pen.Color = clBlack;
  c.Rectangle(340, kCellTop[bar - 1], 400, kCellTop[bar - 1] + 30);
  const std::optional<float> value = model_.ParameterFromPosition(Mode, bar, Bar(bar)->Position());
  // The font is the one the last paint left.
  c.TextOut(350, kTextTop[bar - 1],
            value ? QString::fromStdString(ShownNumber(*value, 7, 2)) : QString());
  FormSurface()->update();
}

void TForm2::ScrollBar1Scroll(TScrollCode, int) {
  ShowBarValue(1);
}
void TForm2::ScrollBar2Scroll(TScrollCode, int) {
  ShowBarValue(2);
}
void TForm2::ScrollBar3Scroll(TScrollCode, int) {
  ShowBarValue(3);
}
void TForm2::ScrollBar4Scroll(TScrollCode, int) {
  ShowBarValue(4);
}

void TForm2::SetUnits(double valuePerSample, double timeStep) {
  for (double& y : Graf1->Units.yPerSample) y = valuePerSample;
  Graf1->Units.x0 = 0.0;
  Graf1->Units.dx = timeStep;
  // Time ticks of whole seconds, 10 s apart or more (the thermal 126 s, ...), print
  // without the decimal, which would run into the grid.
  const double tick = (kRunSamples - 1) * timeStep / 5;
  Graf1->NastavDecimalX(tick >= 10 && std::fabs(tick - std::round(tick)) < 1e-9);
}

void TForm2::ApplyRunSettings(const RunChartSettings& s) {
  SetUnits(s.ValuePerSample, s.TimeStep);
  for (std::string& name : Graf1->Units.curveNames) name.clear();
  Graf1->NastavNazevGrafu(QString::fromUtf8(s.NazevGrafu));
  Graf1->NastavPopisX(QString::fromUtf8(s.PopisX));
  Graf1->NastavPopisY(QString::fromUtf8(s.PopisY));
  Graf1->NastavMeritkoX(s.MeritkoX);
  Graf1->NastavMeritkoY(s.MeritkoY);
  Graf1->NastavYMaxChange(s.YMaxChange);
}

void TForm2::Button1Click() {
  if (Mode < 1 || Mode > 4) return;  // not set up: there is no system to run
  for (int bar = 1; bar <= 4; ++bar) Bar(bar)->hide();
  Timer1->setInterval(50);
  const bool restart = model_.FRunning;
  // The curve shows from the first tick on; until then the chart shows the axes.
  Graf1->ShowLine1 = false;
  ApplyRunSettings(model_.PrepareRun(Mode, ExcitationFromIndex(ComboBox1->currentIndex())));
  if (restart) {
    // The old run's liquid, column or spring goes: the picture at rest,
    // with the inflow pipe full.
    Repaint();
  } else if (Mode == 1 && model_.Params().q1 > 0) {
    DrawStartPicture(*GetCanvas(), model_.Params());
    FormSurface()->update();
  }
  if (Mode == 3 || Mode == 4) ComboBox1->setEnabled(false);
  Timer1->start();
}

void TForm2::Timer1Timer() {
  if (model_.Finished()) {  // a tick already queued when the run ended
    Timer1->stop();
    return;
  }
  const int p = model_.FTick;
  const bool ended = model_.RevealStep(Graf1->YMaxChange());
  DrawTickPicture(*GetCanvas(), Mode, p, model_.PictureSamples(), model_.FResponse.data());
  FormSurface()->update();
  // The chart is painted whole with the revealed part, so that any later
  // repaint shows exactly this (drawing only the curve over the last picture
  // would leave the ends of the shorter curves of earlier ticks).
  Graf1->ShowLine1 = true;
  Graf1->Repaint();
  // The box keeps the excitation: a new start runs the same again.
  if (ended) Timer1->stop();
}

void TForm2::ShowStep() {
  ComboBox1->setCurrentIndex(-1);
  ComboBox1->setEditText(tr(kStep));
}

void TForm2::StopSequence() {
  Timer1->stop();
  // Sample responses shown over the run keep their curves and their
  // disabled box.
  const bool samplesShown = model_.FSamplesShown != 0;
  if (Mode == 1 || Mode == 2) {
    ScrollBar3->show();
    ScrollBar4->show();
  } else if (Mode == 3 || Mode == 4) {
    if (!samplesShown) {
      ShowStep();
      ComboBox1->setEnabled(true);
    }
    if (Mode == 4) ScrollBar4->show();
  }
  ScrollBar1->show();
  ScrollBar2->show();
  if (!samplesShown) Graf1->ShowLine1 = false;
  // Stopped before the repaint, so that it draws the system at rest.
  model_.Stop();
  Repaint();
  Graf1->Repaint();
}

void TForm2::Button2Click() {
  if (!model_.FRunning) {
    Close();
    model_.ResetParameters();
    return;
  }
  StopSequence();
}

void TForm2::SetSampleControlsEnabled(bool enabled) {
  for (QWidget* w : std::initializer_list<QWidget*>{ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4,
                                                    ComboBox1, Button1, Button2}) {
    w->setEnabled(enabled);
  }
}

void TForm2::ApplySampleSettings(const SampleChartSettings& s) {
  SetUnits(s.ValuePerSample, s.TimeStep);
  NameSampleCurves();
  if (s.YMaxChange) Graf1->NastavYMaxChange(*s.YMaxChange);
  Graf1->ShowLine1 = s.ShowLines;
  Graf1->ShowLine2 = s.ShowLines;
  Graf1->ShowLine3 = s.ShowLines;
  Graf1->NastavMeritkoX(s.MeritkoX);
  Graf1->NastavMeritkoY(s.MeritkoY);
  Graf1->Repaint();
}

void TForm2::ShowSampleTexts() {
  if (model_.FSamplesShown == 0) return;
  // The chart looks its title up when it draws it.
  Graf1->NastavNazevGrafu(QString::fromUtf8(
      QT_TRANSLATE_NOOP("orvel::TGraf", "Přechodové charakteristiky 2. řádu – vzorové průběhy")));
  const TColor colours[3] = {Graf1->BarvaCary1(), Graf1->BarvaCary2(), Graf1->BarvaCary3()};
  const QString cases[3] = {DampingCaseName(1), DampingCaseName(2), DampingCaseName(3)};
  // Three significant digits: 3.16, 1, 0.354, 0.1.
  const auto number = [](double v) {
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 2);
    return QString::fromStdString(FloatToStr(std::round(v / unit) * unit));
  };
  std::vector<TGraf::LegendEntry> legend;
  for (int c = 0; c < 3; ++c) {
    const SampleResponseSet set = SampleResponse(c);
    legend.push_back({colours[c], tr("%1: ζ = %2 (m = %3 kg, B = %4 N·s/m, D = %5 N/m)")
                                      .arg(cases[set.dampingCase - 1], number(set.zeta),
                                           number(set.m), number(set.B), number(set.D))});
  }
  Graf1->NastavLegendu(std::move(legend));
}

void TForm2::Button3Click() {
  if (Timer1->isActive()) return;
  const bool show = model_.FSamplesShown == 0;
  if (!show) {
    RemoveSamples();
    return;
  }
  SetSampleControlsEnabled(false);
  SetText(Button3, QT_TR_NOOP("Zrušit"));
  titleBeforeSamples_ = Graf1->NazevGrafu();
  if (const std::optional<SampleChartSettings> s = model_.RequestSamples(false)) {
    ShowSampleTexts();
    ApplySampleSettings(*s);
  }
}

void TForm2::RemoveSamples() {
  if (model_.FSamplesShown == 0) return;
  if (const std::optional<SampleChartSettings> s = model_.RequestSamples(false)) {
    Graf1->NastavLegendu({});
    Graf1->NastavNazevGrafu(titleBeforeSamples_);
    ApplySampleSettings(*s);
  }
  SetSampleControlsEnabled(true);
  SetText(Button3, kSamplesCaption);
}

void TForm2::NameSampleCurves() {
  // An export and a reader name each sample response by its damping.
  for (int c = 0; c < 3; ++c)
    Graf1->Units.curveNames[c] = tr("%1 – %2")
                                     .arg(Graf1->YAxisName(), DampingCaseName(SampleResponse(c).dampingCase))
                                     .toStdString();
}

void TForm2::RetranslateUi() {
  ShowSampleTexts();
  if (model_.FSamplesShown != 0) NameSampleCurves();
  // The excitation as chosen, or the step the empty choice stands for.
  const int chosen = ComboBox1->currentIndex();
  ComboBox1->setItemText(0, tr(kStep));
  ComboBox1->setItemText(1, tr(kImpulse));
  if (chosen < 0) ComboBox1->setEditText(tr(kStep));
}

namespace {
const char* const kExercises[4] = {"hydraulic-system", "thermal-system", "mechanical-system-1", "mechanical-system-2"};
// The set-up key of each bar's parameter, as the window names it.
const char* const kBarKeys[4][4] = {
    {"y0", "S", "R", "q1"}, {"m", "Theta0", "P", "k"}, {"D", "B", nullptr, nullptr}, {"D", "B", nullptr, "m"}};
}  // namespace

QString TForm2::SetupExercise() const {
  return Mode >= 1 && Mode <= 4 ? QString::fromLatin1(kExercises[Mode - 1]) : QString();
}

void TForm2::WriteSetup(SetupWriter& out) const {
  for (int bar = 1; bar <= 4; ++bar)
    if (const auto map = ParameterFor(Mode, bar)) out.SetBar(QString::fromLatin1(kBarKeys[Mode - 1][bar - 1]), Bar(bar), map->a, map->b);
  if (Mode == 3 || Mode == 4)
    out.Set(QStringLiteral("excitation"),
            ExcitationFromIndex(ComboBox1->currentIndex()) == Excitation::Impulse ? QStringLiteral("impulse") : QStringLiteral("step"));
  out.Set(QStringLiteral("run"), model_.FRunning && model_.Finished() ? QStringLiteral("finished") : QStringLiteral("none"));
  if (Mode == 4) out.Set(QStringLiteral("samples"), model_.FSamplesShown != 0);
}

std::function<void()> TForm2::ReadSetup(const QString& exercise, SetupReader& in) {
  int mode = 0;
  for (int m = 1; m <= 4; ++m)
    if (exercise == QLatin1String(kExercises[m - 1])) mode = m;
  if (mode == 0) return {};
  std::array<int, 4> positions{};
  for (int bar = 1; bar <= 4; ++bar)
    if (const auto map = ParameterFor(mode, bar))
      positions[bar - 1] = in.GridPosition(QString::fromLatin1(kBarKeys[mode - 1][bar - 1]), 0, map->maxPosition, map->a, map->b);
  const bool impulse = (mode == 3 || mode == 4) && in.Choice(QStringLiteral("excitation"), {"step", "impulse"}) == 1;
  const bool finished = in.Choice(QStringLiteral("run"), {"none", "finished"}) == 1;
  const bool samples = mode == 4 && in.Flag(QStringLiteral("samples"));
  if (!in.Ok()) return {};
  return [this, mode, positions, impulse, finished, samples] {
    // Sample responses outlive a closing: a set-up starts without them.
    RemoveSamples();
    for (int bar = 1; bar <= 4; ++bar)
      if (ParameterFor(mode, bar)) Bar(bar)->DragTo(positions[bar - 1]);
    if (impulse) ComboBox1->setCurrentIndex(1);
    if (finished) {
      Button1Click();
      Timer1->stop();
      // Every tick at once, drawn once: the paint draws a run from its state
      // as far as its ticks have gone, as the ticks drew it.
      while (!model_.RevealStep(Graf1->YMaxChange())) {
      }
      Graf1->ShowLine1 = true;
      Repaint();
      Graf1->Repaint();
    }
    if (samples) Button3Click();
  };
}

void TForm2::FormClose() {
  for (int bar = 1; bar <= 4; ++bar) Bar(bar)->SetPosition(0);
  if (model_.FRunning) StopSequence();
  Timer1->stop();
  // No selection is the step, and the box says so.
  ShowStep();
}

}  // namespace orvel
