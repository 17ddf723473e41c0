#include "scroll_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace orvel {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  setRange(0, 100);
  setSingleStep(1);
  setPageStep(1);
  setFocusPolicy(Qt::StrongFocus);
  setInvertedControls(false);
  connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::OnAction);
}

void ScrollBar::SetMin(int v) { setMinimum(v); }
void ScrollBar::SetMax(int v) { setMaximum(v); }
void ScrollBar::SetPosition(int v) {
  const QSignalBlocker block(this);
  setValue(std::clamp(v, minimum(), maximum()));
}

void ScrollBar::OnAction(int action) {
  TScrollCode code = TScrollCode::scTrack;
  switch (action) {
    case SliderSingleStepAdd: code = TScrollCode::scLineDown; break;
    case SliderSingleStepSub: code = TScrollCode::scLineUp; break;
    case SliderPageStepAdd: code = TScrollCode::scPageDown; break;
    case SliderPageStepSub: code = TScrollCode::scPageUp; break;
    case SliderToMinimum: code = TScrollCode::scTop; break;
    case SliderToMaximum: code = TScrollCode::scBottom; break;
    case SliderMove: code = TScrollCode::scTrack; dragged_ = true; break;
    default: return;
  }
  actionPending_ = true;
  // value() still holds the old position here; Qt moves the bar afterwards.
  if (OnScroll) OnScroll(code, sliderPosition());
}

void ScrollBar::EndScroll() {
  if (!actionPending_) return;
  actionPending_ = false;
  if (dragged_) {
    dragged_ = false;
    if (OnScroll) OnScroll(TScrollCode::scPosition, value());
  }
  if (OnScroll) OnScroll(TScrollCode::scEndScroll, value());
}

void ScrollBar::UserAction(QAbstractSlider::SliderAction action) {
  triggerAction(action);
  EndScroll();
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* e) {
  QScrollBar::mouseReleaseEvent(e);
  EndScroll();
}

void ScrollBar::keyPressEvent(QKeyEvent* e) {
  QAbstractSlider::SliderAction action = SliderNoAction;
  switch (e->key()) {
    case Qt::Key_Left: case Qt::Key_Up: action = SliderSingleStepSub; break;
    case Qt::Key_Right: case Qt::Key_Down: action = SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = SliderPageStepSub; break;
    case Qt::Key_PageDown: action = SliderPageStepAdd; break;
    case Qt::Key_Home: action = SliderToMinimum; break;
    case Qt::Key_End: action = SliderToMaximum; break;
    default: QScrollBar::keyPressEvent(e); return;
  }
  UserAction(action);
  e->accept();
}

void ScrollBar::wheelEvent(QWheelEvent* e) {
  QScrollBar::wheelEvent(e);
  EndScroll();
}

}  // namespace orvel
