#include "fourier_window.h"

#include <cmath>

#include "colors.h"
#include "fonts.h"
#include "surface_accessible.h"
#include "graf_geometry.h"
#include "number_format.h"

namespace orvel {
namespace {

const QString kChooserCaption =
    QStringLiteral(QT_TRANSLATE_NOOP("orvel::ExerciseWindow", "Výběr signálu pro aproximaci"));
const QString kViewCaption =
    QStringLiteral(QT_TRANSLATE_NOOP("orvel::ExerciseWindow", "Vykreslení výsledného průběhu"));

// The prompt keeps a gap before ScrollBar1 (left edge 680).
constexpr int kPromptRight = 672;
// Terms summed per idle moment: well under a millisecond.
constexpr int kTermsPerTurn = 64;
// The cell of the number of harmonics beside the bar.
const QRect kHarmonicsCell(805, 470, 75, 40);

struct PictureDesign {
  int left, top, width, height;
};
constexpr PictureDesign kPictures[6] = {
    {32, 48, 217, 137},  {328, 48, 217, 137},  {624, 48, 217, 177},
    {32, 256, 217, 177}, {328, 256, 217, 177}, {616, 256, 217, 177},
};

struct Label {
  int x, y;
  const char* text;
};
constexpr Label kChooserLabels[] = {
    {35, 30, QT_TRANSLATE_NOOP("orvel::TForm10", "Pilový průběh")},
    {35, 238, QT_TRANSLATE_NOOP("orvel::TForm10", "Trojúhelníkový průběh")},
    {331, 30, "Abs(sin)"},
    {331, 238, QT_TRANSLATE_NOOP("orvel::TForm10", "Obdélníkový průběh")},
    {627, 30, QT_TRANSLATE_NOOP("orvel::TForm10", "Lichoběžníkový průběh")},
    {627, 238, QT_TRANSLATE_NOOP("orvel::TForm10", "Pulsový průběh")},
    {220, 0, QT_TRANSLATE_NOOP("orvel::TForm10", "Zvolený průběh vyberete dvojklikem na příslušný obrázek")},
};

QPushButton* MakeButton(ExerciseWindow* parent, const char* caption, int left) {
  auto* button = new QPushButton(parent);
  parent->SetText(button, caption);
  button->setGeometry(left, 528, 185, 57);
  TFont font;
  font.Height = -16;
  font.Bold = true;
  button->setFont(ToQFont(font));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TForm10::TForm10(QWidget* parent) : ExerciseWindow(kChooserCaption, {908, 634}, parent) {
  SetPlacement(Placement::Centred);
  SetFixedFrame();
  SetColor(clBlack);

  for (int k = 1; k <= 6; ++k) {
    const PictureDesign& d = kPictures[k - 1];
    auto* image = new FourierPicture(this);
    image->setObjectName(QStringLiteral("Image%1").arg(k));
    image->setGeometry(d.left, d.top, d.width, d.height);
    image->SetPicture([k](qreal dpr) { return DrawFourierPicture(k, dpr); });
    image->OnDblClick = [this, k] { ChooseWaveform(k); };
    MakeChoice(image, [this, k] { ChooseWaveform(k); });
    images_[k - 1] = image;
  }
  Image1 = images_[0];
  Image2 = images_[1];
  Image3 = images_[2];
  Image4 = images_[3];
  Image5 = images_[4];
  Image6 = images_[5];

  Graf1 = new TGraf(this);
  Graf1->setObjectName(QStringLiteral("Graf1"));
  Graf1->setGeometry(184, 72, 500, 409);
  Graf1->NastavPopisX(QStringLiteral("x [rad]"));
  Graf1->NastavPopisY(QStringLiteral("f(x) [-]"));
  Graf1->NastavTypOs(1);
  Graf1->NastavBarvuPozadi(cl3DLight);
  Graf1->NastavBarvuCary1(clRed);
  Graf1->NastavBarvuCary2(clBlue);
  Graf1->NastavBarvuCary3(clYellow);
  Graf1->Units.yPerSample[0] = Graf1->Units.yPerSample[1] = 1.0 / fourier::kSamplesPerUnit;
  Graf1->Units.trueValue = [this](int curve, int index) {
    return chartTerms_ > 0 ? model_.Value(curve, index) : std::nan("");
  };
  Graf1->hide();

  Button1 = MakeButton(this, QT_TR_NOOP("Zpět"), 160);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->hide();
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

  ScrollBar1 = new ScrollBar(this);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setGeometry(680, 496, 121, 17);
  ScrollBar1->SetMin(fourier::kMinTerms);
  ScrollBar1->SetMax(fourier::kMaxTerms);
  ScrollBar1->SetPosition(1);
  ScrollBar1->SetLargeChange(10);
  ScrollBar1->OnScroll = [this](TScrollCode code, int pos) { ScrollBar1Scroll(code, pos); };
  // The position is the number of terms summed, a pure number.
  ScrollBar1->ValueAt = [](int position) { return double(position); };
  ScrollBar1->Unit = [] { return QString(); };
  ScrollBar1->hide();

  Button2 = MakeButton(this, QT_TR_NOOP("Zavřít"), 536);
  Button2->setObjectName(QStringLiteral("Button2"));
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

  SumTimer = new QTimer(this);
  SumTimer->setObjectName(QStringLiteral("SumTimer"));
  SumTimer->setInterval(0);
  connect(SumTimer, &QTimer::timeout, this, [this] { SumTimerTimer(); });

  for (FourierPicture* image : images_) image->show();
  Selection = 0;
}

void TForm10::FormPaint() {
  Canvas& c = *GetCanvas();
  c.Brush.Color = clBlack;
  c.Pen.Color = clBlack;
  // The pixels of a black rectangle with a black outline, as a plain fill:
  // the heading at the top edge stands on background, not on a frame.
  c.FillRect(QRect(0, 0, FormSurface()->ClientWidth() - 1, FormSurface()->ClientHeight() - 1));
  c.Font.Color = clYellow;
  c.Font.Bold = true;
  c.Font.Height = 18;
  if (Selection == 0) {
    for (const Label& l : kChooserLabels) c.TextOut(l.x, l.y, tr(l.text));
  } else {
    // The prompt ends before the scroll bar: in this face the 18-pixel cell
    // is a little wider than the old one, so it steps down until it fits.
    const QString prompt =
        tr("Zadej počet harmonických, ze kterých se bude výsledný průběh signálu skládat:");
    while (c.Font.Height > 12 && 100 + c.TextWidth(prompt) > kPromptRight) --c.Font.Height;
    c.TextOut(100, 495, prompt);
    c.Font.Height = 18;
    for (FourierPicture* image : images_) image->hide();
    ScrollBar1->show();
    Button1->show();
    Button2->show();
    SetCaption(kViewCaption);
    // The right edge, index 420, is labelled with the x it stands for.
    Graf1->NastavMeritkoX(static_cast<float>(Graf1->Units.Abscissa(graf::kLastIndex)));
    Graf1->show();
    // The curves show once they hold the series for the bar's position.
    Graf1->ShowLine1 = chartTerms_ > 0;
    Graf1->ShowLine2 = chartTerms_ > 0;
    ShowLegend();
    FHarmonics = QString::fromStdString(FloatToStrF(ScrollBar1->Position(), 7, 0));
    c.TextOut(810, 495, FHarmonics);
  }
  c.Font.Height = 15;
}

void TForm10::ChooseWaveform(int selection) {
  Selection = selection;
  Graf1->Units.dx = fourier::GridStep(selection);
  Graf1->NastavNazevGrafu(QString::fromUtf8(fourier::WaveformTitle(selection)));
  if (const std::optional<float> scale = fourier::MeritkoYWhenChosen(selection))
    Graf1->NastavMeritkoY(*scale);
  // Curves of another waveform are not this one's.
  if (model_.KeptSelection() != selection) chartTerms_ = 0;
  model_.Prepare(selection);
  Repaint();
  // The chart shows the bar's position once the series is summed.
  if (model_.Summed())
    ShowPosition();
  else
    SumTimer->start();
}

void TForm10::SumTimerTimer() {
  if (Selection == 0) {
    SumTimer->stop();
    return;
  }
  if (model_.SumSome(kTermsPerTurn)) ShowPosition();
}

void TForm10::ShowLegend() {
  // Which curve is the waveform and which its approximation, in the language shown.
  if (chartTerms_ <= 0) {
    Graf1->NastavLegendu({});
    return;
  }
  const QString approximation = tr("aproximace (n = %1)").arg(chartTerms_), signal = tr("průběh signálu");
  Graf1->NastavLegendu({{Graf1->BarvaCary1(), approximation}, {Graf1->BarvaCary2(), signal}});
  // An export's columns and a reader name the curves alike.
  Graf1->Units.curveNames[0] = approximation.toStdString();
  Graf1->Units.curveNames[1] = signal.toStdString();
}

void TForm10::ShowPosition() {
  const int n = ScrollBar1->Position();
  model_.Approximate(Selection, n, fourier::ChartData(Graf1->Data));
  SumTimer->stop();  // whatever was left is summed now
  chartTerms_ = n;
  Graf1->ShowLine1 = true;
  Graf1->ShowLine2 = true;
  ShowLegend();
  // The full scale the round number over the curves; the top grid line is
  // labelled with the value it stands for.
  const std::int64_t fullScale = graf::RoundFullScale(Graf1->Data, Graf1->ShowLine1, Graf1->ShowLine2,
                                                      Graf1->ShowLine3, Graf1->Units.yPerSample[0]);
  Graf1->NastavYMaxChange(static_cast<std::int32_t>(fullScale));
  Graf1->NastavMeritkoY(static_cast<float>(fullScale * Graf1->Units.yPerSample[0]));
  Graf1->Repaint();
}

namespace {
// The set-up names of the chooser and of the six waveforms, in picture order.
const QStringList kWaveformNames = {"none", "sawtooth", "abs-sine", "trapezoid", "triangle", "rectangle", "pulse"};
}  // namespace

void TForm10::WriteSetup(SetupWriter& out) const {
  out.Set(QStringLiteral("waveform"), kWaveformNames.value(Selection));
  if (Selection != 0) out.SetBar(QStringLiteral("harmonics"), ScrollBar1, 1);
}

std::function<void()> TForm10::ReadSetup(const QString&, SetupReader& in) {
  const int selection = in.Choice(QStringLiteral("waveform"), kWaveformNames);
  const int n = selection != 0 ? in.BarPosition(QStringLiteral("harmonics"), ScrollBar1, 1) : 1;
  if (!in.Ok()) return {};
  return [this, selection, n] {
    if (selection == 0) return;
    ChooseWaveform(selection);
    // The drag sums what is left at once, so the chart shows n terms now.
    ScrollBar1->DragTo(n);
  };
}

void TForm10::Image1Click() {
  ChooseWaveform(1);
}
void TForm10::Image2Click() {
  ChooseWaveform(2);
}
void TForm10::Image3Click() {
  ChooseWaveform(3);
}
void TForm10::Image4Click() {
  ChooseWaveform(4);
}
void TForm10::Image5Click() {
  ChooseWaveform(5);
}
void TForm10::Image6Click() {
  ChooseWaveform(6);
}

void TForm10::ScrollBar1Scroll(TScrollCode, int) {
  Canvas& c = *GetCanvas();
  // The brush is the black the paint left.
  c.FillRect(kHarmonicsCell);
  c.Font.Color = clYellow;
  c.Font.Bold = true;
  c.Font.Height = 18;
  // The bar moves after this handler; the end-of-scroll event brings the final count.
  const int n = ScrollBar1->Position();
  FHarmonics = QString::fromStdString(FloatToStrF(n, 7, 0));
  c.TextOut(810, 495, FHarmonics);
  c.Font.Bold = false;
  FormSurface()->update(kHarmonicsCell);
  // The event during a click still reads the count the chart shows.
  if (Selection == 0 || (chartTerms_ == n && model_.KeptSelection() == Selection)) return;
  ShowPosition();
}

void TForm10::ResetChooser() {
  for (FourierPicture* image : images_) image->show();
  ScrollBar1->SetPosition(0);  // the minimum makes it 1
  ScrollBar1->hide();
  for (int i = 0; i < fourier::kCurveLength; ++i) {
    Graf1->Data[fourier::kApproximationBase + i] = 0;
    Graf1->Data[fourier::kReferenceBase + i] = 0;
  }
  SetCaption(kChooserCaption);
  Graf1->ShowLine1 = false;
  Graf1->ShowLine2 = false;
  Graf1->hide();
  Button1->hide();
  Selection = 0;
  chartTerms_ = 0;
  SumTimer->stop();
  model_.Forget();
}

void TForm10::Button1Click() {
  ResetChooser();
  Repaint();
}

void TForm10::Button2Click() {
  ResetChooser();
  Close();
}

void TForm10::FormClose() {
  ResetChooser();
}

}  // namespace orvel
