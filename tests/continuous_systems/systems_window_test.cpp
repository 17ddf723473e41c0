#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <map>
#include <cmath>

#include "chart_export.h"
#include "systems_window.h"
#include "gallery.h"

using namespace orvel;

namespace {

// Each test has its own window and parameter set, opened as the main window
// opens it: set-up, show, first paint.
class Form2Test : public ::testing::Test {
 protected:
  void Open(int mode) {
    w.SetUpForMode(mode);
    w.Open();
    ProcessEvents();
  }
  void CloseBox() {
    QCloseEvent e;
    QApplication::sendEvent(&w, &e);
  }
  // Every tick of a run, driven directly.
  void RunToEnd() {
    for (int i = 0; i < kRunSamples && w.Timer1->isActive(); ++i) w.Timer1Timer();
  }
  std::array<int, 4> Maxima() const {
    return {w.ScrollBar1->Max(), w.ScrollBar2->Max(), w.ScrollBar3->Max(), w.ScrollBar4->Max()};
  }
  std::array<int, 4> Positions() const {
    return {w.ScrollBar1->Position(), w.ScrollBar2->Position(), w.ScrollBar3->Position(),
            w.ScrollBar4->Position()};
  }
  std::array<bool, 4> BarsVisible() const {
    return {w.ScrollBar1->isVisible(), w.ScrollBar2->isVisible(), w.ScrollBar3->isVisible(),
            w.ScrollBar4->isVisible()};
  }
  void TearDown() override {
    if (w.isVisible()) w.Close();
  }

  ContinuousParameters params;
  TForm2 w{params};
};

}  // namespace

TEST_F(Form2Test, DesignValues) {
  EXPECT_EQ(w.Caption(), QStringLiteral("Spojité systémy 1. řádu"));
  EXPECT_EQ(w.size(), QSize(900, 600));
  EXPECT_EQ(w.Color(), cl3DLight);
  EXPECT_EQ(w.Graf1->geometry(), QRect(432, 208, 455, 369));
  EXPECT_EQ(w.Graf1->YMaxChange(), 200);
  EXPECT_TRUE(w.Graf1->ZeroPoints());
  EXPECT_EQ(w.Graf1->BarvaPozadi(), cl3DLight);
  EXPECT_EQ(w.Graf1->BarvaCary3(), clFuchsia);
  EXPECT_EQ(w.Graf1->PopisX(), QStringLiteral("t [s]"));
  EXPECT_EQ(w.Graf1->NazevGrafu(), QStringLiteral("Přechodová charakteristika"));
  EXPECT_EQ(w.Graf1->TypOs(), 1);
  const int tops[4] = {8, 40, 72, 104};
  for (int i = 0; i < 4; ++i) {
    ScrollBar* bar = std::array{w.ScrollBar1, w.ScrollBar2, w.ScrollBar3, w.ScrollBar4}[i];
    EXPECT_EQ(bar->geometry(), QRect(240, tops[i], 89, 17));
    EXPECT_EQ(bar->Max(), 100);
    EXPECT_EQ(bar->Position(), 0);
  }
  TFont buttonFont;
  buttonFont.Height = -13;
  buttonFont.Bold = true;
  const std::pair<QPushButton*, const char*> buttons[] = {{w.Button1, "Spustit simulaci"},
                                                          {w.Button2, "Ukončit simulaci"},
                                                          {w.Button3, "Vzorové průběhy"}};
  int top = 8;
  for (const auto& [button, caption] : buttons) {
    EXPECT_EQ(button->text(), QString::fromUtf8(caption));
    EXPECT_EQ(button->geometry(), QRect(416, top, 129, 49));
    EXPECT_EQ(button->font(), ToQFont(buttonFont));
    top += 64;
  }
  EXPECT_EQ(w.ComboBox1->geometry(), QRect(240, 72, 97, 21));
  EXPECT_EQ(w.ComboBox1->count(), 2);
  EXPECT_EQ(w.ComboBox1->itemText(1), QStringLiteral("Impulsem"));
  EXPECT_EQ(w.ComboBox1->currentIndex(), -1);
  EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("Skokem"));
  EXPECT_FALSE(w.Timer1->isActive());
  EXPECT_EQ(w.Timer1->timerType(), Qt::PreciseTimer);

  Open(1);
  EXPECT_EQ(w.pos(), QPoint(190, 149));
  EXPECT_FALSE(w.Button3->isVisible());
  EXPECT_FALSE(w.ComboBox1->isVisible());
}

struct SetUpCase {
  int mode;
  std::array<int, 4> maxima;
  const char* caption;
  std::array<int, 4> positions;
  std::array<bool, 4> bars;
  bool combo;
};

