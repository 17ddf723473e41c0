#include <gtest/gtest.h>

#include <QRegularExpression>

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <complex>
#include <numbers>

#include "canvas.h"
#include "phasor_window.h"
#include "gallery.h"
#include "message_box.h"
#include "number_format.h"

namespace orvel {
namespace {

// Holds the texts as typed, amplitude for Edit1 and phase in degrees for Edit3, so the form's own
// parsing is part of what is tested.
struct Phasor {
  const char* amplitude;
  const char* phase;
};

// The window as the main window shows it, its drawing recorded.
class Form14Test : public testing::Test {
 protected:
  // The window is activated because a field reports hasFocus() only in the active window, and the
  // amplitude checks depend on that. The recorder is attached last, after the first showing has
  // been processed; tests that count calls still clear the record first.
  void SetUp() override {
    form.Open();
    ProcessEvents();
    QApplication::setActiveWindow(&form);
    form.GetCanvas()->SetRecorder(&record);
  }
  // Members die in reverse order, the record before the form, so the canvas must let go of the
  // recorder here or it would keep a pointer to a dead object.
  void TearDown() override {
    form.GetCanvas()->SetRecorder(nullptr);
    if (form.isVisible()) form.Close();
  }
  // From stage 0: the count, c0 and the components, one press each.
  void Enter(const std::vector<Phasor>& c0AndComponents) {
    // N is one less than the number of entries because c0 comes first: three entries type "2". The
    // list needs 2 to 6 entries, and the form must be at stage 0, where Edit4 is the field being
    // read.
    form.Edit4->setText(QString::number(c0AndComponents.size() - 1));
    form.Button1Click();
    for (const Phasor& p : c0AndComponents) {
      form.Edit1->setText(QString::fromLatin1(p.amplitude));
      form.Edit3->setText(QString::fromLatin1(p.phase));
      form.Button1Click();
    }
  }
  // Entered and started; the ticks are driven by hand.
  void Start(const std::vector<Phasor>& c0AndComponents) {
    // Enter leaves the form at stage N + 2, and one more press starts the run. The timer is
    // stopped before control returns to the event loop, so no tick of its own gets in. A failed
    // ASSERT here leaves only this helper; the calling test goes on.
    Enter(c0AndComponents);
    form.Button1Click();
    ASSERT_TRUE(form.Timer1->isActive());
    form.Timer1->stop();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) form.Timer1Timer();
  }
  // sendEvent delivers the event before it returns, so the form's reaction can be checked on the
  // next line.
  void CloseBox() {
    QCloseEvent e;
    QApplication::sendEvent(&form, &e);
  }
  // Gives nullptr when nothing was written at that exact position since the record was last
  // cleared.
  const CanvasCall* TextAt(int x, int y) const {
    return record.LastTextAt({x, y});
  }
  // Turns a missing text into a readable mismatch instead of a null dereference.
  QString TextAtOrNone(int x, int y) const {
    const CanvasCall* c = TextAt(x, y);
    return c ? c->text : QStringLiteral("<none>");
  }
  // LineTo calls, in order.
  std::vector<CanvasCall> Lines() const { return record.Of(CanvasCall::Op::LineTo); }
  // In a recorded LineTo, p2 is where the line starts and p1 where it ends. The match is
  // directional: a line drawn from b to a does not count.
  bool HasLine(QPoint a, QPoint b) const {
    for (const CanvasCall& c : Lines())
      if (c.p2 == a && c.p1 == b) return true;
    return false;
  }

