#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <algorithm>
#include <functional>
#include <string>

#include "chart_export.h"
#include "trig_form_window.h"
#include "gallery.h"

using namespace orvel;

namespace {

// Each test opens its own window as the main window does (shown, first paint)
// and records the drawing on its surface.
class Form5Test : public testing::Test {
 protected:
  void SetUp() override {
    w.Open();
    ProcessEvents();
    w.GetCanvas()->SetRecorder(&record);
  }
  void TearDown() override {
    w.GetCanvas()->SetRecorder(nullptr);
    if (w.isVisible()) w.Close();
  }
  static void Step(ScrollBar* bar, int steps) {
    for (int i = 0; i < std::abs(steps); ++i)
      bar->UserAction(steps < 0 ? QAbstractSlider::SliderSingleStepSub
                                : QAbstractSlider::SliderSingleStepAdd);
  }
  void Counts(int sine, int cosine, int dc) {
    Step(w.ScrollBar1, sine);
    Step(w.ScrollBar2, cosine);
    Step(w.ScrollBar3, dc);
  }
  void CloseBox() {
    QCloseEvent e;
    QApplication::sendEvent(&w, &e);
  }
  const CanvasCall* LastTextAt(int x, int y) const {
    return record.LastTextAt({x, y});
  }
  QString TextAt(int x, int y) const {
    const CanvasCall* c = LastTextAt(x, y);
    return c ? c->text : QStringLiteral("<none>");
  }
  static bool Zero(const TGraf* g, int count = kTrigSamples) {
    return std::all_of(g->Data, g->Data + count, [](std::int32_t v) { return v == 0; });
  }
  std::vector<QWidget*> Visible() const {
    std::vector<QWidget*> out;
    for (QWidget* c : std::initializer_list<QWidget*>{
             w.Button1, w.Button2, w.Button3, w.Button4, w.Button5, w.ScrollBar1, w.ScrollBar2,
             w.ScrollBar3, w.ScrollBar4, w.ScrollBar5, w.ScrollBar6, w.Graf1, w.Graf2, w.Graf3,
             w.Graf4})
      if (!c->isHidden()) out.push_back(c);
    return out;
  }

