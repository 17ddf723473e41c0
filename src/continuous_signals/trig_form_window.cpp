#include "trig_form_window.h"
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <functional>

#include "colors.h"
#include "fonts.h"
#include "number_format.h"

namespace orvel {
namespace {

const QString kSans = QStringLiteral("MS Sans Serif");
const QString kSymbol = QStringLiteral("Symbol");

enum Face { Mss, Sym };

// One piece of a painted line: heights are cell heights, dy the offset from
// the line's top (subscripts lower, the larger Greek letters higher).
struct Piece {
  const char* text;
  Face face;
  int height;
  int dy = 0;
};

// A line of pieces from its start point, each at the measured end of the one
// before, so that no opaque text box covers its neighbour whatever our faces'
// widths. Returns the x where the line ends.
int PaintRun(Canvas& c, int x, int y, bool bold, std::initializer_list<Piece> pieces);

constexpr int kSub = 4;     // a subscript's drop below its letter's line
constexpr int kGreek = -4;  // a 19-pixel Greek letter's rise over a 12- or 15-pixel line

// The general component f(t) = C_k sin(w_k t + phi_k): the sans parts before
// the Greek letters `before` pixels high, those after `after` pixels.
int PaintFormula(Canvas& c, int x, int y, const char* function, int before, int after,
                 const char* tail) {
  return PaintRun(c, x, y, true,
                  {{"f(t)=C", Mss, before},
                   {"k", Mss, before, kSub},
                   {function, Mss, before},
                   {"w", Sym, 19, kGreek},
                   {"k", Mss, after, kSub},
                   {" t + ", Mss, after},
                   {"j", Sym, 19, kGreek},
                   {"k", Mss, after, kSub},
                   {tail, Mss, after}});
}

// The value cells right of the entry bars: black fill rows and text row.
struct Cell {
  int top, bottom, textY;
};
constexpr Cell kValueCells[3] = {{10, 40, 23}, {50, 85, 65}, {90, 120, 105}};

void SetFont(Canvas& c, Face face, int height, bool bold) {
  c.Font.Name = face == Sym ? kSymbol : kSans;
  c.Font.Height = height;
  c.Font.Bold = bold;
  c.Font.Color = clYellow;
}

int PaintRun(Canvas& c, int x, int y, bool bold, std::initializer_list<Piece> pieces) {
  for (const Piece& p : pieces) {
    SetFont(c, p.face, p.height, bold);
    const QString text = QString::fromUtf8(p.text);
    c.TextOut(x, y + p.dy, text);
    // TextOut leaves the pen at the end of the text it measured.
    x = c.PenPos().x();
  }
  return x;
}

void PaintText(Canvas& c, int x, int y, const QString& text, Face face, int height, bool bold) {
  SetFont(c, face, height, bold);
  c.TextOut(x, y, text);
}

// A prompt whose blanks before the colon hold a Greek letter: the gap gets
// as many blanks as the letter needs in our faces, and the letter stands
// centred in it.
void PaintPromptWithLetter(Canvas& c, int x, int y, const QString& words, const char* letter,
                           int letterDy) {
  // The words, the Greek letter and the colon right after it ("ω:"), each
  // placed from the measured width of what stands before it.
  SetFont(c, Mss, 19, true);
  const QString head = words + QLatin1Char(' ');
  c.TextOut(x, y, head);
  const int letterX = x + c.TextWidth(head);
  SetFont(c, Sym, 19, true);
  const QString greek = QString::fromUtf8(letter);
  c.TextOut(letterX, y + letterDy, greek);
  const int colonX = letterX + c.TextWidth(greek);
  SetFont(c, Mss, 19, true);
  c.TextOut(colonX, y, QStringLiteral(":"));
}

// Erasing is a black rectangle: black outline, black fill.
void Fill(Canvas& c, int x1, int y1, int x2, int y2) {
  c.Brush.Color = clBlack;
  c.Pen.Color = clBlack;
  c.Rectangle(x1, y1, x2, y2);
}

QString Real(double v) {
  return QString::fromStdString(ShownFloat(v));
}

QString CountText(int v) {
  return QStringLiteral("k=") + QString::fromStdString(FloatToStrF(v, 7, 0));
}

// One value of the counts column in the bold 19 the column is drawn in: the
// two counts as "k=", the DC component as c with the subscript 0.
void PaintCount(Canvas& c, int row, int value) {
  const int y = 280 + 40 * row;
  if (row < 2) {
    c.TextOut(560, y, CountText(value));
    return;
  }
  c.TextOut(560, y, QStringLiteral("c"));
  const int afterC = c.PenPos().x();
  SetFont(c, Mss, 15, true);
  c.TextOut(afterC + 1, y + 5, QStringLiteral("0"));
  const int afterIndex = c.PenPos().x();
  SetFont(c, Mss, 19, true);
  c.TextOut(afterIndex + 1, y, QStringLiteral("=") + QString::fromStdString(FloatToStrF(value, 7, 0)));
}

// An empty chart: no samples, no line, nothing declared.
void ZeroCurve(TGraf* graf) {
  std::fill_n(graf->Data, kTrigSamples, 0);
  graf->ShowLine1 = false;
  graf->Units = graf::ChartUnits{};
}

TTrigCurve CurveOf(TGraf* graf) {
  return TTrigCurve(graf->Data, kTrigSamples);
}

TTrigLines LinesOf(TGraf* graf) {
  return TTrigLines(graf->Data, kTrigLines);
}

// The labels, the full scale and what the samples stand for; `value` gives
// the model's value at an index of curve 1.
void SetScales(TGraf* graf, const TTrigScales& s, std::function<double(int)> value = {}) {
  graf->NastavMeritkoX(s.MeritkoX);
  graf->NastavMeritkoY(s.MeritkoY);
  graf->NastavYMaxChange(s.FullScale);
  graf::ChartUnits& u = graf->Units;
  u = graf::ChartUnits{};
  u.yPerSample[0] = s.YPerSample;
  u.x0 = s.X0;
  u.dx = s.Dx;
  if (value) {
    u.trueValue = [value = std::move(value)](int curve, int i) {
      return curve == 0 ? value(i) : std::nan("");
    };
  }
}

QPushButton* MakeButton(ExerciseWindow* parent, const char* caption, const QRect& geometry) {
  auto* button = new QPushButton(parent);
  parent->SetText(button, caption);
  button->setGeometry(geometry);
  TFont font;
  font.Height = -13;
  button->setFont(ToQFont(font));
  button->setAutoDefault(false);
  return button;
}

ScrollBar* MakeBar(QWidget* parent, const QRect& geometry, int max, int largeChange) {
  auto* bar = new ScrollBar(parent);
  bar->setGeometry(geometry);
  bar->SetMin(0);
  bar->SetMax(max);
  bar->SetSmallChange(1);
  bar->SetLargeChange(largeChange);
  bar->SetPosition(0);
  return bar;
}

TGraf* MakeChart(QWidget* parent, const QRect& geometry, const char* title) {
  auto* graf = new TGraf(parent);
  graf->setGeometry(geometry);
  graf->NastavBarvuPozadi(cl3DLight);
  graf->NastavBarvuCary1(clRed);
  graf->NastavBarvuCary2(clBlue);
  graf->NastavBarvuCary3(clYellow);
  graf->NastavNazevGrafu(title);
  graf->hide();
  return graf;
}

}  // namespace

TForm5::TForm5(QWidget* parent)
    : ExerciseWindow(QT_TRANSLATE_NOOP("orvel::ExerciseWindow",
                                       "Teorie pro skládání signálů v trigonometrickém tvaru + "
                                       "zadání počtu zpracovávaných signálů"),
                     {908, 634}, parent) {
  SetPlacement(Placement::Centred);
  SetColor(clBlack);
  SetFixedFrame();
  setMinimumSize(100, 100);

  Button1 = MakeButton(this, QT_TR_NOOP("Vytvořit signál"), {24, 520, 145, 57});
  Button2 = MakeButton(this, QT_TR_NOOP("Zrušit"), {728, 520, 145, 57});
  Button3 = MakeButton(this, QT_TR_NOOP("Zpět"), {376, 520, 145, 57});
  Button4 = MakeButton(this, QT_TR_NOOP("Vykreslit"), {712, 8, 121, 49});
  Button5 = MakeButton(this, QT_TR_NOOP("Změna hodnot"), {712, 72, 121, 49});
  Button3->hide();
  Button4->hide();
  Button5->hide();
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });

  ScrollBar1 = MakeBar(this, {472, 280, 73, 17}, kTrigMaxCount, 1);
  ScrollBar2 = MakeBar(this, {472, 320, 73, 17}, kTrigMaxCount, 1);
  ScrollBar3 = MakeBar(this, {472, 360, 73, 17}, kTrigMaxCount, 1);
  ScrollBar4 = MakeBar(this, {512, 24, 81, 17}, 200, 10);
  ScrollBar5 = MakeBar(this, {512, 64, 81, 17}, 99, 10);
  ScrollBar6 = MakeBar(this, {512, 104, 81, 17}, 36, 5);
  SetEntryBarsVisible(false);
  ScrollBar1->OnScroll = [this](TScrollCode code, int pos) { ScrollBar1Scroll(code, pos); };
  ScrollBar2->OnScroll = [this](TScrollCode code, int pos) { ScrollBar2Scroll(code, pos); };
  ScrollBar3->OnScroll = [this](TScrollCode code, int pos) { ScrollBar3Scroll(code, pos); };
  ScrollBar4->OnScroll = [this](TScrollCode code, int pos) { ScrollBar4Scroll(code, pos); };
  ScrollBar5->OnScroll = [this](TScrollCode code, int pos) { ScrollBar5Scroll(code, pos); };
  ScrollBar6->OnScroll = [this](TScrollCode code, int pos) { ScrollBar6Scroll(code, pos); };
  // The counts and c0 are the positions themselves; the component's values
  // come through the maps the handlers use.
  for (ScrollBar* bar : {ScrollBar1, ScrollBar2, ScrollBar3}) {
    bar->ValueAt = [](int position) { return double(position); };
    bar->Unit = [] { return QString(); };
  }
  ScrollBar4->ValueAt = TTrigSignal::AmplitudeFromPosition;
  ScrollBar4->Unit = [] { return QString(); };  // C [-] on the charts
  ScrollBar5->ValueAt = TTrigSignal::OmegaFromPosition;
  ScrollBar5->Unit = [] { return QStringLiteral("rad/s"); };
  ScrollBar6->ValueAt = TTrigSignal::PhaseFromPosition;
  ScrollBar6->Unit = [] { return QStringLiteral("°"); };

  Graf1 = MakeChart(this, {24, 144, 410, 329}, QT_TRANSLATE_NOOP("orvel::TGraf", "Aktuální signál"));
  Graf2 = MakeChart(this, {464, 144, 410, 329}, QT_TRANSLATE_NOOP("orvel::TGraf", "Výsledný signál"));
  for (TGraf* g : {Graf1, Graf2}) {
    g->NastavPopisX(QStringLiteral("t [s]"));
    g->NastavPopisY(QStringLiteral("C [-]"));
    g->NastavTypOs(1);
  }
  Graf3 = MakeChart(this, {528, 16, 350, 225}, QT_TRANSLATE_NOOP("orvel::TGraf", "Amplitudové frekvenční spektrum"));
  Graf3->NastavPopisY(QStringLiteral("c [-]"));
  Graf4 = MakeChart(this, {528, 272, 350, 217}, QT_TRANSLATE_NOOP("orvel::TGraf", "Fázové frekvenční spektrum"));
  Graf4->NastavSpecOsaY(true);
  for (TGraf* g : {Graf3, Graf4}) {
    g->NastavSpecOsaX(true);
    g->NastavCarovyGraf(true);
    // A reader hears each line's ω with its amplitude or phase.
    g->Reading.Declare(graf::ReadingKind::Spectrum);
    g->NastavTypOs(2);
  }
  RetranslateUi();
}

