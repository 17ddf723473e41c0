#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QTest>

#include "pulse_chooser_window.h"
#include "pulse_plot_window.h"
#include "gallery.h"

using namespace orvel;

namespace {

// The chooser and the plot on one choice of their own, used as the main
// window uses them: the chooser modally, then the plot.
class PulsesTest : public ::testing::Test {
 protected:
  // Runs even after a failed ASSERT has left a test early, so no window stays open for the next
  // test. The double-click test also relies on it, since it ends with the chooser showing.
  void TearDown() override {
    if (chooser.isVisible()) chooser.Close();
    if (plot.isVisible()) plot.Close();
  }
  // Processing events here lets the opening paint happen before the caller looks. That paint
  // counts: for choices 1 and 3 it leaves a different font on the canvas for later ones.
  void OpenPlot() {
    plot.Open();
    ProcessEvents();
  }
  // Picks `pulse` by a double-click on its picture and opens the plot.
  void PickAndOpen(int pulse) {
    // `pulse` must be 1 to 4, as it indexes the pictures as pulse - 1. The double-click is
    // expected to close the chooser by itself, so the plot can be opened straight afterwards.
    chooser.Open();
    ProcessEvents();
    PulsePicture* images[] = {chooser.Image1, chooser.Image2, chooser.Image3, chooser.Image4};
    QTest::mouseDClick(images[pulse - 1], Qt::LeftButton, {}, QPoint(50, 50));
    OpenPlot();
  }
  // Takes the path of the title bar's close button, which cleans up less than Button1Click does.
  // sendEvent delivers at once and does not take ownership, so the event may live on the stack.
  void CloseBox(QWidget* w) {
    QCloseEvent e;
    QApplication::sendEvent(w, &e);
  }
  // The texts the plot window paints, with the canvas recording.
  CanvasRecord PaintPlot() {
    // The recorder is a pointer to this local, so it has to be detached before returning, or a
    // later paint would write through a stale pointer. The result holds the calls of this one
    // repaint.
    CanvasRecord record;
    plot.GetCanvas()->SetRecorder(&record);
    plot.Repaint();
    plot.GetCanvas()->SetRecorder(nullptr);
    return record;
  }
  // First and last non-zero sample among the drawn ones, or {-1, -1} when all are zero. Zeros
  // between the two ends are not noticed, so this measures the span of a signal and not its shape.
  static std::pair<int, int> Extent(const TGraf* g) {
    int first = -1, last = -1;
    for (int i = 0; i < kPulseSamples; ++i) {
      if (g->Data[i] != 0) {
        if (first < 0) first = i;
        last = i;
      }
    }
    return {first, last};
  }

  // Declared before the windows because both are constructed on it; members are destroyed in
  // reverse order, so it also outlives them.
  SamplePulseChoice choice;
  TForm6 chooser{choice};
  TForm8 plot{choice};
};

}  // namespace