  // The order matters: the message recorder is built before the form and outlives it, so boxes
  // raised at any point of the form's life are caught.
  ScopedRecordingMessages boxes;
  TForm14 form;
  CanvasRecord record;
};

TEST_F(Form14Test, DesignValues) {
  EXPECT_EQ(form.Caption(), "Vytvoření signálu zadáváním složek v exponenciálním tvaru");
  EXPECT_EQ(form.size(), QSize(900, 600));
  EXPECT_EQ(form.pos(), QPoint(192, 112));
  EXPECT_EQ(form.Color(), clBtnFace);
  EXPECT_EQ(form.Button1->geometry(), QRect(288, 48, 97, 41));
  EXPECT_EQ(form.Button1->text(), "OK");
  EXPECT_EQ(form.Button2->geometry(), QRect(288, 96, 97, 41));
  EXPECT_EQ(form.Button2->text(), "Zpět");
  EXPECT_EQ(form.Edit4->geometry(), QRect(192, 80, 33, 21));
  EXPECT_EQ(form.Edit4->text(), "1");
  EXPECT_EQ(form.Edit1->geometry(), QRect(144, 56, 41, 21));
  EXPECT_EQ(form.Edit1->text(), "1");
  EXPECT_EQ(form.Edit3->geometry(), QRect(144, 96, 41, 21));
  EXPECT_EQ(form.Edit3->text(), "0");
  EXPECT_TRUE(form.Edit4->isVisible());
  EXPECT_FALSE(form.Edit1->isVisible());
  EXPECT_FALSE(form.Edit3->isVisible());
  EXPECT_EQ(form.Timer1->interval(), 2);
  EXPECT_EQ(form.Timer1->timerType(), Qt::PreciseTimer);
  EXPECT_FALSE(form.Timer1->isActive());
}

TEST_F(Form14Test, KeyFiltersOfTheThreeFields) {
  const struct {
    EntryField* field;
    const char* typed;
    const char* kept;
  } cases[] = {
      {form.Edit4, "a0,6 3-.", "3"},
      {form.Edit1, "-2a5 .7", "-25.7"},
      {form.Edit1, "0,3", "0.3"},  // the decimal comma is the point
      {form.Edit3, "-45.5a", "455"},
  };
  for (const auto& c : cases) {
    c.field->show();
    c.field->clear();
    QTest::keyClicks(c.field, QString::fromLatin1(c.typed));
    EXPECT_EQ(c.field->text(), c.kept) << c.typed;
  }
  EXPECT_TRUE(TForm14::PocPress('5'));
  EXPECT_FALSE(TForm14::PocPress('6'));
  EXPECT_TRUE(TForm14::AmplPress('-'));
  EXPECT_FALSE(TForm14::FiPress('.'));
}

TEST_F(Form14Test, ExitChecksOfTheThreeFields) {
  const struct {
    EntryField* field;
    const char* text;
    const char* after;
    bool warned;
  } cases[] = {
      {form.Edit4, "", "0", true},          {form.Edit4, "12", "12", true},
      {form.Edit4, "5", "5", false},        {form.Edit1, "", "1", false},
      {form.Edit1, "1.2.3", "1.2.3", true}, {form.Edit1, "-", "-", true},
      {form.Edit1, "11", "11", true},       {form.Edit1, "-10", "-10", false},
      {form.Edit3, "", "0", false},         {form.Edit3, "725", "725", false},
  };
  for (const auto& c : cases) {
    boxes.boxes.clear();
    c.field->setText(QString::fromLatin1(c.text));
    const bool passed = c.field->ExitCheck();
    EXPECT_EQ(passed, !c.warned) << c.text;
    EXPECT_EQ(c.field->text(), c.after) << c.text;
    ASSERT_EQ(boxes.boxes.size(), c.warned ? 1u : 0u) << c.text;
    if (c.warned) {
      EXPECT_TRUE(boxes.boxes[0].text.startsWith(kInputWarningText));
      EXPECT_EQ(boxes.boxes[0].caption, kInputWarningCaption);
    }
  }
  SetDecimalSeparator(",");
  form.Edit1->setText("0.5");
  EXPECT_TRUE(form.AmplExit());
  EXPECT_EQ(DecimalSeparator(), ".");
}

TEST_F(Form14Test, StageZeroPaint) {
  record.Clear();
  form.Repaint();
  const CanvasCall* header = TextAt(100, 15);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->text, "ZADEJ POČET SLOŽEK");
  EXPECT_EQ(header->font.Size(), 12);
  EXPECT_FALSE(header->font.Bold);
  EXPECT_EQ(header->brush.Color, clBtnFace);
  EXPECT_EQ(TextAtOrNone(70, 80), "počet složek:");
  const auto fills = record.Of(CanvasCall::Op::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].p1, QPoint(0, 150));
  EXPECT_EQ(fills[0].p2, QPoint(900, 600));
  for (auto [x, y, text] : {std::tuple{850, 270, "t [s]"},
                            {850, 500, "t [s]"},
                            {455, 170, "Re"},
                            {455, 400, "Im"},
                            {200, 160, "Im"},
                            {428, 378, "Re"}}) {
    const CanvasCall* t = TextAt(x, y);
    ASSERT_NE(t, nullptr) << text;
    EXPECT_EQ(t->text, text);
    EXPECT_EQ(t->font.Size(), 10);
    EXPECT_TRUE(t->font.Bold);
  }
  EXPECT_TRUE(HasLine({0, 150}, {900, 150}));
  EXPECT_TRUE(HasLine({225, 170}, {225, 580}));
  EXPECT_TRUE(HasLine({500, 590}, {500, 390}));
  EXPECT_TRUE(HasLine({750, 487}, {750, 493}));
  EXPECT_TRUE(HasLine({222, 575}, {228, 575}));
  EXPECT_TRUE(HasLine({497, 440}, {503, 440}));
  EXPECT_EQ(Lines().size(), 8u + 10u + 4u + 4u + 8u);
  for (const CanvasCall& c : Lines()) {
    EXPECT_EQ(c.pen.Width, 3);
    EXPECT_EQ(c.pen.Color, clBlack);
  }
}