void TForm5::RetranslateUi() {
  // Both count bars stand beside the same prompt, and the formula that tells
  // them apart is painted too far from it to be read with it: each is named
  // by the prompt and its own formula.
  const QString prompt = tr("Zadej počet signálů, které budou mít tvar: %1");
  ScrollBar1->setAccessibleName(prompt.arg(QStringLiteral("f(t) = Cₖ sin(ωₖt + φₖ)")));
  ScrollBar2->setAccessibleName(prompt.arg(QStringLiteral("f(t) = Cₖ cos(ωₖt + φₖ)")));
}

void TForm5::SetEntryBarsVisible(bool visible) {
  for (ScrollBar* bar : {ScrollBar4, ScrollBar5, ScrollBar6}) bar->setVisible(visible);
}

void TForm5::SetEntryDefaults() {
  ScrollBar4->SetPosition(100);
  ScrollBar5->SetPosition(0);
  ScrollBar6->SetPosition(0);
  Current = kTrigDefaultComponent;
}

// --- painting -------------------------------------------------------------

void TForm5::FormPaint() {
  if (Stage == 0)
    PaintTheoryPage();
  else if (Stage == 1)
    PaintEntryPrompts();
}

void TForm5::PaintTheoryPage() {
  Canvas& c = *GetCanvas();
  Fill(c, 0, 0, FormSurface()->ClientWidth() - 1, FormSurface()->ClientHeight() - 1);
  PaintText(c, 20, 30, tr("Pokud je obecný signál popsán pomocí obecné funkce:"), Mss, 19, true);
  const QString where = tr("Kde:");
  PaintText(c, 20, 75, where, Mss, 19, true);
  // The constants, each with its subscript beside it, right of "Kde:"; the
  // explanations right of the constants.
  const int constants = std::max(60, 20 + c.TextWidth(where) + 8);
  const int explanations = constants + 40;
  PaintRun(c, constants, 75, true, {{"C", Mss, 19}, {"k", Mss, 12, 4}});
  PaintRun(c, constants, 95, true, {{"w", Sym, 19}, {"k", Mss, 12, 7}});
  PaintRun(c, constants, 115, true, {{"j", Sym, 19}, {"k", Mss, 12, 7}});
  // "resp." after the first formula, one blank after its bracket.
  const int afterSine = PaintFormula(c, 420, 33, " sin(", 12, 12, ")");
  PaintText(c, afterSine + c.TextWidth(QStringLiteral(" ")), 33, tr("resp."), Mss, 12, true);
  PaintFormula(c, 585, 33, " cos(", 12, 12, ")");
  PaintText(c, explanations, 75,
            tr("je konstanta nazývaná amplituda (přičemž znaménko + resp. − určuje, zda bude daný "
            "signál přičítán nebo odečítán)"),
            Mss, 12, false);
  PaintText(c, explanations, 100, tr("je kladná konstanta nazývaná úhlový kmitočet"), Mss, 12, false);
  PaintText(c, explanations, 120, tr("je reálná konstanta označující počáteční fázi, tj. fázi v okamžiku t=0"),
            Mss, 12, false);
  PaintText(c, 20, 180, tr("Potom mezi úhlovým kmitočtem a periodou T platí vztah:"), Mss, 19, true);
  // T_k = 2π / ω_k, the fraction right of the measured "T_k =".
  const int equals = PaintRun(c, 430, 180, true, {{"T", Mss, 15}, {"k", Mss, 15, 4}, {" =", Mss, 15}});
  const int bar = std::max(455, equals + 4);
  c.Pen.Color = clYellow;
  c.Pen.Width = 1;
  c.MoveTo(bar, 186);
  c.LineTo(bar + 30, 186);
  PaintText(c, bar + 8, 170, "2p", Sym, 15, true);
  PaintRun(c, bar + 8, 187, true, {{"w", Sym, 15}, {"k", Mss, 15, 5}});
  PaintText(c, 20, 250, tr("Počet zpracovávaných signálů (minimální počet 1, maximální 10 celkem)"),
            Mss, 19, true);
  PaintText(c, 30, 280, tr("Zadej počet signálů, které budou mít tvar:"), Mss, 19, false);
  PaintText(c, 30, 320, tr("Zadej počet signálů, které budou mít tvar:"), Mss, 19, false);
  PaintText(c, 30, 360, tr("Zadej hodnotu stejnosměrné složky c"), Mss, 19, false);
  // The subscript of c right after it, the colon after the subscript.
  SetFont(c, Mss, 19, false);
  const int afterC = 30 + c.TextWidth(tr("Zadej hodnotu stejnosměrné složky c"));
  PaintText(c, afterC + 1, 365, "0", Mss, 15, false);
  SetFont(c, Mss, 15, false);
  const int afterZero = afterC + 1 + c.TextWidth(QStringLiteral("0"));
  PaintText(c, afterZero, 360, ":", Mss, 19, false);
  PaintFormula(c, 320, 280, " sin(", 15, 12, ")");
  PaintFormula(c, 320, 320, " cos(", 12, 15, ")");
  SetFont(c, Mss, 19, true);
  const int counts[3] = {model_.SineCount, model_.CosineCount, model_.DcLevel};
  for (int row = 0; row < 3; ++row) PaintCount(c, row, counts[row]);
}