  TForm5 w;
  CanvasRecord record;
};

TEST_F(Form5Test, DesignValues) {
  EXPECT_EQ(w.Caption(), QStringLiteral("Teorie pro skládání signálů v trigonometrickém tvaru + "
                                        "zadání počtu zpracovávaných signálů"));
  EXPECT_EQ(w.size(), QSize(900, 600));
  EXPECT_EQ(w.Color(), clBlack);
  EXPECT_EQ(w.Button1->text(), QStringLiteral("Vytvořit signál"));
  EXPECT_EQ(w.Button1->geometry(), QRect(24, 520, 145, 57));
  EXPECT_EQ(w.Button2->geometry(), QRect(728, 520, 145, 57));
  EXPECT_EQ(w.Button3->geometry(), QRect(376, 520, 145, 57));
  EXPECT_EQ(w.Button4->geometry(), QRect(712, 8, 121, 49));
  EXPECT_EQ(w.Button5->text(), QStringLiteral("Změna hodnot"));
  EXPECT_EQ(w.ScrollBar1->geometry(), QRect(472, 280, 73, 17));
  EXPECT_EQ(w.ScrollBar6->geometry(), QRect(512, 104, 81, 17));
  EXPECT_EQ((std::array{w.ScrollBar1->Max(), w.ScrollBar2->Max(), w.ScrollBar3->Max(),
                        w.ScrollBar4->Max(), w.ScrollBar5->Max(), w.ScrollBar6->Max()}),
            (std::array{10, 10, 10, 200, 99, 36}));
  EXPECT_EQ(w.ScrollBar4->pageStep(), 10);
  EXPECT_EQ(w.ScrollBar6->pageStep(), 5);
  EXPECT_EQ(Visible(), (std::vector<QWidget*>{w.Button1, w.Button2, w.ScrollBar1, w.ScrollBar2,
                                              w.ScrollBar3}));
  EXPECT_EQ(w.Graf1->geometry(), QRect(24, 144, 410, 329));
  EXPECT_EQ(w.Graf2->NazevGrafu(), QStringLiteral("Výsledný signál"));
  EXPECT_EQ(w.Graf2->PopisY(), QStringLiteral("C [-]"));
  EXPECT_EQ(w.Graf3->geometry(), QRect(528, 16, 350, 225));
  EXPECT_EQ(w.Graf4->geometry(), QRect(528, 272, 350, 217));
  EXPECT_TRUE(w.Graf3->CarovyGraf() && w.Graf3->SpecOsaX() && !w.Graf3->SpecOsaY());
  EXPECT_TRUE(w.Graf4->CarovyGraf() && w.Graf4->SpecOsaX() && w.Graf4->SpecOsaY());
  EXPECT_EQ(w.Graf4->TypOs(), 2);
  EXPECT_EQ(w.Graf1->TypOs(), 1);
  for (TGraf* g : {w.Graf1, w.Graf2, w.Graf3, w.Graf4}) {
    EXPECT_EQ(g->BarvaPozadi(), cl3DLight);
    EXPECT_EQ(g->BarvaCary1(), clRed);
  }
}

TEST_F(Form5Test, TheoryPageTextsFontsAndCounts) {
  Counts(3, 2, 4);
  record.Clear();
  w.Repaint();
  const auto texts = record.Texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].text, QStringLiteral("Pokud je obecný signál popsán pomocí obecné funkce:"));
  EXPECT_EQ(texts[0].p1, QPoint(20, 30));
  for (const CanvasCall& t : texts) {
    EXPECT_EQ(t.font.Color, clYellow) << t.text.toStdString();
    EXPECT_EQ(t.brush.Color, clBlack) << t.text.toStdString();
  }
  // the counts column
  EXPECT_EQ(TextAt(560, 280), QStringLiteral("k=3"));
  EXPECT_EQ(TextAt(560, 320), QStringLiteral("k=2"));
  // The DC component is c0, not a count k.
  EXPECT_EQ(TextAt(560, 360), QStringLiteral("c"));
  EXPECT_NE(record.FindText(QStringLiteral("=4")), nullptr);
  EXPECT_EQ(record.FindText(QStringLiteral("k=4")), nullptr);
  // every omega and phi of the four formulas is the Symbol face at a 19-pixel cell
  int omegas = 0, phis = 0;
  for (const CanvasCall& t : texts) {
    if (t.font.Height != 19 || t.font.Name != QStringLiteral("Symbol")) continue;
    omegas += t.text == QStringLiteral("w");
    phis += t.text == QStringLiteral("j");
  }
  EXPECT_EQ(omegas, 5);  // four formulas and the constant's explanation
  EXPECT_EQ(phis, 5);
  const CanvasCall* twoPi = record.FindText(QStringLiteral("2p"));
  ASSERT_TRUE(twoPi);
  EXPECT_EQ(twoPi->font.Name, QStringLiteral("Symbol"));
  // the large bold prompts and the small regular explanations
  EXPECT_EQ(LastTextAt(20, 250)->font, (TFont{"MS Sans Serif", 19, clYellow, true}));
  EXPECT_EQ(LastTextAt(100, 100)->font, (TFont{"MS Sans Serif", 12, clYellow, false}));
  EXPECT_EQ(LastTextAt(30, 360)->text, QStringLiteral("Zadej hodnotu stejnosměrné složky c"));
  EXPECT_FALSE(LastTextAt(30, 360)->font.Bold);
  // the fraction bar of T = 2π/ω: 30 pixels under 2π, right of "T_k ="
  const auto lines = record.Of(CanvasCall::Op::LineTo);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].p2.y(), 186);
  EXPECT_EQ(lines[0].p1 - lines[0].p2, QPoint(30, 0));
  EXPECT_GE(lines[0].p2.x(), 455);
  EXPECT_EQ(lines[0].pen.Color, clYellow);
  EXPECT_EQ(lines[0].pen.Width, 1);
  EXPECT_GT(twoPi->p1.x(), lines[0].p2.x());
  EXPECT_LT(twoPi->p1.x(), lines[0].p1.x());
  // the page starts with a black fill of the client area
  const auto fills = record.Of(CanvasCall::Op::Rectangle);
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills[0].p2, QPoint(899, 599));
  EXPECT_EQ(fills[0].brush.Color, clBlack);
  // what the refresh drawings rely on
  EXPECT_EQ(w.GetCanvas()->Font, (TFont{"MS Sans Serif", 19, clYellow, true}));
}

// The box a text stands on, measured in the face it was written in.
QRect TextBox(Canvas& c, const CanvasCall& t) {
  const TFont saved = c.Font;
  c.Font = t.font;
  const QRect box(t.p1, QSize(c.TextWidth(t.text), std::abs(t.font.Height)));
  c.Font = saved;
  return box;
}