TEST_F(Form14Test, StagesPromptForEachComponentAndDrawTheChain) {
  record.Clear();
  form.Edit4->setText("2");
  form.Button1Click();
  EXPECT_EQ(form.Stage, 1);
  EXPECT_EQ(form.Signal.Count(), 2);
  EXPECT_EQ(form.Edit4->text(), "1");
  EXPECT_FALSE(form.Edit4->isVisible());
  EXPECT_TRUE(form.Edit1->isVisible());
  EXPECT_TRUE(form.Edit3->isVisible());
  EXPECT_EQ(TextAtOrNone(100, 15), "ZADEJ HODNOTY STEJNOSMĚRNÉ SLOŽKY");
  EXPECT_EQ(TextAtOrNone(10, 55), "Amplituda:");
  EXPECT_EQ(TextAtOrNone(10, 95), "Počáteční fáze:");
  EXPECT_EQ(TextAt(10, 55)->font.Size(), 12);
  EXPECT_EQ(record.Of(CanvasCall::Op::FillRect)[0].p1, QPoint(70, 80));

  const char* headers[] = {"ZADEJ HODNOTY PRVNÍ SLOŽKY", "ZADEJ HODNOTY DRUHÉ SLOŽKY",
                           "ZADEJ HODNOTY TŘETÍ SLOŽKY"};
  const Phasor values[] = {{"1", "90"}, {"2", "0"}, {"-1", "45"}};
  for (int i = 0; i < 3; ++i) {
    record.Clear();
    form.Edit1->setText(values[i].amplitude);
    form.Edit3->setText(values[i].phase);
    form.Button1Click();
    EXPECT_EQ(form.Stage, i + 2);
    EXPECT_EQ(TextAtOrNone(100, 15), headers[i]) << "the next ordinal, even past N";
    EXPECT_EQ(form.Edit1->text(), "1");
    EXPECT_EQ(form.Edit3->text(), "0");
  }
  EXPECT_FLOAT_EQ(form.Signal.PhasorAmpl[0], 1.0f);
  EXPECT_FLOAT_EQ(form.Signal.PhasorPhaseDeg[0], 90.0f);
  EXPECT_FLOAT_EQ(form.Signal.PhasorAmpl[2], -1.0f);
  EXPECT_FLOAT_EQ(form.Signal.PhasorPhaseDeg[2], 45.0f);
  EXPECT_DOUBLE_EQ(form.Signal.AmplitudeSum, 4.0);  // |1| + |2| + |-1|
  EXPECT_FALSE(form.Edit1->isVisible());
  EXPECT_FALSE(form.Edit3->isVisible());
  EXPECT_EQ(form.Button1->text(), "Spustit simulaci");
  // The prompt of the component past N and the labels are wiped at once.
  const auto fills = record.Of(CanvasCall::Op::FillRect);
  ASSERT_GE(fills.size(), 3u);
  EXPECT_EQ(fills.back().p1, QPoint(10, 45));
  EXPECT_GE(fills.back().p2.x(), 110);
  EXPECT_EQ(fills.back().p2.y(), 148);  // above the separator's 3-pixel line at 150
  form.GetCanvas()->Flush();
  const int labelEnd = 10 + form.GetCanvas()->TextWidth("Počáteční fáze:");
  for (int x = 10; x < labelEnd; ++x)
    for (int y = 95; y < 112; ++y)
      ASSERT_EQ(form.GetCanvas()->Pixel(x, y), clBtnFace) << x << "," << y;

  const auto chains = record.Of(CanvasCall::Op::Polyline);
  ASSERT_EQ(chains.size(), 1u);
  EXPECT_EQ(chains[0].pen.Color, clRed);
  EXPECT_EQ(chains[0].pen.Width, 3);
  // c0 = j, component 1 = 2, component 2 = -1 at 45 degrees; 200 pixels stand for 4.
  const QVector<QPoint> expected = {{225, 375}, {225, 325}, {325, 325}, {289, 360}};
  ASSERT_EQ(chains[0].points.size(), expected.size());
  for (int j = 0; j < expected.size(); ++j) {
    EXPECT_NEAR(chains[0].points[j].x(), expected[j].x(), 1) << j;
    EXPECT_NEAR(chains[0].points[j].y(), expected[j].y(), 1) << j;
  }

  record.Clear();
  form.Button1Click();
  EXPECT_EQ(form.Stage, 5);
  EXPECT_TRUE(form.Timer1->isActive());
  EXPECT_FALSE(form.Button1->isVisible());
  EXPECT_EQ(form.Button2->text(), "Zrušit");
  EXPECT_DOUBLE_EQ(form.Signal.DcIm, 1.0);
  // The run starts on a clean plane: the press repaints the drawing area, whose
  // captions and axis numbers are all it writes (no header, no prompt).
  const QRegularExpression number(QStringLiteral("^-?[0-9.]+[js]?$"));
  for (const CanvasCall& t : record.Texts())
    EXPECT_TRUE(t.text == "t [s]" || t.text == "Re" || t.text == "Im" ||
                number.match(t.text).hasMatch())
        << t.text.toStdString();
  form.Button1Click();  // hidden: a stray call confirms nothing
  EXPECT_EQ(form.Stage, 5);
}