void TForm5::PaintEntryPrompts() {
  Canvas& c = *GetCanvas();
  Fill(c, 0, 0, FormSurface()->ClientWidth() - 1, FormSurface()->ClientHeight() - 1);
  SetFont(c, Mss, 19, true);
  c.TextOut(250, 23, tr("Zadej hodnotu amplitudy C:"));
  PaintPromptWithLetter(c, 250, 65, tr("Zadej hodnotu úhlového kmitočtu"), "w", -2);
  PaintPromptWithLetter(c, 250, 105, tr("Zadej hodnotu počáteční fáze"), "j", -3);
  SetFont(c, Mss, 19, true);
  c.TextOut(620, 23, Real(Current.Amplitude));
  c.TextOut(620, 65, Real(Current.Omega));
  c.TextOut(620, 105, Real(Current.PhaseDeg));
}

void TForm5::ShowCount(int row, int value) {
  Canvas& c = *GetCanvas();
  SetFont(c, Mss, 19, true);
  // The DC row's "c0=" is wider than "k=".
  Fill(c, 555, 270 + 40 * row, row == 2 ? 625 : 600, 300 + 40 * row);
  PaintCount(c, row, value);
  c.Font.Bold = false;
  FormSurface()->update();
}

void TForm5::ShowCurrentValue(int row) {
  Canvas& c = *GetCanvas();
  const Cell& cell = kValueCells[row];
  const double values[3] = {Current.Amplitude, Current.Omega, Current.PhaseDeg};
  SetFont(c, Mss, 19, true);
  Fill(c, 610, cell.top, 660, cell.bottom);
  c.TextOut(620, cell.textY, Real(values[row]));
  c.Font.Bold = false;
  FormSurface()->update();
}

