// What a keyboard user and a screen reader get in the windows: choice
// pictures chosen with Enter, Space and the arrows, the focus mark, Page Up
// and Page Down by the large step, the chart's menu on the Menu key and
// Shift+F10, and what a reader is told of bars and charts.
#include <QAccessible>
#include <QAction>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "app_fixture.h"
#include "exercise_windows.h"
#include "graf_accessible.h"
#include "scroll_bar.h"
#include "tgraf.h"
#include "view_scale.h"

namespace orvel {
namespace {

constexpr double kPi = 3.14159265358979323846;

class ReachTest : public AppTest {
 protected:
  void OpenActive(ExerciseWindow* w) {
    form->show();
    w->Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
  static void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(w, key, m);
    QCoreApplication::processEvents();
  }
  static QAccessibleInterface* Reader(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

  // What a reader gets of a bar: the range and step of the values shown, the
  // unit ("" for a pure number) and the range in its description; a value the
  // reader sets moves the bar to `position` and is read back as the bare number.
  struct BarReading {
    double low, high, step;
    const char* unit;
    double wanted;
    int position;
  };
  static void ExpectBarReads(ScrollBar* bar, const BarReading& r, const std::string& what) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QAccessibleInterface* reader = Reader(bar);
    QAccessibleValueInterface* value = reader->valueInterface();
    ASSERT_NE(value, nullptr) << what;
    const double slack = 1e-6 * std::max(1.0, std::abs(r.high));
    EXPECT_NEAR(value->minimumValue().toDouble(), r.low, slack) << what;
    EXPECT_NEAR(value->maximumValue().toDouble(), r.high, slack) << what;
    EXPECT_NEAR(value->minimumStepSize().toDouble(), r.step, slack) << what;
    const QString description = reader->text(QAccessible::Description);
    if (*r.unit)
      EXPECT_TRUE(description.contains(QStringLiteral("Jednotka: %1.").arg(QString::fromUtf8(r.unit))))
          << what << ": " << description.toStdString();
    else
      EXPECT_FALSE(description.contains(QStringLiteral("Jednotka"))) << what << ": " << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("Rozsah %1 až %2.").arg(r.low).arg(r.high)))
        << what << ": " << description.toStdString();
    value->setCurrentValue(r.wanted);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    EXPECT_EQ(bar->Position(), r.position) << what;
    EXPECT_NEAR(value->currentValue().toDouble(), r.wanted, slack) << what;
    bool number = false;
    const double read = reader->text(QAccessible::Value).toDouble(&number);
    EXPECT_TRUE(number) << what << ": " << reader->text(QAccessible::Value).toStdString();
    EXPECT_NEAR(read, r.wanted, slack) << what;
  }
};

TEST_F(ReachTest, FourierPicturesTakeTheFocusMoveByArrowsAndChooseWithEnter) {
  TForm10* w = program->Windows.Form10;
  OpenActive(w);
  w->Image(1)->setFocus(Qt::TabFocusReason);
  // Reading order: the top row left to right, then the bottom row.
  const int expected[] = {2, 3, 4, 5, 6, 6};
  for (int k : expected) {
    Key(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), w->Image(k));
  }
  Key(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), w->Image(5));
  // Each picture is read by the heading over it.
  EXPECT_EQ(Reader(w->Image(5))->text(QAccessible::Name), QStringLiteral("Obdélníkový průběh"));
  EXPECT_EQ(Reader(w->Image(1))->role(), QAccessible::Graphic);
  EXPECT_EQ(w->Selection, 0);
  Key(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(w->Selection, 5);  // as a double click on it
  EXPECT_TRUE(w->Graf1->isVisible());
}

TEST_F(ReachTest, EveryChoicePictureIsReachedWithTab) {
  TForm10* w = program->Windows.Form10;
  OpenActive(w);
  std::set<QWidget*> reached;
  for (int i = 0; i < 12; ++i) {
    reached.insert(QApplication::focusWidget());
    Key(QApplication::focusWidget(), Qt::Key_Tab);
  }
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(reached.count(w->Image(k))) << k;
}

TEST_F(ReachTest, APulseIsChosenWithSpaceAndNamedByItsLabel) {
  TForm6* w = program->Windows.Form6;
  OpenActive(w);
  w->Image1->setFocus(Qt::TabFocusReason);
  Key(w->Image1, Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), w->Image2);
  Key(w->Image2, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), w->Image3);
  EXPECT_EQ(Reader(w->Image3)->text(QAccessible::Name), w->Label3->text());
  Key(w->Image3, Qt::Key_Space);
  EXPECT_EQ(w->Selection(), kHfPulse);
  EXPECT_FALSE(w->isVisible());  // the pick closes the chooser, as the double click does
}

TEST_F(ReachTest, ASamplingSignalIsChosenWithEnter) {
  TForm7* w = program->Windows.Form7;
  OpenActive(w);
  w->Graf1->setFocus(Qt::TabFocusReason);
  Key(w->Graf1, Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), w->Graf2);
  Key(w->Graf2, Qt::Key_Enter);
  EXPECT_EQ(w->Selection, kCosine);
  EXPECT_TRUE(w->Graf7->isVisible());
}