TEST_F(PulsesTest, ChooserDesign) {
  EXPECT_EQ(chooser.Caption(), QStringLiteral("Volba vzorového signálu"));
  EXPECT_EQ(chooser.size(), QSize(900, 600));
  EXPECT_EQ(chooser.Color(), clBlack);
  EXPECT_FALSE(chooser.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(chooser.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(chooser.Image1->geometry(), QRect(24, 32, 433, 185));
  EXPECT_EQ(chooser.Image2->geometry(), QRect(475, 32, 401, 185));
  EXPECT_EQ(chooser.Image3->geometry(), QRect(24, 256, 401, 233));
  EXPECT_EQ(chooser.Image4->geometry(), QRect(475, 256, 401, 233));
  const std::tuple<QLabel*, QPoint, const char*> labels[] = {
      {chooser.Label1, {64, 8}, "Časový průběh a spektrum obdélníkového pulsu:"},
      {chooser.Label2, {464, 8}, "Signál s obdélníkovým spektrem a jeho spektrum:"},
      {chooser.Label3, {80, 232}, "Časový průběh a spektrum VF signálu:"},
      {chooser.Label4, {504, 232}, "Časový průběh Gaussova pulsu a jeho spektrum:"},
      {chooser.Label5, {176, 504},
       "Příslušný signál, resp. spektrum, vyber „dvojklikem“ na příslušný obrázek"},
  };
  TFont font;
  font.SetSize(10);
  font.Bold = true;
  for (const auto& [label, pos, text] : labels) {
    EXPECT_EQ(label->pos(), pos);
    EXPECT_EQ(label->text(), QString::fromUtf8(text));
    EXPECT_EQ(label->font(), ToQFont(font));
  }
  // Each label keeps clear of the picture under it and of its neighbour.
  EXPECT_LE(chooser.Label1->geometry().right(), chooser.Label2->x());
  EXPECT_LE(chooser.Label3->geometry().bottom(), chooser.Image3->y());
}

TEST_F(PulsesTest, DoubleClickPicksAndClosesTheChooser) {
  struct Case {
    int pulse;
    std::array<int, 3> maxima;  // 0: the bar stays hidden
    std::pair<int, int> extent;  // of the time signal or spectrum in Graf1
  };
  // At the pick values: the HF burst over |t| <= n dt, n = trunc(0.8 / 15.8 * 210) = 10;
  // the pulse over |k| < 0.5 * 52.5; the spectrum over |k| <= 0.5 * 42; the
  // Gaussian 0.5 e^(-k^2 / 100), in units of 0.0005, rounds to 0 beyond
  // k = sqrt(100 ln 2000) = 27.
  const Case cases[] = {{3, {25, 75, 38}, {200, 220}},
                        {1, {25, 25, 0}, {184, 236}},
                        {2, {35, 0, 0}, {189, 231}},
                        {4, {25, 25, 0}, {183, 237}}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "pulse " << t.pulse);
    PickAndOpen(t.pulse);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(chooser.Selection(), t.pulse);
    ScrollBar* bars[] = {plot.ScrollBar1, plot.ScrollBar2, plot.ScrollBar3};
    for (int bar = 0; bar < 3; ++bar) {
      EXPECT_EQ(bars[bar]->isVisible(), t.maxima[bar] > 0) << "bar " << bar + 1;
      if (t.maxima[bar] > 0) EXPECT_EQ(bars[bar]->Max(), t.maxima[bar]);
      EXPECT_EQ(bars[bar]->Position(), 0);
    }
    PulsePicture* images[] = {plot.Image1, plot.Image2, plot.Image3, plot.Image4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(images[i]->isVisible(), i + 1 == t.pulse);
    EXPECT_EQ(images[t.pulse - 1]->pos(), QPoint(240, 0));
    // The charts of the bars' positions show at once.
    EXPECT_TRUE(plot.Graf1->ShowLine1);
    EXPECT_TRUE(plot.Graf2->ShowLine1);
    EXPECT_EQ(Extent(plot.Graf1), t.extent);
    EXPECT_TRUE(plot.Graf1->Units.Declared());
    EXPECT_TRUE(plot.Graf2->Units.Declared());
    plot.Button1Click();
  }
  // A single click picks nothing.
  chooser.Open();
  ProcessEvents();
  QTest::mouseClick(chooser.Image1, Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_TRUE(chooser.isVisible());
  EXPECT_EQ(chooser.Selection(), 4);
}

TEST_F(PulsesTest, PlotDesign) {
  EXPECT_EQ(plot.Caption(),
            QStringLiteral("Vykreslení vzorového signálu a jeho spektra podle zadaných parametrů"));
  EXPECT_EQ(plot.size(), QSize(900, 700));
  EXPECT_EQ(plot.Color(), clBlack);
  EXPECT_EQ(plot.TransparentColorValue, clSilver);
  // The first element spells out std::tuple because the list's element type is deduced from it;
  // the second braces then convert to that type. Graf2 has full scale 0 here, as its scale is set
  // when a signal is filled in.
  for (const auto& [graf, x, full] : {std::tuple{plot.Graf1, 16, 300}, {plot.Graf2, 472, 0}}) {
    EXPECT_EQ(graf->geometry(), QRect(x, 240, 410, 329));
    EXPECT_EQ(graf->BarvaPozadi(), cl3DLight);
    EXPECT_EQ(graf->BarvaCary1(), clRed);
    EXPECT_EQ(graf->BarvaCary2(), clBlue);
    EXPECT_EQ(graf->BarvaCary3(), clYellow);
    EXPECT_EQ(graf->TypOs(), 2);
    EXPECT_EQ(graf->YMaxChange(), full);
    EXPECT_TRUE(graf->NazevGrafu().isEmpty());
  }
  EXPECT_EQ(plot.Button1->text(), QStringLiteral("Zavřít"));
  EXPECT_EQ(plot.Button1->geometry(), QRect(16, 648, 177, 41));
  ScrollBar* bars[] = {plot.ScrollBar1, plot.ScrollBar2, plot.ScrollBar3};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(bars[i]->geometry(), QRect(496, 600 + 32 * i, 121, 17));
    EXPECT_EQ(bars[i]->Min(), 0);
    // The page step is what later tests count on: one SliderPageStepAdd moves a bar ten positions.
    EXPECT_EQ(bars[i]->pageStep(), 10);
  }
  // Opened without any pick: no bars, no pictures, nothing painted.
  OpenPlot();
  for (ScrollBar* bar : bars) EXPECT_FALSE(bar->isVisible());
  EXPECT_FALSE(plot.Image1->isVisible());
  EXPECT_TRUE(PaintPlot().Texts().empty());
}

TEST_F(PulsesTest, ScrollAtTheLimitComputesThePickValues) {
  PickAndOpen(1);
  CanvasRecord record;
  plot.GetCanvas()->SetRecorder(&record);
  plot.ScrollBar1->UserAction(QAbstractSlider::SliderSingleStepSub);
  plot.GetCanvas()->SetRecorder(nullptr);
  EXPECT_EQ(plot.ScrollBar1->Position(), 0);
  EXPECT_DOUBLE_EQ(choice.Amplitude, 0.5);
  // The pulse of A = 0.5, tau = 0.5 at the top of its chart, and its
  // spectrum under the round 0.25 above its peak A tau.
  EXPECT_EQ(Extent(plot.Graf1), std::make_pair(184, 236));
  EXPECT_EQ(plot.Graf1->Data[210], 1000);
  EXPECT_EQ(plot.Graf2->YMaxChange(), 1000);
  EXPECT_EQ(plot.Graf1->YMaxChange(), 1000);
  EXPECT_FLOAT_EQ(plot.Graf1->MeritkoY(), 0.5f);
  EXPECT_FLOAT_EQ(plot.Graf2->MeritkoY(), 0.25f);
  EXPECT_TRUE(plot.Graf1->ShowLine1);
  EXPECT_TRUE(plot.Graf2->ShowLine1);
  EXPECT_EQ(plot.Graf1->NazevGrafu(), QStringLiteral("Pravoúhlý impuls"));
  EXPECT_EQ(plot.Graf2->NazevGrafu(), QStringLiteral("Pravoúhlý impuls – spektrum"));
  EXPECT_EQ(plot.Graf2->PopisY(), QStringLiteral("F(jω)"));
  // Sample 420 of the spectrum stands for 0.1 * 210 rad/s.
  EXPECT_FLOAT_EQ(plot.Graf2->MeritkoX(), 21.0f);
  EXPECT_DOUBLE_EQ(plot.Graf2->Units.Abscissa(420), 21.0);
  // The value cell: a black box, then the value in bold over it.
  const auto boxes = record.Of(CanvasCall::Op::Rectangle);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].p1, QPoint(635, 600));
  EXPECT_EQ(boxes[0].p2, QPoint(700, 620));
  EXPECT_EQ(boxes[0].brush.Color, clBlack);
  EXPECT_EQ(boxes[0].pen.Color, clBlack);
  const CanvasCall* value = record.FindText(QStringLiteral("0.5"));
  ASSERT_TRUE(value);
  EXPECT_EQ(value->p1, QPoint(635, 600));
  EXPECT_TRUE(value->font.Bold);
  EXPECT_EQ(value->font.Color, clYellow);
}