TEST_F(Form14Test, EachTickDrawsTheTipSegmentAndTwoBars) {
  Start({{"0", "0"}, {"1", "0"}});
  record.Clear();
  Ticks(1);
  // A tick draws the trace segment, then the real bar, then the imaginary bar. At step 0 the
  // segment comes from step -1, the unit phasor at -0.72 degrees: 225 + 199.98 and 375 + 2.51, cut
  // to (424, 377). The real bar is the full 100 pixels, as S = 1; the imaginary one has zero
  // length but is still drawn.
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].p2, QPoint(424, 377));
  EXPECT_EQ(lines[0].p1, QPoint(425, 375));
  EXPECT_EQ(lines[0].pen.Color, clRed);
  EXPECT_EQ(lines[0].pen.Width, 3);
  EXPECT_EQ(lines[1].p2, QPoint(500, 260));
  EXPECT_EQ(lines[1].p1, QPoint(500, 160));
  EXPECT_EQ(lines[2].p2, QPoint(500, 490));
  EXPECT_EQ(lines[2].p1, QPoint(500, 490));
  EXPECT_EQ(lines[1].pen.Width, 1);
  EXPECT_EQ(lines[1].pen.Color, clRed);
  EXPECT_EQ(form.Tick, 1);
  EXPECT_TRUE(record.Texts().empty());
}

// The axes carry numbers as soon as the chain gives them a scale, before the
// first period has run: S = 1 + 2 = 3 at 200 pixels in the plane and 100 in
// the time plots, and the times of one period.
TEST_F(Form14Test, AxesAreNumberedFromTheChainOn) {
  Enter({{"1", "0"}, {"2", "0"}});
  const auto texts = record.Texts();
  const auto has = [&](const char* text) {
    for (const CanvasCall& t : texts)
      if (t.text == text) return true;
    return false;
  };
  for (const char* text : {"3", "1.5", "-1.5", "-3", "3j", "1.5j", "-1.5j", "-3j", "0.2s", "1s"})
    EXPECT_TRUE(has(text)) << text;
  EXPECT_EQ(TextAtOrNone(467, 153), "3");
  // A repaint before the start numbers them again.
  record.Clear();
  form.Repaint();
  EXPECT_EQ(TextAtOrNone(467, 153), "3");
  EXPECT_NE(record.FindText(QStringLiteral("-3j")), nullptr);
}