TEST_F(Form2Test, SetUpPerModeAfterAnotherMode) {
  // Bars 3 and 4 keep the maxima of the mode opened before where a mode leaves them.
  const SetUpCase cases[] = {
      {1,
       {100, 7, 45, 20},
       "Spojité systémy 1. řádu – Hydraulický systém",
       {0, 0, 45, 20},
       {true, true, true, true},
       false},
      {3,
       {38, 18, 45, 20},
       "Spojité systémy 1. řádu – Mechanický systém",
       {18, 18, 0, 0},
       {true, true, false, false},
       true},
      {2,
       {6, 20, 50, 90},
       "Spojité systémy 1. řádu – Tepelný systém",
       {0, 0, 50, 0},
       {true, true, true, true},
       false},
      {4,
       {37, 18, 50, 19},
       "Spojité systémy 2. řádu – Mechanický systém",
       {0, 0, 0, 0},
       {true, true, false, true},
       true},
      {1,
       {100, 7, 45, 20},
       "Spojité systémy 1. řádu – Hydraulický systém",
       {0, 0, 45, 20},
       {true, true, true, true},
       false},
  };
  for (const SetUpCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    Open(c.mode);
    EXPECT_EQ(w.Mode, c.mode);
    EXPECT_EQ(Maxima(), c.maxima);
    EXPECT_EQ(w.Caption(), QString::fromUtf8(c.caption));
    EXPECT_EQ(Positions(), c.positions);
    EXPECT_EQ(BarsVisible(), c.bars);
    EXPECT_EQ(w.ComboBox1->isVisible(), c.combo);
    EXPECT_TRUE(w.ComboBox1->isEnabled());
    // The samples button belongs to the second-order system alone.
    EXPECT_EQ(w.Button3->isVisible(), c.mode == 4);
    CloseBox();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Positions(), (std::array<int, 4>{0, 0, 0, 0}));
  }
}

TEST_F(Form2Test, ParameterKeepsItsValueOverAClosingWhileTheBarReturnsToItsSetUp) {
  Open(3);
  w.ScrollBar1->UserAction(QAbstractSlider::SliderToMaximum);
  EXPECT_FLOAT_EQ(params.D1, 4.0f);
  CloseBox();
  Open(3);
  EXPECT_EQ(w.ScrollBar1->Position(), 18);
  EXPECT_FLOAT_EQ(params.D1, 4.0f);
  // The paint shows the kept value while the bar stands at its set-up position.
  CanvasRecord rec;
  w.GetCanvas()->SetRecorder(&rec);
  w.Repaint();
  w.GetCanvas()->SetRecorder(nullptr);
  const CanvasCall* shown = rec.FindText(QStringLiteral("4.00"));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->p1, QPoint(350, 10));
  // The next run uses the value shown, not the bar's position.
  w.Button1Click();
  EXPECT_FLOAT_EQ(w.Graf1->MeritkoY(), 0.25f);
}

TEST_F(Form2Test, ScrollEventShowsTheValueOfThePositionItReads) {
  Open(3);
  Canvas& c = *w.GetCanvas();
  const TFont paintFont = c.Font;
  CanvasRecord rec;
  c.SetRecorder(&rec);
  w.ScrollBar2->UserAction(QAbstractSlider::SliderSingleStepSub);
  c.SetRecorder(nullptr);
  // The action reads the old position, the end of scroll the new one.
  const auto texts = rec.Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, QStringLiteral("2.00"));
  EXPECT_EQ(texts[1].text, QStringLiteral("1.90"));
  for (const CanvasCall& t : texts) {
    EXPECT_EQ(t.p1, QPoint(350, 40));
    EXPECT_EQ(t.font, paintFont);
    EXPECT_EQ(t.brush.Color, clBlack);
  }
  const auto cells = rec.Of(CanvasCall::Op::Rectangle);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0].p1, QPoint(340, 35));
  EXPECT_EQ(cells[0].p2, QPoint(400, 65));
  EXPECT_EQ(cells[0].pen.Color, clBlack);
  EXPECT_FLOAT_EQ(params.B1, 1.9f);
  EXPECT_FLOAT_EQ(params.D1, 2.0f);  // mode 3 keeps its own spring
  EXPECT_FLOAT_EQ(params.D2, 0.3f);
}

TEST_F(Form2Test, ValuesUseTheFixedFormatWithTwoDecimals) {
  Open(2);
  CanvasRecord rec;
  w.GetCanvas()->SetRecorder(&rec);
  w.ScrollBar3->UserAction(QAbstractSlider::SliderToMaximum);
  w.ScrollBar4->UserAction(QAbstractSlider::SliderPageStepAdd);
  w.GetCanvas()->SetRecorder(nullptr);
  std::vector<QString> shown;
  for (const CanvasCall& t : rec.Texts()) shown.push_back(t.text);
  // A page step is the bar's large step: a tenth of its 0..90 range.
  EXPECT_EQ(w.ScrollBar4->pageStep(), 9);
  EXPECT_EQ(shown, (std::vector<QString>{"600.00", "600.00", "10.00", "19.00"}));
}

