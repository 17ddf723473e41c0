#pragma once
// The chooser's four pictures, drawn in code: each pulse's time course on the
// left and its spectrum on the right, red curves with green dimension marks
// on grey. The plot window shows a copy of the chosen one.
#include <functional>

#include "canvas.h"
#include "colors.h"
#include "surface.h"

class QMouseEvent;

namespace orvel {

// The pictures' grey. Not clSilver: the plot window treats that colour as
// see-through, and a picture there must not show holes.
inline constexpr TColor kPictureGrey = RGB(204, 204, 204);

// Draws picture `pulse` (1 to 4) into a width x height area at the origin.
void DrawPulsePicture(Canvas& c, int pulse, int width, int height);

class PulsePicture : public Surface {
  Q_OBJECT
 public:
  PulsePicture(int pulse, QWidget* parent = nullptr);
  int Pulse() const { return pulse_; }
  // The double-click that picks the pulse.
  std::function<void()> OnDblClick;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  int pulse_;
};

}  // namespace orvel
