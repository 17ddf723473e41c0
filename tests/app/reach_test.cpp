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
#include <cmath>
#include <functional>

#include "app_fixture.h"
#include "exercise_windows.h"
#include "graf_accessible.h"
#include "scroll_bar.h"
#include "tgraf.h"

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
    ScrollBar* bar = bars[c.bar - 1];
    QAccessibleInterface* reader = Reader(bar);
    QAccessibleValueInterface* value = reader->valueInterface();
    ASSERT_NE(value, nullptr);
    const std::string where = "mode " + std::to_string(c.mode) + " bar " + std::to_string(c.bar);
    EXPECT_NEAR(value->minimumValue().toDouble(), c.low, 1e-6) << where;
    EXPECT_NEAR(value->maximumValue().toDouble(), c.high, 1e-5) << where;
    EXPECT_NEAR(value->minimumStepSize().toDouble(), c.step, 1e-6) << where;
    EXPECT_TRUE(reader->text(QAccessible::Description).contains(QStringLiteral("Jednotka: %1").arg(QString::fromUtf8(c.unit))))
        << where << ": " << reader->text(QAccessible::Description).toStdString();
    // A reader sets a value in those units; the window shows it as after a drag.
    const double wanted = c.low + 2 * c.step;
    value->setCurrentValue(wanted);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    EXPECT_NEAR(reader->text(QAccessible::Value).toDouble(), wanted, 1e-6) << where;
    EXPECT_EQ(bar->Position(), 2) << where;
    w->close();
  }
}

// The number of a value as the window paints it ("100 [ks]", "2.5[s]", "n= 2").
double LeadingNumber(const QString& text) {
  static const QRegularExpression kNumber(QStringLiteral("^\\s*(?:[^\\s=\\d]+=\\s*)?(-?\\d+(?:\\.\\d+)?)"));
  const auto m = kNumber.match(text);
  return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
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
    QAccessibleInterface* reader = Reader(bar);
    QAccessibleValueInterface* value = reader->valueInterface();
    ASSERT_NE(value, nullptr) << c.what;
    const double slack = 1e-6 * std::max(1.0, std::abs(c.high));
    EXPECT_NEAR(value->minimumValue().toDouble(), c.low, slack) << c.what;
    EXPECT_NEAR(value->maximumValue().toDouble(), c.high, slack) << c.what;
    EXPECT_NEAR(value->minimumStepSize().toDouble(), c.step, slack) << c.what;
    const QString description = reader->text(QAccessible::Description);
    if (*c.unit)
      EXPECT_TRUE(description.contains(QStringLiteral("Jednotka: %1").arg(QString::fromUtf8(c.unit))))
          << c.what << ": " << description.toStdString();
    else
      EXPECT_FALSE(description.contains(QStringLiteral("Jednotka"))) << c.what << ": " << description.toStdString();
    value->setCurrentValue(c.wanted);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    EXPECT_EQ(bar->Position(), c.position) << c.what;
    EXPECT_NEAR(value->currentValue().toDouble(), c.wanted, slack) << c.what;
    // What the window paints beside the bar, or where it paints nothing
    // there, what the reader says.
    EXPECT_NEAR(LeadingNumber(reader->text(QAccessible::Value)), c.wanted, slack)
        << c.what << ": " << reader->text(QAccessible::Value).toStdString();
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
  // The painted texts are there too, line by line.
  EXPECT_TRUE(said.contains(QStringLiteral("Plocha dna S"))) << said.toStdString();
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
  EXPECT_TRUE(said.contains(QStringLiteral("počet vzorků 2, největší 1.50 V při ω = 2 rad/s"))) << said.toStdString();
  chart->Reading.Declare(graf::ReadingKind::Spectrum);
  chart->Repaint();
  said = Said();
  EXPECT_TRUE(said.contains(QStringLiteral("Červené spektrální čáry: počet čar 2 (ω = 2 rad/s: 1.50 V; ω = 6 rad/s: -0.500 V)")))
      << said.toStdString();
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