TEST_F(PulsesTest, EachBarSetsItsParameterAndRedraws) {
  PickAndOpen(3);
  // One click on the right arrow: the handler sees the old position, then the new one.
  plot.ScrollBar2->UserAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_NEAR(choice.PulseWidth, 1.0, 1e-12);
  plot.ScrollBar3->UserAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_NEAR(choice.CarrierOmega, 6.0, 1e-12);
  plot.ScrollBar1->UserAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_NEAR(choice.Amplitude, 1.5, 1e-12);
  // n = trunc(1.0 / 15.8 * 210) = 13: the burst covers 197..223.
  EXPECT_EQ(Extent(plot.Graf1), std::make_pair(197, 223));
  // A tau / 2 (1 + sin(6) / 6) = 0.72 at omega = omega0, under the round 1.
  EXPECT_FLOAT_EQ(plot.Graf2->MeritkoY(), 1.0f);
  const CanvasRecord record = PaintPlot();
  for (const auto& [text, pos] : {std::pair{"1.5", QPoint(635, 600)}, {"1.0", QPoint(635, 635)},
                                  {"6.0", QPoint(635, 665)}}) {
    const CanvasCall* call = record.FindText(QString::fromUtf8(text));
    ASSERT_TRUE(call) << text;
    EXPECT_EQ(call->p1, pos) << text;
  }
}