// Whether `box` lies within the blanks before the colon of `prompt`.
bool InBlanks(Canvas& c, const CanvasCall& prompt, const QRect& box) {
  const int colon = prompt.text.lastIndexOf(QLatin1Char(':'));
  if (colon < 3 || !prompt.text.mid(colon - 3, 3).trimmed().isEmpty()) return false;
  int start = colon;
  while (start > 0 && prompt.text[start - 1] == QLatin1Char(' ')) --start;
  const TFont saved = c.Font;
  c.Font = prompt.font;
  const int from = prompt.p1.x() + c.TextWidth(prompt.text.left(start));
  const int to = prompt.p1.x() + c.TextWidth(prompt.text.left(colon));
  c.Font = saved;
  return box.left() >= from && box.right() < to;
}

// No opaque text box covers another text: subscripts stand beside their
// letters and the Greek letters in their gaps, in our faces' widths.
TEST_F(Form5Test, NoTextHidesAnotherOnThePageOrThePrompts) {
  for (int stage = 0; stage < 2; ++stage) {
    SCOPED_TRACE(testing::Message() << "stage " << stage);
    if (stage == 1) {
      Counts(1, 0, 0);
      w.Button1Click();
    }
    record.Clear();
    w.Repaint();
    const auto texts = record.Texts();
    Canvas& c = *w.GetCanvas();
    for (size_t i = 0; i < texts.size(); ++i) {
      const QRect later = TextBox(c, texts[i]);
      for (size_t j = 0; j < i; ++j) {
        // A later text over an earlier one hides it: they must not meet.
        const QRect earlier = TextBox(c, texts[j]);
        // A letter may stand in the blanks a prompt leaves for it before its colon.
        if (InBlanks(c, texts[j], later)) continue;
        EXPECT_FALSE(later.intersects(earlier))
            << texts[i].text.toStdString() << " over " << texts[j].text.toStdString();
      }
    }
    // A prompt reads "words ω:": the Greek letter after its words, the colon
    // right after the letter, with no blank before it.
    for (const auto& [words, letter] :
         {std::pair{"Zadej hodnotu úhlového kmitočtu", "w"}, {"Zadej hodnotu počáteční fáze", "j"}}) {
      if (stage != 1) continue;
      const CanvasCall* prompt = nullptr;
      for (const CanvasCall& t : texts)
        if (t.text.startsWith(QString::fromUtf8(words))) prompt = &t;
      ASSERT_TRUE(prompt) << words;
      EXPECT_EQ(prompt->text, QString::fromUtf8(words) + QLatin1Char(' '));
      const CanvasCall* greek = nullptr;
      const CanvasCall* colon = nullptr;
      for (const CanvasCall& t : texts) {
        if (t.text == QString::fromUtf8(letter) && t.font.Name == QStringLiteral("Symbol"))
          greek = &t;
        if (t.text == QStringLiteral(":") && t.p1.y() == prompt->p1.y()) colon = &t;
      }
      ASSERT_TRUE(greek) << letter;
      ASSERT_TRUE(colon) << letter;
      EXPECT_GE(greek->p1.x(), TextBox(c, *prompt).right()) << letter;
      EXPECT_EQ(colon->p1.x(), TextBox(c, *greek).right() + 1) << letter;
    }
  }
}

// Before the Greek letters the line at 280 uses the 15 cell, after them the 12
// cell; the line at 320 the other way round; the upper formulas all 12.
TEST_F(Form5Test, FormulaLinesMixTheirHeights) {
  record.Clear();
  w.Repaint();
  const auto texts = record.Texts();
  struct Case {
    QPoint start;
    int before, after;
  };
  for (const Case& t : {Case{{320, 280}, 15, 12}, Case{{320, 320}, 12, 15}, Case{{420, 33}, 12, 12},
                        Case{{585, 33}, 12, 12}}) {
    SCOPED_TRACE(testing::Message() << t.start.x() << "," << t.start.y());
    size_t i = 0;
    while (i < texts.size() && texts[i].p1 != t.start) ++i;
    ASSERT_LT(i, texts.size());
    bool greekSeen = false;
    for (int piece = 0; piece < 9; ++piece, ++i) {
      ASSERT_LT(i, texts.size());
      if (texts[i].font.Name == QStringLiteral("Symbol")) {
        greekSeen = true;
        EXPECT_EQ(texts[i].font.Height, 19);
        continue;
      }
      EXPECT_EQ(texts[i].font.Height, greekSeen ? t.after : t.before) << texts[i].text.toStdString();
    }
  }
}