void TForm5::ShowCurrent() {
  Canvas& c = *GetCanvas();
  SetFont(c, Mss, 19, true);
  // The whole column, amplitude cell included: a shorter new value must not
  // leave digits of the old one standing beside it.
  Fill(c, 610, kValueCells[0].top, 660, kValueCells[2].bottom);
  c.TextOut(620, kValueCells[0].textY, Real(Current.Amplitude));
  c.TextOut(620, kValueCells[1].textY, Real(Current.Omega));
  c.TextOut(620, kValueCells[2].textY, Real(Current.PhaseDeg));
  c.Font.Bold = false;
  FormSurface()->update();
}

// --- scroll bars ----------------------------------------------------------

// Each handler reads the bar's Position: the old value during the action, the
// final one at the end-of-scroll event that follows it.
void TForm5::ScrollBar1Scroll(TScrollCode, int) {
  model_.SineCount = ScrollBar1->Position();
  ShowCount(0, model_.SineCount);
}

void TForm5::ScrollBar2Scroll(TScrollCode, int) {
  model_.CosineCount = ScrollBar2->Position();
  ShowCount(1, model_.CosineCount);
}

void TForm5::ScrollBar3Scroll(TScrollCode, int) {
  model_.DcLevel = ScrollBar3->Position();
  ShowCount(2, model_.DcLevel);
}

