/*
 * Drives the polynomial division window through its bars, fields and buttons, and checks what it
 * draws, plots, stores and reports. The fixture opens a new form for each test and sends its
 * canvas calls to a record, so drawing is checked by looking up the text last drawn at a given
 * pixel. A run passes through three stages: degrees on the bars (0), coefficients in the fields
 * (1), the series and its plot (2). Button1 confirms and moves forward, while Button2 or closing
 * the window goes back one stage. The division proceeds in timed steps after the second
 * confirmation, so tests run it out with FinishDivision before they read a result.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include "printed_number.h"
#include "canvas.h"
#include "chart_export.h"
#include "division_window.h"
#include "gallery.h"
#include "graf_geometry.h"
#include "window_pictures.h"
#include "round_top.h"
#include "message_box.h"
#include "number_format.h"

namespace orvel {
namespace {

// The window shown without a nested loop, its drawing recorded.
class Form3Test : public testing::Test {
 protected:
  void SetUp() override { Start(); }
  // The recorder is detached first because record is declared after form and so is destroyed
  // before it; a canvas still holding the pointer could draw into a dead object.
  void TearDown() override {
    form.GetCanvas()->SetRecorder(nullptr);
    form.Close();
  }
  // Also used to reopen the window after a Close. On the first call the recorder is attached only
  // after the opening paint, so a test starts with an empty record. The window is made active
  // because the focus checks read QApplication::focusWidget(), which needs an active window.
  void Start() {
    form.Open();
    form.Repaint();
    QApplication::setActiveWindow(&form);
    form.GetCanvas()->SetRecorder(&record);
  }
  // Moves the bar by single user steps, not by setting a position, so the form reacts as it would
  // to a student. A negative count skips the first loop and runs the second: Step(bar, -10) makes
  // ten steps down. Zero does nothing.
  static void Step(ScrollBar* bar, int times) {
    for (int i = 0; i < times; ++i) bar->UserAction(QAbstractSlider::SliderSingleStepAdd);
    for (int i = 0; i < -times; ++i) bar->UserAction(QAbstractSlider::SliderSingleStepSub);
  }
  // Steps by the difference from the present position, so it works from any earlier degrees: going
  // from n = 1, m = 3 to Degrees(2, 1) is one step up and two steps down.
  void Degrees(int n, int m) {
    Step(form.ScrollBar1, n - form.ScrollBar1->Position());
    Step(form.ScrollBar2, m - form.ScrollBar2->Position());
  }
  // Coefficients from the highest power down, as the fields stand left to right.
  void Enter(const QStringList& numerator, const QStringList& denominator) {
    // A field's index is its power of z, so the list is mapped backwards from the form's current
    // degree: with degree 1, {"2", "1"} puts 2 into field 1 and 1 into field 0. The degrees must
    // therefore be set before this is called.
    for (int i = 0; i < numerator.size(); ++i)
      form.NumeratorField(form.NumeratorDegree - i)->setText(numerator[i]);
    for (int j = 0; j < denominator.size(); ++j)
      form.DenominatorField(form.DenominatorDegree - j)->setText(denominator[j]);
  }
  // Degrees, coefficients, "Potvrdit" twice and the division run out.
  void Compute(const QStringList& numerator, const QStringList& denominator) {
    // The list lengths choose the degrees, so three entries mean degree 2 and leading or inner
    // zeros have to be written out. The form must be in stage 0, where the first confirmation
    // accepts the degrees.
    Degrees(static_cast<int>(numerator.size()) - 1, static_cast<int>(denominator.size()) - 1);
    form.Button1Click();
    Enter(numerator, denominator);
    // Cleared between the two confirmations, so a text found afterwards was drawn by the second
    // one or later, not left over from the coefficient stage.
    record.Clear();
    form.Button1Click();
    // Also reached when the confirmation was refused and no division is running; the refusal tests
    // rely on the form staying at the coefficients then.
    form.FinishDivision();
  }
  // (2z + 1) / (z^2 - 0.4z + 0.3), whose series begins 0, 2, 1.8, 0.12.
  void ComputeExample() { Compute({"2", "1"}, {"1", "-0.4", "0.3"}); }
  // The last text drawn with its top-left at (x, y).
  const CanvasCall* TextAt(int x, int y) const {
    return record.LastTextAt({x, y});
  }
  QString TextAtOrNone(int x, int y) const {
    const CanvasCall* c = TextAt(x, y);
    return c ? c->text : QStringLiteral("<none>");
  }
  // The full starting state: going back this far must reset the degrees and bars and also return
  // all twelve fields to a hidden "0", so that no old coefficient reappears when a higher degree
  // is chosen later.
  void ExpectStageZero() {
    EXPECT_EQ(form.Stage, 0);
    EXPECT_EQ(form.NumeratorDegree, 0);
    EXPECT_EQ(form.DenominatorDegree, 0);
    EXPECT_EQ(form.ScrollBar1->Position(), 0);
    EXPECT_EQ(form.ScrollBar2->Position(), 0);
    EXPECT_FALSE(form.ScrollBar1->isHidden());
    EXPECT_FALSE(form.ScrollBar2->isHidden());
    EXPECT_FALSE(form.Button1->isHidden());
    for (int i = 0; i <= 5; ++i) {
      EXPECT_TRUE(form.NumeratorField(i)->isHidden()) << i;
      EXPECT_TRUE(form.DenominatorField(i)->isHidden()) << i;
      EXPECT_EQ(form.NumeratorField(i)->text(), "0") << i;
      EXPECT_EQ(form.DenominatorField(i)->text(), "0") << i;
    }
  }
  // Checks both the drawn samples and the arrays behind them. The chart has 421 samples, indices 0
  // to 420, and a scale of 0 stands for a chart without data.
  void ExpectChartCleared() {
    for (int i = 0; i < 421; ++i) ASSERT_EQ(form.Graf1->Data[i], 0) << i;
    EXPECT_EQ(form.Graf1->MeritkoY(), 0.0f);
    for (float v : form.Division.Product) EXPECT_EQ(v, 0.0f);
    for (float v : form.Division.Numerator) EXPECT_EQ(v, 0.0f);
  }

  // Declared ahead of form so that it is in place before the form is built and outlives it. The
  // tests read the collected messages from boxes.boxes.
  ScopedRecordingMessages boxes;
  TForm3 form;
  CanvasRecord record;
};

TEST_F(Form3Test, ControlsStandAtTheirPlaces) {
  EXPECT_EQ(form.Caption(), "Dělení polynomů");
  EXPECT_EQ(form.size(), QSize(900, 600));
  EXPECT_EQ(form.Color(), clBlack);
  EXPECT_EQ(form.ScrollBar1->geometry(), QRect(336, 24, 65, 17));
  EXPECT_EQ(form.ScrollBar2->geometry(), QRect(336, 56, 65, 17));
  EXPECT_EQ(form.ScrollBar3->geometry(), QRect(552, 512, 81, 17));
  EXPECT_EQ(form.ScrollBar1->Max(), 5);
  EXPECT_EQ(form.ScrollBar2->Max(), 5);
  EXPECT_EQ(form.ScrollBar3->Max(), 10);
  EXPECT_TRUE(form.ScrollBar3->isHidden());
  EXPECT_EQ(form.Button1->geometry(), QRect(48, 504, 89, 41));
  EXPECT_EQ(form.Button1->text(), "Potvrdit");
  EXPECT_EQ(form.Button2->geometry(), QRect(752, 504, 89, 41));
  EXPECT_EQ(form.Button2->text(), "Zpět");
  // The accessors map powers to controls in reverse: Edit6 is the z^5 numerator field and Edit11
  // the constant, and Edit17 to Edit22 do the same for the denominator. Later tests that name an
  // Edit directly depend on this mapping.
  EXPECT_EQ(form.NumeratorField(5), form.Edit6);
  EXPECT_EQ(form.NumeratorField(0), form.Edit11);
  EXPECT_EQ(form.DenominatorField(5), form.Edit17);
  EXPECT_EQ(form.DenominatorField(0), form.Edit22);
  for (int i = 0; i <= 5; ++i) {
    // Each higher power stands 80 pixels further left: z^0 at x = 824, z^5 at 424.
    EXPECT_EQ(form.NumeratorField(i)->geometry(), QRect(824 - 80 * i, 112, 41, 21)) << i;
    EXPECT_EQ(form.DenominatorField(i)->geometry(), QRect(824 - 80 * i, 160, 41, 21)) << i;
    EXPECT_TRUE(form.NumeratorField(i)->isHidden());
    EXPECT_EQ(form.NumeratorField(i)->text(), "0");
  }
  TGraf* g = form.Graf1;
  EXPECT_EQ(g->geometry(), QRect(424, 192, 455, 281));
  EXPECT_FALSE(g->isHidden());
  EXPECT_TRUE(g->DecimalX());
  EXPECT_TRUE(g->ZeroPoints());
  EXPECT_TRUE(g->CarovyGraf());
  EXPECT_EQ(g->BarvaPozadi(), cl3DLight);
  EXPECT_EQ(g->BarvaCary1(), clRed);
  EXPECT_EQ(g->PopisX(), "k");
  EXPECT_EQ(g->PopisY(), "g(k)");
  // g(10) stands at index 361 (x = 401): the axis end (x = W - 40) is term 10 (W - 80) / 361.
  EXPECT_NEAR(g->MeritkoX(), (graf::SnapWidth(g->width()) - 80) * 10.0 / 361.0, 1e-5);
  EXPECT_EQ(g->TypOs(), 1);
  EXPECT_EQ(g->YMaxChange(), 0);
  EXPECT_EQ(form.StepTimer->interval(), 1);
}

TEST_F(Form3Test, CoefficientFieldsTakeZeroAndRefuseTheLimits) {
  const ExitRule rule = DivisionCoefficientRule();
  EXPECT_EQ(rule.defaultText, "0");
  EXPECT_FALSE(rule.refocusOnNotNumber);
  // The limits are exclusive at 1000 in magnitude: 999 and -999.99 pass, while exactly 1000 and
  // -1000 are refused. Zero passes here; a zero leading coefficient is a matter for the
  // confirmation, not for the single field.
  for (double v : {-999.99, -0.001, 0.0, 0.5, 999.0}) EXPECT_TRUE(rule.inLimits(v)) << v;
  for (double v : {-1000.0, 1000.0, 5000.0}) EXPECT_FALSE(rule.inLimits(v)) << v;

  Degrees(0, 0);
  form.Button1Click();
  EntryField* field = form.NumeratorField(0);
  field->setText(QString());
  EXPECT_TRUE(field->ExitCheck());
  EXPECT_EQ(field->text(), "0") << "an emptied field shows its default";
  EXPECT_TRUE(boxes.boxes.empty()) << "and 0 is a coefficient like any other";
  field->setText(QStringLiteral("2.5"));
  // Selecting everything first makes insert replace 2.5, which leaves a lone minus sign: a start
  // of a number that the field lets in, but no number when it is left.
  field->selectAll();
  field->insert(QStringLiteral("-"));
  EXPECT_FALSE(field->ExitCheck());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(field->text(), "2.5") << "the last accepted value, to be typed over";
  EXPECT_EQ(field->selectedText(), "2.5");
  EXPECT_TRUE(field->ExitCheck()) << "leaving again raises nothing";
  EXPECT_EQ(boxes.boxes.size(), 1u);
  field->setFocus();
  // End drops the selection left by the refusal. Without it an accepted key would replace the
  // whole text instead of being appended.
  QTest::keyClick(field, Qt::Key_End);
  QTest::keyClicks(field, QStringLiteral("a e"));
  EXPECT_EQ(field->text(), "2.5");
}

TEST_F(Form3Test, DegreeBarsRedrawTheirValue) {
  Degrees(2, 4);
  EXPECT_EQ(form.NumeratorDegree, 2);
  EXPECT_EQ(form.DenominatorDegree, 4);
  EXPECT_EQ(TextAtOrNone(445, 30), "2");
  // m stands where the paint puts it, two pixels right of n.
  const CanvasCall* m = TextAt(447, 60);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->text, "4");
  EXPECT_EQ(m->font.Color, clYellow);
  EXPECT_TRUE(m->font.Bold);
  EXPECT_EQ(m->brush.Color, clBlack);
  // The old digit is covered by a black rectangle before the new one is drawn over it. Degrees
  // moves the m bar last, so the last rectangle in the record belongs to m.
  const auto rects = record.Of(CanvasCall::Op::Rectangle);
  ASSERT_FALSE(rects.empty());
  EXPECT_EQ(rects.back().p1, QPoint(447, 60));
  EXPECT_EQ(rects.back().p2, QPoint(480, 80));
  EXPECT_EQ(rects.back().brush.Color, clBlack);
  EXPECT_EQ(rects.back().pen.Color, clBlack);
}

TEST_F(Form3Test, StageZeroPaint) {
  Degrees(1, 3);
  record.Clear();
  form.Repaint();
  const struct {
    int x, y;
    const char* text;
  } texts[] = {
      {550, 30, "Pozn.: Maximální stupeň polynomů je 5,"},
      {586, 50, "přičemž musí platit n ≤ m."},
      {20, 30, "Zadej stupeň čitatele operátorového přenosu"},
      {20, 60, "Zadej stupeň jmenovatele operátorového přenosu"},
      {430, 30, "n="},
      {430, 60, "m="},
      {445, 30, "1"},
      {447, 60, "3"},
  };
  for (const auto& t : texts) {
    const CanvasCall* c = TextAt(t.x, t.y);
    ASSERT_NE(c, nullptr) << t.text;
    EXPECT_EQ(c->text, QString::fromUtf8(t.text));
    EXPECT_EQ(c->font.Color, clYellow);
    EXPECT_EQ(c->font.Size(), 8);
    EXPECT_TRUE(c->font.Bold);
    EXPECT_EQ(c->font.Name, "MS Sans Serif");
    EXPECT_EQ(c->brush.Color, clBlack);
  }
  // "n:" and "m:" stand one under the other past the longer prompt, before "n=".
  const CanvasCall* n = record.FindText(QStringLiteral("n:"));
  const CanvasCall* m = record.FindText(QStringLiteral("m:"));
  ASSERT_TRUE(n && m);
  EXPECT_EQ(n->p1.x(), m->p1.x());
  EXPECT_EQ(n->p1.y(), 30);
  EXPECT_EQ(m->p1.y(), 60);
  Canvas* canvas = form.GetCanvas();
  // The width must be measured in the font the label was drawn with, since the canvas may have
  // been left with another one.
  canvas->Font = n->font;
  // The prompt starts at x = 20, so this is the pixel where the longer denominator prompt ends.
  // The labels have to fit between it and the "n=" at 430.
  const int longer = 20 + canvas->TextWidth(TextAt(20, 60)->text);
  EXPECT_GT(n->p1.x(), longer);
  EXPECT_LT(n->p1.x() + canvas->TextWidth(QStringLiteral("n:")), 430);
}

TEST_F(Form3Test, DegreeCheckRefusesMBelowN) {
  // m = 1 below n = 2 would give a numerator of higher degree than the denominator, which has no
  // series in z^-1 alone.
  Degrees(2, 1);
  record.Clear();
  form.Button1Click();
  EXPECT_EQ(form.Stage, 0);
  ExpectStageZero();
  const CanvasCall* msg = TextAt(125, 120);
  ASSERT_NE(msg, nullptr);
  EXPECT_EQ(msg->text, "Zadané hodnoty neodpovídaly požadavkům programu, opakujte prosím zadání");
  EXPECT_EQ(msg->font.Color, clRed);
  EXPECT_EQ(msg->font.Size(), 13);
  EXPECT_EQ(TextAtOrNone(445, 30), "0") << "drawn after the repaint with degree 0";
  EXPECT_EQ(form.GetCanvas()->Font.Color, clYellow);
  EXPECT_EQ(form.GetCanvas()->Font.Size(), 8);
  // The refusal belongs to the state: it stays through a repaint ...
  record.Clear();
  form.Repaint();
  ASSERT_NE(TextAt(125, 120), nullptr) << "a repaint keeps the message";
  EXPECT_EQ(TextAt(125, 120)->text, msg->text);
  // ... until the student chooses again.
  Step(form.ScrollBar2, 1);
  // Clearing before the repaint matters here: the lookup finds the latest text at that point, so
  // the old message would otherwise still be found although it is no longer drawn.
  record.Clear();
  form.Repaint();
  EXPECT_EQ(TextAt(125, 120), nullptr);
  EXPECT_EQ(TextAtOrNone(447, 60), "1");
}

TEST_F(Form3Test, StageOneShowsThePolynomials) {
  Degrees(1, 2);
  record.Clear();
  form.Button1Click();
  EXPECT_EQ(form.Stage, 1);
  EXPECT_TRUE(form.ScrollBar1->isHidden());
  EXPECT_TRUE(form.ScrollBar2->isHidden());
  for (int i = 0; i <= 5; ++i) {
    // Degree 1 needs the fields of z^1 and z^0 only, so those of z^2 and above must stay hidden;
    // the denominator shows one more.
    EXPECT_EQ(form.NumeratorField(i)->isHidden(), i > 1) << i;
    EXPECT_EQ(form.DenominatorField(i)->isHidden(), i > 2) << i;
    EXPECT_TRUE(form.NumeratorField(i)->isEnabled()) << i;
  }
  EXPECT_EQ(TextAtOrNone(350, 80), "Zadej hodnoty jednotlivých koeficientů:");
  // Numerator z^1 + z^0 above, denominator z^2 + z^1 + z^0 below.
  for (int y : {115, 165}) {
    // The row's height tells which polynomial it is: 115 is the numerator of degree 1, 165 the
    // denominator of degree 2.
    const int degree = y == 115 ? 1 : 2;
    for (int i = 0; i <= 5; ++i) {
      EXPECT_EQ(TextAtOrNone(868 - 80 * i, y), i <= degree ? "z^" : "<none>") << i;
      EXPECT_EQ(TextAtOrNone(883 - 80 * i, y), i <= degree ? QString::number(i) : "<none>");
      // The plus stands to the right of its power and joins it to the next lower one, so z^0 has
      // none.
      EXPECT_EQ(TextAtOrNone(897 - 80 * i, y), i >= 1 && i <= degree ? "+" : "<none>");
    }
  }
  const auto lines = record.Of(CanvasCall::Op::LineTo);
  // One fraction line, long enough for the denominator: with m = 2 it runs from x = 889 to 649,
  // just past the z^2 field that starts at 664.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].p2, QPoint(889, 148)) << "from W - 11";
  EXPECT_EQ(lines[0].p1, QPoint(900 - 91 - 160, 148)) << "to W - 91 - 80·m";
  EXPECT_EQ(lines[0].pen.Color, clYellow);
  EXPECT_EQ(lines[0].pen.Width, 2);
}

// A small gain: every term of 0.01z / (z - 0.5) = 0.01 * 0.5^k is printed
// as a nonzero number that reads back within its last digit, not as 0.00.
TEST_F(Form3Test, SmallTermsOfTheSeriesNeverReadZero) {
  Compute({"0.01", "0"}, {"1", "-0.5"});
  for (int k = 0; k <= 10; ++k) {
    const double exact = 0.01 * std::pow(0.5, k);
    // The terms are listed as a staircase, each 10 pixels right of and 25 below the one before:
    // term 4 stands at (70, 300).
    const CanvasCall* c = TextAt(30 + 10 * k, 200 + 25 * k);
    ASSERT_NE(c, nullptr) << k;
    // Keeps the number in front of the power, so "1.80z^-2+" gives "1.80".
    const QString number = c->text.left(c->text.indexOf(QStringLiteral("z^-")));
    const auto printed = checks::ParseNumber(number);
    ASSERT_TRUE(printed) << number.toStdString();
    ASSERT_GE(number.indexOf(QLatin1Char('.')), 0) << number.toStdString();
    const double lastDigit = printed->lastDigit;
    const double shown = printed->value;
    EXPECT_NE(shown, 0.0) << k << " " << number.toStdString();
    // A correctly rounded number is off by at most half a unit of its last printed place. The
    // factor just above 1 absorbs the rounding of the comparison itself.
    EXPECT_LE(std::fabs(shown - exact), 0.5 * lastDigit * (1 + 1e-6)) << k << " " << number.toStdString();
  }
}

// The listing read as a student checks it: the series from the plain
// recurrence b(m) g(k) = a(m-k) - sum over j < m of b(j) g(k-m+j); each printed
// term reads back within half its last digit, carries three significant
// digits at least, is never 0 (or of the wrong sign) where the term is not,
// and differs from a neighbour of a different value. Tiny terms come in
// exponent form with their sign.
TEST_F(Form3Test, ListingShowsEveryTermWithTheDigitsThatTellItApart) {
  const struct {
    QStringList numerator, denominator;  // highest power first
  } cases[] = {
      {{"1"}, {"1", "0.001"}},           // g(8) = -1e-21
      {{"9", "0.2"}, {"9", "0.005"}},    // terms down to about 1e-18
      {{"0.1", "0"}, {"1", "0.5"}},      // 0.1, -0.05, 0.025, -0.0125, ...
      {{"0.01", "0"}, {"1", "-0.5"}},    // 0.00125 and 0.000625 side by side
      {{"2", "1"}, {"1", "-0.4", "0.3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.denominator.join(QLatin1Char(' ')).toStdString());
    if (form.Stage == 2) {  // back to the degrees for the next function
      form.Button2Click();
      form.Button2Click();
    }
    Compute(c.numerator, c.denominator);
    const int n = static_cast<int>(c.numerator.size()) - 1;
    const int m = static_cast<int>(c.denominator.size()) - 1;
    // The list starts with the highest power, so power i is at n - i: for {"2", "1"}, a(1) is 2.
    // Powers outside the numerator count as 0, which is what makes the series start late when n is
    // below m.
    auto a = [&](int i) { return i < 0 || i > n ? 0.0 : c.numerator[n - i].toDouble(); };
    auto b = [&](int j) { return c.denominator[m - j].toDouble(); };
    double g[11] = {};
    for (int k = 0; k <= 10; ++k) {
      // For the last case: g(0) = a(2) = 0, g(1) = a(1) = 2, g(2) = a(0) + 0.4 * 2 = 1.8. Terms
      // with a negative index are skipped, as the series is zero before g(0).
      double sum = a(m - k);
      for (int j = 0; j < m; ++j)
        if (k - m + j >= 0) sum -= b(j) * g[k - m + j];
      g[k] = sum / b(m);
    }
    QString texts[11];
    for (int k = 0; k <= 10; ++k) {
      const CanvasCall* t = TextAt(30 + 10 * k, 200 + 25 * k);
      ASSERT_NE(t, nullptr) << k;
      texts[k] = t->text.left(t->text.indexOf(QStringLiteral("z^-")));
      const QString& number = texts[k];
      // Separates the mantissa from a power of ten, so the digit count below does not include the
      // exponent. A plain decimal gives a negative index and is its own mantissa.
      const int e = number.indexOf(QStringLiteral("·10"));
      const QString mantissa = e < 0 ? number : number.left(e);
      ASSERT_GE(mantissa.indexOf(QLatin1Char('.')), 0) << number.toStdString();
      const auto printed = checks::ParseNumber(number);
      ASSERT_TRUE(printed) << number.toStdString();
      const double lastDigit = printed->lastDigit;
      const double shown = printed->value;
      // An exact comparison is right here: g(0) is exactly 0 when the numerator has the lower
      // degree, and only a true zero may be printed as 0.00.
      if (g[k] == 0) {
        EXPECT_EQ(number, QStringLiteral("0.00")) << k;
        continue;
      }
      EXPECT_EQ(shown < 0, g[k] < 0) << k << " " << number.toStdString();
      EXPECT_NE(shown, 0.0) << k << " " << number.toStdString();
      // Two errors add up: half the last printed digit for the rounding, and a small relative part
      // because the form divides in floats while g is computed in doubles.
      EXPECT_LE(std::fabs(shown - g[k]), 0.5 * lastDigit * (1 + 1e-6) + 1e-5 * std::fabs(g[k]))
          << k << " " << number.toStdString() << " for " << g[k];
      // Counts significant digits: without sign, point and leading zeros, "-0.0545" leaves "545",
      // which is three.
      QString digits = mantissa;
      digits.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
      while (digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
      EXPECT_GE(digits.size(), 3) << k << " " << number.toStdString();
      // Plain decimals down to 0.0001, a power of ten below.
      EXPECT_EQ(e >= 0, std::fabs(g[k]) < 1e-4 * (1 - 1e-6)) << k << " " << number.toStdString();
    }
    for (int k = 1; k <= 10; ++k)
      if (std::fabs(g[k] - g[k - 1]) > 1e-6 * std::fabs(g[k])) EXPECT_NE(texts[k], texts[k - 1]) << k;
  }
}

TEST_F(Form3Test, ExampleSeriesIsPrintedAndStays) {
  // The steps are written out instead of calling ComputeExample, because the state between the
  // confirmation and the end of the division is checked too.
  Degrees(1, 2);
  form.Button1Click();
  Enter({"2", "1"}, {"1", "-0.4", "0.3"});
  form.Button1Click();
  EXPECT_EQ(form.Stage, 2);
  EXPECT_TRUE(form.Dividing()) << "the steps wait for their pauses";
  EXPECT_TRUE(form.ScrollBar3->isHidden());
  EXPECT_TRUE(form.Button1->isHidden());
  for (int i = 0; i <= 5; ++i) EXPECT_FALSE(form.DenominatorField(i)->isEnabled()) << i;
  // The coefficient arrays are indexed by power, so index 1 holds the z^1 coefficient although it
  // is the second field from the left.
  EXPECT_FLOAT_EQ(form.Division.Denominator[1], -0.4f);

  // Leaves only the drawing made from here on, so the series found below was printed when the
  // division ended.
  record.Clear();
  form.FinishDivision();
  EXPECT_FALSE(form.Dividing());
  EXPECT_FALSE(form.ScrollBar3->isHidden());
  EXPECT_FALSE(form.ResultPending) << "the paint printed the series";
  EXPECT_TRUE(boxes.boxes.empty());
  // Three significant digits each: g(k) = 0.4 g(k-1) - 0.3 g(k-2) from 0, 2.
  const QStringList series = {"0.00z^-0+",    "2.00z^-1+",    "1.80z^-2+",      "0.120z^-3+",
                              "-0.492z^-4+",  "-0.233z^-5+",  "0.0545z^-6+",    "0.0916z^-7+",
                              "0.0203z^-8+",  "-0.0194z^-9+", "-0.0138z^-10+..."};
  for (int k = 0; k <= 10; ++k) {
    const CanvasCall* c = TextAt(30 + 10 * k, 200 + 25 * k);
    ASSERT_NE(c, nullptr) << k;
    EXPECT_EQ(c->text, series[k]);
    EXPECT_EQ(c->font.Size(), 8);
    EXPECT_TRUE(c->font.Bold);
  }
  const CanvasCall* title = TextAt(10, 160);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text, "Výsledná řada F(z) =");
  EXPECT_EQ(title->font.Size(), 10);
  EXPECT_EQ(TextAtOrNone(190, 513), "Zadej počet vykreslovaných složek impulsní charakteristiky:");
  // The bar at 0 plots g(0) alone: one term.
  EXPECT_EQ(TextAtOrNone(650, 513), "1");
  EXPECT_EQ(TextAt(350, 80), nullptr) << "the coefficient prompt belongs to stage 1";

  // Every later paint prints the series, its title, the prompt and t again.
  record.Clear();
  form.Repaint();
  for (int k = 0; k <= 10; ++k) EXPECT_EQ(TextAtOrNone(30 + 10 * k, 200 + 25 * k), series[k]) << k;
  EXPECT_EQ(TextAtOrNone(10, 160), "Výsledná řada F(z) =");
  EXPECT_EQ(TextAtOrNone(190, 513), "Zadej počet vykreslovaných složek impulsní charakteristiky:");
  EXPECT_EQ(TextAtOrNone(650, 513), "1");
  EXPECT_EQ(TextAtOrNone(868, 165), "z^");
}

// Where the stems of g(0)..g(10) stand: 36.1 k to the nearest index.
constexpr int kStemAt[11] = {0, 36, 72, 108, 144, 181, 217, 253, 289, 325, 361};

// Curve 1 as the chart's declaration reads it: the value of each stem.
double StemValue(const TGraf& g, int index) {
  // Samples are whole numbers of a unit chosen by the plot: with a unit of 0.0001, a sample of
  // -30000 reads -3.
  return g.Data[index] * g.Units.yPerSample[0];
}

TEST_F(Form3Test, TermBarPlotsTheChosenTerms) {
  ComputeExample();
  // A reference to the form's own array, not a copy; it holds the example's terms as long as the
  // form stays at the result.
  const DivisionArray& series = form.Division.Impulse();
  Step(form.ScrollBar3, 2);
  EXPECT_EQ(form.TermCount, 2);
  // g(0), g(1) and g(2): three terms, as the prompt says.
  EXPECT_EQ(TextAtOrNone(650, 513), "3");
  TGraf* g = form.Graf1;
  EXPECT_TRUE(g->ShowLine1);
  const double unit = g->Units.yPerSample[0];
  EXPECT_EQ(g->Data[0], 0);
  EXPECT_NEAR(StemValue(*g, kStemAt[1]), 2.0, unit);
  EXPECT_NEAR(StemValue(*g, kStemAt[2]), 1.8, unit) << "1.8 drawn as 1.8, not 1.7";
  EXPECT_EQ(g->Data[kStemAt[3]], 0);
  // The scale is tied to the samples actually stored: their full scale times the unit must give
  // the value written at the top of the axis.
  EXPECT_FLOAT_EQ(g->MeritkoY(),
                  static_cast<float>(graf::FullScale(g->Data, true, false, false, 0) * unit));
  EXPECT_NEAR(g->MeritkoY(), 2.0, unit);
  // Between the stems the samples must be 0, or the chart would draw values for times that have no
  // term.
  for (int i = 0; i < 421; ++i) {
    if (i == kStemAt[1] || i == kStemAt[2]) continue;
    ASSERT_EQ(g->Data[i], 0) << i;
  }

  Step(form.ScrollBar3, 8);
  EXPECT_EQ(form.TermCount, 10);
  for (int k = 0; k <= 10; ++k) {
    // The unit is read again from the chart, because the plot is made anew for each number of
    // terms.
    EXPECT_NEAR(StemValue(*g, kStemAt[k]), series[k], g->Units.yPerSample[0]) << k;
    EXPECT_EQ(g->Units.trueValue(0, kStemAt[k]), static_cast<double>(series[k])) << k;
  }
  EXPECT_NE(g->Data[kStemAt[10]], 0) << "g(10) = -0.0138 is drawn, though below 0.1";

  // Every stem inside the frame, g(10) too.
  CanvasRecord chart;
  g->GetCanvas()->SetRecorder(&chart);
  g->Repaint();
  g->GetCanvas()->SetRecorder(nullptr);
  // The zero line at half height, y = 140 for the 281 pixel chart. A vertical segment starting
  // there is counted as a stem, which leaves out the frame's edges.
  const int m = (g->height() - 1) / 2;
  int stems = 0;
  for (const auto& [from, to] : chart.Segments()) {
    if (from.x() != to.x() || from.y() != m) continue;
    ++stems;
    EXPECT_LT(from.x(), g->width() - 40) << "inside the frame";
    // The caption begins 50 pixels from the right, x = 405 in this chart, and g(10) stands at 40 +
    // 361 = 401, so there is little room to shift the stems.
    EXPECT_LT(from.x() + 1, g->width() - 50) << "left of the axis caption, which would hide it";
  }
  EXPECT_EQ(stems, 10) << "g(0) = 0 draws no stem, g(10) one shorter than a pixel";

  Step(form.ScrollBar3, -10);
  EXPECT_EQ(form.TermCount, 0);
  EXPECT_EQ(g->Data[kStemAt[1]], 0) << "terms beyond t are cleared";
  EXPECT_TRUE(std::isnan(g->Units.trueValue(0, kStemAt[1])));
}

TEST_F(Form3Test, ScaleFollowsTheLargestMagnitudeAlsoWhenNegative) {
  Compute({"-3"}, {"1"});
  EXPECT_FLOAT_EQ(form.Division.Impulse()[0], -3.0f);
  // One step up and one back, so the single term is plotted again through the bar's own handling
  // and not just as the division left it.
  form.ScrollBar3->UserAction(QAbstractSlider::SliderSingleStepAdd);
  form.ScrollBar3->UserAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(form.TermCount, 0);
  EXPECT_NEAR(StemValue(*form.Graf1, 0), -3.0, 1e-9);
  // The round top over 3, its stems drawn at that full scale.
  EXPECT_FLOAT_EQ(form.Graf1->MeritkoY(), 5.0f);
  EXPECT_NEAR(form.Graf1->YMaxChange() * form.Graf1->Units.yPerSample[0], 5.0, 1e-9);
}

TEST_F(Form3Test, ChartShowsTheFirstTermAtOnce) {
  // The bar stands at 0 when the series appears: g(0) is drawn without touching it.
  Compute({"0.7", "0.3"}, {"1", "0.5"});
  ASSERT_EQ(form.Stage, 2);
  EXPECT_EQ(form.ScrollBar3->Position(), 0);
  EXPECT_TRUE(form.Graf1->ShowLine1);
  EXPECT_NEAR(StemValue(*form.Graf1, 0), 0.7, 1e-6);
  EXPECT_FLOAT_EQ(form.Graf1->MeritkoY(), 1.0f);
  for (int i = 1; i < 421; ++i) ASSERT_EQ(form.Graf1->Data[i], 0) << i;
}

TEST_F(Form3Test, GrowingSeriesWithinTheFloatRangeIsShown) {
  // 6 / (-0.08z + 370.4): every shown term fits a float; g(10) is about -7.3e34.
  Compute({"6"}, {"-0.08", "370.4"});
  EXPECT_TRUE(boxes.boxes.empty());
  ASSERT_EQ(form.Stage, 2);
  EXPECT_FALSE(form.ScrollBar3->isHidden());
  // The ratio is taken from the float values of the coefficients, since these are what the form
  // stores. Raised to the ninth power, the small difference from the decimal 4630 would otherwise
  // count nine times.
  const double ratio = static_cast<double>(370.4f) / static_cast<double>(0.08f);
  EXPECT_NEAR(form.Division.Impulse()[10] / (-75.0 * std::pow(ratio, 9)), 1.0, 1e-6);
  Step(form.ScrollBar3, 10);
  EXPECT_NEAR(StemValue(*form.Graf1, kStemAt[10]) / form.Division.Impulse()[10], 1.0, 1e-5);
  // The allowance of 1e30 looks large but is only about a hundred-thousandth of the term's 7e34.
  EXPECT_NEAR(form.Graf1->MeritkoY(), RoundTopOver(std::fabs(form.Division.Impulse()[10])), 1e30);
}

TEST_F(Form3Test, RepaintsKeepEverythingTheStageShows) {
  Degrees(1, 3);
  ExpectRepaintsKeep(form, *form.Graf1, "degrees chosen");
  Degrees(2, 1);
  // The refusal returns the form to stage 0, which the Compute after it needs.
  form.Button1Click();
  ExpectRepaintsKeep(form, *form.Graf1, "refused degrees");
  ComputeExample();
  ExpectRepaintsKeep(form, *form.Graf1, "series, bar at 0");
  Step(form.ScrollBar3, 7);
  // Guards the comparison that follows: two pictures with no listing would agree as well, so the
  // area of the eleven terms must hold something first.
  ASSERT_GT(Ink(Picture(form), QRect(30, 200, 370, 270)), 500) << "the picture holds the series";
  ExpectRepaintsKeep(form, *form.Graf1, "series, bar at 7");
}

TEST_F(Form3Test, StepBackFromTheResultKeepsTheCoefficients) {
  ComputeExample();
  Step(form.ScrollBar3, 4);
  form.Button2Click();
  EXPECT_EQ(form.Stage, 1);
  EXPECT_FALSE(form.Button1->isHidden());
  EXPECT_TRUE(form.ScrollBar3->isHidden());
  EXPECT_EQ(form.ScrollBar3->Position(), 0);
  EXPECT_EQ(form.TermCount, 0);
  EXPECT_EQ(form.NumeratorDegree, 1);
  EXPECT_EQ(form.DenominatorDegree, 2);
  EXPECT_EQ(form.Edit10->text(), "2");
  EXPECT_EQ(form.Edit20->text(), "1");
  EXPECT_EQ(form.Edit21->text(), "-0.4");
  for (int i = 0; i <= 2; ++i) EXPECT_TRUE(form.DenominatorField(i)->isEnabled()) << i;
  ExpectChartCleared();
  EXPECT_TRUE(form.Graf1->ShowLine1) << "once raised it stays";

  // Confirming again divides again from zeros.
  form.Button1Click();
  // The chart and arrays were zeroed on the way back, so g(1) = 2 shows that the coefficients were
  // read from the fields again.
  form.FinishDivision();
  EXPECT_FLOAT_EQ(form.Division.Impulse()[1], 2.0f);
}

TEST_F(Form3Test, StepBackFromTheCoefficientsForgetsThem) {
  Degrees(1, 2);
  form.Button1Click();
  Enter({"2", "1"}, {"1", "-0.4", "0.3"});
  form.Button2Click();
  ExpectStageZero();
  ExpectChartCleared();
  EXPECT_TRUE(form.isVisible());
  form.Button2Click();
  EXPECT_FALSE(form.isVisible()) << "\"Zpět\" in stage 0 closes";
  ExpectStageZero();
}

TEST_F(Form3Test, ClosingStepsBackOneStage) {
  ComputeExample();
  Step(form.ScrollBar3, 3);
  // Closing hides the window and takes the same step back as Button2, here from the result to the
  // coefficients.
  form.Close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.Stage, 1);
  Start();
  EXPECT_EQ(form.Stage, 1) << "reopened with the previous degrees and coefficients";
  EXPECT_EQ(form.Edit11->text(), "1");
  EXPECT_FALSE(form.Edit11->isHidden());
  EXPECT_TRUE(form.Edit11->isEnabled());
  EXPECT_TRUE(form.ScrollBar3->isHidden());
  ExpectChartCleared();
  // The second close goes from the coefficients to the degrees and forgets the entries; the third,
  // already in stage 0, changes nothing more.
  form.Close();
  ExpectStageZero();
  Start();
  form.Close();
  ExpectStageZero();
}

TEST_F(Form3Test, ClosingDuringTheDivisionStopsIt) {
  Degrees(0, 1);
  form.Button1Click();
  Enter({"1"}, {"1", "0.5"});
  form.Button1Click();
  // FinishDivision is left out on purpose, so the window is closed with steps still waiting.
  // Afterwards no step may run on and no partial result may remain in the arrays or the chart.
  ASSERT_TRUE(form.Dividing());
  form.Close();
  EXPECT_FALSE(form.Dividing());
  EXPECT_EQ(form.Stage, 1);
  EXPECT_FALSE(form.ResultPending);
  ExpectChartCleared();
}

// After a refusal: the coefficients again, "Potvrdit" shown, nothing
// computed, and the focus in the field to correct.
void ExpectBackAtTheCoefficients(TForm3& form, EntryField* bad) {
  EXPECT_EQ(form.Stage, 1);
  EXPECT_FALSE(form.Dividing());
  EXPECT_FALSE(form.Button1->isHidden());
  EXPECT_TRUE(form.ScrollBar3->isHidden()) << "no result to plot";
  EXPECT_FALSE(form.ResultPending);
  EXPECT_FALSE(form.ResultShown);
  for (int i = 0; i <= form.NumeratorDegree; ++i) EXPECT_TRUE(form.NumeratorField(i)->isEnabled());
  for (int j = 0; j <= form.DenominatorDegree; ++j)
    EXPECT_TRUE(form.DenominatorField(j)->isEnabled());
  // The focus shows the student which field to correct; callers pass the field the message speaks
  // about.
  EXPECT_EQ(QApplication::focusWidget(), bad);
  for (int i = 0; i < 421; ++i) ASSERT_EQ(form.Graf1->Data[i], 0) << i;
}

TEST_F(Form3Test, TextThatIsNoNumberStopsBeforeTheDivision) {
  Degrees(1, 1);
  form.Button1Click();
  // setText puts the text in without the key filter and without leaving the field, so "1.2.3"
  // reaches the confirmation, which has to check every field itself.
  Enter({"2", "1"}, {"1.2.3", "0.5"});
  record.Clear();
  form.Button1Click();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].caption, kInputWarningCaption);
  EXPECT_TRUE(boxes.boxes[0].text.contains("z^1 ve jmenovateli"));
  EXPECT_TRUE(boxes.boxes[0].text.contains("„1.2.3“"));
  EXPECT_TRUE(boxes.boxes[0].text.contains("Potvrdit"));
  EXPECT_FALSE(boxes.boxes[0].text.contains("Zpět"));
  ExpectBackAtTheCoefficients(form, form.Edit21);
  EXPECT_EQ(form.Edit21->text(), "1.2.3") << "the text stays to be corrected";
  EXPECT_EQ(TextAtOrNone(350, 80), "Zadej hodnoty jednotlivých koeficientů:");
  // Corrected and confirmed, it computes.
  form.Edit21->setText(QStringLiteral("1"));
  form.Button1Click();
  // (2z + 1) / (z + 0.5) starts with 2 / 1, so g(0) = 2 proves that the corrected text was used.
  form.FinishDivision();
  EXPECT_EQ(form.Stage, 2);
  EXPECT_FLOAT_EQ(form.Division.Impulse()[0], 2.0f);
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(Form3Test, DivisionsThatCannotGiveASeriesAreReported) {
  // The first denominator is zero throughout. The second gives g(k) = 1000 * 999000^(k-1), so g(6)
  // is near 1e33 and fits a float, while g(7) is near 1e39 and does not.
  const struct {
    QStringList numerator, denominator;
    const char* says;
  } cases[] = {
      {{"1"}, {"0", "0"}, "nulové"},
      {{"1"}, {"0.001", "-999"}, "rozsah"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    boxes.boxes.clear();
    Compute(c.numerator, c.denominator);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].icon, BoxIcon::Error);
    EXPECT_TRUE(boxes.boxes[0].text.contains(QString::fromUtf8(c.says)));
    // The denominator's leading coefficient is what to correct in each case.
    ExpectBackAtTheCoefficients(form, form.DenominatorField(form.DenominatorDegree));
    // One step back from the coefficients, so the next case starts at the degrees, as Compute
    // requires.
    form.Button2Click();
    ASSERT_EQ(form.Stage, 0);
  }
}

// Only the coefficient that gives a polynomial its chosen degree must not be
// zero; "Potvrdit" names it in one message and goes back to it.
TEST_F(Form3Test, AZeroLeadingCoefficientIsNamedAtPotvrdit) {
  // The last case has degree 0 in both polynomials: its single numerator coefficient is also the
  // leading one, so a zero there is refused although the division itself would give a series of
  // zeros.
  const struct {
    QStringList numerator, denominator;
    const char* says;
    bool inNumerator;
  } cases[] = {
      {{"0", "1"}, {"1", "0.5"}, "z^1 v čitateli je nulový", true},
      {{"1", "0", "1"}, {"0", "1", "1"}, "z^2 ve jmenovateli je nulový", false},
      {{"0"}, {"2"}, "z^0 v čitateli je nulový", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    boxes.boxes.clear();
    Compute(c.numerator, c.denominator);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, kInputWarningCaption);
    EXPECT_TRUE(boxes.boxes[0].text.contains(QString::fromUtf8(c.says)));
    ExpectBackAtTheCoefficients(form, c.inNumerator
                                          ? form.NumeratorField(form.NumeratorDegree)
                                          : form.DenominatorField(form.DenominatorDegree));
    form.Button2Click();
    ASSERT_EQ(form.Stage, 0);
  }
  // z/(z − 0.5): the missing constant of the numerator is a zero like any other.
  boxes.boxes.clear();
  Compute({"1", "0"}, {"1", "-0.5"});
  EXPECT_TRUE(boxes.boxes.empty());
  ASSERT_EQ(form.Stage, 2);
  for (int k = 0; k <= 10; ++k)
    EXPECT_NEAR(form.Division.Impulse()[k], std::pow(0.5, k), 1e-6) << k;
}

// "Uložit data jako CSV…" on the series: one row per plotted term k = 0..t,
// the term itself, as a plain long division by the recurrence
// g(k) = (a(m-k) - sum b(m-j) g(k-j)) / b(m) gives it.
TEST_F(Form3Test, TheSeriesCsvHoldsTheTermsOfTheDivision) {
  Compute({"2", "1"}, {"1", "-0.4", "0.3"});
  ASSERT_EQ(form.Stage, 2);
  // The export covers the plotted terms only, so the bar must stand at 10 to get all eleven.
  Step(form.ScrollBar3, 10);
  ASSERT_EQ(form.TermCount, 10);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("rada.csv"));
  // Answers the request for a file name with a path in the temporary directory, so no dialog waits
  // for a user.
  SetSaveFileAsker([&](QWidget*, const QString&, const QString&, const QString&) { return file; });
  const bool saved = SaveChartCsv(*form.Graf1);
  // Reset before the assertion, which may leave the test: the lambda refers to the local file name
  // and must not outlive it.
  SetSaveFileAsker({});
  ASSERT_TRUE(saved);
  QFile csv(file);
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1 + 11);
  EXPECT_EQ(lines[0], QStringLiteral("k,g(k)"));
  // F(z) = (2z + 1) / (z^2 - 0.4z + 0.3) in powers of z^-1.
  const double a[3] = {1, 2, 0}, b[3] = {0.3, -0.4, 1};  // a(0), a(1), a(2); b(0..2)
  std::vector<double> g;
  for (int k = 0; k <= 10; ++k) {
    // The numerator is padded with a(2) = 0 to the denominator's degree, so k = 0 gives 0. For k =
    // 2 it is a(0) - b(1) g(1) = 1 + 0.4 * 2 = 1.8.
    double v = k <= 2 ? a[2 - k] : 0.0;
    for (int j = 1; j <= 2 && j <= k; ++j) v -= b[2 - j] * g[k - j];
    g.push_back(v / b[2]);
  }
  for (int k = 0; k <= 10; ++k) {
    const QStringList f = lines[1 + k].split(QLatin1Char(','));
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0], QString::number(k));
    // The tolerance is partly absolute, so terms near zero are not held to a precision the float
    // series lacks; for g(1) = 2 it is 3e-5.
    EXPECT_NEAR(f[1].toDouble(), g[k], 1e-5 * (1 + std::fabs(g[k]))) << k;
  }
}

}  // namespace
}  // namespace orvel