// The picks run in the order 4, 1, 2, 3 on purpose: the font height left on the canvas by one
// paint shows up in the next, so reordering the blocks changes the expected heights.
TEST_F(PulsesTest, PaintTextsPerSelection) {
  struct Text {
    QPoint pos;
    const char* text;
    const char* face;
    int height;
  };
  // Before any paint of choice 1 or 3 the texts use the window font.
  PickAndOpen(4);
  {
    const CanvasRecord r = PaintPlot();
    const Text expected[] = {{{370, 600}, "Nastav hodnotu U", "MS Sans Serif", -11},
                             {{370, 635}, "Nastav hodnotu a", "MS Sans Serif", -11},
                             {{635, 600}, "0.5", "MS Sans Serif", -11},
                             {{635, 635}, "0.5", "MS Sans Serif", -11}};
    const auto texts = r.Texts();
    // Fatal, because the loop below indexes `expected` by the number of recorded texts. The
    // comparison goes index by index, so the drawing order is checked as well.
    ASSERT_EQ(texts.size(), std::size(expected));
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].p1, expected[i].pos) << i;
      EXPECT_EQ(texts[i].text, QString::fromUtf8(expected[i].text)) << i;
      EXPECT_EQ(texts[i].font.Height, expected[i].height) << i;
      EXPECT_TRUE(texts[i].font.Bold);
      EXPECT_EQ(texts[i].font.Color, clYellow);
      EXPECT_EQ(texts[i].brush.Color, clBlack);
    }
    EXPECT_FALSE(plot.GetCanvas()->Font.Bold);  // regular again at the end
  }
  plot.Button1Click();

  // The opening paint of choice 1: its labels still in the window font.
  {
    // The recorder goes on before the window opens, since PaintPlot would come too late: by a
    // second paint the height 12 set for the values would already apply to the labels. In this
    // first paint the height goes from -11 through 19 for the Symbol letter to 12.
    CanvasRecord r;
    plot.GetCanvas()->SetRecorder(&r);
    PickAndOpen(1);
    plot.GetCanvas()->SetRecorder(nullptr);
    const Text expected[] = {{{370, 600}, "Nastav hodnotu U", "MS Sans Serif", -11},
                             {{370, 635}, "Nastav hodnotu", "MS Sans Serif", -11},
                             {{463, 631}, "t", "Symbol", 19},
                             {{635, 600}, "0.5", "MS Sans Serif", 12},
                             {{635, 635}, "0.5", "MS Sans Serif", 12}};
    const auto texts = r.Texts();
    // At least, not exactly: opening may paint more than once, and the first five texts are the
    // ones that matter.
    ASSERT_GE(texts.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
      EXPECT_EQ(texts[i].p1, expected[i].pos) << i;
      EXPECT_EQ(texts[i].text, QString::fromUtf8(expected[i].text)) << i;
      EXPECT_EQ(texts[i].font.Name, QString::fromUtf8(expected[i].face)) << i;
      EXPECT_EQ(texts[i].font.Height, expected[i].height) << i;
    }
  }
  plot.Button1Click();

  // The cell height 12 stays for every later text of the window.
  PickAndOpen(2);
  {
    const CanvasRecord r = PaintPlot();
    const Text expected[] = {{{370, 600}, "Nastav hodnotu", "MS Sans Serif", 12},
                             {{470, 600}, "w", "Symbol", 12},
                             {{480, 602}, "m", "MS Sans Serif", 12},
                             {{635, 600}, "0.5", "MS Sans Serif", 12}};
    const auto texts = r.Texts();
    ASSERT_EQ(texts.size(), std::size(expected));
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].p1, expected[i].pos) << i;
      EXPECT_EQ(texts[i].text, QString::fromUtf8(expected[i].text)) << i;
      EXPECT_EQ(texts[i].font.Name, QString::fromUtf8(expected[i].face)) << i;
      EXPECT_EQ(texts[i].font.Height, expected[i].height) << i;
    }
  }
  plot.Button1Click();

  PickAndOpen(3);
  const CanvasRecord r = PaintPlot();
  const std::vector<CanvasCall> texts = r.Texts();
  ASSERT_EQ(texts.size(), 8u);
  const CanvasCall* omega = nullptr;
  // `omega` points into the local `texts` vector, which outlives the loop. The label is found by
  // its position, and its letter and face are checked afterwards; in the Symbol font "w" is drawn
  // as a Greek omega.
  for (const CanvasCall& call : texts) {
    if (call.p1 == QPoint(467, 666)) omega = &call;
  }
  ASSERT_TRUE(omega);
  EXPECT_EQ(omega->text, QStringLiteral("w"));
  EXPECT_EQ(omega->font.Name, QStringLiteral("Symbol"));
  // The amplitude is 0.5 and the width 0.8 after a pick, so "1.0" can only be the carrier's value.
  EXPECT_TRUE(r.FindText(QStringLiteral("1.0")));  // omega_0 at its pick value
  EXPECT_EQ(r.FindText(QStringLiteral("1.0"))->p1, QPoint(635, 665));
}

