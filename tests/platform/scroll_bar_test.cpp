/*
 * Drives a scroll bar through actions, keys, a click and plain setters, and compares the events
 * its handler gets with the position readable at that moment. A user action runs the handler while
 * the old position still stands, then an end-of-scroll event once the new one is in place; setting
 * the position from code runs neither. The remaining tests check the drawn thumb and what Qt's
 * accessibility interface reports when positions stand for decimal values.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <vector>

#include "scroll_bar.h"

using namespace orvel;

namespace {

struct Event {
  TScrollCode code;
  int position;  // what the handler read from Position()
  bool operator==(const Event&) const = default;
};

struct Fixture {
  ScrollBar bar;
  std::vector<Event> events;
  Fixture(int max, int pos) {
    bar.SetMax(max);
    bar.SetPosition(pos);
    bar.setGeometry(0, 0, 89, 17);
    // The handler ignores its int argument and asks the bar itself, which shows whether the
    // position has moved yet. It captures this, so a Fixture must not be copied or moved.
    bar.OnScroll = [this](TScrollCode code, int) { events.push_back({code, bar.Position()}); };
  }
};

}  // namespace

TEST(ScrollBar, HandlerReadsTheOldPositionThenTheEndOfScrollReadsTheNewOne) {
  Fixture f(10, 4);
  f.bar.UserAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(f.events, (std::vector<Event>{{TScrollCode::scLineDown, 4}, {TScrollCode::scEndScroll, 5}}));
  EXPECT_EQ(f.bar.Position(), 5);
}

// The position cannot move, so both events carry the same value, but neither may be left out.
TEST(ScrollBar, AnActionAtALimitStillRunsTheHandler) {
  Fixture f(10, 10);
  f.bar.UserAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(f.events, (std::vector<Event>{{TScrollCode::scLineDown, 10}, {TScrollCode::scEndScroll, 10}}));
  Fixture g(10, 0);
  g.bar.UserAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(g.events, (std::vector<Event>{{TScrollCode::scPageUp, 0}, {TScrollCode::scEndScroll, 0}}));
}

TEST(ScrollBar, SettingThePositionFromCodeClampsAndRaisesNoEvent) {
  Fixture f(7, 0);
  f.bar.SetPosition(45);
  EXPECT_EQ(f.bar.Position(), 7);
  f.bar.SetPosition(-3);
  EXPECT_EQ(f.bar.Position(), 0);
  // Position 45 was cut to 7 under the old maximum, so the limit has to be raised before 45 can be
  // set.
  f.bar.SetMax(100);
  f.bar.SetPosition(45);
  EXPECT_EQ(f.bar.Position(), 45);
  EXPECT_TRUE(f.events.empty());
}

TEST(ScrollBar, KeysMoveTheUsualWay) {
  Fixture f(10, 5);
  f.bar.show();
  QTest::keyClick(&f.bar, Qt::Key_Right);
  EXPECT_EQ(f.bar.Position(), 6);
  QTest::keyClick(&f.bar, Qt::Key_Left);
  QTest::keyClick(&f.bar, Qt::Key_Left);
  EXPECT_EQ(f.bar.Position(), 4);
  QTest::keyClick(&f.bar, Qt::Key_End);
  EXPECT_EQ(f.bar.Position(), 10);
  ASSERT_FALSE(f.events.empty());
  EXPECT_EQ(f.events.back(), (Event{TScrollCode::scEndScroll, 10}));
  // Right, Left, Left and End make four keys with two events each.
  EXPECT_EQ(f.events.size(), 8u) << "one action and one end of scroll per key";
}

TEST(ScrollBar, AClickOnTheArrowRunsActionAndEndOfScroll) {
  Fixture f(10, 3);
  f.bar.show();
  // With a width of 89 the click lands at x = 85, inside the right arrow.
  QTest::mouseClick(&f.bar, Qt::LeftButton, {}, QPoint(f.bar.width() - 4, f.bar.height() / 2));
  ASSERT_EQ(f.events.size(), 2u);
  EXPECT_EQ(f.events[0], (Event{TScrollCode::scLineDown, 3}));
  EXPECT_EQ(f.events[1], (Event{TScrollCode::scEndScroll, 4}));
}

TEST(ScrollBar, TheThumbIsSquareAndFollowsThePosition) {
  Fixture f(200, 0);
  // A thumb sized by its page would take 40 / (200 + 40), a sixth of the groove. The test expects
  // a square whatever the page step is.
  f.bar.SetLargeChange(40);
  QStyleOptionSlider opt;
  auto thumbAt = [&](int pos) {
    f.bar.SetPosition(pos);
    opt.initFrom(&f.bar);
    opt.orientation = Qt::Horizontal;
    opt.minimum = f.bar.Min();
    opt.maximum = f.bar.Max();
    opt.sliderPosition = f.bar.Position();
    opt.pageStep = f.bar.pageStep();
    return f.bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider,
                                         &f.bar);
  };
  // The three calls run from left to right and share opt, so the groove below is measured with the
  // option left by position 200.
  const QRect left = thumbAt(0), middle = thumbAt(100), right = thumbAt(200);
  const QRect groove = f.bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt,
                                                     QStyle::SC_ScrollBarGroove, &f.bar);
  EXPECT_EQ(left.width(), left.height());
  EXPECT_EQ(left.left(), groove.left());
  EXPECT_EQ(right.right(), groove.right());
  EXPECT_NEAR(middle.center().x(), groove.center().x(), 1);
}

// The windows keep their values as single floats; a reader gets the decimals
// they stand for, as the window shows them, not the float's binary tail.
TEST(ScrollBar, AReaderGetsTheDecimalsOfSingleFloatValues) {
  ScrollBar bar;
  bar.SetMax(99);
  bar.SetPosition(2);
  // Position 2 gives the float nearest 0.3, about 0.300000012 as a double, while the reader must
  // get exactly 0.3.
  bar.ValueAt = [](int p) { return static_cast<double>(static_cast<float>(0.1 * p + 0.1)); };
  bar.Unit = [] { return QStringLiteral("s"); };
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&bar);
  QAccessibleValueInterface* value = reader->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->minimumValue().toDouble(), 0.1);
  EXPECT_EQ(value->maximumValue().toDouble(), 10.0);
  EXPECT_EQ(value->minimumStepSize().toDouble(), 0.1);
  EXPECT_EQ(value->currentValue().toDouble(), 0.3);
  EXPECT_EQ(reader->text(QAccessible::Value), QStringLiteral("0.3"));
  EXPECT_TRUE(reader->text(QAccessible::Description).contains(QStringLiteral("Rozsah 0.1 až 10.")))
      << reader->text(QAccessible::Description).toStdString();
  // Setting a value works the mapping backwards: 0.1 * 24 + 0.1 = 2.5, hence position 24.
  value->setCurrentValue(2.5);
  EXPECT_EQ(bar.Position(), 24);

  // Near -10 a float's step of 0.1 is furthest from 0.1.
  bar.SetMax(200);
  // The first two values are -10 and the float nearest -9.9, about 0.1000004 apart, and the step
  // must still read 0.1.
  bar.ValueAt = [](int p) { return static_cast<double>(static_cast<float>((p - 100) * 0.1)); };
  EXPECT_EQ(value->minimumValue().toDouble(), -10.0);
  EXPECT_EQ(value->minimumStepSize().toDouble(), 0.1);
  // Whole numbers keep every digit a float holds.
  bar.ValueAt = [](int p) { return 12345678.0 + p; };
  // 12345678 + 200 has eight digits and lies below 2^24, so a float holds it exactly; rounding to
  // fewer digits would spoil it.
  EXPECT_EQ(value->maximumValue().toDouble(), 12345878.0);
  EXPECT_EQ(value->minimumStepSize().toDouble(), 1.0);
}