TEST_F(Form14Test, WrapRedrawsAxesWritesLabelsAndSwapsColours) {
  Start({{"1", "0"}, {"2", "0"}});  // S = 3
  record.Clear();
  Ticks(500);
  EXPECT_EQ(form.Tick, 500);
  EXPECT_TRUE(record.Texts().empty()) << "the first period writes no text of its own";
  record.Clear();
  Ticks(1);
  EXPECT_EQ(form.Tick, 1);
  EXPECT_TRUE(form.TraceBlack);
  EXPECT_TRUE(form.PlotBlack);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].p2, QPoint(25, 375));
  EXPECT_EQ(lines[0].p1, QPoint(425, 375));
  EXPECT_EQ(lines[1].p2, QPoint(225, 175));
  EXPECT_EQ(lines[1].p1, QPoint(225, 575));
  EXPECT_EQ(lines[0].pen.Color, clBlack);
  EXPECT_EQ(lines[2].pen.Color, clBlack) << "the trace of the new period is black";
  EXPECT_EQ(lines[3].pen.Color, clRed) << "the first bar keeps the old colour";

  const struct {
    int y;
    const char* number;
    const char* suffix;
  } labels[] = {{153, "3", ""},  {203, "1.5", ""},  {303, "-1.5", ""},  {353, "-3", ""},
                {383, "3", "j"}, {433, "1.5", "j"}, {533, "-1.5", "j"}, {583, "-3", "j"}};
  const auto texts = record.Texts();
  for (const auto& l : labels) {
    // The number with its "j" as one text, so that no box covers the other's letters.
    const CanvasCall* t = TextAt(467, l.y);
    ASSERT_NE(t, nullptr) << l.y;
    EXPECT_EQ(t->text, QString(l.number) + l.suffix);
    EXPECT_EQ(t->font.Color, clNavy);
    EXPECT_EQ(t->font.Size(), 10);
    EXPECT_EQ(t->brush.Color, clBtnFace);
    EXPECT_LE(467 + form.GetCanvas()->TextWidth(t->text), 495) << "clear of the value axis' ticks";
  }
  // The times once, between the plots, clear of every bar of both.
  const char* times[] = {"0.2", "0.4", "0.6", "0.8", "1"};
  for (int p = 0; p < 5; ++p) {
    const int y = 366;
    EXPECT_EQ(TextAtOrNone(550 + 50 * p, y), QString(times[p]) + "s");
    EXPECT_GT(y, 361);  // below the real-part plot's -S line
    EXPECT_LT(y + form.GetCanvas()->TextHeight(times[p]), 389);  // above the imaginary +S line
  }
  // And the complex plane's axes: 200 pixels stand for S = 3.
  for (const auto& [x, y, text] : {std::tuple{425, 583, "3"}, {325, 583, "1.5"}, {125, 583, "-1.5"},
                                   {25, 583, "-3"}}) {
    bool found = false;
    for (const CanvasCall& t : texts) {
      if (t.text != text || t.p1.y() != y) continue;
      const int centre = t.p1.x() + form.GetCanvas()->TextWidth(t.text) / 2;
      found = found || std::abs(centre - x) <= 3 || t.p1.x() == 2;
    }
    EXPECT_TRUE(found) << text << " under the tick at x = " << x;
  }
  // Beside their ticks at the plane's left edge, centred on the tick rows.
  for (const auto& [y, text] : {std::pair{175, "3j"}, {275, "1.5j"}, {475, "-1.5j"}, {575, "-3j"}}) {
    bool found = false;
    for (const CanvasCall& t : texts)
      found = found || (t.text == text && t.p1.x() == 2 &&
                        std::abs(t.p1.y() + form.GetCanvas()->TextHeight(t.text) / 2 - y) <= 1);
    EXPECT_TRUE(found) << text;
  }
  // All of them outside the circle of radius 200 that the chain's tip stays in.
  for (const CanvasCall& t : texts) {
    if (t.p1.x() > 450) continue;
    const QRect box(t.p1, QSize(form.GetCanvas()->TextWidth(t.text), form.GetCanvas()->TextHeight(t.text)));
    const int dx = std::max({box.left() - 225, 0, 225 - box.right()});
    const int dy = std::max({box.top() - 375, 0, 375 - box.bottom()});
    EXPECT_GT(dx * dx + dy * dy, 200 * 200) << t.text.toStdString();
  }
  EXPECT_EQ(texts.size(), 8u + 5u + 8u);

  record.Clear();
  Ticks(1);
  EXPECT_EQ(Lines()[1].pen.Color, clBlack);
  Ticks(498);  // steps 2..499
  record.Clear();
  Ticks(1);  // the second wrap: red again
  EXPECT_FALSE(form.TraceBlack);
  EXPECT_FALSE(form.PlotBlack);
  const auto second = Lines();
  ASSERT_EQ(second.size(), 5u);
  EXPECT_EQ(second[2].pen.Color, clRed);
  EXPECT_EQ(second[3].pen.Color, clBlack);
}