TEST_F(PulsesTest, CloseButtonClearsEverythingForTheNextOpening) {
  PickAndOpen(2);
  plot.ScrollBar1->UserAction(QAbstractSlider::SliderPageStepAdd);
  ASSERT_EQ(plot.ScrollBar1->Position(), 10);
  ASSERT_NE(Extent(plot.Graf1).first, -1);
  plot.Graf1->Data[500] = 5;  // the clearing reaches sample 500
  plot.Button1Click();
  EXPECT_FALSE(plot.isVisible());
  // The button resets the charts completely, captions and scales included. The choice itself is
  // left alone: its selection and omega_m are read again further down.
  for (TGraf* g : {plot.Graf1, plot.Graf2}) {
    for (int i = 0; i <= 500; ++i) ASSERT_EQ(g->Data[i], 0) << i;
    EXPECT_FALSE(g->ShowLine1);
    EXPECT_TRUE(g->NazevGrafu().isEmpty());
    EXPECT_TRUE(g->PopisX().isEmpty());
    EXPECT_TRUE(g->PopisY().isEmpty());
    EXPECT_EQ(g->MeritkoX(), 0.0f);
    EXPECT_EQ(g->MeritkoY(), 0.0f);
  }
  // The bar returns to 0 while the choice keeps the value from position 10, 0.5 + 10 * 0.1 = 1.5,
  // which the next opening paints.
  EXPECT_EQ(plot.ScrollBar1->Position(), 0);
  EXPECT_FALSE(plot.ScrollBar1->isVisible());
  EXPECT_FALSE(plot.Image2->isVisible());

  // The chooser closed by its close box: the old selection stays, the plot
  // paints its labels and value but shows no bars and no curves.
  chooser.Open();
  ProcessEvents();
  CloseBox(&chooser);
  EXPECT_EQ(chooser.Selection(), 2);
  OpenPlot();
  // Selection 2 is still set at this point, so an old selection alone must not bring back the
  // bars, the picture or the curves.
  EXPECT_FALSE(plot.ScrollBar1->isVisible());
  EXPECT_FALSE(plot.Graf1->ShowLine1);
  EXPECT_FALSE(plot.Image2->isVisible());
  const CanvasRecord r = PaintPlot();
  EXPECT_TRUE(r.FindText(QStringLiteral("Nastav hodnotu")));
  EXPECT_TRUE(r.FindText(QStringLiteral("1.5")));  // omega_m as the student left it
}