// A reader chooses a picture by its press action, the focus elsewhere, as
// Enter on it would; a picture that is not shown offers none.
TEST_F(ReachTest, AReaderChoosesEveryKindOfChoicePictureByItsPressAction) {
  struct Case {
    ExerciseWindow* window;
    QWidget* picture;
    std::function<int()> selection;
    int chosen;
  };
  TForm10* fourier = program->Windows.Form10;
  TForm6* pulses = program->Windows.Form6;
  TForm7* sampling = program->Windows.Form7;
  const Case cases[] = {
      {fourier, fourier->Image(4), [fourier] { return fourier->Selection; }, 4},
      {pulses, pulses->Image2, [pulses] { return pulses->Selection(); }, kRectangularSpectrum},
      {sampling, sampling->Graf2, [sampling] { return sampling->Selection; }, kCosine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window->metaObject()->className());
    OpenActive(c.window);
    const int before = c.selection();
    ASSERT_NE(before, c.chosen);
    QAccessibleActionInterface* actions = Reader(c.picture)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(actions->localizedActionName(QAccessibleActionInterface::pressAction()), QStringLiteral("Vybrat"));
    EXPECT_NE(QApplication::focusWidget(), c.picture);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(c.selection(), c.chosen);
  }
  // The Fourier pictures hide once a waveform is chosen: none can be chosen then.
  ASSERT_FALSE(fourier->Image(2)->isVisible());
  QAccessibleActionInterface* hidden = Reader(fourier->Image(2))->actionInterface();
  if (hidden) {
    EXPECT_FALSE(hidden->actionNames().contains(QAccessibleActionInterface::pressAction()));
    hidden->doAction(QAccessibleActionInterface::pressAction());
  }
  EXPECT_EQ(fourier->Selection, 4);
  // A chart that is no choice offers no press action.
  TForm2* systems = program->Windows.Form2;
  systems->SetUpForMode(1);
  OpenActive(systems);
  QAccessibleActionInterface* chart = Reader(systems->Graf1)->actionInterface();
  EXPECT_TRUE(!chart || !chart->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

TEST_F(ReachTest, AFocusedBarAndChartShowAMarkAndAnUnfocusedOneNone) {
  TForm2* w = program->Windows.Form2;
  w->SetUpForMode(1);
  OpenActive(w);
  for (QWidget* control : std::initializer_list<QWidget*>{w->ScrollBar2, w->Graf1}) {
    w->Button1->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QImage before = control->grab().toImage();
    Key(w->Button1, Qt::Key_A);  // a key press first: the mark follows keyboard use
    control->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QImage focused = control->grab().toImage();
    int differ = 0;
    for (int y = 0; y < before.height(); ++y)
      for (int x = 0; x < before.width(); ++x) differ += before.pixel(x, y) != focused.pixel(x, y);
    // A frame around the whole control.
    EXPECT_GE(differ, 2 * (control->width() + control->height())) << control->metaObject()->className();
  }
}

TEST_F(ReachTest, PageKeysMoveABarByATenthOfItsRange) {
  TForm2* w = program->Windows.Form2;
  w->SetUpForMode(1);
  OpenActive(w);
  ScrollBar* bar = w->ScrollBar1;  // 0..100
  bar->setFocus(Qt::TabFocusReason);
  const int start = bar->Position();
  Key(bar, Qt::Key_PageDown);
  EXPECT_EQ(bar->Position(), start + 10);
  Key(bar, Qt::Key_PageUp);
  EXPECT_EQ(bar->Position(), start);
}

TEST_F(ReachTest, ABarIsNamedByItsCaptionAndReadsTheValueTheWindowShows) {
  TForm2* w = program->Windows.Form2;
  w->SetUpForMode(1);
  OpenActive(w);
  ScrollBar* bar = w->ScrollBar2;  // "Plocha dna S", 0.30 at position 0
  bar->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 3; ++i) Key(bar, Qt::Key_Right);
  QAccessibleInterface* reader = Reader(bar);
  EXPECT_EQ(reader->role(), QAccessible::ScrollBar);
  EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("Plocha dna S [m²]"));
  // The value painted beside the bar, not the bar's position.
  const QString shown = reader->text(QAccessible::Value);
  EXPECT_NE(shown, QString::number(bar->Position()));
  bool ok = false;
  const double value = shown.toDouble(&ok);
  ASSERT_TRUE(ok) << shown.toStdString();
  EXPECT_DOUBLE_EQ(reader->valueInterface()->currentValue().toDouble(), value);
  EXPECT_EQ(shown, QString::fromUtf8("%1").arg(value, 0, 'f', 2));
  EXPECT_GT(value, 0.30);
}