// Each formula reads left to right from its start point: C_k, the function,
// ω_k, t, φ_k and the closing bracket.
TEST_F(Form5Test, FormulasReadInOrderFromTheirStartPoints) {
  record.Clear();
  w.Repaint();
  const auto texts = record.Texts();
  const QStringList order = {"f(t)=C", "k", " sin(", "w", "k", " t + ", "j", "k"};
  for (const QPoint start : {QPoint(420, 33), QPoint(585, 33), QPoint(320, 280), QPoint(320, 320)}) {
    SCOPED_TRACE(testing::Message() << start.x() << "," << start.y());
    size_t first = 0;
    while (first < texts.size() && texts[first].p1 != start) ++first;
    ASSERT_LT(first + order.size(), texts.size());
    for (int k = 0; k < order.size(); ++k) {
      const CanvasCall& t = texts[first + k];
      if (order[k] == QStringLiteral(" sin("))
        EXPECT_TRUE(t.text == QStringLiteral(" sin(") || t.text == QStringLiteral(" cos("));
      else
        EXPECT_EQ(t.text, order[k]);
      if (k > 0) EXPECT_GT(t.p1.x(), texts[first + k - 1].p1.x());
      // Within the line: subscripts a little lower, Greek letters a little higher.
      EXPECT_NEAR(t.p1.y(), start.y(), 4);
    }
  }
}

TEST_F(Form5Test, CountBarsStoreTheFinalPositionAndRedrawTheirValue) {
  Step(w.ScrollBar2, 3);
  EXPECT_EQ(w.Model().CosineCount, 3);
  const auto fills = record.Of(CanvasCall::Op::Rectangle);
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.back().p1, QPoint(555, 310));
  EXPECT_EQ(fills.back().p2, QPoint(600, 340));
  EXPECT_EQ(fills.back().pen.Color, clBlack);
  EXPECT_EQ(TextAt(560, 320), QStringLiteral("k=3"));
  EXPECT_TRUE(LastTextAt(560, 320)->font.Bold);
  EXPECT_FALSE(w.GetCanvas()->Font.Bold);  // each refresh ends in the regular style
  Step(w.ScrollBar3, 12);                  // stops at 10
  EXPECT_EQ(w.Model().DcLevel, 10);
  EXPECT_EQ(TextAt(560, 360), QStringLiteral("c"));
  EXPECT_NE(record.FindText(QStringLiteral("=10")), nullptr);
}

TEST_F(Form5Test, StartPressNeedsOneToTenComponents) {
  w.Button1Click();
  EXPECT_EQ(w.Stage, 0);
  Counts(6, 5, 0);
  w.Button1Click();
  EXPECT_EQ(w.Stage, 0);
  EXPECT_EQ(w.Button1->text(), QStringLiteral("Vytvořit signál"));
  Step(w.ScrollBar2, -1);
  w.Button1Click();
  EXPECT_EQ(w.Stage, 1);
  EXPECT_EQ(w.ComponentNo, 1);
  EXPECT_EQ(w.Model().SineCount, 6);  // the counts keep their values
  EXPECT_EQ(w.Model().CosineCount, 4);
  EXPECT_EQ(w.ScrollBar1->Position(), 0);
  EXPECT_EQ(w.ScrollBar4->Position(), 100);
  EXPECT_EQ(w.Button1->text(), QStringLiteral("Další signál"));
  EXPECT_EQ(Visible(), (std::vector<QWidget*>{w.Button1, w.Button2, w.Button3, w.Button4,
                                              w.Button5, w.ScrollBar4, w.ScrollBar5, w.ScrollBar6,
                                              w.Graf1, w.Graf2}));
  EXPECT_EQ(w.Current, kTrigDefaultComponent);
  EXPECT_EQ(w.Graf1->MeritkoX(), 0.0f);
}