TEST_F(Form2Test, StopWithNoRunClosesAndRestoresTheDefaults) {
  Open(2);
  w.ScrollBar3->UserAction(QAbstractSlider::SliderToMinimum);
  w.ScrollBar3->UserAction(QAbstractSlider::SliderToMinimum);
  ASSERT_FLOAT_EQ(params.P, 100.0f);
  w.Button2Click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_FLOAT_EQ(params.P, 600.0f);
  EXPECT_EQ(Positions(), (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_FALSE(w.Model().FRunning);
}

TEST_F(Form2Test, StartHidesTheBarsAndStartsTheFiftyMillisecondTick) {
  Open(3);
  w.ComboBox1->setCurrentIndex(1);
  w.Button1Click();
  EXPECT_EQ(BarsVisible(), (std::array<bool, 4>{false, false, false, false}));
  EXPECT_TRUE(w.Timer1->isActive());
  EXPECT_EQ(w.Timer1->interval(), 50);
  EXPECT_FALSE(w.ComboBox1->isEnabled());
  EXPECT_TRUE(w.Model().FRunning);
  EXPECT_EQ(w.Graf1->NazevGrafu(), QStringLiteral("Impulsní charakteristika mechanického systému"));
  EXPECT_EQ(w.Graf1->PopisY(), QStringLiteral("y [m]"));
  // D = 2, B = 2: the impulse 0.5 e^(-t) is within 2 % of its peak after 3.9 s.
  EXPECT_FLOAT_EQ(w.Graf1->MeritkoX(), 5.0f);
  // The impulse response peaks at its first sample, just below 0.5: the full
  // scale is the round 0.5 m above it.
  EXPECT_GE(w.Graf1->YMaxChange(), w.Graf1->Data[500 + 1]);
  EXPECT_FLOAT_EQ(w.Graf1->MeritkoY(), 0.5f);
  EXPECT_NEAR(w.Graf1->MeritkoY(), w.Model().FResponse[1], 0.01);
}

TEST_F(Form2Test, SecondStartRestartsAtTickZero) {
  Open(1);
  w.Button1Click();
  for (int i = 0; i < 30; ++i) w.Timer1Timer();
  ASSERT_EQ(w.Model().FTick, 30);
  w.Button1Click();
  EXPECT_EQ(w.Model().FTick, 0);
  EXPECT_TRUE(w.Timer1->isActive());
  w.Timer1Timer();
  EXPECT_EQ(w.Graf1->Data[2], 0);  // only samples 0 and 1 are revealed again
  EXPECT_EQ(w.Graf1->Data[1], w.Graf1->Data[501]);
  EXPECT_EQ(w.Model().PictureSamples()[1], 3);  // centimetres in the tank
}

// Each tick paints the chart whole with the part revealed so far, in red.
TEST_F(Form2Test, TickPaintsTheChartWithTheRevealedCurve) {
  Open(2);
  w.Button1Click();
  CanvasRecord rec;
  w.Graf1->GetCanvas()->SetRecorder(&rec);
  w.Timer1Timer();
  w.Graf1->GetCanvas()->SetRecorder(nullptr);
  EXPECT_FALSE(rec.Texts().empty());  // axes and labels too
  bool red = false;
  for (const CanvasCall& c : rec.calls) red = red || c.pen.Color == clRed;
  EXPECT_TRUE(red);
  EXPECT_TRUE(w.Graf1->ShowLine1);
}

TEST_F(Form2Test, LastTickEndsTheRunButKeepsItPrepared) {
  Open(4);
  w.Button1Click();
  RunToEnd();
  EXPECT_EQ(w.Model().FTick, 421);
  EXPECT_FALSE(w.Timer1->isActive());
  EXPECT_TRUE(w.Model().FRunning);
  // The box still shows the excitation of the run (no selection: the step).
  EXPECT_EQ(w.ComboBox1->currentIndex(), -1);
  EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("Skokem"));
  EXPECT_FALSE(w.ComboBox1->isEnabled());
  w.Repaint();  // a paint of mode 4 shows the box again, still disabled
  EXPECT_TRUE(w.ComboBox1->isVisible());
  EXPECT_EQ(BarsVisible(), (std::array<bool, 4>{false, false, false, false}));
  for (int i = 0; i < kRunSamples; ++i) ASSERT_EQ(w.Graf1->Data[i], w.Graf1->Data[500 + i]);

  w.Button2Click();  // the stop sequence, the window stays open
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.Model().FRunning);
  EXPECT_EQ(BarsVisible(), (std::array<bool, 4>{true, true, false, true}));
  EXPECT_TRUE(w.ComboBox1->isEnabled());
  EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("Skokem"));
  EXPECT_EQ(w.ComboBox1->currentIndex(), -1);
  EXPECT_FALSE(w.Graf1->ShowLine1);
  // The chart keeps the last run's title and samples.
  EXPECT_EQ(w.Graf1->NazevGrafu(),
            QStringLiteral("Přechodová charakteristika mechanického systému 2. řádu"));
  EXPECT_NE(w.Graf1->Data[500 + 100], 0);
}