// A reader sets N and the samples of the DFŘ window by the values shown,
// not by bar positions.
TEST_F(ReachTest, AReaderSetsTheDftBarsByTheValuesTheWindowShows) {
  TForm9* w = program->Windows.Form9;
  w->Mode = 1;
  OpenActive(w);
  Reader(w->ScrollBar1)->valueInterface()->setCurrentValue(3.0);
  EXPECT_EQ(w->SampleCount, 3.0f);
  EXPECT_EQ(Reader(w->ScrollBar1)->text(QAccessible::Value), QStringLiteral("3"));
  w->Button1->click();
  ASSERT_EQ(w->Stage, 1);
  QAccessibleValueInterface* f1 = Reader(w->ValueBar(1))->valueInterface();
  EXPECT_DOUBLE_EQ(f1->minimumValue().toDouble(), -10.0);
  EXPECT_DOUBLE_EQ(f1->maximumValue().toDouble(), 10.0);
  f1->setCurrentValue(-2.5);
  EXPECT_FLOAT_EQ(w->Samples[1], -2.5f);
  EXPECT_DOUBLE_EQ(f1->currentValue().toDouble(), -2.5);
  // Between two steps the nearer one.
  Reader(w->ValueBar(2))->valueInterface()->setCurrentValue(0.72);
  EXPECT_NEAR(w->Samples[2], 0.7, 1e-6);
}

// The range and the steps a reader gets are those of the values shown, for
// every system's bars (the captions give the units).
TEST_F(ReachTest, ABarsRangeAndUnitAreThoseOfTheValueShown) {
  struct Case {
    int mode;
    int bar;
    double low, high, step;
    const char* unit;
  };
  const Case cases[] = {
      {1, 2, 0.3, 1.0, 0.1, "m²"},   {1, 4, 0.0, 0.2, 0.01, "m³/s"}, {2, 2, 20.0, 40.0, 1.0, "°C"},
      {2, 3, 100.0, 600.0, 10.0, "W"}, {3, 2, 0.2, 2.0, 0.1, "N·s/m"}, {4, 4, 0.1, 2.0, 0.1, "kg"},
  };
  TForm2* w = program->Windows.Form2;
  for (const Case& c : cases) {
    w->SetUpForMode(c.mode);
    OpenActive(w);
    ScrollBar* const bars[4] = {w->ScrollBar1, w->ScrollBar2, w->ScrollBar3, w->ScrollBar4};
    // A reader sets a value in those units; the window shows it as after a drag.
    ExpectBarReads(bars[c.bar - 1], {c.low, c.high, c.step, c.unit, c.low + 2 * c.step, 2},
                   "mode " + std::to_string(c.mode) + " bar " + std::to_string(c.bar));
    w->close();
  }
}

// The bars of the continuous-signal and stability windows: the range, the
// step and the unit of the values painted beside them, as the exercises give
// them; a reader's value moves the bar, and the window paints what the bar
// now sets.
TEST_F(ReachTest, ContinuousSignalAndStabilityBarsReadTheirShownValues) {
  struct Case {
    const char* what;
    std::function<ScrollBar*()> open;  // opens the window where the bar shows
    double low, high, step;
    const char* unit;                  // empty: a pure number
    double wanted;
    int position;                      // the bar's position for `wanted`
    std::function<double()> set;       // the value the window now works with
  };
  auto& win = program->Windows;
  const auto stability = [this, &win](int mode) {
    return [this, &win, mode] {
      win.Form11->SetUpForMode(mode);
      OpenActive(win.Form11);
      return win.Form11->ScrollBar1;
    };
  };
  const auto fourier = [this, &win] {
    OpenActive(win.Form10);
    win.Form10->Image4Click();
    return win.Form10->ScrollBar1;
  };
  const auto trigTheory = [this, &win](ScrollBar* TForm5::*bar) {
    return [this, &win, bar] {
      OpenActive(win.Form5);
      return win.Form5->*bar;
    };
  };
  const auto trigComponent = [this, &win](ScrollBar* TForm5::*bar) {
    return [this, &win, bar] {
      OpenActive(win.Form5);
      win.Form5->ScrollBar1->DragTo(2);
      win.Form5->Button1Click();
      return win.Form5->*bar;
    };
  };
  void (TForm6::*const picks[4])() = {&TForm6::Image1Click, &TForm6::Image2Click, &TForm6::Image3Click,
                                      &TForm6::Image4Click};
  const auto pulse = [this, &win, picks](int choice, ScrollBar* TForm8::*bar) {
    return [this, &win, picks, choice, bar] {
      OpenActive(win.Form6);
      (win.Form6->*picks[choice - 1])();
      OpenActive(win.Form8);
      return win.Form8->*bar;
    };
  };
  SamplePulseChoice& p = win.Form8->Choice();
  const Case cases[] = {
      {"Routh-Schur degree", stability(1), 0, 10, 1, "", 4, 4, [&] { return double(win.Form11->FDegree); }},
      {"Jury degree", stability(2), 0, 10, 1, "", 10, 10, [&] { return double(win.Form11->FDegree); }},
      {"Fourier terms", fourier, 1, 1000, 1, "", 250, 250, [&] { return win.Form10->FHarmonics.toDouble(); }},
      {"sine count", trigTheory(&TForm5::ScrollBar1), 0, 10, 1, "", 3, 3, [&] { return double(win.Form5->Model().SineCount); }},
      {"c0", trigTheory(&TForm5::ScrollBar3), 0, 10, 1, "", 7, 7, [&] { return double(win.Form5->Model().DcLevel); }},
      {"amplitude C", trigComponent(&TForm5::ScrollBar4), -10, 10, 0.1, "", -2.5, 75,
       [&] { return win.Form5->Current.Amplitude; }},
      {"angular frequency", trigComponent(&TForm5::ScrollBar5), 0.1, 10, 0.1, "rad/s", 3.2, 31,
       [&] { return win.Form5->Current.Omega; }},
      {"phase", trigComponent(&TForm5::ScrollBar6), 0, 180, 5, "°", 45, 9, [&] { return win.Form5->Current.PhaseDeg; }},
      {"rectangular pulse U", pulse(1, &TForm8::ScrollBar1), 0.5, 3.0, 0.1, "", 1.2, 7, [&] { return p.Amplitude; }},
      {"rectangular pulse tau", pulse(1, &TForm8::ScrollBar2), 0.5, 3.0, 0.1, "s", 2.0, 15, [&] { return p.PulseWidth; }},
      {"rectangular spectrum omega_m", pulse(2, &TForm8::ScrollBar1), 0.5, 4.0, 0.1, "rad/s", 4.0, 35,
       [&] { return p.SpectrumWidth; }},
      {"HF pulse tau", pulse(3, &TForm8::ScrollBar2), 0.8, 15.8, 0.2, "s", 5.0, 21, [&] { return p.PulseWidth; }},
      {"HF pulse omega_0", pulse(3, &TForm8::ScrollBar3), 1.0, 20.0, 0.5, "rad/s", 7.5, 13, [&] { return p.CarrierOmega; }},
      {"Gauss pulse a", pulse(4, &TForm8::ScrollBar2), 0.5, 3.0, 0.1, "s", 0.9, 4, [&] { return p.GaussWidth; }},
  };
  for (const Case& c : cases) {
    ScrollBar* bar = c.open();
    ASSERT_TRUE(bar->isVisible()) << c.what;
    ExpectBarReads(bar, {c.low, c.high, c.step, c.unit, c.wanted, c.position}, c.what);
    EXPECT_NEAR(c.set(), c.wanted, 1e-9) << c.what;  // what the window now works with
    bar->window()->close();
  }
}