TEST_F(Form5Test, EntryPromptsShowTheCurrentValues) {
  Counts(1, 0, 0);
  w.Button1Click();
  Step(w.ScrollBar4, -25);
  Step(w.ScrollBar5, 2);
  Step(w.ScrollBar6, 9);
  EXPECT_EQ(w.Current, (TTrigComponent{-2.5, TTrigSignal::OmegaFromPosition(2), 45.0}));
  EXPECT_EQ(TextAt(620, 23), QStringLiteral("-2.5"));
  EXPECT_EQ(TextAt(620, 65), QStringLiteral("0.3"));
  EXPECT_EQ(TextAt(620, 105), QStringLiteral("45"));
  record.Clear();
  w.Repaint();
  EXPECT_EQ(TextAt(250, 65), QStringLiteral("Zadej hodnotu úhlového kmitočtu "));
  EXPECT_EQ(TextAt(250, 105), QStringLiteral("Zadej hodnotu počáteční fáze "));
  EXPECT_EQ(TextAt(620, 23), QStringLiteral("-2.5"));
  EXPECT_EQ(TextAt(620, 65), QStringLiteral("0.3"));
  EXPECT_EQ(TextAt(620, 105), QStringLiteral("45"));
  EXPECT_EQ(LastTextAt(620, 105)->font.Name, QStringLiteral("MS Sans Serif"));
}

TEST_F(Form5Test, DrawShowsComponentAndRunningSum) {
  Counts(1, 1, 2);
  w.Button1Click();
  Step(w.ScrollBar4, 10);  // 1.0
  Step(w.ScrollBar5, 9);   // 1.0
  w.Button4Click();
  EXPECT_TRUE(w.ScrollBar4->isHidden());
  EXPECT_EQ(w.Model().Slots[0], (TTrigComponent{1.0, 1.0, 0.0}));
  std::array<std::int32_t, kTrigSamples> want{};
  const TTrigScales s = ComponentCurve(w.Current, TTrigKind::Sine, want);
  EXPECT_TRUE(std::equal(want.begin(), want.end(), w.Graf1->Data));
  EXPECT_EQ(w.Graf1->MeritkoX(), s.MeritkoX);
  EXPECT_EQ(w.Graf1->MeritkoY(), 1.0f);
  EXPECT_TRUE(w.Graf1->ShowLine1 && w.Graf2->ShowLine1);
  // c0 = 2 plus sin 0; the top label is the round number 5 over the peak 2 + 1 of the sum.
  EXPECT_NEAR(w.Graf2->Data[0] * w.Graf2->Units.yPerSample[0], 2.0, 1e-3);
  EXPECT_NEAR(w.Graf2->MeritkoY(), 5.0, 1e-4);
  EXPECT_NEAR(w.Graf2->Units.trueValue(0, 70), 3.0, 1e-9);  // t = pi / 2
  EXPECT_FLOAT_EQ(w.Graf2->MeritkoX(), 9.424778f);
  EXPECT_NEAR(w.Graf2->Units.Abscissa(420), 9.424778, 1e-5);

  // the second component is a cosine
  w.Button1Click();
  EXPECT_TRUE(Zero(w.Graf1) && Zero(w.Graf2));
  EXPECT_FALSE(w.ScrollBar4->isHidden());
  w.Button4Click();
  EXPECT_EQ(w.Graf1->Data[0], 1300);  // cos 0 at full height
  EXPECT_EQ(w.Model().Slots[10], kTrigDefaultComponent);

  w.Button5Click();
  EXPECT_TRUE(Zero(w.Graf1) && Zero(w.Graf2));
  EXPECT_FALSE(w.ScrollBar6->isHidden());
  EXPECT_EQ(w.ScrollBar4->Position(), 100);
  EXPECT_EQ(w.Model().Slots[10], kTrigDefaultComponent);  // the slot keeps what was drawn
}

TEST_F(Form5Test, ComponentsNeverDrawnAreStoredWithTheBarValues) {
  Counts(3, 0, 0);
  w.Button1Click();
  Step(w.ScrollBar4, 20);  // 2.0, not drawn
  w.Button1Click();
  w.Button1Click();
  EXPECT_EQ(w.Stage, 1);
  w.Button1Click();  // the third press of "Další signál"
  EXPECT_EQ(w.Stage, 2);
  EXPECT_EQ(w.ComponentNo, 4);
  EXPECT_EQ(w.Model().Slots[0], (TTrigComponent{2.0, 0.1, 0.0}));
  EXPECT_EQ(w.Model().Slots[1], kTrigDefaultComponent);
  EXPECT_EQ(w.Model().Slots[2], kTrigDefaultComponent);
  EXPECT_EQ(Visible(),
            (std::vector<QWidget*>{w.Button2, w.Button3, w.Graf2, w.Graf3, w.Graf4}));
  EXPECT_EQ(w.Graf2->pos(), QPoint(50, 100));
}

