// What a keyboard user and a screen reader get in the windows: choice
// pictures chosen with Enter, Space and the arrows, the focus mark, Page Up
// and Page Down by the large step, the chart's menu on the Menu key and
// Shift+F10, and what a reader is told of bars and charts.
#include <QAccessible>
#include <QAction>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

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