TEST_F(Form14Test, CancelDuringTheAnimationStartsAgain) {
  Start({{"1", "0"}, {"2", "30"}, {"1", "0"}});
  Ticks(700);
  record.Clear();
  form.Button2Click();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.Stage, 0);
  EXPECT_EQ(form.Tick, 0);
  EXPECT_FALSE(form.TraceBlack);
  EXPECT_FALSE(form.PlotBlack);
  EXPECT_FALSE(form.Timer1->isActive());
  EXPECT_EQ(form.Signal.Count(), 0);
  EXPECT_EQ(form.Signal.AmplitudeSum, 0.0);
  EXPECT_EQ(form.Signal.DcRe, 0.0);
  EXPECT_EQ(form.Signal.PhasorAmpl[1], 0.0f);
  EXPECT_TRUE(form.Button1->isVisible());
  EXPECT_EQ(form.Button1->text(), "OK");
  EXPECT_EQ(form.Button2->text(), "Zrušit") << "kept from the first start on";
  EXPECT_TRUE(form.Edit4->isVisible());
  EXPECT_FALSE(form.Edit1->isVisible());
  EXPECT_EQ(TextAtOrNone(100, 15), "ZADEJ POČET SLOŽEK");
  // A second exercise runs from a clean start.
  Start({{"0", "0"}, {"1", "0"}});
  EXPECT_DOUBLE_EQ(form.Signal.AmplitudeSum, 1.0);
}

TEST_F(Form14Test, BackInStageZeroClosesAndResetsTheFields) {
  form.Edit4->setText("4");
  form.Button2Click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.Edit4->text(), "1");
  EXPECT_EQ(form.Edit1->text(), "1");
  EXPECT_EQ(form.Edit3->text(), "0");
  // isVisible() would be false for any child of the closed form; isVisibleTo tells whether the
  // button itself was left shown.
  EXPECT_TRUE(form.Button1->isVisibleTo(&form));
}

TEST_F(Form14Test, ClosingMidwayResetsAndReopensAtTheCount) {
  Start({{"1", "0"}, {"3", "15"}});
  CloseBox();
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(form.Timer1->isActive());
  EXPECT_EQ(form.Stage, 0);
  EXPECT_EQ(form.Signal.Count(), 0);
  EXPECT_EQ(form.Signal.AmplitudeSum, 0.0);

  record.Clear();
  form.Open();
  ProcessEvents();
  EXPECT_EQ(TextAtOrNone(100, 15), "ZADEJ POČET SLOŽEK");
  EXPECT_TRUE(form.Edit4->isVisible());
  EXPECT_FALSE(form.Edit1->isVisible());
  EXPECT_TRUE(form.Button1->isVisible());
  EXPECT_EQ(form.Button1->text(), "OK");
}

TEST_F(Form14Test, ACountOutsideOneToFiveIsRefusedAtOk) {
  for (const char* text : {"", "0", "12", "55"}) {
    // As a click on Ok leaves the focus, after the field's own check passed.
    form.Edit4->setText("3");
    form.Button1->setFocus();
    // Cleared after the focus has moved, so the single box counted below comes from Ok itself and
    // not from the field's exit check.
    boxes.boxes.clear();
    form.Edit4->setText(text);
    form.Button1Click();
    EXPECT_EQ(form.Stage, 0) << text;
    EXPECT_EQ(form.Signal.Count(), 0) << text;
    ASSERT_EQ(boxes.boxes.size(), 1u) << text;
    EXPECT_EQ(boxes.boxes[0].caption, kInputWarningCaption);
    EXPECT_TRUE(boxes.boxes[0].text.contains("od 1 do 5")) << boxes.boxes[0].text.toStdString();
    EXPECT_TRUE(form.Edit4->isVisible());
  }
}