TEST_F(PulsesTest, CloseBoxKeepsTitlesCaptionsAndScales) {
  PickAndOpen(4);
  plot.ScrollBar2->UserAction(QAbstractSlider::SliderSingleStepAdd);
  CloseBox(&plot);
  EXPECT_FALSE(plot.isVisible());
  EXPECT_EQ(plot.Graf1->NazevGrafu(), QStringLiteral("Gaussův impuls"));
  EXPECT_EQ(plot.Graf2->PopisX(), QStringLiteral("ω [rad/s]"));
  EXPECT_FLOAT_EQ(plot.Graf2->MeritkoY(), 1.0f);  // holds 0.5 * 0.6 * sqrt(2 pi) = 0.75
  EXPECT_EQ(Extent(plot.Graf1), std::make_pair(-1, -1));
  EXPECT_FALSE(plot.Graf2->ShowLine1);
  EXPECT_FALSE(plot.ScrollBar2->isVisible());
  EXPECT_EQ(plot.ScrollBar2->Position(), 0);
  EXPECT_FALSE(plot.Image4->isVisible());

  // Reopened without a pick, the charts show their old titles over empty axes.
  OpenPlot();
  CanvasRecord record;
  plot.Graf1->GetCanvas()->SetRecorder(&record);
  plot.Graf1->Repaint();
  plot.Graf1->GetCanvas()->SetRecorder(nullptr);
  EXPECT_TRUE(record.FindText(QStringLiteral("Gaussův impuls")));
  EXPECT_TRUE(record.Of(CanvasCall::Op::Polyline).empty());
}

TEST_F(PulsesTest, ChartsDrawTheComputedCurve) {
  PickAndOpen(1);
  CanvasRecord record;
  plot.Graf1->GetCanvas()->SetRecorder(&record);
  plot.ScrollBar1->UserAction(QAbstractSlider::SliderSingleStepSub);
  plot.Graf1->GetCanvas()->SetRecorder(nullptr);
  EXPECT_TRUE(record.FindText(QStringLiteral("Pravoúhlý impuls")));
  EXPECT_TRUE(record.FindText(QStringLiteral("f(t)")));
  EXPECT_TRUE(record.FindText(QStringLiteral("0.5")) || record.FindText(QStringLiteral("0.50")));
  // The pulse top (A = 0.5, the full scale; 144 rows half-height) lies at row 164 - 144.
  bool top = false;
  for (const auto& [a, b] : record.Segments()) {
    if (a.y() == 20 && b.y() == 20) top = true;
  }
  EXPECT_TRUE(top);
}

TEST(PulsePictures, EachPictureIsDrawnInItsBoundsWithGreekLabels) {
  // The sizes the chooser gives its four pictures, in the same order.
  const QSize sizes[4] = {{433, 185}, {401, 185}, {401, 233}, {401, 233}};
  for (int pulse = 1; pulse <= 4; ++pulse) {
    SCOPED_TRACE(testing::Message() << "pulse " << pulse);
    PulsePicture picture(pulse);
    picture.resize(sizes[pulse - 1]);
    picture.show();
    CanvasRecord record;
    picture.GetCanvas()->SetRecorder(&record);
    picture.Repaint();
    picture.GetCanvas()->SetRecorder(nullptr);
    const QRect bounds(QPoint(0, 0), sizes[pulse - 1]);
    int redPoints = 0;
    for (const CanvasCall& call : record.Of(CanvasCall::Op::Polyline)) {
      // The signal curves are the red polylines; lines in other colours are not held to the bounds
      // check. Counting the red points keeps the check from passing on a picture without any
      // curve.
      if (call.pen.Color != clRed) continue;
      for (const QPoint& p : call.points) {
        ASSERT_TRUE(bounds.contains(p)) << p.x() << "," << p.y();
        ++redPoints;
      }
    }
    EXPECT_GT(redPoints, 5);
    bool green = false, omega = false;
    for (const CanvasCall& call : record.Texts()) {
      if (call.font.Color == clGreen) green = true;
      if (call.font.Name == u"Symbol" && call.text == u"w") omega = true;
    }
    EXPECT_TRUE(green);
    EXPECT_TRUE(omega);  // the spectrum axis is omega
    // No pixel is the plot window's see-through colour.
    const QImage image = picture.Image().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // The mask drops the unused top byte of an RGB32 pixel. Qt and VCL colours order red and
        // blue differently, but silver has equal components, so the two values compare directly.
        ASSERT_NE(image.pixel(x, y) & 0xFFFFFF, clSilver) << x << "," << y;
      }
    }
  }
}
