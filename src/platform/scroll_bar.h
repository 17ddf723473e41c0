#pragma once
// A horizontal scroll bar with the original's event order: on every user
// action the handler runs while Position still holds the old value; the bar
// moves after it; the end-of-scroll event that closes each click, key, wheel
// step or drag runs the handler once more, now reading the final position.
// An action at a limit still runs the handler. Setting the position from code
// clamps it and raises no event.
#include <QScrollBar>
#include <QString>
#include <functional>

namespace orvel {

enum class TScrollCode {
  scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll
};

class ScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  explicit ScrollBar(QWidget* parent = nullptr);

  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  int Position() const { return value(); }
  void SetMin(int v);
  void SetMax(int v);
  void SetPosition(int v);  // clamped, no event
  void SetSmallChange(int v) { setSingleStep(v); }
  // A bar whose window sets no large change takes a tenth of its range, so
  // that Page Up, Page Down and a click into the groove make a large step.
  void SetLargeChange(int v) {
    largeSet_ = true;
    setPageStep(v);
  }

  // How the window maps a position to the value it shows beside the bar;
  // a reader gets the range in those units. Empty: not declared.
  std::function<double(int position)> ValueAt;
  // The unit of that value as shown (translated when called; empty for a pure
  // number). Empty function: not declared.
  std::function<QString()> Unit;

  // The scroll handler: the code of the action and the position it leads to.
  std::function<void(TScrollCode code, int scrollPos)> OnScroll;

  // Runs one user action as a click, key or wheel step would: the handler,
  // the move, then the end-of-scroll event. Used by keys and tests alike.
  void UserAction(QAbstractSlider::SliderAction action);
  // Drags the thumb to `position` (clamped) and lets go, as a student does:
  // the track event, the move, the position and end-of-scroll events. Also
  // where the thumb already is, so the handler runs as after any drag.
  void DragTo(int position);

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void OnAction(int action);
  void EndScroll();
  bool actionPending_ = false;
  bool dragged_ = false;
  bool largeSet_ = false;
  void DefaultLargeChange();
};

}  // namespace orvel
