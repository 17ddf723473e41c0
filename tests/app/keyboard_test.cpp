// The keyboard in the exercise windows, as the help pages' "Klávesnice"
// sections describe it: Tab between controls, arrows on a scroll bar, Space on
// a button, Escape closes nothing.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app_fixture.h"
#include "gallery.h"
#include "scroll_bar.h"

namespace orvel {
namespace {

// Lists what Tab may stop at: shown, enabled and with the TabFocus bit, which StrongFocus and
// WheelFocus contain too. The order is that of the child tree, not the tab order, so callers
// should use it for membership and count, not to predict the next stop.
std::vector<QWidget*> FocusableControls(ExerciseWindow* w) {
  std::vector<QWidget*> controls;
  for (QWidget* c : w->findChildren<QWidget*>())
    if (c->isVisibleTo(w) && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus))
      controls.push_back(c);
  return controls;
}

class KeyboardTest : public AppTest {
 protected:
  // A failed wait ends just this helper; the calling test goes on with the failure recorded.
  void OpenActive(ExerciseWindow* w) {
    w->Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
};

TEST_F(KeyboardTest, EscapeClosesNoExerciseWindow) {
  form->show();
  for (ExerciseWindow* w : program->Windows.Created) {
    SCOPED_TRACE(w->objectName().toStdString());
    OpenActive(w);
    // The key goes to the focused control, as from a real keyboard, or to the window itself if
    // nothing has the focus.
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    w->Close();
  }
}

TEST_F(KeyboardTest, TabMovesThroughTheControlsOfEveryWindow) {
  form->show();
  for (ExerciseWindow* w : program->Windows.Created) {
    SCOPED_TRACE(w->objectName().toStdString());
    OpenActive(w);
    const std::vector<QWidget*> controls = FocusableControls(w);
    // With fewer than two stops Tab has nowhere else to go, and the check for a changed focus
    // would fail without cause.
    if (controls.size() < 2) {
      w->Close();
      continue;
    }
    controls.front()->setFocus(Qt::TabFocusReason);
    ProcessEvents();
    // Read back from the window, so the later comparisons use the widget that really got the
    // focus.
    QWidget* before = w->focusWidget();
    ASSERT_NE(before, nullptr);
    QTest::keyClick(before, Qt::Key_Tab);
    ProcessEvents();
    QWidget* after = w->focusWidget();
    EXPECT_NE(after, before);
    EXPECT_NE(std::find(controls.begin(), controls.end(), after), controls.end());
    // Shift+Tab goes back.
    if (after) QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    ProcessEvents();
    // The way back must end at the starting control, so the two directions have to mirror each
    // other.
    EXPECT_EQ(w->focusWidget(), before);
    w->Close();
  }
}

TEST_F(KeyboardTest, ArrowKeysMoveAFocusedScrollBar) {
  form->show();
  int bars = 0;
  for (ExerciseWindow* w : program->Windows.Created) {
    SCOPED_TRACE(w->objectName().toStdString());
    OpenActive(w);
    for (ScrollBar* bar : w->findChildren<ScrollBar*>()) {
      // A bar whose range is empty can't move, so its keys would prove nothing.
      if (!bar->isVisibleTo(w) || !bar->isEnabled() || bar->maximum() <= bar->minimum()) continue;
      ++bars;
      bar->setFocus(Qt::TabFocusReason);
      // Starting at the minimum makes each result predictable. With a range of 0 to 5, single step
      // 1 and page step 10, Right gives 1, Left 0, PageDown stops at 5 and PageUp returns to 0.
      bar->setValue(bar->minimum());
      QTest::keyClick(bar, Qt::Key_Right);
      EXPECT_EQ(bar->value(), std::min(bar->maximum(), bar->minimum() + bar->singleStep()));
      QTest::keyClick(bar, Qt::Key_Left);
      EXPECT_EQ(bar->value(), bar->minimum());
      QTest::keyClick(bar, Qt::Key_PageDown);
      EXPECT_EQ(bar->value(), std::min(bar->maximum(), bar->minimum() + bar->pageStep()));
      QTest::keyClick(bar, Qt::Key_PageUp);
      EXPECT_EQ(bar->value(), bar->minimum());
      QTest::keyClick(bar, Qt::Key_End);
      EXPECT_EQ(bar->value(), bar->maximum());
      QTest::keyClick(bar, Qt::Key_Home);
      EXPECT_EQ(bar->value(), bar->minimum());
    }
    if (w->isVisible()) w->Close();
  }
  // Guards against a loop that finds no bars and so passes without testing any.
  EXPECT_GT(bars, 5);
}

// Space presses the focused button; Enter presses none (the windows have no
// default button, as their design has it).
TEST_F(KeyboardTest, SpaceOnAFocusedButtonPressesItAndEnterDoesNot) {
  form->show();
  int buttons = 0;
  for (ExerciseWindow* w : program->Windows.Created) {
    SCOPED_TRACE(w->objectName().toStdString());
    for (const auto& [key, presses] : {std::pair{Qt::Key_Return, 0}, std::pair{Qt::Key_Space, 1}}) {
      // The window is opened anew for each key, since Space really runs the button's handler,
      // which may close it; hence the visibility test before Close below.
      OpenActive(w);
      QPushButton* button = nullptr;
      for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->isVisibleTo(w) && b->isEnabled()) {
          button = b;
          break;
        }
      if (!button) {
        w->Close();
        continue;
      }
      ++buttons;
      // Attached after opening and before the key, so it counts the clicks of this one key press.
      QSignalSpy clicked(button, &QPushButton::clicked);
      button->setFocus(Qt::TabFocusReason);
      QTest::keyClick(button, key);
      EXPECT_EQ(clicked.count(), presses) << button->text().toStdString() << " key " << key;
      if (w->isVisible()) w->Close();
    }
  }
  // A window adds at most two, one per key, so passing takes at least six windows with a usable
  // button.
  EXPECT_GT(buttons, 10);
}

}  // namespace
}  // namespace orvel