// The trigonometric form's bars are read by their whole prompts: the two
// count bars stand beside one prompt, each is read with it and its own formula.
TEST_F(ReachTest, TrigonometricFormBarsAreReadByTheirWholePrompts) {
  TForm5* w = program->Windows.Form5;
  OpenActive(w);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  const QString prompt = QStringLiteral("Zadej počet signálů, které budou mít tvar:");
  const QString sine = Reader(w->ScrollBar1)->text(QAccessible::Name);
  const QString cosine = Reader(w->ScrollBar2)->text(QAccessible::Name);
  EXPECT_TRUE(sine.startsWith(prompt) && sine.contains(QStringLiteral("sin("))) << sine.toStdString();
  EXPECT_TRUE(cosine.startsWith(prompt) && cosine.contains(QStringLiteral("cos("))) << cosine.toStdString();
  // The prompt is the one painted beside the bars.
  EXPECT_TRUE(w->FormSurface()->Texts().Lines().join(QLatin1Char('\n')).contains(prompt));
  // A component's bars: the Greek letter after its word, as painted.
  w->ScrollBar1->DragTo(1);
  w->Button1Click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  EXPECT_EQ(Reader(w->ScrollBar5)->text(QAccessible::Name), QStringLiteral("Zadej hodnotu úhlového kmitočtu ω:"));
  EXPECT_EQ(Reader(w->ScrollBar6)->text(QAccessible::Name), QStringLiteral("Zadej hodnotu počáteční fáze φ:"));
  w->close();
}