TEST_F(Form2Test, SamplesAreIgnoredDuringARunAndShownAfterIt) {
  Open(4);
  w.Button1Click();
  w.Timer1Timer();
  w.Button3Click();
  EXPECT_EQ(w.Model().FSamplesShown, 0);
  EXPECT_EQ(w.Button3->text(), QStringLiteral("Vzorové průběhy"));
  EXPECT_FALSE(w.Graf1->ShowLine2);

  RunToEnd();
  w.Button3Click();
  EXPECT_EQ(w.Model().FSamplesShown, 1);
  EXPECT_EQ(w.Button3->text(), QStringLiteral("Zrušit"));
  EXPECT_TRUE(w.Graf1->ShowLine1 && w.Graf1->ShowLine2 && w.Graf1->ShowLine3);
  // A top of 1.5 m, in sample units of the chart's declaration, over the
  // 20 s in which the slowest of the three settles.
  EXPECT_NEAR(w.Graf1->YMaxChange() * w.Graf1->Units.yPerSample[0], 1.5, 1e-9);
  EXPECT_FLOAT_EQ(w.Graf1->MeritkoX(), 20.0f);
  EXPECT_FLOAT_EQ(w.Graf1->MeritkoY(), 1.5f);
  // The title says what the curves are: step responses, the samples.
  EXPECT_EQ(w.Graf1->NazevGrafu(),
            QStringLiteral("Přechodové charakteristiky 2. řádu – vzorové průběhy"));
  for (QWidget* c : std::initializer_list<QWidget*>{w.ScrollBar1, w.ScrollBar4, w.ComboBox1,
                                                    w.Button1, w.Button2}) {
    EXPECT_FALSE(c->isEnabled());
  }
  EXPECT_TRUE(w.Button3->isEnabled());

  w.Button3Click();
  EXPECT_EQ(w.Model().FSamplesShown, 0);
  EXPECT_EQ(w.Button3->text(), QStringLiteral("Vzorové průběhy"));
  EXPECT_FALSE(w.Graf1->ShowLine1 || w.Graf1->ShowLine2 || w.Graf1->ShowLine3);
  EXPECT_EQ(w.Graf1->MeritkoX(), 0.0f);
  EXPECT_EQ(w.Graf1->Data[1000 + 100], 0);
  // The run's title comes back, and the legend goes.
  EXPECT_EQ(w.Graf1->NazevGrafu(),
            QStringLiteral("Přechodová charakteristika mechanického systému 2. řádu"));
  EXPECT_TRUE(w.Graf1->Legenda().empty());
  EXPECT_TRUE(w.Button1->isEnabled() && w.Button2->isEnabled() && w.ComboBox1->isEnabled());
  // Enabling shows nothing: the finished run still hides its bars.
  EXPECT_FALSE(w.ScrollBar1->isVisible());
}

// The sample responses' CSV names each curve by its damping, after the
// quantity the axis shows; a run afterwards names its one curve by the axis.
TEST_F(Form2Test, TheSamplesCsvNamesEachCurveByItsDamping) {
  Open(4);
  w.Button1Click();
  RunToEnd();
  w.Button3Click();
  ASSERT_EQ(w.Model().FSamplesShown, 1);
  const QStringList lines = ChartCsv(*w.Graf1).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1 + 421);
  const QString y = w.Graf1->YAxisName();
  EXPECT_EQ(lines[0], w.Graf1->XAxisName() + "," + y + " – přetlumený," + y + " – kriticky tlumený," +
                          y + " – podtlumený");
  for (int i = 0; i <= 420; ++i) ASSERT_EQ(lines[1 + i].count(QLatin1Char(',')), 3) << i;
  w.Button3Click();
  w.Button1Click();
  RunToEnd();
  EXPECT_EQ(ChartCsv(*w.Graf1).section(QLatin1Char('\n'), 0, 0), w.Graf1->XAxisName() + "," + y);
}

