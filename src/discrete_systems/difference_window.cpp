/*
 * Shows one of three difference-equation models, first as an equation with a legend (stage 0),
 * then as scroll bars with a live result and a chart (stage 1). Mode picks the row of the text and
 * key tables and has to be set before the window is used; Stage picks what FormPaint draws. A
 * scroll runs through BarScrolled, which stores the parameter in Params, redraws the value cell
 * and lets ShowResult compute the run and feed Graf1. Scroll handlers draw straight onto the
 * canvas with the font the last FormPaint left, so the two depend on each other. A set-up is
 * applied through the same button and bar actions a user takes.
 */
#include "difference_window.h"

#include <algorithm>
#include <limits>

#include "colors.h"
#include "fonts.h"
#include "graf_geometry.h"
#include "number_format.h"

namespace orvel {
namespace {

QString Str(const std::string& s) {
  return QString::fromStdString(s);
}

bool ValidMode(int mode) {
  return mode >= 1 && mode <= 3;
}

// The title of each mode: the caption the main window gives it.
const char* const kTitles[3] = {
    QT_TRANSLATE_NOOP("orvel::TForm4", "Spoření s úrokem – diskrétní systém 1. řádu"),
    QT_TRANSLATE_NOOP("orvel::TForm4", "Vývoj populace – diskrétní systém 1. řádu"),
    QT_TRANSLATE_NOOP("orvel::TForm4", "Sklad výrobků – diskrétní systém 1. řádu"),
};

// The population equation states what the step computes: the survivors y(k)
// are part of y(k+1), so the factor is 1 + b - d.
const char* const kEquations[3] = {
    "y(k+1) = y(k) + (P/(100))*y(k) + u(k) = [1 + P/100]*y(k) + u(k)",
    "y(k+1) = y(k) + b*y(k) - d*y(k) + u(k) = (1 + b - d)*y(k) + u(k)",
    "y(k+1) = y(k) - v(k) + u(k-2)",
};

// A null symbol ends the legend of a mode that has fewer rows than the table.
struct LegendRow {
  const char* symbol;
  const char* meaning;
};

constexpr int kLegendRows = 6;
// Modes 1 and 3 end with a null row, while mode 2 fills all six rows and has no end mark. Loops
// therefore need the kLegendRows bound as well as the null test.
const LegendRow kLegend[3][kLegendRows] = {
    {{QT_TRANSLATE_NOOP("orvel::TForm4", "y(k)[Kč]"), QT_TRANSLATE_NOOP("orvel::TForm4", ". . .    stav našeho účtu v k-tém roce")},
     {"P[%]", QT_TRANSLATE_NOOP("orvel::TForm4", ". . .    roční úrok peněžního ústavu")},
     {QT_TRANSLATE_NOOP("orvel::TForm4", "u(k)[Kč]"), QT_TRANSLATE_NOOP("orvel::TForm4", ". . .    náš vklad v k-tém roce")},
     {QT_TRANSLATE_NOOP("orvel::TForm4", "y(0)[Kč]"), QT_TRANSLATE_NOOP("orvel::TForm4", ". . .    počáteční stav našeho účtu")},
     {QT_TRANSLATE_NOOP("orvel::TForm4", "y(k + 1)[Kč]"), QT_TRANSLATE_NOOP("orvel::TForm4", ". . .    stav našeho účtu v roce k+1")},
     {nullptr, nullptr}},
    {{"y(k)", QT_TRANSLATE_NOOP("orvel::TForm4", ". . .    stav populace v ČR v roce k")},
     {"b", QT_TRANSLATE_NOOP("orvel::TForm4", ". . .    konstantní koeficient úměrnosti pro nově narozené")},
     {"d", QT_TRANSLATE_NOOP("orvel::TForm4", ". . .    konstantní koeficient úměrnosti pro zemřelé")},
     {"u(k)", QT_TRANSLATE_NOOP("orvel::TForm4", ". . .    počet imigrantů v roce k")},
     {"y(0)", QT_TRANSLATE_NOOP("orvel::TForm4", ". . .    počáteční stav populace v ČR")},
     {"y(k + 1)", QT_TRANSLATE_NOOP("orvel::TForm4", ". . .    stav populace v ČR v roce k+1")}},
    {{QT_TRANSLATE_NOOP("orvel::TForm4", "y(k)[ks]"), QT_TRANSLATE_NOOP("orvel::TForm4", ". . .    počet výrobků nějakého druhu ve skladu v k-tém týdnu")},
     {QT_TRANSLATE_NOOP("orvel::TForm4", "v(k)[ks]"), QT_TRANSLATE_NOOP("orvel::TForm4", ". . .    počet expedovaných výrobků daného druhu v k-tém týdnu")},
     {QT_TRANSLATE_NOOP("orvel::TForm4", "u(k)[ks]"), QT_TRANSLATE_NOOP("orvel::TForm4", ". . .    počet vyrobených výrobků daného druhu v k-tém týdnu")},
     {QT_TRANSLATE_NOOP("orvel::TForm4", "y(0)[ks]"), QT_TRANSLATE_NOOP("orvel::TForm4", ". . .    počáteční počet výrobků daného druhu ve skladu")},
     {QT_TRANSLATE_NOOP("orvel::TForm4", "y(k + 1)[ks]"), QT_TRANSLATE_NOOP("orvel::TForm4", ". . .    počet výrobků daného druhu ve skladu v týdnu k+1")},
     {nullptr, nullptr}},
};

// Labels stand in the bar order of kParamOf in the model. The null fifth entries are not reached,
// because PaintSettings stops at DifferenceBarCount.
const char* const kSettingLabels[3][kDifferenceBars] = {
    {QT_TRANSLATE_NOOP("orvel::TForm4", "Nastavení počátečního stavu účtu y(0)"), QT_TRANSLATE_NOOP("orvel::TForm4", "Nastavení ročního vkladu u"),
     QT_TRANSLATE_NOOP("orvel::TForm4", "Nastavení ročního úroku peněžního ústavu P"),
     QT_TRANSLATE_NOOP("orvel::TForm4", "Nastavení počtu let K, po kterých chceme výpočet"), nullptr},
    {QT_TRANSLATE_NOOP("orvel::TForm4", "Nastavení počátečního stavu populace y(0)"), QT_TRANSLATE_NOOP("orvel::TForm4", "Nastavení koeficientu roční porodnosti b"),
     QT_TRANSLATE_NOOP("orvel::TForm4", "Nastavení koeficientu roční úmrtnosti d"), QT_TRANSLATE_NOOP("orvel::TForm4", "Nastavení počtu imigrantů za rok u"),
     QT_TRANSLATE_NOOP("orvel::TForm4", "Nastavení počtu let K, po kterých chceme výpočet")},
    {QT_TRANSLATE_NOOP("orvel::TForm4", "Nastavení počátečního stavu výrobků ve skladu y(0)"),
     QT_TRANSLATE_NOOP("orvel::TForm4", "Nastavení počtu vyrobených výrobků u v týdnu k"), QT_TRANSLATE_NOOP("orvel::TForm4", "Nastavení počtu expedovaných výrobků v"),
     QT_TRANSLATE_NOOP("orvel::TForm4", "Nastavení počtu týdnů K, po kterých chceme výpočet"), nullptr},
};

// Row of each bar, of its label and of its value cell.
constexpr int BarRow(int bar) {
  // Bar 1 is at 430 and bar 5 at 558. The constructor places the scroll bars with the same spacing
  // of 32, two pixels lower, so both have to change together.
  return 430 + 32 * (bar - 1);
}
constexpr int kValueLeft = 500;
// The value cells reach to the buttons, so that no digit of a longer value stays.
constexpr int kValueRight = 745;
// The result row ends at 430, short of the chart, whose left edge is at 440; clearing the row does
// not paint into the chart's area.
constexpr int kResultLeft = 50;
constexpr int kResultTop = 300;
constexpr int kResultRight = 430;

// The set-up key of each bar's value, and how its position maps to it.
struct BarKey {
  // The value written for a bar is position * step + offset, so P at position 5 is 0.1 * 5 + 1 =
  // 1.5.
  const char* key;
  double step;
  double offset;
};
// Steps and offsets repeat the arithmetic of DifferenceParameterValue, and the two must agree, or
// a set-up would state other values than the settings column.
const BarKey kBarKeys[3][kDifferenceBars] = {
    {{"y0", 100, 0}, {"u", 100, 0}, {"P", 0.1, 1}, {"K", 1, 1}, {nullptr, 0, 0}},
    {{"y0", 1000, 0}, {"b", 0.01, 0}, {"d", 0.01, 0}, {"u", 100, 0}, {"K", 1, 1}},
    {{"y0", 10, 0}, {"u", 10, 0}, {"v", 10, 0}, {"K", 1, 1}, {nullptr, 0, 0}},
};
const char* const kExercises[3] = {"savings", "population", "warehouse"};

}  // namespace

QString TForm4::SetupExercise() const {
  return ValidMode(Mode) ? QString::fromLatin1(kExercises[Mode - 1]) : QString();
}

void TForm4::WriteSetup(SetupWriter& out) const {
  out.Set(QStringLiteral("stage"), Stage);
  // In stage 0 the bars are hidden at position 0, so there is nothing more to record. Past this
  // line Mode is valid, because Button1Click checks it before it sets stage 1, and the table can
  // be indexed.
  if (Stage == 0) return;
  for (int bar = 1; bar <= DifferenceBarCount(Mode); ++bar) {
    const BarKey& k = kBarKeys[Mode - 1][bar - 1];
    out.SetBar(QString::fromLatin1(k.key), Bar(bar), k.step, k.offset);
  }
  out.Set(QStringLiteral("result"), !ResultLine.isEmpty());
}

// Reads and checks everything before touching the window, then returns the action that applies it;
// an empty function means an unknown exercise or refused input. The checks use the local mode, but
// the action works with the member Mode, which must hold the same exercise by the time it runs.
std::function<void()> TForm4::ReadSetup(const QString& exercise, SetupReader& in) {
  int mode = 0;
  for (int m = 1; m <= 3; ++m)
    if (exercise == QLatin1String(kExercises[m - 1])) mode = m;
  if (mode == 0) return {};
  const int stage = in.Whole(QStringLiteral("stage"), 0, 1);
  // Starting from zeros matters for the comparison below: the fifth bar, which modes 1 and 3 do
  // not read, stays equal to its start position.
  std::array<int, kDifferenceBars> positions{};
  bool result = false;
  if (stage == 1) {
    for (int bar = 1; bar <= DifferenceBarCount(mode); ++bar) {
      const BarKey& k = kBarKeys[mode - 1][bar - 1];
      // The limits are positions, not values: for P, 0 to 70 stands for 1.0 to 8.0.
      positions[bar - 1] = in.GridPosition(QString::fromLatin1(k.key), 0, DifferenceBarMaximum(mode, bar), k.step, k.offset);
    }
    result = in.Flag(QStringLiteral("result"));
    // Only a moved bar computes: without a result every bar is where "Počítat" leaves it.
    if (!result && positions != std::array<int, kDifferenceBars>{})
      in.Refuse(tr("Klíč „result“: bez výsledku stojí všechny posuvníky na začátku."));
  }
  if (!in.Ok()) return {};
  // The values are captured by copy, since the locals are gone when the action runs.
  return [this, stage, positions, result] {
    if (stage == 0) return;
    // This has to come before the bars move: it gives them the maxima that limited the positions
    // above and brings the window to stage 1.
    Button1Click();
    if (!result) return;
    for (int bar = 1; bar <= DifferenceBarCount(Mode); ++bar) Bar(bar)->DragTo(positions[bar - 1]);
  };
}

// Builds the controls once for all modes. Mode is still 0 here, so whatever depends on it, such as
// maxima, bar visibility and the axis name, waits for Button1Click.
TForm4::TForm4(QWidget* parent)
    : ExerciseWindow(QT_TRANSLATE_NOOP("orvel::ExerciseWindow", "Diskrétní systémy"), {908, 634},
                     parent) {
  SetPlacement(Placement::Centred, {190, 174});
  SetColor(clBlack);
  SetFormFontHeight(-11);

  // The controls get this window as their Qt parent, which deletes them, so the raw pointers are
  // never deleted here.
  Button1 = new QPushButton(this);
  SetText(Button1, QT_TR_NOOP("Počítat"));
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(752, 440, 129, 57);
  Button1->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

  Button2 = new QPushButton(this);
  SetText(Button2, QT_TR_NOOP("Zpět"));
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(752, 520, 129, 57);
  Button2->setAutoDefault(false);
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

  for (int i = 0; i < kDifferenceBars; ++i) {
    auto* bar = new ScrollBar(this);
    bar->setObjectName(QStringLiteral("ScrollBar%1").arg(i + 1));
    bar->setGeometry(384, 432 + 32 * i, 81, 17);
    bar->SetMin(0);
    bar->SetPosition(0);
    bar->hide();
    // A reader gets the value and unit the settings column shows.
    bar->ValueAt = [this, number = i + 1](int position) {
      // Mode is read when the function is called, not when it is created, because it is set after
      // construction. A bar the mode does not use reports NaN, which cannot be mistaken for a real
      // value of 0.
      return DifferenceParameterValue(Mode, number, position).value_or(std::numeric_limits<double>::quiet_NaN());
    };
    bar->Unit = [this, number = i + 1] { return tr(DifferenceParameterUnit(Mode, number)); };
    bars_[i] = bar;
  }
  // The named members point to the same objects as bars_, through which Bar() reaches them by
  // number.
  ScrollBar1 = bars_[0];
  ScrollBar2 = bars_[1];
  ScrollBar3 = bars_[2];
  ScrollBar4 = bars_[3];
  ScrollBar5 = bars_[4];
  ScrollBar1->OnScroll = [this](TScrollCode code, int pos) { ScrollBar1Scroll(code, pos); };
  ScrollBar2->OnScroll = [this](TScrollCode code, int pos) { ScrollBar2Scroll(code, pos); };
  ScrollBar3->OnScroll = [this](TScrollCode code, int pos) { ScrollBar3Scroll(code, pos); };
  ScrollBar4->OnScroll = [this](TScrollCode code, int pos) { ScrollBar4Scroll(code, pos); };
  ScrollBar5->OnScroll = [this](TScrollCode code, int pos) { ScrollBar5Scroll(code, pos); };

  Graf1 = new TGraf(this);
  Graf1->setObjectName(QStringLiteral("Graf1"));
  Graf1->setGeometry(440, 144, 455, 273);
  Graf1->NastavDecimalX(true);
  Graf1->NastavDecimalY(true);
  Graf1->NastavCarovyGraf(true);
  Graf1->NastavBarvuPozadi(cl3DLight);
  Graf1->NastavBarvuCary1(clRed);
  Graf1->NastavBarvuCary2(clBlue);
  Graf1->NastavBarvuCary3(clYellow);
  Graf1->NastavPopisX(QStringLiteral("roky"));
  Graf1->NastavMeritkoX(55);
  Graf1->NastavTypOs(1);
  Graf1->hide();
}

// Puts back the controls, the parameters and the result text but leaves Stage and the chart's
// curve alone; the callers see to those.
void TForm4::Reset() {
  for (ScrollBar* bar : bars_) {
    bar->SetPosition(0);
    bar->hide();
  }
  Graf1->hide();
  Button1->show();
  Params.Reset();
  ResultLine.clear();
}

// Samples, their declared meaning and the full scale go together: leaving one behind would
// describe a run that is no longer drawn.
void TForm4::ClearChart() {
  ClearDifferenceCurve(Graf1->Data);
  Graf1->Units = DifferenceChartUnits(nullptr);
  Graf1->NastavYMaxChange(0);
}

void TForm4::Button1Click() {
  if (!ValidMode(Mode)) return;  // not set up by the main window: no model to compute
  // Maxima are set on every entry, since the same bar differs between modes: bar 2 goes to 100 in
  // mode 1 but to 10 in mode 2.
  for (int bar = 1; bar <= DifferenceBarCount(Mode); ++bar)
    Bar(bar)->SetMax(DifferenceBarMaximum(Mode, bar));
  // FormPaint chooses between legend and settings by Stage, so it must change before the Repaint
  // at the end.
  Stage = 1;
  for (int bar = 1; bar <= DifferenceBarCount(Mode); ++bar) Bar(bar)->show();
  // The warehouse counts weeks, the others years.
  Graf1->NastavPopisX(Mode == 3 ? QT_TRANSLATE_NOOP("orvel::TGraf", "týdny")
                                : QT_TRANSLATE_NOOP("orvel::TGraf", "roky"));
  // The chart shows what its curve holds until the first scroll: nothing,
  // and its labels say so.
  ClearChart();
  Graf1->NastavMeritkoX(DifferenceMeritkoX(graf::SnapWidth(Graf1->width())));
  Graf1->NastavMeritkoY(0);
  Graf1->show();
  Button1->hide();
  Repaint();
}

// Goes back one level: from stage 1 to the explanation, and from the explanation out of the
// window. Parameters and result are dropped either way.
void TForm4::Button2Click() {
  if (Stage == 0) {
    Reset();
    Graf1->NastavMeritkoY(0);
    Close();
    return;
  }
  Stage = 0;
  Reset();
  ClearChart();
  Repaint();
}

// Returns to stage 0 whichever stage the window was closed in, so a later showing of the same
// object starts with the explanation and an empty chart.
void TForm4::FormClose() {
  Reset();
  Graf1->hide();
  Graf1->NastavMeritkoY(0);
  ClearChart();
  Stage = 0;
  Repaint();
}

// The five handlers ignore both arguments; BarScrolled asks the bar itself for its position.
void TForm4::ScrollBar1Scroll(TScrollCode, int) {
  BarScrolled(1);
}
void TForm4::ScrollBar2Scroll(TScrollCode, int) {
  BarScrolled(2);
}
void TForm4::ScrollBar3Scroll(TScrollCode, int) {
  BarScrolled(3);
}
void TForm4::ScrollBar4Scroll(TScrollCode, int) {
  BarScrolled(4);
}
void TForm4::ScrollBar5Scroll(TScrollCode, int) {
  BarScrolled(5);
}

// The parameter is stored first, because the value cell and the computation both read Params. In
// mode 1, bar 3 at position 5 stores 1.5, the cell then shows it with its percent sign, and the
// whole run is computed anew.
void TForm4::BarScrolled(int bar) {
  if (!ValidMode(Mode)) return;
  // The bar moves after this handler; the end-of-scroll event brings the final value.
  SetDifferenceParameter(Params, Mode, bar, Bar(bar)->Position());
  DrawValue(bar, true);
  ShowResult();
  FormSurface()->update();
}

void TForm4::DrawValue(int bar, bool clear) {
  Canvas& c = *GetCanvas();
  const int row = BarRow(bar);
  if (clear) {
    c.Brush.Color = clBlack;
    c.Pen.Color = clBlack;
    // The cell is 22 high and the rows are 32 apart, so clearing one value leaves its neighbours
    // alone.
    c.Rectangle(kValueLeft, row, kValueRight, row + 22);
  }
  // The font is the one the last paint left: yellow, 10 points, regular.
  c.TextOut(kValueLeft, row, ValueText(bar));
}

void TForm4::DrawResultLine(bool clear) {
  Canvas& c = *GetCanvas();
  // The whole row is cleared: a shorter sentence (fewer digits of K or of the
  // result) would otherwise leave digits of the previous one beside it.
  if (clear) {
    c.Brush.Color = clBlack;
    c.Pen.Color = clBlack;
    c.Rectangle(kResultLeft, kResultTop, kResultRight, kResultTop + 20);
  }
  // ResultLine is empty in stage 1 until the first scroll, and then nothing is written.
  if (!ResultLine.isEmpty()) c.TextOut(kResultLeft, kResultTop, ResultLine);
}

void TForm4::ShowResult() {
  const DifferenceRun run = ComputeDifferenceRun(Mode, Params);
  // Both numbers are set before ResultSentence, which reads them. They are kept so that
  // RetranslateUi can word the sentence again without a new computation.
  ResultSteps = Params.StepCount;
  ResultValue = run.Result;
  ResultLine = ResultSentence();
  DrawResultLine(true);
  // The write sets just every seventh entry, so this is what holds the entries between the stems
  // at 0.
  ClearDifferenceCurve(Graf1->Data);
  WriteDifferenceCurve(run, Graf1->Data);
  Graf1->Units = DifferenceChartUnits(&run);
  // Must follow the assignment above, which replaces Units as a whole and with it any names set
  // earlier.
  NameChartColumns();
  Graf1->NastavMeritkoX(DifferenceMeritkoX(graf::SnapWidth(Graf1->width())));
  Graf1->NastavMeritkoY(run.MeritkoY);
  Graf1->NastavYMaxChange(run.YMaxChange);
  Graf1->ShowLine1 = true;
  Graf1->Repaint();
}

void TForm4::FormPaint() {
  Canvas& c = *GetCanvas();
  c.Font.Color = clYellow;
  c.Font.SetSize(8);
  c.Font.Bold = true;
  c.TextOut(30, 80, tr("Tento diskrétní systém je reprezentován lineární diferenční rovnicí 1. řádu"));
  if (Stage == 0)
    c.TextOut(30, 150, tr("Význam jednotlivých proměnných v rovnici:"));
  else
    c.TextOut(30, 400, tr("Nastavení hodnot jednotlivých proměnných:"));
  c.Font.Bold = false;
  c.Font.SetSize(12);
  if (ValidMode(Mode)) c.TextOut(290, 30, tr(kTitles[Mode - 1]));
  // Size 10, regular, has to stay the last font set here: the legend, the settings and the later
  // drawing from scroll handlers all inherit it.
  c.Font.SetSize(10);
  if (ValidMode(Mode)) c.TextOut(100, 110, QString::fromUtf8(kEquations[Mode - 1]));
  c.TextOut(550, 110, tr("pro k = 0, 1, 2, ..."));
  // The two painters below index their tables with Mode - 1 and do no check of their own.
  if (!ValidMode(Mode)) return;
  if (Stage == 0)
    PaintLegend();
  else
    PaintSettings();
}

// Cuts the Czech unit off the end and appends its translation, so "100 [Kč]" keeps its "100".
// Percentages, coefficients and K do not end with the mode's unit and pass through unchanged.
QString TForm4::ValueText(int bar) const {
  // The value as the model writes it, its unit in the current language.
  QString text = Str(DifferenceValueText(Params, Mode, bar));
  const QString unit = Str(DifferenceUnit(Mode));
  if (!unit.isEmpty() && text.endsWith(unit))
    text = text.left(text.size() - unit.size()) + tr(DifferenceUnit(Mode));
  return text;
}

// With y(0) = 1000, P = 1, u = 0 and K = 1 the mode 1 sentence names year 1 and 1010. The numbered
// placeholders let a translation put the two numbers in another order.
QString TForm4::ResultSentence() const {
  const QString k = Str(IntToStr(ResultSteps));
  const QString r = Str(ShownNumber(ResultValue, 7, 0));
  switch (Mode) {
    case 1:
      return tr("V %1. roce je výsledný stav našeho účtu: %2 [Kč]").arg(k, r);
    case 2:
      return tr("V %1. roce je výsledný stav populace: %2").arg(k, r);
    case 3:
      return tr("V %1. týdnu je výsledný stav výrobků na skladě: %2 [ks]").arg(k, r);
    default:
      return {};
  }
}

void TForm4::RetranslateUi() {
  // Without a result the chart is declared empty, so there is neither a sentence nor a column name
  // to renew.
  if (!ResultLine.isEmpty()) {
    ResultLine = ResultSentence();
    NameChartColumns();
  }
}

// Changes just the names inside Units, so it has to run after the units of a run are in place and
// again when the language changes.
void TForm4::NameChartColumns() {
  // The columns of an export and a reader's words, by what each model counts.
  Graf1->Units.xName = (Mode == 3 ? tr("týden") : tr("rok")).toStdString();
  Graf1->Units.curveNames[0] = (Mode == 1   ? tr("stav účtu [Kč]")
                                : Mode == 2 ? tr("počet obyvatel")
                                            : tr("stav skladu [ks]"))
                                   .toStdString();
}

void TForm4::PaintLegend() {
  Canvas& c = *GetCanvas();
  // The meanings stand in one column right of the widest symbol (its unit
  // is longer in English), at 125 where the symbols leave room.
  int meanings = 125;
  for (int i = 0; i < kLegendRows && kLegend[Mode - 1][i].symbol; ++i)
    meanings = std::max(meanings, 50 + c.TextWidth(tr(kLegend[Mode - 1][i].symbol) + QLatin1Char(' ')));
  for (int i = 0; i < kLegendRows; ++i) {
    const LegendRow& row = kLegend[Mode - 1][i];
    if (!row.symbol) break;
    c.TextOut(50, 180 + 25 * i, tr(row.symbol));
    c.TextOut(meanings, 180 + 25 * i, tr(row.meaning));
  }
}

// Draws without clearing. Before the first scroll the cells show the defaults in Params, which
// match bars at position 0: a start of 0, an interest of 1 % and K = 1.
void TForm4::PaintSettings() {
  Canvas& c = *GetCanvas();
  for (int bar = 1; bar <= DifferenceBarCount(Mode); ++bar) {
    c.TextOut(50, BarRow(bar), tr(kSettingLabels[Mode - 1][bar - 1]));
    DrawValue(bar, false);
  }
  DrawResultLine(false);
}

}  // namespace orvel