void TForm5::ScrollBar4Scroll(TScrollCode, int) {
  Current.Amplitude = TTrigSignal::AmplitudeFromPosition(ScrollBar4->Position());
  ShowCurrentValue(0);
}

void TForm5::ScrollBar5Scroll(TScrollCode, int) {
  Current.Omega = TTrigSignal::OmegaFromPosition(ScrollBar5->Position());
  ShowCurrentValue(1);
}

void TForm5::ScrollBar6Scroll(TScrollCode, int) {
  Current.PhaseDeg = TTrigSignal::PhaseFromPosition(ScrollBar6->Position());
  ShowCurrentValue(2);
}

// --- stages ---------------------------------------------------------------

void TForm5::ClearEntry() {
  ZeroCurve(Graf1);
  ZeroCurve(Graf2);
  SetEntryDefaults();
  for (TGraf* g : {Graf1, Graf2}) SetScales(g, {});
}

void TForm5::StartComponent() {
  ClearEntry();
  ShowCurrent();
  for (TGraf* g : {Graf1, Graf2}) g->Repaint();
  SetEntryBarsVisible(true);
}

void TForm5::Button1Click() {
  bool toResult = false;
  if (Stage == 0) {
    const int n = model_.ComponentCount();
    if (n < 1 || n > kTrigMaxComponents) return;
    ComponentNo = 1;
    for (ScrollBar* bar : {ScrollBar1, ScrollBar2, ScrollBar3}) {
      bar->SetPosition(0);
      bar->hide();
    }
    Button3->show();
    Button4->show();
    Button5->show();
    ScrollBar4->SetPosition(100);
    SetEntryBarsVisible(true);
    // The repaint below fills the client area black before the prompts.
    Graf1->show();
    Graf2->show();
    Stage = 1;
    SetText(Button1, QT_TR_NOOP("Další signál"));
    Repaint();
    StartComponent();
  } else if (Stage == 1) {
    ++ComponentNo;
    // The component just finished, drawn with "Vykreslit" or not.
    model_.Store(ComponentNo - 1, Current);
    if (ComponentNo - 1 == model_.ComponentCount()) {
      Stage = 2;
      toResult = true;
    }
    if (toResult) {
      // The result hides the entry and Graf1 and draws Graf2 and the whole
      // window anew: drawing the empty entry first would never be seen.
      ClearEntry();
    } else {
      StartComponent();
    }
  }
  if (toResult) ShowResult();
}