TEST_F(Form2Test, SamplesStayShownOverAClosingOfTheSecondOrderWindowOnly) {
  Open(4);
  w.Button3Click();
  CloseBox();
  Open(4);
  EXPECT_EQ(w.Model().FSamplesShown, 1);
  EXPECT_FALSE(w.Button1->isEnabled());
  EXPECT_TRUE(w.Button3->isVisible());
  CloseBox();
  // The tank's window neither shows second-order curves nor offers them.
  Open(1);
  EXPECT_EQ(w.Model().FSamplesShown, 0);
  EXPECT_FALSE(w.Button3->isVisible());
  EXPECT_FALSE(w.Graf1->ShowLine1 || w.Graf1->ShowLine2 || w.Graf1->ShowLine3);
  EXPECT_TRUE(w.Graf1->Legenda().empty());
  EXPECT_EQ(w.Graf1->NazevGrafu(),
            QStringLiteral("Přechodová charakteristika hydraulického systému"));
  EXPECT_TRUE(w.Button1->isEnabled() && w.Button2->isEnabled() && w.ScrollBar3->isEnabled());
  EXPECT_EQ(w.Button3->text(), QStringLiteral("Vzorové průběhy"));
  w.Button3Click();  // hidden: a stray call shows nothing in this system
  CloseBox();
}

// The legend tells which colour is which damping case, with the damping
// ratio ζ = B / (2 √(D m)) of the curve's own m, B and D, and the chart draws
// it over its curves.
TEST_F(Form2Test, SampleLegendNamesEachCurvesCaseAndParameters) {
  Open(4);
  w.Button3Click();
  const auto& legend = w.Graf1->Legenda();
  ASSERT_EQ(legend.size(), 3u);
  const struct {
    TColor colour;
    const char* name;
    double m, B, D;
  } expected[] = {{clRed, "přetlumený", 0.1, 2, 1},
                  {clBlue, "kriticky tlumený", 1, 2, 1},
                  {clFuchsia, "podtlumený", 2, 1, 1}};
  for (int c = 0; c < 3; ++c) {
    const auto& e = expected[c];
    EXPECT_EQ(legend[c].color, e.colour) << c;
    const double zeta = e.B / (2 * std::sqrt(e.D * e.m));
    const QString want = QStringLiteral("%1: ζ = %2 (m = %3 kg, B = %4 N·s/m, D = %5 N/m)")
                             .arg(QString::fromUtf8(e.name), QString::number(zeta, 'g', 3),
                                  QString::number(e.m), QString::number(e.B), QString::number(e.D));
    EXPECT_EQ(legend[c].text, want) << c;
  }
  CanvasRecord rec;
  w.Graf1->GetCanvas()->SetRecorder(&rec);
  w.Graf1->Repaint();
  w.Graf1->GetCanvas()->SetRecorder(nullptr);
  for (const auto& entry : legend) {
    const CanvasCall* text = rec.FindText(entry.text);
    ASSERT_NE(text, nullptr) << entry.text.toStdString();
    // Inside the chart, and a bar of the colour the curve is shown in just left of it.
    EXPECT_TRUE(w.Graf1->rect().contains(text->p1));
    bool swatch = false;
    for (const CanvasCall& c : rec.calls)
      swatch = swatch || (c.op == CanvasCall::Op::Rectangle &&
                          c.brush.Color == w.Graf1->GetCanvas()->Shown(entry.color, ColourUse::Line) &&
                          std::abs(c.p2.y() - text->p1.y()) < 12 && c.p2.x() <= text->p1.x());
    EXPECT_TRUE(swatch) << entry.text.toStdString();
  }
  w.Button3Click();
}

// Whatever ran before, in whichever order the systems are opened, the chart
// shows the opened system's own title and captions, and no scale until its
// own first run.
TEST_F(Form2Test, EveryOpeningShowsItsOwnSystemsChart) {
  const QString titles[4] = {QStringLiteral("Přechodová charakteristika hydraulického systému"),
                             QStringLiteral("Přechodová charakteristika tepelného systému"),
                             QStringLiteral("Přechodová charakteristika mechanického systému"),
                             QStringLiteral("Přechodová charakteristika mechanického systému 2. řádu")};
  const QString captions[4] = {QStringLiteral("y [m]"), QStringLiteral("T [°C]"),
                               QStringLiteral("y [m]"), QStringLiteral("y [m]")};
  std::array<int, 4> order = {1, 2, 3, 4};
  int orders = 0;
  do {
    for (const int mode : order) {
      SCOPED_TRACE(testing::Message() << "order " << order[0] << order[1] << order[2] << order[3]
                                      << ", mode " << mode);
      Open(mode);
      EXPECT_EQ(w.Graf1->NazevGrafu(), titles[mode - 1]);
      EXPECT_EQ(w.Graf1->PopisX(), QStringLiteral("t [s]"));
      EXPECT_EQ(w.Graf1->PopisY(), captions[mode - 1]);
      EXPECT_EQ(w.Graf1->MeritkoX(), 0.0f);
      EXPECT_EQ(w.Graf1->MeritkoY(), 0.0f);
      EXPECT_FALSE(w.Graf1->ShowLine1 || w.Graf1->ShowLine2 || w.Graf1->ShowLine3);
      // A run, a few ticks, and the closing the student picks in turn.
      w.Button1Click();
      for (int i = 0; i < 5; ++i) w.Timer1Timer();
      EXPECT_EQ(w.Graf1->NazevGrafu(), titles[mode - 1]);
      if (mode == 4 && orders % 2 == 0) {
        RunToEnd();
        w.Button3Click();
      }
      if (orders % 3 == 0) w.Button2Click();
      CloseBox();
    }
    ++orders;
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(orders, 24);
}

TEST_F(Form2Test, ClosingDuringARunStopsItAndShowsTheStep) {
  Open(3);
  w.ComboBox1->setCurrentIndex(1);
  w.Button1Click();
  w.Timer1Timer();
  CloseBox();
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(w.Timer1->isActive());
  EXPECT_FALSE(w.Model().FRunning);
  // Never empty: no selection is the step, and the box reads so.
  EXPECT_EQ(w.ComboBox1->currentIndex(), -1);
  EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("Skokem"));
  EXPECT_TRUE(w.ComboBox1->isEnabled());
  EXPECT_TRUE(w.ScrollBar1->isVisibleTo(&w));
  EXPECT_FALSE(w.Graf1->ShowLine1);
  EXPECT_EQ(Positions(), (std::array<int, 4>{0, 0, 0, 0}));
  // The parameters are kept, and the box's step is what runs.
  Open(3);
  w.Button1Click();
  EXPECT_EQ(w.Graf1->NazevGrafu(),
            QStringLiteral("Přechodová charakteristika mechanického systému"));
}