// The bars of the discrete windows: the range, the step and the unit a reader
// gets are those of the quantity the bar sets (from its described range, the
// unit from the window's texts), and a value set by a reader moves the bar
// there and the window shows it beside the bar.
TEST_F(ReachTest, DiscreteBarsGiveTheRangeStepAndUnitOfTheValueShown) {
  struct Case {
    const char* what;
    std::function<ScrollBar*()> open;  // the window in a state that shows the bar
    double low, high, step;
    const char* unit;  // "" for a pure number
    double wanted;
    int position;  // where the wanted value lies
  };
  const auto& x = program->Windows;
  auto difference = [this, &x](int mode, int bar) {
    return [this, &x, mode, bar] {
      x.Form4->Mode = mode;
      OpenActive(x.Form4);
      x.Form4->Button1Click();
      return x.Form4->Bar(bar);
    };
  };
  auto division = [this, &x](bool terms, bool numerator) {
    return [this, &x, terms, numerator] {
      OpenActive(x.Form3);
      if (!terms) return numerator ? x.Form3->ScrollBar1 : x.Form3->ScrollBar2;
      x.Form3->Button1Click();  // degrees 0 and 0
      x.Form3->NumeratorField(0)->setText(QStringLiteral("3"));
      x.Form3->DenominatorField(0)->setText(QStringLiteral("2"));
      x.Form3->Button1Click();
      x.Form3->FinishDivision();
      return x.Form3->ScrollBar3;
    };
  };
  auto dft = [this, &x](int sample) {
    return [this, &x, sample] {
      x.Form9->Mode = 1;
      OpenActive(x.Form9);
      if (sample < 0) return x.Form9->ScrollBar1;
      x.Form9->ScrollBar1->DragTo(4);
      x.Form9->Button1Click();
      return x.Form9->ValueBar(sample);
    };
  };
  const Case cases[] = {
      {"savings y(0)", difference(1, 1), 0, 10000, 100, "Kč", 300, 3},
      {"savings u", difference(1, 2), 0, 10000, 100, "Kč", 2500, 25},
      {"savings P", difference(1, 3), 1.0, 8.0, 0.1, "%", 2.5, 15},
      {"savings K", difference(1, 4), 1, 50, 1, "roky", 12, 11},
      {"population y(0)", difference(2, 1), 0, 100000, 1000, "", 5000, 5},
      {"population d", difference(2, 3), 0, 0.10, 0.01, "", 0.07, 7},
      {"population K", difference(2, 5), 1, 50, 1, "roky", 50, 49},
      {"warehouse y(0)", difference(3, 1), 0, 10000, 10, "ks", 100, 10},
      {"warehouse v", difference(3, 3), 0, 1000, 10, "ks", 30, 3},
      {"warehouse K", difference(3, 4), 1, 50, 1, "týdny", 5, 4},
      {"division n", division(false, true), 0, 5, 1, "", 2, 2},
      {"division m", division(false, false), 0, 5, 1, "", 4, 4},
      {"division terms", division(true, false), 1, 11, 1, "", 4, 3},
      {"periodic T",
       [this, &x] {
         OpenActive(x.Form7);
         x.Form7->Graf1Click();
         return x.Form7->ScrollBar2;
       },
       0.1, 10.0, 0.1, "s", 2.5, 24},
      {"periodic Ts",
       [this, &x] {
         OpenActive(x.Form7);
         x.Form7->Graf6Click();
         return x.Form7->ScrollBar3;
       },
       0.1, 10.0, 0.1, "s", 0.3, 2},
      {"non-periodic Ts",
       [this, &x] {
         OpenActive(x.Form13);
         x.Form13->Graf3Click();
         return x.Form13->ScrollBar1;
       },
       0.1, 10.0, 0.1, "s", 1.0, 9},
      {"DFT N", dft(-1), 0, 10, 1, "", 7, 7},
      {"DFT f(1)", dft(1), -10.0, 10.0, 0.1, "", -3.5, 65},
  };
  for (const Case& c : cases) {
    ScrollBar* bar = c.open();
    ASSERT_TRUE(bar->isVisible()) << c.what;
    ExpectBarReads(bar, {c.low, c.high, c.step, c.unit, c.wanted, c.position}, c.what);
    bar->window()->close();
  }
}

TEST_F(ReachTest, TheMenuKeyAndShiftF10OpenTheChartMenu) {
  TForm2* w = program->Windows.Form2;
  w->SetUpForMode(1);
  OpenActive(w);
  for (auto [key, mods] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers(Qt::NoModifier)},
                           std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
    w->Graf1->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClick(w->Graf1, key, mods);
    QMenu* menu = nullptr;
    for (int i = 0; i < 50 && !menu; ++i) {
      QCoreApplication::processEvents();
      menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) QTest::qWait(10);
    }
    ASSERT_NE(menu, nullptr) << key;
    QStringList items;
    for (QAction* a : menu->actions()) items << a->text();
    EXPECT_TRUE(items.contains(QStringLiteral("Kopírovat graf"))) << items.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(menu->geometry().contains(w->Graf1->mapToGlobal(w->Graf1->rect().center()))) << key;
    menu->close();
    QCoreApplication::processEvents();
  }
}