void TForm5::ShowResult() {
  for (QWidget* w : std::initializer_list<QWidget*>{Button1, Button4, Button5, Graf1})
    w->hide();
  SetEntryBarsVisible(false);
  Graf3->show();
  Graf4->show();
  Graf2->move(50, 100);

  const TTrigSpectraResult spectra = model_.Spectra(LinesOf(Graf3), LinesOf(Graf4));
  const auto lineValue = [](const std::array<double, kTrigLines>& values) {
    return [values](int i) { return i >= 0 && i < kTrigLines ? values[i] : std::nan(""); };
  };
  SetScales(Graf3, spectra.Amplitude, lineValue(spectra.AmplitudeValue));
  SetScales(Graf4, spectra.Phase, lineValue(spectra.PhaseValue));
  // The lines are the spectrum's data, each at its own angular frequency.
  for (TGraf* g : {Graf3, Graf4})
    for (const TTrigSpectraResult::Line& line : spectra.Lines)
      g->Units.points.push_back({line.Index, line.Omega});
  for (TGraf* g : {Graf3, Graf4}) {
    g->ShowLine1 = true;
    g->Repaint();
  }
  ShowSignal();
  Graf2->Repaint();
  Repaint();
}

void TForm5::ShowSignal() {
  const TTrigSignalResult signal = model_.SignalCurve(CurveOf(Graf2));
  Graf2->ShowLine1 = true;
  SetScales(Graf2, signal.Scales,
            [model = model_, dt = signal.Scales.Dx](int i) { return model.Value(dt * i); });
}