TEST_F(Form5Test, ResultWritesSpectraAndSum) {
  Counts(1, 0, 3);
  w.Button1Click();
  Step(w.ScrollBar4, 20);  // C = 2
  Step(w.ScrollBar5, 49);  // omega = 5
  record.Clear();
  w.Button1Click();
  ASSERT_EQ(w.Stage, 2);
  // 3 + 2 sin 5t: the DC line 3 on the axis and on top, the two-sided lines
  // 1.0 at +-5, phase -90 at +5 (sine against the cosine reference) mirrored
  // at -5. The omega axis ends at the round 6, so that the ticks +-6 stand at
  // x = 175 -+ 134 and the lines inside the frame at 175 -+ 5/6 * 134, indices
  // 135 -+ 112.
  const auto value = [](const TGraf* g, int i) { return g->Data[i] * g->Units.yPerSample[0]; };
  EXPECT_NEAR(value(w.Graf3, 135), 3.0, 1e-3);
  EXPECT_NEAR(value(w.Graf3, 23), 1.0, 1e-3);
  EXPECT_NEAR(value(w.Graf3, 247), 1.0, 1e-3);
  EXPECT_EQ(std::count_if(w.Graf3->Data, w.Graf3->Data + TGraf::kDataSize,
                          [](std::int32_t v) { return v != 0; }),
            3);
  EXPECT_NEAR(value(w.Graf4, 247), -90.0, 1e-2);
  EXPECT_NEAR(value(w.Graf4, 23), 90.0, 1e-2);
  EXPECT_EQ(std::count_if(w.Graf4->Data, w.Graf4->Data + TGraf::kDataSize,
                          [](std::int32_t v) { return v != 0; }),
            2);
  EXPECT_FLOAT_EQ(w.Graf3->MeritkoY(), 5.0f);  // the round number over the line of 3
  EXPECT_FLOAT_EQ(w.Graf3->MeritkoX(), 6.0f);
  EXPECT_FLOAT_EQ(w.Graf4->MeritkoY(), 90.0f);
  EXPECT_NEAR(w.Graf3->Units.Abscissa(247), 112.0 * 6 / 134, 1e-9);
  EXPECT_NEAR(w.Graf3->Units.Abscissa(23), -112.0 * 6 / 134, 1e-9);
  EXPECT_TRUE(w.Graf3->ShowLine1 && w.Graf4->ShowLine1 && w.Graf2->ShowLine1);
  EXPECT_NEAR(value(w.Graf2, 0), 3.0, 1e-3);
  // stage 2 paints nothing of its own
  record.Clear();
  w.Repaint();
  EXPECT_TRUE(record.calls.empty());
}

// The spectra's CSV: one row per line, at its angular frequency itself,
// from -omega to +omega; for 3 + 2 sin 5t the plain Fourier coefficients
// |c(-5)| = |c(5)| = 1, c(0) = 3, arg c(5) = -90 degrees.
TEST_F(Form5Test, TheSpectraCsvHoldsOneRowPerLineAtItsFrequency) {
  Counts(1, 0, 3);
  w.Button1Click();
  Step(w.ScrollBar4, 20);  // C = 2
  Step(w.ScrollBar5, 49);  // omega = 5
  w.Button1Click();
  ASSERT_EQ(w.Stage, 2);
  const auto rows = [](TGraf* g) {
    QStringList lines = ChartCsv(*g).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeFirst();
    std::vector<std::pair<double, double>> out;
    for (const QString& line : lines)
      out.emplace_back(line.section(',', 0, 0).toDouble(), line.section(',', 1, 1).toDouble());
    return out;
  };
  const auto amplitude = rows(w.Graf3), phase = rows(w.Graf4);
  ASSERT_EQ(amplitude.size(), 3u);
  ASSERT_EQ(phase.size(), 3u);
  const double omega[3] = {-5, 0, 5}, magnitude[3] = {1, 3, 1}, degrees[3] = {90, 0, -90};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(amplitude[k].first, omega[k], 1e-6) << k;
    EXPECT_NEAR(amplitude[k].second, magnitude[k], 1e-6) << k;
    EXPECT_NEAR(phase[k].first, omega[k], 1e-6) << k;
    EXPECT_NEAR(phase[k].second, degrees[k], 1e-6) << k;
  }
}