// A reader finds a chart and a bar where the screen shows them at every
// zoom, and hears the same numbers: nothing of either is kept from before.
TEST_F(ReachTest, PlacesFollowTheZoomAndTheWordsStay) {
  TForm4* w = program->Windows.Form4;
  form->Skladvrobk2Click();
  OpenActive(w);
  w->Button1Click();
  w->ScrollBar1->UserAction(QAbstractSlider::SliderSingleStepAdd);
  QAccessibleInterface* chart = Reader(w->Graf1);
  QAccessibleInterface* bar = Reader(w->ScrollBar1);
  const QString said = chart->text(QAccessible::Description);
  const QString value = bar->text(QAccessible::Value);
  auto onScreen = [](QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
  const QSize chartAt100 = chart->rect().size();
  for (int percent : {200, 150, 100}) {
    ViewScale::Instance().Choose(percent);
    QCoreApplication::processEvents();
    EXPECT_EQ(chart->rect(), onScreen(w->Graf1)) << percent;
    EXPECT_EQ(bar->rect(), onScreen(w->ScrollBar1)) << percent;
    EXPECT_NEAR(chart->rect().width(), chartAt100.width() * percent / 100.0, 2) << percent;
    EXPECT_EQ(chart->text(QAccessible::Description), said) << percent;
    EXPECT_EQ(bar->text(QAccessible::Value), value) << percent;
  }
  w->Close();
}

TEST_F(ReachTest, TheTankReadsItsLevelAsTheChartShowsIt) {
  TForm2* w = program->Windows.Form2;
  w->SetUpForMode(1);
  OpenActive(w);
  w->Button1Click();
  for (int t = 0; t < 60; ++t) w->Timer1Timer();
  w->Timer1->stop();
  const QString said = Reader(w->FormSurface())->text(QAccessible::Description);
  const qsizetype at = said.indexOf(QStringLiteral("Hladina v nádrži: "));
  ASSERT_GE(at, 0) << said.toStdString();
  const double level = said.mid(at + 18).section(QLatin1Char(' '), 0, 0).toDouble();
  // The last sample the chart shows, in metres, is the level the tank shows.
  int last = 0;
  for (int i = 0; i <= 420; ++i)
    if (w->Graf1->Data[i] != 0) last = i;
  EXPECT_NEAR(level, w->Graf1->Data[last] * w->Graf1->Units.yPerSample[0], 0.011) << said.toStdString();
  // The painted texts are text objects of their own, not said twice.
  EXPECT_FALSE(said.contains(QStringLiteral("Plocha dna S"))) << said.toStdString();
  QAccessibleInterface* page = Reader(w->FormSurface());
  QStringList lines;
  for (int i = 0; i < page->childCount(); ++i)
    if (page->child(i)->role() == QAccessible::StaticText) lines << page->child(i)->text(QAccessible::Name);
  EXPECT_TRUE(lines.filter(QStringLiteral("Plocha dna S")).size() == 1) << lines.join(QLatin1Char('|')).toStdString();
}

// What a reader is told, kept from Qt's update handler.
std::vector<std::pair<QAccessible::Event, QString>>* told = nullptr;
void Hear(QAccessibleEvent* e) {
  QAccessibleInterface* iface = e->accessibleInterface();
  if (told && iface && iface->role() == QAccessible::StaticText) told->emplace_back(e->type(), iface->text(QAccessible::Name));
}

TEST_F(ReachTest, TheStabilityVerdictComesAsATextObjectAndTheReaderIsTold) {
  TForm11* w = program->Windows.Form11;
  w->SetUpForMode(1);
  OpenActive(w);
  QAccessibleInterface* page = Reader(w->FormSurface());
  auto lines = [page] {
    QStringList out;
    for (int i = 0; i < page->childCount(); ++i)
      if (page->child(i)->role() == QAccessible::StaticText) out << page->child(i)->text(QAccessible::Name);
    return out;
  };
  ASSERT_FALSE(lines().isEmpty());  // the reader has read the page
  // The degree prompt's object, which the next stage writes over.
  QAccessibleInterface* prompt = nullptr;
  for (int i = 0; i < page->childCount(); ++i)
    if (page->child(i)->text(QAccessible::Name).startsWith(QStringLiteral("Zadej stupeň"))) prompt = page->child(i);
  ASSERT_NE(prompt, nullptr) << lines().join(QLatin1Char('|')).toStdString();
  const QAccessible::Id promptId = QAccessible::uniqueId(prompt);
  std::vector<std::pair<QAccessible::Event, QString>> heard;
  told = &heard;
  const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(Hear);
  // p^3 + 2p^2 + 3p + 1: all Hurwitz determinants positive, so stable.
  for (int i = 0; i < 3; ++i) w->ScrollBar1->UserAction(QAbstractSlider::SliderSingleStepAdd);
  w->Button1Click();
  const char* coefficients[] = {"1", "2", "3", "1"};
  for (int i = 0; i <= 3; ++i) w->FieldOfPower(3 - i)->setText(QString::fromLatin1(coefficients[i]));
  w->Button1Click();
  const QString verdict = QStringLiteral("Zadaný systém JE stabilní");
  const auto created = [&] {
    return std::find(heard.begin(), heard.end(), std::pair{QAccessible::ObjectCreated, verdict}) != heard.end();
  };
  for (int i = 0; i < 50 && !created(); ++i) QTest::qWait(20);
  QAccessible::installUpdateHandler(before);
  told = nullptr;
  EXPECT_TRUE(created());
  EXPECT_EQ(lines().count(verdict), 1) << lines().join(QLatin1Char('|')).toStdString();
  // The prompt's line now reads what took its place, and the reader heard it.
  QAccessibleInterface* first = QAccessible::accessibleInterface(promptId);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->text(QAccessible::Name).startsWith(QStringLiteral("Zadej stupeň")));
  EXPECT_NE(std::find(heard.begin(), heard.end(), std::pair{QAccessible::NameChanged, first->text(QAccessible::Name)}),
            heard.end());
  w->Close();
}