void TForm5::Button4Click() {
  const int slot = model_.SlotOf(ComponentNo);
  if (Stage != 1 || slot < 0) return;  // no component is being entered
  SetEntryBarsVisible(false);
  const TTrigScales component =
      ComponentCurve(Current, TTrigSignal::KindOfSlot(slot), CurveOf(Graf1));
  model_.Store(ComponentNo, Current);
  ShowSignal();
  Graf1->ShowLine1 = true;
  SetScales(Graf1, component,
            [c = Current, kind = TTrigSignal::KindOfSlot(slot)](int i) {
              return ComponentValue(c, kind, i);
            });
  Graf1->Repaint();
  Graf2->Repaint();
}

void TForm5::Button5Click() {
  SetEntryBarsVisible(true);
  SetEntryDefaults();
  ShowCurrent();
  for (TGraf* g : {Graf1, Graf2}) {
    ZeroCurve(g);
    g->Repaint();
  }
}

void TForm5::Button3Click() {
  if (Stage == 1) {
    for (QWidget* w : std::initializer_list<QWidget*>{Graf1, Graf2, Button3, Button4, Button5})
      w->hide();
    SetEntryBarsVisible(false);
    for (ScrollBar* bar : {ScrollBar1, ScrollBar2, ScrollBar3}) bar->show();
    model_.SineCount = 0;
    model_.CosineCount = 0;
    model_.DcLevel = 0;
  } else if (Stage == 2) {
    SetEntryBarsVisible(true);
    Button1->show();
    Button4->show();
    Button5->show();
    Graf2->move(464, 144);
    Graf1->show();
    Graf3->hide();
    Graf4->hide();
    for (TGraf* g : {Graf1, Graf2, Graf3, Graf4}) ZeroCurve(g);
    Graf2->Repaint();
  } else {
    return;
  }
  ComponentNo = Stage - 1;
  Stage = Stage - 1;
  // The bars go back with the values, so that both show the defaults.
  SetEntryDefaults();
  model_.ClearSlots();
  Repaint();
}

void TForm5::ResetAll() {
  model_.SineCount = 0;
  model_.CosineCount = 0;
  model_.DcLevel = 0;
  for (TGraf* g : {Graf1, Graf2, Graf3, Graf4}) {
    ZeroCurve(g);
    g->hide();
  }
  model_.ClearSlots();
  Current = kTrigDefaultComponent;
  for (ScrollBar* bar : {ScrollBar1, ScrollBar2, ScrollBar3}) {
    bar->SetPosition(0);
    bar->show();
  }
  SetEntryBarsVisible(false);
  Graf2->move(464, 144);
  Button1->show();
  Button2->show();
  Button3->hide();
  Button4->hide();
  Button5->hide();
  Stage = 0;
  ComponentNo = 0;
  // Only ever on the way to closing: the hidden window paints whole when it
  // is shown again, so painting the page now would be lost work.
  Invalidate();
}