TEST_F(Form2Test, ExcitationCanOnlyBePickedFromTheList) {
  Open(3);
  QLineEdit* edit = w.ComboBox1->lineEdit();
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, "Impulsem x");
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClick(edit, Qt::Key_Home);
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("Skokem"));
  EXPECT_EQ(w.ComboBox1->count(), 2);
  EXPECT_EQ(w.ComboBox1->currentIndex(), -1);
  w.ComboBox1->setCurrentIndex(1);
  EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("Impulsem"));
}

TEST_F(Form2Test, TankStartFillsTheInflowPipeOnlyWhenSomethingFlowsIn) {
  Open(1);
  CanvasRecord rec;
  w.GetCanvas()->SetRecorder(&rec);
  w.Button1Click();
  ASSERT_FALSE(rec.Of(CanvasCall::Op::Rectangle).empty());
  const CanvasCall pipe = rec.Of(CanvasCall::Op::Rectangle).front();
  EXPECT_EQ(pipe.p1, QPoint(31, 256));
  EXPECT_EQ(pipe.brush.Color, clAqua);
  w.Button2Click();
  w.ScrollBar4->UserAction(QAbstractSlider::SliderToMinimum);
  ASSERT_EQ(params.q1, 0.0f);
  rec.Clear();
  w.Button1Click();
  EXPECT_TRUE(rec.Of(CanvasCall::Op::Rectangle).empty());
  w.GetCanvas()->SetRecorder(nullptr);
}

TEST_F(Form2Test, TickMovesThePictureWithTheRevealedSamples) {
  // A tank started half full: the first tick fills it up to row 449.
  params.y0 = 0.5f;
  Open(1);
  w.Button1Click();
  CanvasRecord rec;
  w.GetCanvas()->SetRecorder(&rec);
  w.Timer1Timer();
  w.GetCanvas()->SetRecorder(nullptr);
  const auto rects = rec.Of(CanvasCall::Op::Rectangle);
  ASSERT_FALSE(rects.empty());
  EXPECT_EQ(rects.front().p1, QPoint(76, 549));
  EXPECT_EQ(rects.front().p2, QPoint(274, 449));
  EXPECT_EQ(rects.front().brush.Color, clAqua);
}

TEST_F(Form2Test, ClosingWithSamplesShownOverAFinishedRunKeepsAllThree) {
  Open(4);
  w.Button1Click();
  RunToEnd();
  w.Button3Click();
  ASSERT_EQ(w.Model().FSamplesShown, 1);
  std::array<std::int32_t, 1500> samples;
  std::copy(std::begin(w.Graf1->Data), std::end(w.Graf1->Data), samples.begin());
  CloseBox();
  Open(4);
  EXPECT_EQ(w.Model().FSamplesShown, 1);
  EXPECT_TRUE(w.Graf1->ShowLine1 && w.Graf1->ShowLine2 && w.Graf1->ShowLine3);
  EXPECT_TRUE(std::equal(samples.begin(), samples.end(), std::begin(w.Graf1->Data)));
  // Every control but "Zrušit" stays disabled, the box too.
  for (QWidget* c : std::initializer_list<QWidget*>{w.ScrollBar1, w.ScrollBar2, w.ScrollBar4,
                                                    w.ComboBox1, w.Button1, w.Button2}) {
    EXPECT_FALSE(c->isEnabled()) << c->metaObject()->className();
  }
  EXPECT_FALSE(w.ComboBox1->currentText().isEmpty());
  EXPECT_TRUE(w.Button3->isEnabled());
  w.Button3Click();
  EXPECT_TRUE(w.ComboBox1->isEnabled() && w.Button1->isEnabled());
}

