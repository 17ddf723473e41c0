/*
 * Paints a fixed test picture on a canvas and saves it to the gallery. AddPlatformGallery opens
 * the window, saves it and closes it; FormPaint draws the picture, with a scroll bar and a button
 * as child widgets. Pen, brush and font settings carry over from one drawing call to the next, so
 * the order of the assignments in FormPaint matters.
 */
#include <QCoreApplication>

#include "platform_gallery.h"

#include <QPushButton>

#include "exercise_window.h"
#include "scroll_bar.h"

namespace orvel {
namespace {

class CanvasTestWindow : public ExerciseWindow {
 public:
  CanvasTestWindow() : ExerciseWindow(QStringLiteral("Zkouška plátna")) {
    auto* bar = new ScrollBar(this);
    bar->setGeometry(600, 500, 89, 17);
    bar->SetMax(100);
    bar->SetPosition(40);
    // No caption is painted beside this bar.
    bar->setAccessibleName(QCoreApplication::translate("orvel::CanvasTestWindow", "Zkušební posuvník"));
    // The bar's value is its position unchanged, so position 40 reads as 40, with an empty unit.
    bar->ValueAt = [](int position) { return double(position); };
    bar->Unit = [] { return QString(); };
    auto* button = new QPushButton(QStringLiteral("Spustit simulaci"), this);
    button->setGeometry(720, 480, 129, 49);
  }

 protected:
  void FormPaint() override {
    Canvas* c = GetCanvas();
    c->Brush.Color = clBlack;
    c->Font.Name = "MS Sans Serif";
    c->Font.Color = clYellow;
    c->Font.SetSize(12);
    c->TextOut(20, 10, QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy – ĚŠČŘŽÝÁÍÉŮÚŤĎŇ"));
    c->Font.SetSize(8);
    c->TextOut(20, 40, QStringLiteral("Přechodová charakteristika (8 pt)"));
    c->Font.SetSize(10);
    c->TextOut(20, 60, QStringLiteral("Přechodová charakteristika (10 pt)"));
    int x = 20;
    for (const char* letter : {"w", "j", "p", "t", "J"}) {
      c->Font.Name = "Symbol";
      c->TextOut(x, 90, QString::fromLatin1(letter));
      c->Font.Name = "MS Sans Serif";
      // Starts where the pen stood after the Symbol letter, so the Latin text follows it whatever
      // the letter's width; the next pair starts 10 further on.
      c->TextOut(c->PenPos().x(), 90, QStringLiteral(" = ") + QString::fromLatin1(letter) + "  ");
      x = c->PenPos().x() + 10;
    }
    c->Font.Bold = true;
    c->TextOut(20, 120, QStringLiteral("Tučný nadpis: Routh-Schurovo kritérium"));
    c->Font.Bold = false;

    const TPenStyle styles[] = {TPenStyle::psSolid, TPenStyle::psDash, TPenStyle::psDot};
    const TColor colors[] = {clRed, clAqua, clFuchsia};
    for (int s = 0; s < 3; ++s) {
      for (int w = 1; w <= 3; ++w) {
        c->Pen.Color = colors[s];
        c->Pen.Style = styles[s];
        c->Pen.Width = w;
        // Lines of one style lie 10 apart and the styles 40: the first style takes 170, 180 and
        // 190, the second starts at 210.
        const int y = 160 + s * 40 + w * 10;
        c->MoveTo(20, y);
        c->LineTo(400, y);
      }
    }
    // Without this reset the shapes below would be outlined with the loop's last pen, dotted and 3
    // wide.
    c->Pen.Style = TPenStyle::psSolid;
    c->Pen.Width = 1;
    c->Pen.Color = clYellow;
    c->Brush.Color = clNavy;
    c->Rectangle(450, 150, 600, 250);
    c->Brush.Color = clSilver;
    c->Ellipse(620, 150, 760, 250);
    // A triangle outlined in red and flood-filled up to its border.
    c->Pen.Color = clRed;
    c->MoveTo(100, 320);
    c->LineTo(200, 470);
    c->LineTo(20, 470);
    // Back to the first corner: the outline must be closed, or the fill would run out through the
    // gap.
    c->LineTo(100, 320);
    c->Brush.Color = clAqua;
    // The start point lies inside the triangle, which at row 420 spans about 47 to 167; the colour
    // passed is that of the outline.
    c->FloodFill(100, 420, clRed);
    c->Brush.Color = clBlack;
    c->Font.Color = clWhite;
    c->TextOut(240, 400, QStringLiteral("Trojúhelník vyplněný až k červené hranici"));
  }
};

}  // namespace

void AddPlatformGallery(Gallery& gallery) {
  CanvasTestWindow window;
  window.Open();
  gallery.Save(&window, QStringLiteral("platform-canvas"));
  window.Close();
}

}  // namespace orvel