namespace {

// A component's three values as its bars show them.
QJsonObject ComponentJson(const TTrigComponent& c) {
  return {{QStringLiteral("C"), c.Amplitude}, {QStringLiteral("omega"), c.Omega}, {QStringLiteral("phi"), c.PhaseDeg}};
}

// Rounded as the window shows them: 2.5, not 2.5000000000000004.
TTrigComponent Shown(const TTrigComponent& c) {
  auto round = [](double v, double step) { return std::round(v / step) * step; };
  return {round(c.Amplitude, 0.1), round(c.Omega, 0.1), round(c.PhaseDeg, 5.0)};
}

struct EntryPositions {
  int amplitude = 100, omega = 0, phase = 0;
};

// The bar positions of a component; the amplitude bar gives 0.1 at 100 and
// 101 and never 0.
EntryPositions ReadComponent(SetupReader& in) {
  EntryPositions p;
  p.amplitude = in.GridPosition(QStringLiteral("C"), 0, 200, 0.1, -10.0);
  if (in.Ok() && p.amplitude == 100)
    in.Refuse(QCoreApplication::translate("orvel::TForm5", "Klíč „C“: amplituda 0 se nastavit nedá (nejmenší je 0.1)."));
  if (p.amplitude == 101) p.amplitude = 100;
  p.omega = in.GridPosition(QStringLiteral("omega"), 0, 99, 0.1, 0.1);
  p.phase = in.GridPosition(QStringLiteral("phi"), 0, 36, 5.0);
  return p;
}

}  // namespace

void TForm5::WriteSetup(SetupWriter& out) const {
  out.Set(QStringLiteral("stage"), Stage);
  out.Set(QStringLiteral("sin"), model_.SineCount);
  out.Set(QStringLiteral("cos"), model_.CosineCount);
  out.Set(QStringLiteral("c0"), model_.DcLevel);
  if (Stage == 0) return;
  QJsonArray entered;
  const int stored = Stage == 2 ? model_.ComponentCount() : ComponentNo - 1;
  for (int n = 1; n <= stored; ++n) entered.append(ComponentJson(Shown(model_.Slots[model_.SlotOf(n)])));
  out.Set(QStringLiteral("components"), entered);
  if (Stage == 2) return;
  out.Set(QStringLiteral("current"), ComponentJson(Shown(Current)));
  // "Vykreslit" hides the entry bars until "Znovu".
  out.Set(QStringLiteral("drawn"), ScrollBar4->isHidden());
}

std::function<void()> TForm5::ReadSetup(const QString&, SetupReader& in) {
  const int stage = in.Whole(QStringLiteral("stage"), 0, 2);
  const int sines = in.BarPosition(QStringLiteral("sin"), ScrollBar1, 1);
  const int cosines = in.BarPosition(QStringLiteral("cos"), ScrollBar2, 1);
  const int dc = in.BarPosition(QStringLiteral("c0"), ScrollBar3, 1);
  const int count = sines + cosines;
  std::vector<EntryPositions> entered;
  EntryPositions current;
  bool drawn = false;
  if (stage > 0) {
    if (in.Ok() && (count < 1 || count > kTrigMaxComponents))
      in.Refuse(tr("Klíče „sin“ a „cos“: složek musí být 1 až %1.").arg(kTrigMaxComponents));
    const int min = stage == 2 ? count : 0, max = stage == 2 ? count : count - 1;
    for (SetupReader& item : in.Items(QStringLiteral("components"), min, std::max(min, max)))
      entered.push_back(ReadComponent(item));
    if (stage == 1) {
      SetupReader c = in.Object(QStringLiteral("current"));
      if (in.Ok()) current = ReadComponent(c);
      drawn = in.Flag(QStringLiteral("drawn"));
    }
  }
  if (!in.Ok()) return {};
  return [this, stage, sines, cosines, dc, entered, current, drawn] {
    ScrollBar1->DragTo(sines);
    ScrollBar2->DragTo(cosines);
    ScrollBar3->DragTo(dc);
    if (stage == 0) return;
    Button1Click();
    auto enter = [this](const EntryPositions& p) {
      ScrollBar4->DragTo(p.amplitude);
      ScrollBar5->DragTo(p.omega);
      ScrollBar6->DragTo(p.phase);
    };
    for (const EntryPositions& p : entered) {
      enter(p);
      Button1Click();
    }
    if (stage == 2) return;
    enter(current);
    if (drawn) Button4Click();
  };
}

void TForm5::Button2Click() {
  ResetAll();
  Close();
}

// Closing by the title bar starts the next opening on the theory page too:
// the counts are cleared on closing, and entered components without them
// could never lead to a result.
void TForm5::FormClose() {
  ResetAll();
}

}  // namespace orvel
