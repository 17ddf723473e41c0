/*
 * Builds an exercise window from a WindowDesign and paints a notice in it; the close button is
 * placed on resize, and the text follows the current caption, colour and Mode at each paint.
 */
#include "placeholder_window.h"

#include <QPushButton>

namespace orvel {

PlaceholderWindow::PlaceholderWindow(const WindowDesign& design, QWidget* parent)
    : ExerciseWindow(design.Caption, design.OuterSize, parent), modeCaptions_(design.ModeCaptions) {
  SetColor(design.Color);
  if (design.DesignedPos) SetPlacement(Placement::Designed, *design.DesignedPos);
  if (design.FixedFrame) SetFixedFrame();
  Button1 = new QPushButton(QStringLiteral("Zavřít"), this);
  Button1->resize(129, 49);
  connect(Button1, &QPushButton::clicked, this, [this] { Close(); });
}

void PlaceholderWindow::SetUpForMode(int mode) {
  Mode = mode;
  // Modes count from 1 and the list from 0: mode 2 takes modeCaptions_[1]. Mode 0, or one past the
  // list, is stored but leaves the caption as it was.
  if (mode >= 1 && mode <= modeCaptions_.size()) SetCaption(modeCaptions_[mode - 1]);
}

void PlaceholderWindow::resizeEvent(QResizeEvent* e) {
  ExerciseWindow::resizeEvent(e);
  // Keeps the button 32 from the right edge and 24 from the bottom: a 900 x 600 area puts it at
  // (739, 527).
  Button1->move(width() - Button1->width() - 32, height() - Button1->height() - 24);
}

void PlaceholderWindow::FormPaint() {
  Canvas* c = GetCanvas();
  const bool dark = Color() == clBlack;
  c->Brush.Color = Color();
  c->Font.Name = QStringLiteral("MS Sans Serif");
  c->Font.Color = dark ? clYellow : clNavy;
  c->Font.Bold = true;
  c->Font.SetSize(12);
  c->TextOut(40, 40, Caption());
  c->Font.Bold = false;
  c->Font.SetSize(10);
  c->Font.Color = dark ? clWhite : clBlack;
  c->TextOut(40, 100, kPreparedNote);
  c->TextOut(
      40, 130,
      QStringLiteral("Okno se otevírá a zavírá jako hotové cvičení, zatím však nic nepočítá."));
  if (Mode != 0) c->TextOut(40, 160, QStringLiteral("Zvolená varianta: %1").arg(Mode));
  c->TextOut(40, 220, QStringLiteral("Okno zavřete tlačítkem „Zavřít“ nebo křížkem v záhlaví."));
}

}  // namespace orvel