TEST_F(Form5Test, BackFromResultKeepsCountsAndStartsOver) {
  Counts(1, 1, 1);
  w.Button1Click();
  Step(w.ScrollBar4, 30);
  w.Button1Click();
  Step(w.ScrollBar6, 4);
  w.Button1Click();
  ASSERT_EQ(w.Stage, 2);
  w.Button3Click();
  EXPECT_EQ(w.Stage, 1);
  EXPECT_EQ(w.ComponentNo, 1);
  EXPECT_EQ(w.Model().SineCount, 1);
  EXPECT_EQ(w.Model().CosineCount, 1);
  EXPECT_EQ(w.Model().DcLevel, 1);
  for (const TTrigComponent& slot : w.Model().Slots) EXPECT_EQ(slot, TTrigComponent{});
  EXPECT_EQ(w.Current, kTrigDefaultComponent);
  EXPECT_EQ(w.ScrollBar4->Position(), 100);  // the bars agree with the values shown
  EXPECT_EQ(w.ScrollBar6->Position(), 0);
  EXPECT_EQ(w.Graf2->pos(), QPoint(464, 144));
  EXPECT_EQ(Visible(), (std::vector<QWidget*>{w.Button1, w.Button2, w.Button3, w.Button4,
                                              w.Button5, w.ScrollBar4, w.ScrollBar5, w.ScrollBar6,
                                              w.Graf1, w.Graf2}));
  for (TGraf* g : {w.Graf1, w.Graf2, w.Graf3, w.Graf4}) EXPECT_TRUE(Zero(g));
  // two presses lead to the result again
  w.Button1Click();
  w.Button1Click();
  EXPECT_EQ(w.Stage, 2);

  // back twice: the theory page with the counts cleared
  w.Button3Click();
  w.Button3Click();
  EXPECT_EQ(w.Stage, 0);
  EXPECT_EQ(w.ComponentNo, 0);
  EXPECT_EQ(w.Model().ComponentCount(), 0);
  EXPECT_EQ(w.Model().DcLevel, 0);
  EXPECT_EQ(Visible(), (std::vector<QWidget*>{w.Button1, w.Button2, w.ScrollBar1, w.ScrollBar2,
                                              w.ScrollBar3}));
  EXPECT_EQ(w.Button1->text(), QStringLiteral("Další signál"));  // for the life of the window
}

// A new component erases the whole value column: no digit of a longer old
// amplitude stays beside the new one.
TEST_F(Form5Test, NextComponentErasesTheWholeValueColumn) {
  Counts(2, 0, 0);
  w.Button1Click();
  Step(w.ScrollBar4, -25);
  record.Clear();
  w.Button1Click();
  const auto fills = record.Of(CanvasCall::Op::Rectangle);
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.front().p1, QPoint(610, 10));
  EXPECT_EQ(fills.front().p2, QPoint(660, 120));
  EXPECT_EQ(TextAt(620, 23), QStringLiteral("0.1"));
}

// The window as it shows after a handler against the same window once every
// visible surface has painted anew from its state: whatever a handler draws,
// leaves out or repaints is what the window's own paints give.
std::string ShownAgainstRepainted(TForm5& w) {
  ProcessEvents();
  const QImage shown = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
  w.Repaint();
  for (TGraf* g : {w.Graf1, w.Graf2, w.Graf3, w.Graf4})
    if (g->isVisible()) g->Repaint();
  ProcessEvents();
  const QImage painted = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (shown.size() != painted.size()) return "the picture changed size";
  int differ = 0;
  QRect box;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) != painted.pixel(x, y)) {
        ++differ;
        box |= QRect(x, y, 1, 1);
      }
  if (differ == 0) return {};
  return std::to_string(differ) + " pixels differ within (" + std::to_string(box.left()) + ", " +
         std::to_string(box.top()) + ")-(" + std::to_string(box.right()) + ", " +
         std::to_string(box.bottom()) + ")";
}