TEST_F(Form14Test, AnAmplitudeThatIsNoNumberOrTooLargeIsRefusedAtOk) {
  form.Edit4->setText("1");
  form.Button1Click();
  ASSERT_EQ(form.Stage, 1);
  // The empty text is refused here although the exit check would have replaced it with "1": set
  // without focus, it never went through that check. The last text is 1e41, beyond the float range
  // of about 3.4e38.
  for (const char* text : {"1.2.3", "-", "15", "", "100000000000000000000000000000000000000000"}) {
    form.Edit1->setText("1");
    form.Button1->setFocus();
    boxes.boxes.clear();
    form.Edit1->setText(text);
    form.Button1Click();
    EXPECT_EQ(form.Stage, 1) << text;
    ASSERT_EQ(boxes.boxes.size(), 1u) << text;
    EXPECT_TRUE(boxes.boxes[0].text.contains("−10 do 10")) << text;
  }
  EXPECT_EQ(form.Signal.PhasorAmpl[0], 0.0f);
  // Focused in the field, the student has just been warned by its exit check.
  boxes.boxes.clear();
  form.Edit1->setText("15");
  form.Edit1->setFocus();
  ASSERT_TRUE(form.Edit1->hasFocus());
  // Called directly, the handler does not move the focus, so the field still has it. The press is
  // refused without a second box for the same text.
  form.Button1Click();
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(form.Stage, 1);
  form.Edit1->setText("-10");
  form.Edit3->setText("99999999999999999999999999999999999999999");
  form.Button1Click();
  EXPECT_EQ(form.Stage, 1) << "a phase beyond the float range";
  ASSERT_EQ(boxes.boxes.size(), 1u);
  // Stored as 400, not reduced to 40 degrees.
  form.Edit3->setText("400");
  form.Button1Click();
  EXPECT_EQ(form.Stage, 2);
  EXPECT_FLOAT_EQ(form.Signal.PhasorAmpl[0], -10.0f);
  EXPECT_FLOAT_EQ(form.Signal.PhasorPhaseDeg[0], 400.0f);
}

TEST_F(Form14Test, AllZeroAmplitudesAreRefusedAtTheLastComponent) {
  form.Edit4->setText("1");
  form.Button1Click();
  form.Edit1->setText("0");
  form.Button1Click();  // c0
  form.Edit1->setText("0");
  record.Clear();
  form.Button1Click();  // component 1: nothing to scale the pictures by
  // A zero c0 was accepted, because only the last component settles whether S is zero. The stage
  // stays put, so a corrected amplitude replaces this component and the same button goes on.
  EXPECT_EQ(form.Stage, 2);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_TRUE(boxes.boxes[0].text.contains("nulové"));
  EXPECT_TRUE(boxes.boxes[0].text.contains("„Zpět“"));
  EXPECT_TRUE(record.Of(CanvasCall::Op::Polyline).empty());
  EXPECT_EQ(form.Signal.AmplitudeSum, 0.0);
  EXPECT_EQ(form.Edit1->text(), "0") << "the text stays for correction";
  form.Edit1->setText("0.5");
  form.Button1Click();
  EXPECT_EQ(form.Stage, 3);
  EXPECT_DOUBLE_EQ(form.Signal.AmplitudeSum, 0.5);
  EXPECT_EQ(record.Of(CanvasCall::Op::Polyline).size(), 1u);
}

TEST_F(Form14Test, OnlyNegativeAmplitudesAreAccepted) {
  Enter({{"-2", "0"}, {"-1", "90"}});
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(form.Stage, 3);
  // The signed sum would be -3; the sum of magnitudes gives a usable scale, so no box appears.
  EXPECT_DOUBLE_EQ(form.Signal.AmplitudeSum, 3.0);
  EXPECT_EQ(form.Button1->text(), "Spustit simulaci");
}

// A full repaint at any step of the run gives the picture the run had drawn,
// over several periods, and the run goes on from there.
TEST_F(Form14Test, RepaintDuringTheAnimationRedrawsTheRunAsItWas) {
  Start({{"0.5", "30"}, {"2", "0"}, {"-1", "45"}});
  int done = 0;
  for (int at : {1, 100, 499, 500, 501, 777, 1000, 1001, 1600}) {
    Ticks(at - done);
    done = at;
    // copy() takes the pixels themselves, so the repaint cannot alter the picture it is compared
    // with.
    const QImage before = form.FormSurface()->Image().copy();
    form.Repaint();
    EXPECT_TRUE(form.FormSurface()->Image() == before) << "after " << at << " steps";
    // Tick runs from 1 to 500 and never shows 0 during the run: 777 steps give 776 % 500 + 1 =
    // 277, 1000 give 500 and 1001 give 1. The chosen steps lie on both sides of the first two
    // wraps and reach into the fourth period.
    EXPECT_EQ(form.Tick, (at - 1) % 500 + 1);
  }
  record.Clear();
  // Three lines mean an ordinary tick: the repaint left nothing behind that would be drawn again.
  Ticks(1);
  EXPECT_EQ(Lines().size(), 3u);
}

