/*
 * Turns Qt's slider actions into scroll handler events and draws the bar with a square thumb. Qt
 * raises actionTriggered when the target position is known but the value has not changed yet;
 * OnAction passes it to OnScroll and marks the action as open. EndScroll closes it after the move,
 * so each way in (mouse release, key, wheel, UserAction, DragTo) calls it last.
 */
#include "scroll_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include "surface_accessible.h"

namespace orvel {
namespace {

// The original's bars have page size 0: a square thumb whatever the range or
// the large change, moving along the groove in proportion to the position.
class SquareThumbStyle : public QProxyStyle {
 public:
  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                       const QWidget* widget) const override {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt);
    if (cc != CC_ScrollBar || !bar || bar->orientation != Qt::Horizontal ||
        (sc != SC_ScrollBarSlider && sc != SC_ScrollBarAddPage && sc != SC_ScrollBarSubPage))
      return QProxyStyle::subControlRect(cc, opt, sc, widget);
    const QRect groove = QProxyStyle::subControlRect(cc, opt, SC_ScrollBarGroove, widget);
    const int length = std::min(groove.height(), groove.width());
    const int travel = groove.width() - length;
    const int range = bar->maximum - bar->minimum;
    // Widened to long long so that the product cannot overflow; range / 2 rounds to the nearest
    // pixel. In a groove of 200 by 20 the thumb is 20 long and travels 180, so position 50 of 0 to
    // 100 gives (9000 + 50) / 100 = 90. An empty range leaves the thumb at the left end.
    const int offset =
        range > 0 ? static_cast<int>((static_cast<long long>(bar->sliderPosition - bar->minimum) *
                                      travel + range / 2) / range)
                  : 0;
    const QRect thumb(groove.x() + offset, groove.y(), length, groove.height());
    if (sc == SC_ScrollBarSlider) return thumb;
    if (sc == SC_ScrollBarSubPage)
      return QRect(groove.x(), groove.y(), thumb.x() - groove.x(), groove.height());
    // QRect::right() is the last pixel inside, hence the + 1 at the start.
    return QRect(thumb.right() + 1, groove.y(), groove.right() - thumb.right(), groove.height());
  }
};

// QWidget::setStyle takes no ownership, so one style owned by qApp serves the bars; the
// application object has to exist before the first bar.
QStyle* SquareThumb() {
  static SquareThumbStyle* style = [] {
    auto* s = new SquareThumbStyle;
    s->setParent(qApp);
    return s;
  }();
  return style;
}

}  // namespace

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  setRange(0, 100);
  setSingleStep(1);
  setPageStep(1);
  setFocusPolicy(Qt::StrongFocus);
  setInvertedControls(false);
  setStyle(SquareThumb());
  connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::OnAction);
  DefaultLargeChange();
  InstallPlatformAccessibility();
}

void ScrollBar::SetMin(int v) {
  setMinimum(v);
  DefaultLargeChange();
}
void ScrollBar::SetMax(int v) {
  setMaximum(v);
  DefaultLargeChange();
}

void ScrollBar::DefaultLargeChange() {
  // A large change set by the window survives later range changes. Otherwise the tenth is rounded
  // and at least 1: 0 to 37 gives 42 / 10 = 4, 0 to 3 gives 1.
  if (largeSet_) return;
  const long long range = static_cast<long long>(maximum()) - minimum();
  setPageStep(static_cast<int>(std::clamp<long long>((range + 5) / 10, 1, 1 << 30)));
}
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
    // Remembered so that EndScroll sends scPosition before scEndScroll; the other actions get
    // scEndScroll alone.
    case SliderMove: code = TScrollCode::scTrack; dragged_ = true; break;
    default: return;
  }
  actionPending_ = true;
  // value() still holds the old position here; Qt moves the bar afterwards.
  if (OnScroll) OnScroll(code, sliderPosition());
}

void ScrollBar::EndScroll() {
  if (!actionPending_) return;
  // Both flags are cleared before the handler runs, so a handler that leads back here does not
  // close the same action twice.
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

void ScrollBar::DragTo(int position) {
  position = std::clamp(position, minimum(), maximum());
  if (position != value()) {
    // With tracking on, Qt answers a new slider position with SliderMove, which runs OnAction
    // before the value is set.
    setSliderPosition(position);
  } else {
    // Qt raises no action for a drag that ends where it began.
    actionPending_ = dragged_ = true;
    if (OnScroll) OnScroll(TScrollCode::scTrack, position);
  }
  EndScroll();
}

void ScrollBar::paintEvent(QPaintEvent* e) {
  QScrollBar::paintEvent(e);
  QPainter p(this);
  PaintFocusMark(p, this);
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