TEST_F(Form2Test, TheBoxShowsTheExcitationTheNextStartUses) {
  Open(3);
  w.ComboBox1->setCurrentIndex(1);
  w.Button1Click();
  RunToEnd();
  EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("Impulsem"));
  w.Button1Click();  // the restart runs what the box shows
  EXPECT_EQ(w.Graf1->NazevGrafu(), QStringLiteral("Impulsní charakteristika mechanického systému"));
  RunToEnd();
  w.Button2Click();
  // Stopped: back to the step, and the box says so.
  EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("Skokem"));
  w.Button1Click();
  EXPECT_EQ(w.Graf1->NazevGrafu(),
            QStringLiteral("Přechodová charakteristika mechanického systému"));
}

// The chart's declaration: the top line's label is the full scale in metres
// or degrees, the right end the last sample's time, and the true values are
// the samples read in those units, only where the run has revealed them.
TEST_F(Form2Test, ChartDeclaresWhatItsSamplesStandFor) {
  for (int mode = 1; mode <= 4; ++mode) {
    SCOPED_TRACE(mode);
    Open(mode);
    w.Button1Click();
    for (int i = 0; i < 100; ++i) w.Timer1Timer();
    const graf::ChartUnits& u = w.Graf1->Units;
    ASSERT_TRUE(u.Declared());
    EXPECT_NEAR(w.Graf1->YMaxChange() * u.yPerSample[0], w.Graf1->MeritkoY(),
                1e-6 * w.Graf1->MeritkoY());
    EXPECT_NEAR(u.Abscissa(420), w.Graf1->MeritkoX(), 1e-4);
    // One sample unit is at most one pixel of the plot's half height.
    EXPECT_GE(w.Graf1->YMaxChange(), w.Graf1->height() / 2 - 20);
    for (int i = 0; i <= 100; ++i) {
      const double v = u.trueValue(0, i);
      // A zero sample after the first two is left out by the chart: no value.
      if (i > 1 && w.Graf1->Data[i] == 0) {
        ASSERT_TRUE(std::isnan(v)) << i;
        continue;
      }
      ASSERT_FALSE(std::isnan(v)) << i;
      // The sample is the value rounded down to its unit; under one unit
      // above 0 it is -1, on the axis, never the 0 the chart leaves out.
      ASSERT_LE(w.Graf1->Data[i] * u.yPerSample[0], v + 1e-9) << i;
      ASSERT_GT((w.Graf1->Data[i] + (w.Graf1->Data[i] == -1 ? 2 : 1)) * u.yPerSample[0], v) << i;
    }
    EXPECT_TRUE(std::isnan(u.trueValue(0, 101)));
    EXPECT_TRUE(std::isnan(u.trueValue(2, 50)));
    w.Button2Click();
    EXPECT_TRUE(std::isnan(u.trueValue(0, 50)));
    w.Close();
  }
  // The sample responses, in metres over 20 s.
  Open(4);
  w.Button3Click();
  const graf::ChartUnits& u = w.Graf1->Units;
  EXPECT_NEAR(u.Abscissa(420), 20.0, 1e-9);
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i <= 420; ++i) {
      if (i > 1 && w.Graf1->Data[500 * c + i] == 0) continue;
      const std::int32_t sample = w.Graf1->Data[500 * c + i];
      ASSERT_NEAR(sample * u.yPerSample[c], u.trueValue(c, i), (sample == -1 ? 2 : 1) * u.yPerSample[c]);
    }
  // All three settle at 1 m (K = 1/D = 1).
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(u.trueValue(c, 420), 1.0, 0.01) << c;
  w.Button3Click();
}

// A repaint in the middle of a run, after it and after a restart gives the
// picture the run has drawn: the liquid, the column, the spring where they are.
TEST_F(Form2Test, RepaintDuringARunKeepsThePicture) {
  for (int mode = 1; mode <= 4; ++mode) {
    SCOPED_TRACE(mode);
    Open(mode);
    if (mode == 1) w.Model().ParameterFromPosition(1, 1, 30);  // starts filled to 0.3 m
    w.Repaint();
    w.Button1Click();
    const QImage started = w.FormSurface()->Image().copy();
    for (int i = 0; i < 150; ++i) w.Timer1Timer();
    const QImage midRun = w.FormSurface()->Image().copy();
    EXPECT_NE(midRun, started);
    w.Repaint();
    EXPECT_EQ(w.FormSurface()->Image(), midRun);
    RunToEnd();
    const QImage finished = w.FormSurface()->Image().copy();
    w.Repaint();
    EXPECT_EQ(w.FormSurface()->Image(), finished);
    // A restart begins from the picture at rest, not over the old liquid.
    w.Button1Click();
    EXPECT_EQ(w.FormSurface()->Image(), started);
    w.Button2Click();
    w.Close();
    w.Model().ResetParameters();
  }
}