// A chart on its own host, filled as a window fills one.
class ChartReading : public ::testing::Test {
 protected:
  // The number that follows `phrase` in what the reader hears.
  double After(const QString& said, const QString& phrase) {
    const qsizetype at = said.indexOf(phrase);
    if (at < 0) return std::nan("");
    return said.mid(at + phrase.size()).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(',')).toDouble();
  }
  void SetUp() override {
    host.resize(560, 420);
    chart = new TGraf(&host);
    chart->setGeometry(10, 10, 500, 369);
    chart->NastavTypOs(1);
    chart->NastavPopisX(QStringLiteral("t [s]"));
    chart->NastavPopisY(QStringLiteral("u [V]"));
    chart->NastavNazevGrafu(QStringLiteral("Napětí"));
    host.show();
  }
  QString Said() { return QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Description); }
  QWidget host;
  TGraf* chart = nullptr;
};

TEST_F(ChartReading, ASignalIsReadWithItsAxesColourMaximumMinimumAndPeriod) {
  // 2 sin(2 pi t / 8) in mV over 0..21 s; its peaks at t = 2 s and 6 s.
  const double dt = 21.0 / 420;
  for (int i = 0; i <= 420; ++i) chart->Data[i] = static_cast<int>(std::lround(2000 * std::sin(2 * kPi * i * dt / 8)));
  chart->ShowLine1 = true;
  chart->Units.yPerSample[0] = 0.001;
  chart->Units.dx = dt;
  chart->Units.curveNames[0] = "napětí na kondenzátoru";
  chart->Reading.period = 8.0;
  chart->NastavMeritkoX(21.0f);
  chart->NastavMeritkoY(2.0f);
  chart->Repaint();
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(chart);
  EXPECT_EQ(reader->role(), QAccessible::Chart);
  EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("Napětí"));
  // The first maximum and minimum, found by a plain search.
  int hi = 0, lo = 0;
  for (int i = 0; i <= 420; ++i) {
    if (chart->Data[i] > chart->Data[hi]) hi = i;
    if (chart->Data[i] < chart->Data[lo]) lo = i;
  }
  EXPECT_NEAR(hi * dt, 2.0, 0.03);
  const QString said = Said();
  EXPECT_TRUE(said.contains(QStringLiteral("Vodorovná osa t [s] od 0 do 21"))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("Svislá osa u [V] od -2"))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("Červená křivka – napětí na kondenzátoru"))) << said.toStdString();
  // Places within a sample step, as the axis shows them.
  EXPECT_NEAR(After(said, QStringLiteral("největší hodnota 2.00 V při t = ")), hi * dt, dt) << said.toStdString();
  EXPECT_NEAR(After(said, QStringLiteral("nejmenší -2.00 V při t = ")), lo * dt, dt) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("perioda 8.00 s"))) << said.toStdString();

  // New data, as a handler writes them: the description follows.
  for (int i = 0; i <= 420; ++i) chart->Data[i] /= 2;
  chart->Repaint();
  EXPECT_TRUE(Said().contains(QStringLiteral("největší hodnota 1.00 V"))) << Said().toStdString();
}

TEST_F(ChartReading, AResponseIsReadWithItsFinalValueAndSettlingTime) {
  // 1 - e^(-t/2) in mm over 0..21 s: within 5 % of its end from t = 2 ln 20 on.
  const double dt = 21.0 / 420;
  for (int i = 0; i <= 420; ++i) chart->Data[i] = static_cast<int>(std::lround(1000 * (1 - std::exp(-i * dt / 2))));
  chart->ShowLine1 = true;
  chart->Units.yPerSample[0] = 0.001;
  chart->Units.dx = dt;
  chart->Reading.Declare(graf::ReadingKind::Response);
  chart->NastavMeritkoX(21.0f);
  chart->NastavMeritkoY(1.0f);
  chart->Repaint();
  const double last = chart->Data[420] * 0.001;
  int settled = 420;
  while (settled > 0 && std::abs(chart->Data[settled - 1] * 0.001 - last) <= 0.05 * last) --settled;
  EXPECT_NEAR(settled * dt, 2 * std::log(20.0), 0.1);
  const QString said = Said();
  EXPECT_NEAR(After(said, QStringLiteral("konečná hodnota ")), last, 0.005) << said.toStdString();
  EXPECT_NEAR(After(said, QStringLiteral(" V při t = ")), 21.0, dt) << said.toStdString();
  EXPECT_NEAR(After(said, QStringLiteral("ustálení do 5 % při t = ")), settled * dt, dt) << said.toStdString();
}

