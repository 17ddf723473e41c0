/*
 * Drives the stability window through its three stages, choosing a degree, entering coefficients
 * and showing the result, and checks both the window's state and what it draws. Mode 1 is the
 * Routh-Schur test in p, mode 2 the Jury test in z. Most cases run Start, then ChooseDegree,
 * Button1Click, Enter and a second Button1Click, with Evaluate bundling the last four. Drawing
 * goes from the canvas into one shared record, where texts are looked up by their exact top-left
 * pixel, while message boxes collect in another. ChooseDegree steps on from where the bar stands,
 * so a test that starts the form again has to close it first.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <cmath>

#include <QApplication>
#include <QTest>

#include "printed_number.h"
#include "canvas.h"
#include "stability_model.h"
#include "stability_window.h"
#include "message_box.h"

namespace orvel {
namespace {

// The window of one mode, shown without a nested loop, its drawing recorded.
class Form11Test : public testing::Test {
 protected:
  // Attaching the recorder last keeps the first paint out of the record. The window is made active
  // because Qt reports a focus widget only inside an active window, and the focus tests read
  // QApplication::focusWidget().
  void Start(int mode) {
    form.SetUpForMode(mode);
    form.Open();
    form.Repaint();  // the first paint, which the shown window gets before any input
    QApplication::setActiveWindow(&form);
    form.GetCanvas()->SetRecorder(&record);
  }
  // The fixture destroys its members in reverse order, so the record goes before the form.
  // Detaching the recorder first keeps the canvas from drawing into a record that no longer
  // exists.
  void TearDown() override {
    form.GetCanvas()->SetRecorder(nullptr);
    form.Close();
  }
  // Sends n single steps as a user would, so the scroll handler runs. The steps are relative: the
  // result is degree n only when the bar stands at 0.
  void ChooseDegree(int n) {
    for (int i = 0; i < n; ++i) form.ScrollBar1->UserAction(QAbstractSlider::SliderSingleStepAdd);
  }
  // Coefficients from the highest power down, as the fields stand left to right.
  void Enter(const QStringList& highestFirst) {
    // n is the degree, one less than the number of coefficients. For {"1", "2", "3", "1"} n is 3,
    // so the first "1" goes to the field of power 3 and the last to power 0. An empty list would
    // give n = -1 and write nothing.
    const int n = static_cast<int>(highestFirst.size()) - 1;
    for (int i = 0; i <= n; ++i) form.FieldOfPower(n - i)->setText(highestFirst[i]);
  }
  // Degree, fields, "Potvrdit" twice: the result stage.
  void Evaluate(const QStringList& highestFirst) {
    ChooseDegree(static_cast<int>(highestFirst.size()) - 1);
    form.Button1Click();
    Enter(highestFirst);
    // Drops what the degree and coefficient stages drew, so the record begins with the second
    // confirmation and the position lookups and overlap checks see the result stage only.
    record.Clear();
    form.Button1Click();
  }
  // The last text drawn with its top-left at (x, y).
  const CanvasCall* TextAt(int x, int y) const {
    return record.LastTextAt({x, y});
  }
  QString TextAtOrNone(int x, int y) const {
    const CanvasCall* c = TextAt(x, y);
    return c ? c->text : QStringLiteral("<none>");
  }
  // The box a text covers in its face, measured apart from the canvas.
  static QRect Box(const CanvasCall& c) {
    // p1 is the top-left corner, not the baseline, so the box runs down from it by the font's full
    // height. Its right() is the last pixel covered, which is why callers add 1 to find where the
    // next text may start.
    const QFontMetrics m(ToQFont(c.font));
    return QRect(c.p1, QSize(m.horizontalAdvance(c.text), m.height()));
  }
  // Every pair of texts of the record that overlap.
  std::vector<std::string> Overlaps() const {
    // Each pair is compared once, and boxes that merely touch do not intersect. An entry names
    // both texts with their positions, so comparing the result with an empty vector prints the
    // offenders. Two equal entries at one place would count as an overlap too.
    std::vector<std::string> out;
    const auto texts = record.Texts();
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size(); ++j)
        if (Box(texts[i]).intersects(Box(texts[j])))
          out.push_back(texts[i].text.toStdString() + " @" + std::to_string(texts[i].p1.x()) +
                        "," + std::to_string(texts[i].p1.y()) + " / " +
                        texts[j].text.toStdString() + " @" + std::to_string(texts[j].p1.x()) +
                        "," + std::to_string(texts[j].p1.y()));
    return out;
  }
  // Matches the exact y of the top-left corner, so a text drawn even one pixel off belongs to
  // another row.
  std::vector<CanvasCall> TextsInRow(int y) const {
    std::vector<CanvasCall> out;
    for (const CanvasCall& c : record.Texts())
      if (c.p1.y() == y) out.push_back(c);
    return out;
  }
  // The state a closed window must be left in for the next opening. It asks isHidden() and not
  // isVisible(), because children of a closed window are invisible anyway, while isHidden() tells
  // whether the control itself was hidden.
  void ExpectStageZeroReset() {
    EXPECT_EQ(form.Stage, 0);
    EXPECT_EQ(form.FDegree, 0);
    EXPECT_EQ(form.ScrollBar1->Position(), 0);
    EXPECT_FALSE(form.ScrollBar1->isHidden());
    EXPECT_FALSE(form.Button1->isHidden());
    EXPECT_FALSE(form.FStable);
    EXPECT_FALSE(form.FUnstable);
    for (int k = 0; k <= 10; ++k) {
      EXPECT_TRUE(form.FieldOfPower(k)->isHidden()) << k;
      EXPECT_TRUE(form.FieldOfPower(k)->isEnabled()) << k;
    }
  }

  // Declared before the form, so it is constructed earlier and destroyed later: messages are
  // captured for the form's whole life.
  ScopedRecordingMessages boxes;
  TForm11 form;
  CanvasRecord record;
};

TEST_F(Form11Test, SetUpStoresModeAndCaption) {
  EXPECT_EQ(form.Caption(), "Routh-Schurovo algebraické kritérium stability");
  form.SetUpForMode(1);
  EXPECT_EQ(form.Mode, 1);
  EXPECT_EQ(form.Caption(), "Test stability spojitých systémů – Routh-Schurovo kritérium");
  form.SetUpForMode(2);
  EXPECT_EQ(form.Mode, 2);
  EXPECT_EQ(form.Caption(), "Test stability diskrétních systémů – Juryho test");
}

TEST_F(Form11Test, ControlsStandAtTheirPlaces) {
  Start(1);
  EXPECT_EQ(form.ScrollBar1->geometry(), QRect(392, 40, 81, 17));
  EXPECT_EQ(form.ScrollBar1->Max(), 10);
  EXPECT_EQ(form.Button1->geometry(), QRect(32, 520, 97, 41));
  EXPECT_EQ(form.Button1->text(), "Potvrdit");
  EXPECT_EQ(form.Button2->geometry(), QRect(768, 520, 97, 41));
  EXPECT_EQ(form.Button2->text(), "Zpět");
  // The fields run from power 10 on the left to power 0 on the right, so the number in the name
  // and the power add up to 11: Edit8 holds power 3. From Edit2 on they stand 72 pixels apart, 168
  // + 9 · 72 = 816, while Edit1 stands 80 pixels before Edit2.
  EXPECT_EQ(form.Edit1->geometry(), QRect(88, 104, 41, 24));
  EXPECT_EQ(form.Edit2->geometry(), QRect(168, 104, 41, 24));
  EXPECT_EQ(form.Edit11->geometry(), QRect(816, 104, 41, 24));
  EXPECT_EQ(form.FieldOfPower(0), form.Edit11);
  EXPECT_EQ(form.FieldOfPower(10), form.Edit1);
  EXPECT_EQ(form.FieldOfPower(3), form.Edit8);
}

TEST_F(Form11Test, ScrollingDrawsTheDegreeBesideTheBar) {
  Start(1);
  ChooseDegree(3);
  EXPECT_EQ(form.FDegree, 3);
  const CanvasCall* n = TextAt(485, 40);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->text, "3");
  // The size the paint gives the degree, so that a repaint shows the same.
  EXPECT_EQ(n->font.Size(), 10);
  EXPECT_FALSE(n->font.Bold);
  EXPECT_EQ(n->font.Color, clYellow);
  EXPECT_EQ(n->brush.Color, clBlack);
  const auto rects = record.Of(CanvasCall::Op::Rectangle);
  // The last black rectangle starts where the number does and covers 100 by 20 pixels, which wipes
  // the previous degree before the new one is written.
  ASSERT_FALSE(rects.empty());
  EXPECT_EQ(rects.back().p1, QPoint(485, 40));
  EXPECT_EQ(rects.back().p2, QPoint(585, 60));
  EXPECT_EQ(rects.back().brush.Color, clBlack);
  // A repaint gives the picture the scrolling left.
  const QImage scrolled = form.FormSurface()->Image().copy();
  form.Repaint();
  EXPECT_EQ(form.FormSurface()->Image(), scrolled);
}

TEST_F(Form11Test, StageZeroPaint) {
  Start(1);
  ChooseDegree(4);
  record.Clear();
  form.Repaint();
  const CanvasCall* heading = TextAt(50, 40);
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->text, "Zadej stupeň charakteristického polynomu n:");
  EXPECT_EQ(heading->font.Size(), 10);
  EXPECT_TRUE(heading->font.Bold);
  const CanvasCall* n = TextAt(485, 40);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->text, "4");
  EXPECT_EQ(n->font.Size(), 10);
  EXPECT_FALSE(n->font.Bold);
  // Both texts above were drawn in size 10, so this checks the font the canvas is left with after
  // the paint, not one used for drawing.
  EXPECT_EQ(form.GetCanvas()->Font.Size(), 8) << "the scroll handler writes in size 8";
}

TEST_F(Form11Test, StageWalkForwardsAndBack) {
  Start(1);
  ChooseDegree(3);
  form.Button1Click();
  EXPECT_EQ(form.Stage, 1);
  EXPECT_TRUE(form.ScrollBar1->isHidden());
  // Degree 3 needs four coefficients, so powers 0 to 3 are shown and the higher ones stay hidden.
  for (int k = 0; k <= 10; ++k) EXPECT_EQ(form.FieldOfPower(k)->isHidden(), k > 3) << k;

  Enter({"1", "2", "3", "1"});
  form.Button1Click();
  EXPECT_EQ(form.Stage, 2);
  EXPECT_TRUE(form.Button1->isHidden());
  EXPECT_TRUE(form.FStable);
  EXPECT_FALSE(form.FUnstable);
  EXPECT_FLOAT_EQ(form.FCoefficients[3], 1.0f);
  EXPECT_FLOAT_EQ(form.FCoefficients[1], 3.0f);
  // FRows is indexed by row degree, then by power. The factor is a3 / a2 = 1 / 2, and the p^1
  // entry becomes a1 - 0.5 · a0 = 3 - 0.5 = 2.5.
  EXPECT_FLOAT_EQ(form.FRows[2][1], 2.5f);
  for (int k = 0; k <= 3; ++k) EXPECT_FALSE(form.FieldOfPower(k)->isEnabled()) << k;

  form.Button2Click();  // back to the coefficients, which stay
  EXPECT_EQ(form.Stage, 1);
  EXPECT_FALSE(form.Button1->isHidden());
  EXPECT_FALSE(form.FStable);
  EXPECT_FALSE(form.FUnstable);
  EXPECT_EQ(form.Edit8->text(), "1");
  EXPECT_EQ(form.Edit9->text(), "2");
  EXPECT_EQ(form.Edit10->text(), "3");
  for (int k = 0; k <= 3; ++k) EXPECT_TRUE(form.FieldOfPower(k)->isEnabled()) << k;

  form.Button2Click();  // back to the degree: the fields start again from "0"
  EXPECT_EQ(form.Stage, 0);
  // Stepping back keeps the chosen degree, whereas closing, checked at the end, sets it to 0.
  EXPECT_EQ(form.FDegree, 3);
  EXPECT_EQ(form.ScrollBar1->Position(), 3);
  EXPECT_FALSE(form.ScrollBar1->isHidden());
  for (int k = 0; k <= 10; ++k) {
    EXPECT_TRUE(form.FieldOfPower(k)->isHidden()) << k;
    EXPECT_EQ(form.FieldOfPower(k)->text(), "0") << k;
  }

  form.Button2Click();  // closes
  EXPECT_FALSE(form.isVisible());
  ExpectStageZeroReset();
}

TEST_F(Form11Test, ClosingFromEveryStageResets) {
  for (int stage = 0; stage <= 2; ++stage) {
    SCOPED_TRACE(stage);
    Start(2);
    ChooseDegree(2);
    if (stage >= 1) form.Button1Click();
    // Runs at stage 0 too, where the fields are still hidden, so that the check for "0" afterwards
    // has something to undo at each stage.
    Enter({"1", "-0.5", "0.06"});
    if (stage >= 2) form.Button1Click();
    ASSERT_EQ(form.Stage, stage);
    form.Close();
    EXPECT_FALSE(form.isVisible());
    ExpectStageZeroReset();
    for (int k = 0; k <= 2; ++k) EXPECT_EQ(form.FieldOfPower(k)->text(), "0") << k;
  }
}

TEST_F(Form11Test, ExitCheckOfTheCoefficientFields) {
  Start(1);
  struct Case {
    QString text;
    size_t warnings;
    QString after;
  };
  // Text, expected number of warnings, and text after the check. An empty field quietly becomes
  // "0". The limit lies above 999.9 and is already passed at 1000, with either sign.
  const Case cases[] = {
      {"", 0, "0"},       {"999.9", 0, "999.9"}, {"-999.9", 0, "-999.9"}, {"1000", 1, "5"},
      {"-1000", 1, "5"},  {"1.2.3", 1, "5"},     {"-", 1, "5"},           {"0", 0, "0"},
      {"99999", 1, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    boxes.boxes.clear();
    // Typed over the last accepted "5": a warned text gives way to it again.
    form.Edit11->setText("5");
    // Selecting first makes insert() replace the "5", as typing over it would. For the empty case
    // it simply deletes the selection.
    form.Edit11->selectAll();
    form.Edit11->insert(c.text);
    form.Edit11->ExitCheck();
    EXPECT_EQ(form.Edit11->text(), c.after);
    ASSERT_EQ(boxes.boxes.size(), c.warnings);
    if (c.warnings) {
      EXPECT_TRUE(boxes.boxes[0].text.startsWith(kInputWarningText));
      boxes.boxes.clear();
      EXPECT_TRUE(form.Edit11->ExitCheck()) << "no trap: leaving again passes";
      EXPECT_TRUE(boxes.boxes.empty());
    }
  }
}

TEST_F(Form11Test, FocusAfterAWarnedExit) {
  Start(1);
  ChooseDegree(1);
  form.Button1Click();
  form.Edit11->setFocus(Qt::OtherFocusReason);
  form.Edit11->setText("1.2.3");
  form.Edit10->setFocus(Qt::TabFocusReason);
  // The box count runs on through the test: one warning after this exit, two after the next.
  EXPECT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(QApplication::focusWidget(), form.Edit10)
      << "not a number: the focus stays where it went";

  form.Edit11->setText("5");  // corrected without a check: Edit10 has the focus
  form.Edit10->setText("-1000");
  form.Edit11->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(QApplication::focusWidget(), form.Edit10) << "out of limits: the focus returns";
}

TEST_F(Form11Test, FieldsTakeOnlySignedDecimals) {
  Start(1);
  form.Button1Click();
  form.Edit11->setText("");
  // The letters and the space are dropped one by one while the rest goes in, so "-1a 2.5x" leaves
  // "-12.5".
  QTest::keyClicks(form.Edit11, "-1a 2.5x");
  EXPECT_EQ(form.Edit11->text(), "-12.5");
  form.Edit11->setText("");
  QTest::keyClicks(form.Edit11, "-0,25");
  EXPECT_EQ(form.Edit11->text(), "-0.25") << "the decimal comma is the point";
}

TEST_F(Form11Test, NotANumberAtPotvrditKeepsTheCoefficientStage) {
  Start(1);
  ChooseDegree(3);
  form.Button1Click();
  Enter({"1", "1.2.3", "3", "1"});
  form.Button1Click();
  EXPECT_EQ(form.Stage, 1);
  EXPECT_FALSE(form.Button1->isHidden());
  EXPECT_FALSE(form.FStable);
  EXPECT_FALSE(form.FUnstable);
  // The rows are still all zero, so no reduction was stored from the coefficients that did parse.
  EXPECT_EQ(form.FRows, StabilityRows{});
  for (int k = 0; k <= 3; ++k) EXPECT_TRUE(form.FieldOfPower(k)->isEnabled()) << k;
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].icon, BoxIcon::Warning);
  // The bad text is the second of four, which Enter puts at power 2. That is the power the message
  // must name, and Edit9 (11 - 2) is the field that must get the focus.
  EXPECT_TRUE(boxes.boxes[0].text.contains("p^2")) << boxes.boxes[0].text.toStdString();
  EXPECT_TRUE(boxes.boxes[0].text.contains("není číslo"));
  EXPECT_TRUE(boxes.boxes[0].text.contains("1.2.3"));
  EXPECT_EQ(QApplication::focusWidget(), form.Edit9);
  // The verdict is drawn at this point, so finding nothing there shows that no result was painted.
  EXPECT_EQ(TextAt(100, 550), nullptr);

  form.Edit9->setText("2");
  form.Button1Click();
  EXPECT_EQ(form.Stage, 2);
  EXPECT_TRUE(form.FStable);
}

TEST_F(Form11Test, OutOfLimitsAtPotvrditIsNotEvaluated) {
  Start(2);
  ChooseDegree(1);
  form.Button1Click();
  Enter({"1", "5000"});
  form.Button1Click();
  EXPECT_EQ(form.Stage, 1);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  // The second of two coefficients belongs to power 0, and mode 2 names the variable z.
  EXPECT_TRUE(boxes.boxes[0].text.contains("z^0"));
  EXPECT_TRUE(boxes.boxes[0].text.contains("5000"));
}

TEST_F(Form11Test, PolynomialLineOfDegreeTen) {
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    Start(mode);
    ChooseDegree(10);
    record.Clear();
    form.Button1Click();
    const QString v = mode == 2 ? "z^" : "p^";
    const CanvasCall* a = TextAt(50, 70);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text, "Charakteristický polynom a");
    EXPECT_EQ(a->font.Size(), 10);
    EXPECT_TRUE(a->font.Bold);
    // The index "n" right after the "a", in our face.
    const int headingEnd = Box(*a).right() + 1;
    EXPECT_EQ(TextAtOrNone(headingEnd, 73), "n");
    for (int k = 0; k <= 10; ++k) {
      // A label starts 42 pixels right of its field's left edge: 816 + 42 = 858 for power 0, then
      // 72 less for each higher power. Power 10 breaks the step because its field stands at 88,
      // giving 130 and not 138.
      const int x = k == 10 ? 130 : 858 - 72 * k;
      const CanvasCall* label = TextAt(x, 108);
      ASSERT_NE(label, nullptr) << k;
      EXPECT_EQ(label->text, v);
      EXPECT_EQ(label->font.Size(), 8);
      EXPECT_TRUE(label->font.Bold);
      EXPECT_EQ(label->font.Color, clYellow);
      // The power follows the variable directly.
      const CanvasCall* power = TextAt(Box(*label).right() + 1, 108);
      ASSERT_NE(power, nullptr) << k;
      EXPECT_EQ(power->text, QString::number(k));
    }
    const auto row = TextsInRow(108);
    // Eleven variables, eleven powers and the ten plus signs between the terms make 32 texts.
    EXPECT_EQ(row.size(), 32u);
    int pluses = 0;
    for (const CanvasCall& c : row) {
      if (c.text != "+") continue;
      ++pluses;
      // Each "+" ends before the field of the next lower power starts.
      const QRect box = Box(c);
      bool beforeAField = false;
      for (int k = 0; k < 10; ++k) {
        const QRect field = form.FieldOfPower(k)->geometry();
        // The sign must end left of some field with a gap under 12 pixels, so it can neither run
        // under the field nor drift back towards the preceding power.
        beforeAField = beforeAField || (box.right() < field.left() && field.left() - box.right() < 12);
      }
      EXPECT_TRUE(beforeAField) << c.p1.x();
    }
    EXPECT_EQ(pluses, 10);
    EXPECT_EQ(Overlaps(), std::vector<std::string>{});
    form.Close();
  }
}

TEST_F(Form11Test, RouthSchurListingKeepsRowTwoAtTheBottom) {
  Start(1);
  Evaluate({"1", "2", "3", "1"});
  const CanvasCall* verdict = TextAt(100, 550);
  ASSERT_NE(verdict, nullptr);
  EXPECT_EQ(verdict->text, "Zadaný systém JE stabilní");
  EXPECT_EQ(verdict->font.Size(), 10);
  EXPECT_TRUE(verdict->font.Bold);
  EXPECT_EQ(TextAtOrNone(400, 170), "Výpis redukovaných řádků");
  // Column heads and listed numbers share the same x, 800 - 70 · k: power 0 stands at 800 and
  // power 9 at 170.
  for (int k = 0; k <= 9; ++k) {
    const CanvasCall* head = TextAt(800 - 70 * k, 190);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->text, "p^" + QString::number(k));
    EXPECT_EQ(head->font.Size(), 8);
  }
  // The reduced row of degree 2, lowest power first: a0 = 1 unchanged, 3 - 0.5 · 1 = 2.5, and a2 =
  // 2.
  EXPECT_EQ(TextAtOrNone(800, 490), "1.00");
  EXPECT_EQ(TextAtOrNone(730, 490), "2.50");
  EXPECT_EQ(TextAtOrNone(660, 490), "2.00");
  EXPECT_EQ(TextsInRow(490).size(), 3u) << "zeros are left out";
  // Nothing above the row of degree 2.
  for (const CanvasCall& c : record.Texts())
    EXPECT_FALSE(c.p1.y() > 190 && c.p1.y() < 490) << c.text.toStdString();
}

TEST_F(Form11Test, RouthSchurUnstableDegreeFourListsTwoRows) {
  Start(1);
  // Row of degree 3: 5, 4, 1, 2 (lowest first); row of degree 2: 5, -6, 1.
  Evaluate({"1", "2", "3", "4", "5"});
  // The first factor is 1 / 2, so p^2 becomes 3 - 0.5 · 4 = 1. The second is 2 / 1, so p^1 becomes
  // 4 - 2 · 5 = -6, and that negative entry makes the system unstable.
  EXPECT_EQ(TextAtOrNone(100, 550), "Zadaný systém NENÍ stabilní");
  EXPECT_EQ(TextsInRow(450).size(), 4u);
  EXPECT_EQ(TextAtOrNone(590, 450), "2.00");
  EXPECT_EQ(TextsInRow(490).size(), 3u);
  EXPECT_EQ(TextAtOrNone(730, 490), "-6.00");
  // One 40-pixel step higher would be the row of degree 4, the input itself, which is not listed.
  EXPECT_TRUE(TextsInRow(410).empty());
}

// Small reduced coefficients are listed as the numbers they are, not as 0.00.
TEST_F(Form11Test, SmallListedValuesNeverReadZero) {
  Start(2);
  Evaluate({"1", "0.004", "0.003"});
  // The same polynomial goes straight to the model, lowest power first, to get the unrounded
  // values the printed texts are held against. With the factor 0.003 the z^0 entry of the first
  // reduction is 0.004 - 0.003 · 0.004 = 0.003988, which two decimals would show as 0.00.
  StabilityCoefficients a{};
  a[0] = 0.003f;
  a[1] = 0.004f;
  a[2] = 1.0f;
  const StabilityResult result = JuryTest(a, 2);
  int small = 0;
  for (int d = 0; d <= 1; ++d) {
    for (int k = 0; k <= d; ++k) {
      const double stored = result.Rows[d][k];
      if (stored == 0.0) continue;
      small += std::fabs(stored) < 0.005 ? 1 : 0;
      const QString text = TextAtOrNone(800 - 70 * k, d == 0 ? 490 : 450);
      const int dot = text.indexOf(QLatin1Char('.'));
      ASSERT_GE(dot, 0) << d << " " << k << " " << text.toStdString();
      // The value of the last printed place: "0.004" has three decimals, giving 0.001, so the text
      // may differ from the stored value by at most 0.0005. The tiny extra factor below absorbs
      // floating-point error at an exact half.
      const double lastDigit = std::pow(10.0, -(text.size() - dot - 1));
      EXPECT_NE(text.toDouble(), 0.0) << d << " " << k << " " << text.toStdString();
      EXPECT_LE(std::fabs(text.toDouble() - stored), 0.5 * lastDigit * (1 + 1e-6))
          << d << " " << k << " " << text.toStdString();
    }
  }
  // Guards the test itself: if no listed value were this small, the checks above would pass
  // without trying the case they are for.
  EXPECT_GE(small, 1) << "the case lists a value below 0.005";
}

TEST_F(Form11Test, JuryListingPrintsEveryCoefficient) {
  Start(2);
  Evaluate({"1", "-0.5", "0.06"});
  EXPECT_EQ(TextAtOrNone(100, 550), "Zadaný systém JE stabilní");
  EXPECT_EQ(TextAtOrNone(400, 170), "Výpis lichých řádků");
  EXPECT_EQ(TextAtOrNone(800, 190), "z^0");
  EXPECT_EQ(TextAtOrNone(170, 190), "z^9");
  // The factor is 0.06 / 1. The row of degree 1 is -0.5 + 0.06 · 0.5 = -0.47 and 1 - 0.06 · 0.06 =
  // 0.9964, printed as 1.00. The row of degree 0 is then 0.9964 - 0.47 · 0.47 / 0.9964, about
  // 0.77.
  EXPECT_EQ(TextAtOrNone(800, 450), "-0.47");
  EXPECT_EQ(TextAtOrNone(730, 450), "1.00");
  EXPECT_EQ(TextAtOrNone(800, 490), "0.77");
  EXPECT_EQ(TextsInRow(450).size(), 2u);
  EXPECT_EQ(TextsInRow(490).size(), 1u);
}

TEST_F(Form11Test, JuryOfDegreeTenListsTenRows) {
  Start(2);
  // z^10 + 2: the first reduction is already unstable; the rows not reached
  // still print their zeros.
  Evaluate({"1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "2"});
  EXPECT_EQ(TextAtOrNone(100, 550), "Zadaný systém NENÍ stabilní");
  // Ten rows from 490 up to 210, evenly apart, all below the column heads.
  int previous = 1000;
  for (int d = 0; d <= 9; ++d) {
    SCOPED_TRACE(d);
    // Ten rows share 280 pixels in nine gaps of about 31.1, and each position is rounded on its
    // own so that errors do not add up: d = 1 gives 459 and d = 9 gives 210.
    const int y = 490 - static_cast<int>(std::lround(d * 280.0 / 9));
    EXPECT_LT(y, previous);
    previous = y;
    const auto row = TextsInRow(y);
    EXPECT_EQ(row.size(), static_cast<size_t>(d + 1));
    for (int k = 0; k <= d; ++k) {
      // The factor is 2 / 1, so the leading entry of the first reduction is 1 - 2 · 2 = -3. The
      // other entries of that row combine zero coefficients.
      const QString want = (d == 9 && k == 9) ? "-3.00" : "0.00";
      EXPECT_EQ(TextAtOrNone(800 - 70 * k, y), want) << k;
    }
  }
  EXPECT_EQ(TextAtOrNone(400, 170), "Výpis lichých řádků");
  EXPECT_EQ(Overlaps(), std::vector<std::string>{});
}

// No text of the result stage covers another: listings of every height and
// numbers far too long for the fixed two decimals.
TEST_F(Form11Test, ResultTextsNeverOverlap) {
  const struct {
    int mode;
    QStringList highestFirst;
  } cases[] = {
      {2, {"1", "0.3", "-0.2", "0.1", "0.1", "-0.1", "0.05", "0.05", "-0.03", "0.02", "0.01"}},
      {2, {"1", "0.3", "-0.2", "0.1", "0.1", "-0.1", "0.05", "0.05", "-0.03", "0.02"}},
      {2, {"999", "-998", "997", "-996", "995", "-994", "993", "-992", "991", "-990", "0.001"}},
      {1, {"1", "10", "45", "120", "210", "252", "210", "120", "45", "10", "1"}},
      {1, {"999", "0.001", "999", "999", "1"}},
      {2, {"0.001", "1", "999"}},  // c = 999 000: a row of -998999 and -9.98·10⁸
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.highestFirst.join(' ').toStdString());
    Start(c.mode);
    Evaluate(c.highestFirst);
    ASSERT_EQ(form.Stage, 2);
    EXPECT_EQ(Overlaps(), std::vector<std::string>{});
    // And nothing runs past the window's right edge.
    for (const CanvasCall& t : record.Texts())
      EXPECT_LE(Box(t).right(), form.FormSurface()->ClientWidth() - 1) << t.text.toStdString();
    form.GetCanvas()->SetRecorder(nullptr);
    // Closing resets the degree to 0, which the next round's ChooseDegree counts from.
    form.Close();
  }
}

TEST_F(Form11Test, ExponentNumbersAreFittedToTheirColumn) {
  Start(1);
  // p^4 + ...: r = 999 / 0.001, so the reduced p^2 coefficient is about -1e9.
  Evaluate({"999", "0.001", "999", "999", "1"});
  const CanvasCall* big = TextAt(800 - 70 * 2, 450);
  ASSERT_NE(big, nullptr);
  // Nine digits fit the column plainly; never the "E" of a calculator.
  EXPECT_EQ(big->text, QStringLiteral("-998000000"));
  // Columns are 70 pixels apart, so a width of at most 62 leaves 8 pixels free.
  EXPECT_LE(Box(*big).width(), 70 - 8);  // a clear gap before the next column
  // The same value, to the digits shown.
  const auto printed = checks::ParseNumber(big->text);
  ASSERT_TRUE(printed) << big->text.toStdString();
  const double shown = printed->value;
  // Row of degree 3, power 2. In exact arithmetic it is 999 - 999000 · 999 = -998000001; the 1 %
  // tolerance allows for float rounding and for digits cut to fit the column.
  EXPECT_NEAR(shown, form.FRows[3][2], 0.01 * std::fabs(form.FRows[3][2]));
  EXPECT_TRUE(big->text.startsWith('-'));
}

}  // namespace
}  // namespace orvel