// The chart mid-run and after the run: a full repaint draws the revealed
// curve as the ticks drew it.
TEST_F(Form2Test, ChartRepaintDuringARunKeepsTheCurve) {
  for (int mode = 1; mode <= 4; ++mode) {
    SCOPED_TRACE(mode);
    Open(mode);
    w.Button1Click();
    ProcessEvents();  // the chart's new axes, before the first tick
    w.Timer1->stop();
    for (int i = 0; i < 150; ++i) w.Timer1Timer();
    const QImage midRun = w.Graf1->Image().copy();
    w.Graf1->Repaint();
    EXPECT_EQ(w.Graf1->Image(), midRun);
    RunToEnd();
    const QImage finished = w.Graf1->Image().copy();
    w.Graf1->Repaint();
    EXPECT_EQ(w.Graf1->Image(), finished);
    w.Button2Click();
    w.Close();
  }
}

// What the tank and the thermometer show at the end of a run with the
// defaults: the level of 99 cm and the temperature of 79 °C, 2 pixels each.
TEST_F(Form2Test, FinishedRunShowsTheLevelAndTheTemperature) {
  struct Case {
    int mode;
    int x;        // a column inside the liquid or the mercury
    int topRow;   // the first row of the colour
    int fromRow;  // scanned upward from here
    TColor color;
  } cases[] = {{1, 150, 549 - 2 * 99, 548, clAqua}, {2, 225, 480 - 2 * (79 - 20), 479, clRed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Open(c.mode);
    w.Button1Click();
    RunToEnd();
    for (bool repainted : {false, true}) {
      if (repainted) w.Repaint();
      const QImage img = w.FormSurface()->Image();
      const QColor want = QColor::fromRgb((c.color >> 16) & 0xFF, (c.color >> 8) & 0xFF, c.color & 0xFF);
      int top = c.fromRow;
      while (top > 0 && img.pixelColor(c.x, top - 1) == want) --top;
      EXPECT_EQ(img.pixelColor(c.x, c.fromRow), want);
      EXPECT_EQ(top, c.topRow) << (repainted ? "after a repaint" : "as the ticks drew it");
    }
    w.Button2Click();
    w.Close();
  }
}

// The thermal time ticks are whole seconds of 10 or more and print without
// decimals; the shorter ticks of the others keep theirs (4.2 s, 1 s, 1 s;
// the samples 4 s).
TEST_F(Form2Test, TimeLabelsKeepTheDecimalsTheirTicksNeed) {
  const struct {
    int mode;
    bool whole;
  } cases[] = {{2, true}, {1, false}, {3, false}, {4, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    Open(c.mode);
    w.Button1Click();
    EXPECT_EQ(w.Graf1->DecimalX(), c.whole);
    const double tick = w.Graf1->MeritkoX() * 0.2;
    EXPECT_EQ(c.whole, tick >= 10 && std::fabs(tick - std::round(tick)) < 1e-6);
    w.Button2Click();
    w.Close();
  }
  Open(2);
  w.Button1Click();
  RunToEnd();
  w.Button3Click();
  EXPECT_FALSE(w.Graf1->DecimalX());
  w.Button3Click();
}

// The disabled excitation box still reads: its text against its background
// at a contrast of 4.5 : 1 at least (relative luminance of sRGB).
TEST_F(Form2Test, DisabledExcitationBoxIsReadable) {
  auto luminance = [](QColor c) {
    double sum = 0;
    const double weights[3] = {0.2126, 0.7152, 0.0722};
    const int channels[3] = {c.red(), c.green(), c.blue()};
    for (int i = 0; i < 3; ++i) {
      const double v = channels[i] / 255.0;
      sum += weights[i] * (v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return sum;
  };
  Open(3);
  w.Button1Click();
  ASSERT_FALSE(w.ComboBox1->isEnabled());
  const QImage img = w.ComboBox1->grab().toImage();
  // Background: the colour of most pixels of the edit part; text: the pixel
  // that stands out most from it.
  std::map<QRgb, int> counts;
  const QRect edit = w.ComboBox1->lineEdit()->geometry();
  for (int y = edit.top(); y <= edit.bottom(); ++y)
    for (int x = edit.left(); x <= edit.right(); ++x) ++counts[img.pixel(x, y)];
  const QRgb background = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                            return a.second < b.second;
                          })->first;
  const double lb = luminance(QColor::fromRgb(background));
  double best = 1;
  for (const auto& [rgb, n] : counts) {
    const double lt = luminance(QColor::fromRgb(rgb));
    best = std::max(best, (std::max(lt, lb) + 0.05) / (std::min(lt, lb) + 0.05));
  }
  EXPECT_GE(best, 4.5);
  w.Button2Click();
}

