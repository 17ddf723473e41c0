#include "phasor_window.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

#include "message_box.h"
#include "number_format.h"

namespace orvel {
namespace {

constexpr const char* kOk = QT_TRANSLATE_NOOP("orvel::TForm14", "OK");
constexpr const char* kStart = QT_TRANSLATE_NOOP("orvel::TForm14", "Spustit simulaci");
constexpr const char* kPhaseLabel = QT_TRANSLATE_NOOP("orvel::TForm14", "Počáteční fáze:");

// The header a press in stage s (0..5) writes: it prompts for what stage
// s + 1 enters (c0, then the components in turn).
const char* const kHeaderAfter[] = {
    QT_TRANSLATE_NOOP("orvel::TForm14", "ZADEJ HODNOTY STEJNOSMĚRNÉ SLOŽKY"),
    QT_TRANSLATE_NOOP("orvel::TForm14", "ZADEJ HODNOTY PRVNÍ SLOŽKY"),
    QT_TRANSLATE_NOOP("orvel::TForm14", "ZADEJ HODNOTY DRUHÉ SLOŽKY"),
    QT_TRANSLATE_NOOP("orvel::TForm14", "ZADEJ HODNOTY TŘETÍ SLOŽKY"),
    QT_TRANSLATE_NOOP("orvel::TForm14", "ZADEJ HODNOTY ČTVRTÉ SLOŽKY"),
    QT_TRANSLATE_NOOP("orvel::TForm14", "ZADEJ HODNOTY PÁTÉ SLOŽKY"),
};
constexpr const char* kAmplitudeLabel = QT_TRANSLATE_NOOP("orvel::TForm14", "Amplituda:");
constexpr int kTimeLabelRow = 366;
// The row of the real axis' numbers, under the circle the chain reaches.
constexpr int kPlaneNumbersRow = 583;
// The value axes' ticks start at x = 497.
constexpr int kScaleLabelsEnd = 495;

// |v| as the square root of v squared, of the value as a float holds it.
double Magnitude(double v) {
  const double f = static_cast<float>(v);
  return std::sqrt(f * f);
}

ExitRule CountRule() {
  ExitRule r;
  r.defaultText = QStringLiteral("0");
  r.setsSeparator = false;
  r.inLimits = [](double v) { return Magnitude(v) >= 0.01 && Magnitude(v) <= 10.0; };
  return r;
}

ExitRule AmplitudeRule() {
  ExitRule r;
  r.defaultText = QStringLiteral("1");
  r.inLimits = [](double v) { return Magnitude(v) <= 10.0; };
  return r;
}

ExitRule PhaseRule() {
  ExitRule r;
  r.defaultText = QStringLiteral("0");
  r.setsSeparator = false;
  r.converts = false;
  return r;
}

QPushButton* MakeButton(ExerciseWindow* parent, const char* caption, int top) {
  auto* button = new QPushButton(parent);
  parent->SetText(button, caption);
  button->setGeometry(288, top, 97, 41);
  button->setAutoDefault(false);
  return button;
}

EntryField* MakeField(QWidget* parent, KeyFilter filter, ExitRule rule, const QRect& geometry,
                      const QString& text) {
  auto* field = new EntryField(filter, std::move(rule), parent);
  field->setGeometry(geometry);
  field->setText(text);
  return field;
}

QString Str(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

// The phasor chain at the current step, drawn over the plane: it turns with
// the components and is never part of the picture under it, so neither the
// trace nor the time plots nor the labels lose a pixel to it.
class PhasorChainLayer : public QWidget {
 public:
  PhasorChainLayer(TForm14* form, QWidget* parent) : QWidget(parent), form_(form) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    std::array<PixelPoint, kMaxPhasorComponents + 2> points;
    int count = 0;
    if (!form_->RunningChain(points, count)) return;
    QPainter p(this);
    p.translate(-pos());
    p.setPen(QPen(QColor(0, 0, 255), 2));
    QPolygon line;
    for (int j = 0; j < count; ++j) line << QPoint(points[j].x, points[j].y);
    p.drawPolyline(line);
    // The joints, where one phasor hangs on the one before.
    p.setBrush(QColor(0, 0, 255));
    for (int j = 1; j < count; ++j) p.drawEllipse(line[j], 2, 2);
  }

 private:
  TForm14* form_;
};

bool TForm14::RunningChain(std::array<PixelPoint, kMaxPhasorComponents + 2>& points,
                           int& count) const {
  count = 0;
  if (N() < 1 || Stage != N() + 3) return false;
  // The step last drawn; before the first one the chain at time 0.
  return Tick == 0 ? Signal.ChainPixels(points, count)
                   : Signal.ChainPixelsAt(Tick - 1, points, count);
}

TForm14::TForm14(QWidget* parent)
    : ExerciseWindow(QT_TRANSLATE_NOOP("orvel::ExerciseWindow",
                                       "Vytvoření signálu zadáváním složek v exponenciálním tvaru"),
                     {908, 634}, parent) {
  SetPlacement(Placement::Designed, {192, 112});
  SetColor(clBtnFace);

  Button1 = MakeButton(this, kOk, 48);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2 = MakeButton(this, QT_TR_NOOP("Zpět"), 96);
  Button2->setObjectName(QStringLiteral("Button2"));
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  MarkLeavingControl(Button2);
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

  Edit4 = MakeField(this, KeyFilter::Count, CountRule(), {192, 80, 33, 21}, QStringLiteral("1"));
  Edit4->setObjectName(QStringLiteral("Edit4"));
  Edit1 = MakeField(this, KeyFilter::SignedDecimal, AmplitudeRule(), {144, 56, 41, 21},
                    QStringLiteral("1"));
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->hide();
  Edit3 = MakeField(this, KeyFilter::Digits, PhaseRule(), {144, 96, 41, 21}, QStringLiteral("0"));
  Edit3->setObjectName(QStringLiteral("Edit3"));
  Edit3->hide();

  Chain = new PhasorChainLayer(this, FormSurface());
  // Just the disc the chain can reach: 200 pixels round the origin, with its
  // pen and joints; the plane's axis names stay outside it.
  Chain->setGeometry(QRect(QPoint(21, 172), QPoint(428, 578)));

  Timer1 = new QTimer(this);
  Timer1->setTimerType(Qt::PreciseTimer);
  Timer1->setInterval(2);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TForm14::PrepareCanvasForPress() {
  Canvas* c = GetCanvas();
  c->Brush.Color = clBtnFace;
  c->Pen.Color = clBtnFace;
  c->Font.Color = clBlack;
  c->Font.SetSize(12);
  c->Font.Bold = false;
}

// The fills have no outline: the pen left by the last paint is 3 wide and
// would cut into the separator line under the input area.
void TForm14::FillHeader() {
  GetCanvas()->FillRect(QRect(QPoint(100, 10), QPoint(699, 44)));
}

void TForm14::Header(const QString& text) {
  FillHeader();
  GetCanvas()->TextOut(100, 15, text);
}

void TForm14::Refuse(QWidget* field, const QString& text) {
  Messages().Show(this, BoxIcon::Warning, InputWarningCaption(), text);
  field->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
}

bool TForm14::ReadComponent(float& amplitude, float& phase) {
  // A field whose exit check has just warned about this text keeps the focus:
  // the student has seen the warning once already.
  const QString amplText = Edit1->text();
  const EntryField::Verdict amplVerdict =
      amplText.isEmpty() ? EntryField::Verdict::NotNumber : Edit1->Judge(amplText);
  if (amplVerdict == EntryField::Verdict::TooLarge) {
    Refuse(Edit1, tr("Amplituda „%1“ je příliš velké číslo.\nZadejte číslo od −10 do 10 a "
                     "stiskněte znovu „%2“.")
                      .arg(QuotedInput(amplText), Button1->text()));
    return false;
  }
  if (amplVerdict != EntryField::Verdict::Passes) {
    if (!Edit1->hasFocus())
      Refuse(Edit1, tr("Amplituda musí být číslo od −10 do 10 s desetinnou tečkou "
                       "(zadáno „%1“).\nOpravte ji a stiskněte znovu „%2“.")
                        .arg(QuotedInput(amplText), Button1->text()));
    return false;
  }
  const QString phaseText = Edit3->text().isEmpty() ? QStringLiteral("0") : Edit3->text();
  // The field takes digits only: its text is a number, maybe one no float holds.
  float p = std::numeric_limits<float>::infinity();
  try {
    p = static_cast<float>(StrToFloat(phaseText.toStdString()));
  } catch (const EConvertError&) {
  }
  if (!std::isfinite(p)) {
    Refuse(Edit3, tr("Počáteční fáze %1 je příliš velké číslo.\nZadejte fázi ve "
                     "stupních, například od 0 do 360, a stiskněte znovu „%2“.")
                      .arg(QuotedInput(phaseText), Button1->text()));
    return false;
  }
  amplitude = static_cast<float>(StrToFloat(amplText.isEmpty() ? "1" : amplText.toStdString()));
  phase = p;
  return true;
}

void TForm14::Button1Click() {
  const int n = N();
  double count = 0.0;
  float amplitude = 0.0f, phase = 0.0f;
  // The field the click left has just said what is wrong.
  if (Stage <= n + 1 && EntryField::WarnedInThisAction()) return;
  if (Stage == 0) {
    // The model holds one to five components; anything else never reaches it.
    const QString countText = Edit4->text();
    if (Edit4->Judge(countText) == EntryField::Verdict::TooLarge) {
      Refuse(Edit4, tr("Počet složek „%1“ je příliš velké číslo.\nZadejte celé číslo od 1 do 5 "
                       "a stiskněte znovu „%2“.")
                        .arg(QuotedInput(countText), Button1->text()));
      return;
    }
    count = CStrToFloat(countText.toStdString());
    if (!TPhasorSignal::ValidCount(count)) {
      if (!Edit4->hasFocus())
        Refuse(Edit4, tr("Počet složek musí být celé číslo od 1 do 5 (zadáno „%1“)."
                         "\nOpravte jej a stiskněte znovu „%2“.")
                          .arg(QuotedInput(Edit4->text()), Button1->text()));
      return;
    }
  } else if (Stage <= n + 1) {
    if (!ReadComponent(amplitude, phase)) return;
    if (Stage == n + 1) {
      // The pictures are scaled by the sum of the amplitudes' magnitudes; an all-zero set has none.
      TPhasorSignal probe = Signal;
      probe.StoreComponent(n, amplitude, phase);
      if (!(probe.AmplitudeMagnitudeSum() > 0.0)) {
        Refuse(Edit1,
               tr("Všechny zadané amplitudy jsou nulové: signál by byl nulový a "
                  "obrázky by neměly měřítko.\nZadejte u této složky nenulovou "
                  "amplitudu, nebo tlačítkem „%1“ začněte zadávat znovu.")
                   .arg(Button2->text()));
        return;
      }
    }
  } else if (Stage != n + 2) {
    return;  // the animation runs: nothing to confirm
  }

  Canvas* c = GetCanvas();
  PrepareCanvasForPress();
  if (Stage == 0) {
    c->FillRect(QRect(QPoint(70, 80), QPoint(179, 99)));
    Header(tr(kHeaderAfter[0]));
    c->TextOut(10, 55, tr(kAmplitudeLabel));
    c->TextOut(10, 95, tr(kPhaseLabel));
    Signal.ComponentCount = static_cast<float>(count);
    Edit4->setText(QStringLiteral("1"));
    Edit4->hide();
    Edit1->show();
    Edit3->show();
  } else if (Stage == 1) {
    Header(tr(kHeaderAfter[1]));
    Signal.StoreDc(amplitude, phase);
  } else if (Stage < n + 2) {
    if (Stage <= 5) Header(tr(kHeaderAfter[Stage]));
    Signal.StoreComponent(Stage - 1, amplitude, phase);
  } else {
    FillHeader();
    Signal.DcParts();
    Edit1->hide();
    Edit3->hide();
    Button1->hide();
    SetText(Button2, QT_TR_NOOP("Zrušit"));
    Timer1->start();
  }
  ++Stage;
  Edit1->setText(QStringLiteral("1"));
  Edit3->setText(QStringLiteral("0"));
  if (Stage == N() + 2) {
    FillHeader();
    // The label area reaches at least to the end of the longer label.
    const int right = std::max(110, 10 + c->TextWidth(tr(kPhaseLabel)) + 2);
    // Down to the separator under the input area, not into its 3-pixel line.
    c->FillRect(QRect(QPoint(10, 45), QPoint(right - 1, 147)));
    Edit1->hide();
    Edit3->hide();
    SetText(Button1, kStart);
    Signal.InitialChain();
    // The axes are numbered from the moment the chain gives them a scale.
    DrawAxisNumbers();
    DrawChain();
    Chain->update();
  } else if (Stage == N() + 3) {
    // The run starts on a clean plane: the chain turns in its own layer.
    Repaint();
    Chain->update();
  } else if (Edit1->isVisible()) {
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->selectAll();
  }
  FormSurface()->update();
}

void TForm14::DrawChain() {
  std::array<PixelPoint, kMaxPhasorComponents + 2> points;
  int count = 0;
  if (!Signal.ChainPixels(points, count)) return;
  QVector<QPoint> line;
  for (int j = 0; j < count; ++j) line.append(QPoint(points[j].x, points[j].y));
  Canvas* c = GetCanvas();
  c->Pen.Color = clRed;
  c->Polyline(line);
}

void TForm14::DrawScaleLabels() {
  Canvas* c = GetCanvas();
  for (const PhasorLabel& label : Signal.ScaleLabels()) {
    // The number and its "j" as one text; a longer one moves left so that it
    // ends before the value axis' ticks.
    const QString text = Str(label.number) + Str(label.suffix);
    c->TextOut(std::min(467, kScaleLabelsEnd - c->TextWidth(text)), label.y, text);
  }
  // The complex plane's axes carry the same amplitudes: 200 pixels are S.
  // No tip of the chain gets farther than S from the origin, so the numbers
  // stand outside that circle, where the trace never passes: the real ones
  // along the plane's bottom under the Re axis' ticks, the imaginary ones
  // along its left edge beside the Im axis' ticks.
  const std::array<PhasorLabel, 8> labels = Signal.ScaleLabels();
  constexpr int kRealTicks[4] = {425, 325, 125, 25};
  constexpr int kImagTicks[4] = {175, 275, 475, 575};
  for (int i = 0; i < 4; ++i) {
    const QString real = Str(labels[i].number);
    const int width = c->TextWidth(real);
    c->TextOut(std::clamp(kRealTicks[i] - width / 2, 2, 446 - width), kPlaneNumbersRow, real);
    const QString imag = Str(labels[4 + i].number) + Str(labels[4 + i].suffix);
    c->TextOut(2, kImagTicks[i] - c->TextHeight(imag) / 2, imag);
  }
  // One row of times in the gap between the two plots, where no bar reaches
  // (under the real-part bars, which end above row 360, and over the
  // imaginary-part bars, which start below row 390): both plots share the
  // columns, and under their axes the bars would hide the times.
  const std::array<std::string, 5> times = TPhasorSignal::TimeLabels();
  for (int p = 0; p < 5; ++p) {
    c->TextOut(550 + 50 * p, kTimeLabelRow, Str(times[p]) + QStringLiteral("s"));
  }
}

void TForm14::Timer1Timer() {
  DrawTick();
  Chain->update();
  FormSurface()->update();
}

void TForm14::DrawTick() {
  Canvas* c = GetCanvas();
  c->Brush.Color = clBtnFace;
  c->Pen.Width = 3;
  const bool wrapped = Tick == kPhasorTicksPerPeriod;
  if (wrapped) {
    Tick = 0;
    ++Periods;
    c->Pen.Color = clBlack;
    c->MoveTo(25, 375);
    c->LineTo(425, 375);
    c->MoveTo(225, 175);
    c->LineTo(225, 575);
    c->Font.Color = clNavy;
    c->Font.SetSize(10);
    // Regular whatever the last paint left, so that a repaint writes the same.
    c->Font.Bold = false;
    DrawScaleLabels();
    TraceBlack = !TraceBlack;
  }
  const PixelSegment tip = Signal.ChainAt(Tick);
  c->Pen.Color = TraceBlack ? clBlack : clRed;
  if (tip.drawable) {
    c->MoveTo(tip.from.x, tip.from.y);
    c->LineTo(tip.to.x, tip.to.y);
  }
  c->Pen.Width = 1;
  c->Pen.Color = PlotBlack ? clBlack : clRed;
  if (wrapped) PlotBlack = !PlotBlack;
  const TimeSampleBars bars = Signal.TimeSample(Tick);
  if (bars.drawable) {
    c->MoveTo(bars.Column, kRealPlotAxisRow);
    c->LineTo(bars.Column, bars.ReRow);
    c->MoveTo(bars.Column, kImagPlotAxisRow);
    c->LineTo(bars.Column, bars.ImRow);
  }
  ++Tick;
}

// Every pixel a period draws is drawn again by the next one, so the picture
// of the run is the last whole period and the current one so far: drawn
// again from the start of the period before the current one.
void TForm14::ReplayRun() {
  const int periods = Periods, tick = Tick;
  int events = tick;
  Tick = 0;
  Periods = 0;
  TraceBlack = PlotBlack = false;
  if (periods >= 1) {
    events = kPhasorTicksPerPeriod + tick;
    const int first = periods - 1;
    if (first >= 1) {
      // Just before the wrap into the first period drawn.
      Tick = kPhasorTicksPerPeriod;
      Periods = first - 1;
      TraceBlack = PlotBlack = (first - 1) % 2 == 1;
    }
  }
  for (int i = 0; i < events; ++i) DrawTick();
}

void TForm14::FormPaint() {
  Canvas* c = GetCanvas();
  c->Brush.Color = clBtnFace;
  c->Font.Color = clBlack;
  c->Font.SetSize(12);
  c->Font.Bold = false;
  if (Stage == 0) {
    c->TextOut(100, 15, tr("ZADEJ POČET SLOŽEK"));
    c->TextOut(70, 80, tr("počet složek:"));
  } else if (Stage <= N() + 1) {
    // The prompt of the value being entered, as the last press wrote it.
    c->TextOut(100, 15, tr(kHeaderAfter[Stage - 1]));
    c->TextOut(10, 55, tr(kAmplitudeLabel));
    c->TextOut(10, 95, tr(kPhaseLabel));
  }
  c->FillRect(QRect(0, 150, 900, 450));
  c->Pen.Color = clBlack;
  c->Font.Color = clBlack;
  c->Font.SetSize(10);
  c->Font.Bold = true;
  c->TextOut(850, 270, QStringLiteral("t [s]"));
  c->TextOut(850, 500, QStringLiteral("t [s]"));
  c->TextOut(455, 170, QStringLiteral("Re"));
  c->TextOut(455, 400, QStringLiteral("Im"));
  c->TextOut(200, 160, QStringLiteral("Im"));
  c->TextOut(428, 378, QStringLiteral("Re"));
  c->Pen.Width = 3;
  const auto line = [c](int x1, int y1, int x2, int y2) {
    c->MoveTo(x1, y1);
    c->LineTo(x2, y2);
  };
  line(0, 150, 900, 150);
  line(450, 150, 450, 600);
  line(20, 375, 430, 375);
  line(225, 170, 225, 580);
  line(490, 260, 860, 260);
  line(490, 490, 860, 490);
  line(500, 160, 500, 360);
  line(500, 590, 500, 390);
  for (int x = 550; x <= 750; x += 50) {
    line(x, 257, x, 263);
    line(x, 487, x, 493);
  }
  for (int x : {25, 125, 325, 425}) line(x, 372, x, 378);
  for (int y : {175, 275, 475, 575}) line(222, y, 228, y);
  for (int y : {160, 210, 310, 360, 390, 440, 540, 590}) line(497, y, 503, y);
  if (Stage >= N() + 2) DrawAxisNumbers();
  if (Stage == N() + 2) {
    DrawChain();
  } else if (Stage == N() + 3) {
    ReplayRun();
  }
}

void TForm14::DrawAxisNumbers() {
  // Without a scale (every amplitude 0) there is nothing to number.
  if (!(Signal.AmplitudeSum > 0)) return;
  Canvas* c = GetCanvas();
  const TFont kept = c->Font;
  c->Font.Color = clNavy;
  c->Font.SetSize(10);
  c->Font.Bold = false;
  DrawScaleLabels();
  c->Font = kept;
}

namespace {
// A stored float as the student typed it: 0.3, not 0.30000001192092896.
double Typed(float v) { return QString::number(static_cast<double>(v), 'g', 7).toDouble(); }
}  // namespace

void TForm14::WriteSetup(SetupWriter& out) const {
  const int n = N();
  const int stage = Stage == 0 ? 0 : Stage <= n + 1 ? 1 : 2;
  out.Set(QStringLiteral("stage"), stage);
  if (stage == 0) {
    out.SetField(QStringLiteral("count"), Edit4);
    return;
  }
  out.Set(QStringLiteral("count"), n);
  QJsonArray entered;
  const int stored = stage == 2 ? n + 1 : Stage - 1;
  for (int k = 0; k < stored; ++k)
    entered.append(QJsonObject{{QStringLiteral("amplitude"), Typed(Signal.PhasorAmpl[k])},
                               {QStringLiteral("phase"), Typed(Signal.PhasorPhaseDeg[k])}});
  out.Set(QStringLiteral("components"), entered);
  if (stage == 2) return;
  out.SetField(QStringLiteral("amplitude"), Edit1);
  out.SetField(QStringLiteral("phase"), Edit3);
}

std::function<void()> TForm14::ReadSetup(const QString&, SetupReader& in) {
  const int stage = in.Whole(QStringLiteral("stage"), 0, 2);
  QString count, amplitude, phase;
  std::vector<std::pair<QString, QString>> entered;
  if (stage == 0) {
    count = in.FieldText(QStringLiteral("count"), Edit4);
  } else {
    const int n = in.Whole(QStringLiteral("count"), 1, kMaxPhasorComponents);
    count = QString::number(n);
    const int min = stage == 2 ? n + 1 : 0, max = stage == 2 ? n + 1 : n;
    double magnitudes = 0.0;
    for (SetupReader& item : in.Items(QStringLiteral("components"), min, max)) {
      const QString a = item.FieldText(QStringLiteral("amplitude"), Edit1);
      const QString p = item.FieldText(QStringLiteral("phase"), Edit3);
      if (in.Ok()) magnitudes += std::fabs(StrToFloat(a.toStdString()));
      entered.emplace_back(a, p);
    }
    if (in.Ok() && stage == 2 && !(magnitudes > 0.0))
      in.Refuse(tr("Klíč „components“: všechny amplitudy jsou nulové, signál by byl nulový."));
    if (stage == 1) {
      amplitude = in.FieldText(QStringLiteral("amplitude"), Edit1);
      phase = in.FieldText(QStringLiteral("phase"), Edit3);
    }
  }
  if (!in.Ok()) return {};
  return [this, stage, count, entered, amplitude, phase] {
    SetFieldText(Edit4, count);
    if (stage == 0) return;
    Button1Click();
    for (const auto& [a, p] : entered) {
      SetFieldText(Edit1, a);
      SetFieldText(Edit3, p);
      Button1Click();
    }
    if (stage == 2) return;
    SetFieldText(Edit1, amplitude);
    SetFieldText(Edit3, phase);
  };
}

void TForm14::ResetExercise() {
  Stage = 0;
  Periods = 0;
  Chain->update();
  SetText(Button1, kOk);
  Button1->show();
  Signal.Reset();
  Timer1->stop();
  Edit4->show();
  Edit1->hide();
  Edit3->hide();
}

void TForm14::Button2Click() {
  if (Stage == 0) {
    Close();
    Edit1->setText(QStringLiteral("1"));
    Edit3->setText(QStringLiteral("0"));
    Edit4->setText(QStringLiteral("1"));
    Button1->show();
  } else {
    ResetExercise();
    Repaint();
  }
  Stage = 0;
  Tick = 0;
  Periods = 0;
  TraceBlack = false;
  PlotBlack = false;
  Signal.AmplitudeSum = 0.0;
  Signal.DcRe = 0.0;
  Signal.DcIm = 0.0;
}

void TForm14::FormClose() {
  ResetExercise();
  Tick = 0;
  TraceBlack = false;
  PlotBlack = false;
}

}  // namespace orvel