TEST_F(Form5Test, EveryHandlerShowsWhatAFullRepaintOfItsStateShows) {
  // Charts draw their captions a size smaller at their very first paint
  // only; start them as after it, so that a repaint may differ in nothing.
  for (TGraf* g : {w.Graf1, w.Graf2, w.Graf3, w.Graf4}) {
    ASSERT_EQ(g->PaintCount(), 0);
    g->GetCanvas()->Font.SetSize(10);
  }
  const auto reopen = [this] {
    w.Open();
    ProcessEvents();
  };
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"sine count 2", [this] { Step(w.ScrollBar1, 2); }},
      {"cosine count 1", [this] { Step(w.ScrollBar2, 1); }},
      {"c0 3", [this] { Step(w.ScrollBar3, 3); }},
      {"start", [this] { w.Button1Click(); }},
      {"amplitude -2.5", [this] { Step(w.ScrollBar4, -25); }},
      {"omega", [this] { Step(w.ScrollBar5, 7); }},
      {"phase", [this] { Step(w.ScrollBar6, 9); }},
      {"draw component 1", [this] { w.Button4Click(); }},
      {"reset component 1", [this] { w.Button5Click(); }},
      {"larger amplitude", [this] { Step(w.ScrollBar4, 40); }},
      {"draw component 1 again", [this] { w.Button4Click(); }},
      {"next component", [this] { w.Button1Click(); }},
      {"draw component 2", [this] { w.Button4Click(); }},
      {"next component, not drawn", [this] { w.Button1Click(); }},
      {"result", [this] { w.Button1Click(); }},
      {"back to the components", [this] { w.Button3Click(); }},
      {"next component after the way back", [this] { w.Button1Click(); }},
      {"next component again", [this] { w.Button1Click(); }},
      {"result again", [this] { w.Button1Click(); }},
      {"back to the components again", [this] { w.Button3Click(); }},
      {"back to the counts", [this] { w.Button3Click(); }},
      {"counts again", [this] { Counts(1, 1, 0); }},
      {"start again", [this] { w.Button1Click(); }},
      {"cancel, then open again", [&] { w.Button2Click(); reopen(); }},
      {"counts after reopening", [this] { Counts(1, 0, 2); }},
      {"start after reopening", [this] { w.Button1Click(); }},
      {"result of one", [this] { w.Button1Click(); }},
      {"close box in the result, then open again", [&] { CloseBox(); reopen(); }},
      {"start in the reopened window", [this] { Counts(1, 0, 0); w.Button1Click(); }},
      {"close box in the entry, then open again", [&] { CloseBox(); reopen(); }},
  };
  for (const auto& [name, act] : steps) {
    act();
    EXPECT_EQ(ShownAgainstRepainted(w), "") << "after: " << name;
  }
  EXPECT_EQ(w.Stage, 0);  // the walk ended where it began
}

void ExpectFreshStart(TForm5& w) {
  EXPECT_EQ(w.Stage, 0);
  EXPECT_EQ(w.ComponentNo, 0);
  EXPECT_EQ(w.Model().SineCount + w.Model().CosineCount + w.Model().DcLevel, 0);
  for (const TTrigComponent& slot : w.Model().Slots) EXPECT_EQ(slot, TTrigComponent{});
  EXPECT_EQ(w.Current, kTrigDefaultComponent);
  for (ScrollBar* b : {w.ScrollBar1, w.ScrollBar2, w.ScrollBar3}) {
    EXPECT_FALSE(b->isHidden());
    EXPECT_EQ(b->Position(), 0);
  }
  for (QWidget* c : std::initializer_list<QWidget*>{w.ScrollBar4, w.Button3, w.Button4, w.Graf1,
                                                    w.Graf2, w.Graf3, w.Graf4})
    EXPECT_TRUE(c->isHidden());
  EXPECT_FALSE(w.Button1->isHidden());
  EXPECT_EQ(w.Graf2->pos(), QPoint(464, 144));
  for (TGraf* g : {w.Graf1, w.Graf2, w.Graf3, w.Graf4})
    EXPECT_TRUE(std::all_of(g->Data, g->Data + kTrigSamples, [](int v) { return v == 0; }));
}

TEST_F(Form5Test, CancelResetsEverythingAndCloses) {
  Counts(1, 0, 2);
  w.Button1Click();
  w.Button1Click();
  ASSERT_EQ(w.Stage, 2);
  w.Button2Click();
  EXPECT_FALSE(w.isVisible());
  ExpectFreshStart(w);
}

TEST_F(Form5Test, ClosingInComponentEntryReopensOnTheTheoryPage) {
  Counts(2, 1, 0);
  w.Button1Click();
  Step(w.ScrollBar4, 5);
  w.Button4Click();
  CloseBox();
  EXPECT_FALSE(w.isVisible());
  ExpectFreshStart(w);
  w.Open();
  ProcessEvents();
  record.Clear();
  w.Repaint();
  EXPECT_EQ(TextAt(560, 280), QStringLiteral("k=0"));
  // and a new signal can be built from the start
  Counts(1, 0, 0);
  w.Button1Click();
  w.Button1Click();
  EXPECT_EQ(w.Stage, 2);
}

}  // namespace