TEST_F(ChartReading, StemsAreCountedAndASpectrumListsItsLines) {
  chart->NastavCarovyGraf(true);
  chart->ShowLine1 = true;
  chart->Units.yPerSample[0] = 0.01;
  chart->Units.dx = 0.5;
  chart->NastavPopisX(QStringLiteral("ω [rad/s]"));
  // Lines at 2 and 6 rad/s of heights 1.5 and -0.5.
  chart->Data[4] = 150;
  chart->Data[12] = -50;
  chart->Repaint();
  QString said = Said();
  EXPECT_TRUE(said.contains(QStringLiteral("Červené svislé čáry vzorků"))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("počet nenulových vzorků 2, největší 1.50 V (ω = 2 rad/s), nejmenší -0.500 V (ω = 6 rad/s)"))) << said.toStdString();
  chart->Reading.Declare(graf::ReadingKind::Spectrum);
  chart->Repaint();
  said = Said();
  EXPECT_TRUE(said.contains(QStringLiteral("Červené spektrální čáry: počet čar 2 (ω = 2 rad/s: 1.50 V; ω = 6 rad/s: -0.500 V)")))
      << said.toStdString();
}

// A value "2.50·10⁷" or "-1.50·10⁻⁷" as a number.
double ReadBack(const QString& text) {
  static const QString kSuperscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
  const qsizetype times = text.indexOf(QStringLiteral("·10"));
  if (times < 0) return text.toDouble();
  QString power;
  for (QChar c : text.mid(times + 3)) power += c == QChar(0x207B) ? QLatin1Char('-') : QChar(static_cast<char16_t>(u'0' + kSuperscripts.indexOf(c)));
  return text.left(times).toDouble() * std::pow(10.0, power.toInt());
}

// Values far from one are read as the chart labels them: in powers of ten,
// never in an "E" form, and true within their three digits.
TEST_F(ChartReading, LargeAndTinyValuesAreReadInTheFormsOfTheLabels) {
  struct Case {
    double full;  // the full scale, in the Y units
    const char* power;
  } cases[] = {{5e7, "·10⁷"}, {2e-6, "·10⁻⁶"}, {8e12, "·10¹²"}};
  const double dt = 21.0 / 420;
  for (const Case& c : cases) {
    for (int i = 0; i <= 420; ++i) chart->Data[i] = static_cast<int>(std::lround(400 * std::sin(2 * kPi * i * dt / 8) + 3 * std::cos(i)));
    chart->ShowLine1 = true;
    chart->Units.yPerSample[0] = c.full / 500;
    chart->Units.dx = dt;
    chart->NastavMeritkoX(21.0f);
    chart->NastavMeritkoY(static_cast<float>(c.full));
    chart->Repaint();
    int hi = 0, lo = 0;
    for (int i = 0; i <= 420; ++i) {
      if (chart->Data[i] > chart->Data[hi]) hi = i;
      if (chart->Data[i] < chart->Data[lo]) lo = i;
    }
    const QString said = Said();
    const qsizetype at = said.indexOf(QStringLiteral("největší hodnota "));
    ASSERT_GE(at, 0) << said.toStdString();
    const QString largest = said.mid(at + 17).section(QLatin1Char(' '), 0, 0);
    EXPECT_TRUE(largest.endsWith(QString::fromUtf8(c.power))) << said.toStdString();
    EXPECT_NEAR(ReadBack(largest), chart->Data[hi] * chart->Units.yPerSample[0], 5e-3 * c.full) << said.toStdString();
    const QString smallest = said.mid(said.indexOf(QStringLiteral("nejmenší ")) + 9).section(QLatin1Char(' '), 0, 0);
    EXPECT_NEAR(ReadBack(smallest), chart->Data[lo] * chart->Units.yPerSample[0], 5e-3 * c.full) << said.toStdString();
    EXPECT_FALSE(said.contains(QRegularExpression(QStringLiteral("\\dE[-+]?\\d")))) << said.toStdString();
    // The axis's range in the texts of its labels.
    const QString range = said.section(QStringLiteral("Svislá osa u [V] od "), 1).section(QStringLiteral(". "), 0, 0);
    const QString top = range.section(QStringLiteral(" do "), 1);
    EXPECT_TRUE(top.endsWith(QString::fromUtf8(c.power))) << said.toStdString();
    EXPECT_NEAR(ReadBack(top), c.full, 1e-6 * c.full) << said.toStdString();
  }
}

TEST_F(ChartReading, AnEmptyChartSaysSo) {
  chart->Repaint();
  EXPECT_TRUE(Said().contains(QStringLiteral("Graf zatím neukazuje žádná data."))) << Said().toStdString();
}

TEST(ColourNames, FollowTheHueSoADarkerShadeKeepsItsName) {
  EXPECT_EQ(ColourName(clRed), QStringLiteral("červená"));
  EXPECT_EQ(ColourName(clBlue), QStringLiteral("modrá"));
  EXPECT_EQ(ColourName(clYellow), QStringLiteral("žlutá"));
  EXPECT_EQ(ColourName(RGB(184, 134, 11)), QStringLiteral("žlutá"));  // a dark gold
  EXPECT_EQ(ColourName(clFuchsia), QStringLiteral("fialová"));
  EXPECT_EQ(ColourName(clBlack), QStringLiteral("černá"));
}

}  // namespace
}  // namespace orvel