// Every stage's header and labels come back with a repaint.
TEST_F(Form14Test, RepaintKeepsTheHeaderAndLabelsOfEveryStage) {
  form.Edit4->setText("2");
  const char* headers[] = {"ZADEJ HODNOTY STEJNOSMĚRNÉ SLOŽKY", "ZADEJ HODNOTY PRVNÍ SLOŽKY",
                           "ZADEJ HODNOTY DRUHÉ SLOŽKY"};
  for (int stage = 1; stage <= 3; ++stage) {
    // Each press takes the fields' present texts: the count "2" first, then "1" and "0", which
    // every accepted press puts back.
    form.Button1Click();
    ASSERT_EQ(form.Stage, stage);
    const QImage before = form.FormSurface()->Image().copy();
    record.Clear();
    form.Repaint();
    EXPECT_EQ(TextAtOrNone(100, 15), headers[stage - 1]);
    EXPECT_EQ(TextAtOrNone(10, 55), "Amplituda:");
    EXPECT_EQ(TextAtOrNone(10, 95), "Počáteční fáze:");
    EXPECT_TRUE(form.FormSurface()->Image() == before) << "stage " << stage;
  }
  // Ready to start: the chain at time 0 comes back, the prompts do not.
  form.Button1Click();
  ASSERT_EQ(form.Stage, 4);
  const QImage before = form.FormSurface()->Image().copy();
  record.Clear();
  form.Repaint();
  EXPECT_EQ(record.Of(CanvasCall::Op::Polyline).size(), 1u);
  EXPECT_EQ(TextAt(10, 55), nullptr);
  EXPECT_TRUE(form.FormSurface()->Image() == before);
}

// The chain turns: at every step it is shown at that step's angles over the
// picture, and nothing the run drew before (trace, bars, labels) loses a
// pixel to it.
TEST_F(Form14Test, TheRotatingChainIsShownAtEveryStepOverAnUntouchedTrace) {
  Start({{"0.5", "0"}, {"1", "0"}, {"0.5", "90"}});  // S = 2
  const QRect plane(0, 152, 449, 448);
  QImage previous = form.FormSurface()->Image().copy();
  std::vector<QPoint> tips;
  for (int step = 1; step <= 520; ++step) {
    Ticks(1);
    const QImage now = form.FormSurface()->Image().copy();
    // The trace only grows: no pixel of the plane goes back to the
    // background (the trace changes colour per period, the axes are redrawn).
    for (int y = plane.top(); y < 600; y += 2)
      for (int x = 0; x < 449; x += 2) {
        const QRgb was = previous.pixel(x, y), is = now.pixel(x, y);
        if (was != is) ASSERT_NE(is, QColor(0xF0, 0xF0, 0xF0).rgb()) << step << " " << x << "," << y;
      }
    // The scale labels, once written at the first wrap, stay as written.
    if (step > 501) {
      const QRect labels(460, 150, 38, 450);
      ASSERT_TRUE(now.copy(labels) == previous.copy(labels)) << step;
    }
    previous = now;
    // The shown window has the chain of this step on top: the joints are
    // blue, where a plain complex sum puts them.
    if (step % 37 == 0) {
      const QImage shown = form.grab().toImage();
      const double k = step - 1;
      std::complex<double> z = std::polar(0.5, 0.0);
      std::complex<double> joint = z + std::polar(1.0, k * 0.72 * std::numbers::pi / 180);
      for (const std::complex<double>& p : {z, joint}) {
        const QPoint at(static_cast<int>(225 + p.real() * 100), static_cast<int>(375 - p.imag() * 100));
        const QPoint device = form.FormSurface()->mapTo(&form, at);
        EXPECT_EQ(QColor(shown.pixel(device)), QColor(0, 0, 255)) << "step " << step;
      }
      // The picture under it has no blue: the chain is a layer, not ink.
      for (int y = plane.top(); y < 600; y += 2)
        for (int x = 0; x < 449; x += 2)
          ASSERT_NE(QColor(now.pixel(x, y)), QColor(0, 0, 255)) << x << "," << y;
    }
  }
  // "Zrušit" takes the chain away with the run.
  form.Button2Click();
  ProcessEvents();
  const QImage shown = form.grab().toImage();
  for (int y = 0; y < shown.height(); y += 2)
    for (int x = 0; x < shown.width(); x += 2)
      ASSERT_NE(QColor(shown.pixel(x, y)), QColor(0, 0, 255)) << x << "," << y;
}

}  // namespace
}  // namespace orvel
