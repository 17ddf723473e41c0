/*
 * Checks what the painting functions put on a canvas for the four modes: 1 the tank, 2 the pot
 * with its temperature column, 3 and 4 the spring. Recorded keeps the canvas calls, which Shapes
 * and Texts turn into strings that ExpectLines compares in drawing order. Board draws into a real
 * image instead, for results that depend on how fills and strips cover each other.
 * PaintSystemPicture draws the system at rest, and DrawTickPicture then changes only parts of it,
 * sometimes with whatever pen and brush the canvas still holds. Run tests therefore paint first
 * and then tick upwards from 0.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "fonts.h"
#include "system_pictures.h"

using namespace orvel;

namespace {

// One letter per colour keeps the shape tables readable.
char ColourLetter(TColor c) {
  // Only the four colours used in the expected strings have a letter. Any other prints as '?',
  // which occurs in no expectation, so an unexpected colour fails the comparison instead of
  // passing for a known one.
  switch (c) {
    case clBlack:
      return 'K';
    case clYellow:
      return 'Y';
    case clAqua:
      return 'A';
    case clRed:
      return 'R';
    default:
      return '?';
  }
}

QString Pt(QPoint p) {
  return QString("%1,%2").arg(p.x()).arg(p.y());
}

// The shapes of a record as "kind points | pen brush", a move and the line
// after it as one "line". Pen: colour letter, width, "." when dotted.
QStringList Shapes(const CanvasRecord& r) {
  QStringList out;
  for (size_t i = 0; i < r.calls.size(); ++i) {
    const CanvasCall& c = r.calls[i];
    QString s;
    switch (c.op) {
      // A move draws nothing itself; its point comes back as the start of the next line.
      case CanvasCall::Op::MoveTo:
        continue;
      // Texts are left to Texts(), so a shape list says nothing about where a text falls between
      // two shapes.
      case CanvasCall::Op::TextOut:
        continue;
      case CanvasCall::Op::LineTo:
        // p2 goes before p1 so that the string reads from the start of the stroke to its end.
        s = "line " + Pt(c.p2) + " " + Pt(c.p1);
        break;
      case CanvasCall::Op::Polyline: {
        QStringList pts;
        for (QPoint p : c.points) pts << Pt(p);
        s = "poly " + pts.join(' ');
        break;
      }
      case CanvasCall::Op::Rectangle:
        s = "rect " + Pt(c.p1) + " " + Pt(c.p2);
        break;
      case CanvasCall::Op::Ellipse:
        s = "ellipse " + Pt(c.p1) + " " + Pt(c.p2);
        break;
      case CanvasCall::Op::FillRect:
        s = "fillrect " + Pt(c.p1) + " " + Pt(c.p2);
        break;
      case CanvasCall::Op::FloodFill:
        s = "fill " + Pt(c.p1) + " to " + ColourLetter(c.border);
        break;
    }
    // Pen and brush are printed even for calls that may not use both, because many expectations
    // check a colour carried over from an earlier call. "Y1. R" reads as a yellow dotted pen of
    // width 1 with a red brush. Styles other than psDot get no mark.
    s += QString(" | %1%2%3 %4")
             .arg(ColourLetter(c.pen.Color))
             .arg(c.pen.Width)
             .arg(c.pen.Style == TPenStyle::psDot ? "." : "")
             .arg(ColourLetter(c.brush.Color));
    out << s;
  }
  return out;
}

// Texts as "text @x,y face height bold/regular on brush-letter", yellow checked apart.
QStringList Texts(const CanvasRecord& r) {
  QStringList out;
  for (const CanvasCall& c : r.Texts()) {
    // EXPECT rather than ASSERT: a text in another colour is reported with its content, and the
    // list is still built to the end.
    EXPECT_EQ(c.font.Color, clYellow) << c.text.toStdString();
    out << QString("%1 @%2 %3 %4 %5 on %6")
               .arg(c.text, Pt(c.p1), c.font.Name)
               .arg(c.font.Height)
               .arg(c.font.Bold ? "bold" : "regular")
               .arg(ColourLetter(c.brush.Color));
  }
  return out;
}

// The function returns void because ASSERT_EQ needs that. A failed size check leaves only this
// helper, so the calling test goes on; it also keeps the loop from indexing past a shorter actual
// list, and prints the whole list to show which item is missing or extra.
void ExpectLines(const QStringList& actual, const QStringList& expected) {
  ASSERT_EQ(actual.size(), expected.size()) << actual.join('\n').toStdString();
  for (int i = 0; i < expected.size(); ++i)
    EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "item " << i;
}

// A canvas that reports to its own record and has no image set, so its tests see calls and not
// pixels. The canvas is given the address of the record beside it, so the object has to stay where
// it was built.
struct Recorded {
  Canvas canvas;
  CanvasRecord record;
  Recorded() { canvas.SetRecorder(&record); }
  // The argument counts raw calls, with moves and texts included, not lines of Shapes(), and must
  // not exceed the number of calls. The tests pass 1 to drop the opening rectangle, which has a
  // test of its own.
  QStringList ShapesAfter(size_t first) const {
    CanvasRecord tail;
    tail.calls.assign(record.calls.begin() + first, record.calls.end());
    return Shapes(tail);
  }
};

// A picture on the window's 900 x 600 client area.
struct Board {
  QImage image{900, 600, QImage::Format_RGB32};
  Canvas canvas;
  Board() {
    // A new QImage has undefined content. White is none of the colours the tests expect, so a
    // pixel that reads black or aqua was really painted.
    image.fill(Qt::white);
    canvas.SetTarget(&image);
  }
  TColor At(int x, int y) { return canvas.Pixel(x, y); }
};

// A curve-1 buffer filled from a function of the sample index.
template <class F>
std::array<std::int32_t, kPictureSamples> Curve(F f) {
  // Valid indices run from 0 to 420. The tank tests read the samples as a level in centimetres,
  // the pot tests as whole degrees.
  std::array<std::int32_t, kPictureSamples> c{};
  for (int i = 0; i < kPictureSamples; ++i) c[i] = f(i);
  return c;
}

// The coil and its end bar at rest, the same in modes 3 and 4. The spring paint test uses both
// strings, and a tick with displacement 0 has to reproduce the second.
const QStringList kRestSpring = {
    "poly 200,300 200,350 220,355 180,365 220,375 180,385 220,395 180,405 200,410 200,430 | Y2 K",
    "line 185,430 215,430 | Y2 K"};

}  // namespace

TEST(SystemPicture, CommonStartFillsTheClientAndLeavesYellowPen) {
  for (int mode : {1, 2, 3, 4}) {
    Recorded r;
    PaintSystemPicture(r.canvas, mode, ContinuousParameters{}, 900, 600);
    // Stops the test before front() is asked of an empty list.
    ASSERT_FALSE(r.record.calls.empty());
    EXPECT_EQ(Shapes(r.record).front(), "rect 0,0 899,599 | K1 K") << mode;
  }
}

// The list fixes the order as well as the coordinates, since later shapes cover earlier ones.
// Arrowheads are part of their polyline: 630,80 635,85 630,80 625,85 630,80 goes out to each barb
// and back to the tip. The last three keep the aqua brush of the liquid before them, hence "Y1 A".
TEST(SystemPicture, TankShapesInOrder) {
  Recorded r;
  PaintSystemPicture(r.canvas, 1, ContinuousParameters{}, 900, 600);
  ExpectLines(
      r.ShapesAfter(1),
      {
          "poly 75,300 75,550 300,550 300,557 300,533 320,557 320,533 300,557 | Y2 K",
          "poly 320,550 350,550 350,540 320,540 | Y2 K",
          "poly 300,540 275,540 275,300 | Y2 K",
          "poly 30,265 85,265 85,300 95,300 95,255 30,255 30,265 | Y2 K",
          "line 70,500 75,500 | Y2 K",
          "line 70,450 75,450 | Y2 K",
          "line 70,400 75,400 | Y2 K",
          "line 70,350 75,350 | Y2 K",
          "poly 650,50 650,175 775,175 775,178 775,163 785,178 785,163 775,178 | Y2 K",
          "poly 785,175 800,175 800,166 785,166 | Y2 K",
          "poly 775,166 750,166 750,50 | Y2 K",
          "poly 615,20 670,20 670,50 679,50 679,11 615,11 615,20 | Y2 K",
          "rect 652,80 749,174 | A2 A",
          "rect 749,168 774,174 | A2 A",
          "rect 787,168 799,174 | A2 A",
          "rect 617,13 678,19 | A2 A",
          "rect 672,19 678,49 | A2 A",
          "poly 650,80 630,80 635,85 630,80 625,85 630,80 630,175 635,170 630,175 625,170 630,175 "
          "650,175 | Y1 A",
          "poly 630,30 660,30 655,25 660,30 655,35 | Y1 A",
          "poly 770,155 810,155 805,150 810,155 805,160 | Y1 A",
      });
}

TEST(SystemPicture, TankTextsAndValues) {
  Recorded r;
  ContinuousParameters p;
  // Four different values, so that two swapped fields would show. They also fix the format of two
  // decimals, with 0.0 printed as "0.00".
  p.y0 = 0.5f;
  p.S = 0.7f;
  p.R = 2.5f;
  p.q1 = 0.0f;
  PaintSystemPicture(r.canvas, 1, p, 900, 600);
  // The places after measured texts, in the canvas font of each.
  Canvas measure;
  // Text widths depend on the fonts of the machine, so these positions are measured and not
  // written as numbers. Face, height and bold must match the painted label, or the expected x
  // moves away from the real one.
  measure.Font.Name = QStringLiteral("MS Sans Serif");
  measure.Font.Height = 12;
  measure.Font.Bold = true;
  // The label starts at x = 40, its index one pixel after the measured end, and the unit three
  // pixels after the index. A label 150 wide would put the index at 191, and an index 7 wide would
  // put the unit at 201.
  const int afterY = 40 + measure.TextWidth(QStringLiteral("Počáteční výška hladiny y")) + 1;
  const int afterY0 = afterY + measure.TextWidth(QStringLiteral("0")) + 3;
  const int afterQ = 40 + measure.TextWidth(QStringLiteral("Přítok kapaliny q")) + 1;
  const int afterQ1 = afterQ + measure.TextWidth(QStringLiteral("1")) + 3;
  // The unit of the inflow ends left of its scroll bar at x = 240.
  EXPECT_LT(afterQ1 + measure.TextWidth(QStringLiteral("[m³/s]")), 240);
  // The schematic's flows: q, its lowered index and (t), each after the one before.
  Canvas letter;
  letter.Font.Name = QStringLiteral("MS Sans Serif");
  letter.Font.Height = 19;
  Canvas index;
  index.Font.Name = QStringLiteral("MS Sans Serif");
  index.Font.Height = 12;
  // Gives one piece of a flow label whose q starts at x, y: n = 0 is the letter, 1 the index set 6
  // rows lower in the smaller font, 2 the "(t)" back on the row of the letter. n must be 0, 1 or
  // 2, as it indexes the array directly.
  const auto flow = [&](int x, int y, const QString& i, int n) {
    const int sub = x + letter.TextWidth(QStringLiteral("q"));
    const QString pieces[] = {
        QStringLiteral("q @%1,%2 MS Sans Serif 19 regular on K").arg(x).arg(y),
        QStringLiteral("%1 @%2,%3 MS Sans Serif 12 regular on K").arg(i).arg(sub).arg(y + 6),
        QStringLiteral("(t) @%1,%2 MS Sans Serif 19 regular on K")
            .arg(sub + index.TextWidth(i))
            .arg(y)};
    return pieces[n];
  };
  // The order is schematic, then labels, then the values in their column at x = 350. "S" alone is
  // bold and on aqua, so the list also proves that font and brush are changed back after it.
  ExpectLines(Texts(r.record),
              {
                  "S @700,155 MS Sans Serif 19 bold on A",
                  "y(t) @610,115 MS Sans Serif 19 regular on K",
                  "R @775,180 MS Sans Serif 19 regular on K",
                  flow(780, 130, QStringLiteral("2"), 0),
                  flow(780, 130, QStringLiteral("2"), 1),
                  flow(780, 130, QStringLiteral("2"), 2),
                  flow(620, 35, QStringLiteral("1"), 0),
                  flow(620, 35, QStringLiteral("1"), 1),
                  flow(620, 35, QStringLiteral("1"), 2),
                  "Počáteční výška hladiny y @40,10 MS Sans Serif 12 bold on K",
                  QStringLiteral("0 @%1,15 MS Sans Serif 12 bold on K").arg(afterY),
                  QStringLiteral("[m] @%1,10 MS Sans Serif 12 bold on K").arg(afterY0),
                  "Plocha dna S [m²] @40,40 MS Sans Serif 12 bold on K",
                  "Hydraulický odpor R [s/m²] @40,75 MS Sans Serif 12 bold on K",
                  "Přítok kapaliny q @40,105 MS Sans Serif 12 bold on K",
                  QStringLiteral("1 @%1,110 MS Sans Serif 12 bold on K").arg(afterQ),
                  QStringLiteral("[m³/s] @%1,105 MS Sans Serif 12 bold on K").arg(afterQ1),
                  "0.50 @350,10 MS Sans Serif 12 bold on K",
                  "0.70 @350,40 MS Sans Serif 12 bold on K",
                  "2.50 @350,75 MS Sans Serif 12 bold on K",
                  "0.00 @350,105 MS Sans Serif 12 bold on K",
              });
}

// Each "fill" comes after the polyline of its triangle, because the flood stops only at the yellow
// outline. The marks beside the column follow its scale of two rows a degree: 480 is 20 °C, 440 is
// 40 °C and 320 is 100 °C. The red column starts with its top at 480.
TEST(SystemPicture, PotShapesInOrder) {
  Recorded r;
  PaintSystemPicture(r.canvas, 2, ContinuousParameters{}, 900, 600);
  ExpectLines(r.ShapesAfter(1),
              {
                  "poly 75,300 75,550 275,550 275,300 | Y2 K",
                  "poly 275,400 310,400 310,460 275,460 | Y2 K",
                  "line 15,400 25,400 | Y2 K",
                  "line 15,410 25,410 | Y2 K",
                  "poly 25,395 25,413 35,405 25,395 35,405 45,405 45,280 55,280 | Y2 K",
                  "rect 55,275 70,285 | Y2 Y",
                  "poly 70,280 85,280 85,525 | Y2 Y",
                  "ellipse 85,510 185,545 | Y2 K",
                  "line 95,517 95,280 | Y2 K",
                  "rect 87,518 97,527 | K2 K",
                  "line 95,280 85,280 | Y2 K",
                  "fill 30,405 to Y | Y2 Y",
                  "poly 230,520 230,300 220,300 220,520 | Y2 Y",
                  "line 230,480 235,480 | Y2 Y",
                  "line 230,440 235,440 | Y2 Y",
                  "line 230,400 235,400 | Y2 Y",
                  "line 230,360 235,360 | Y2 Y",
                  "line 230,320 235,320 | Y2 Y",
                  "ellipse 215,515 235,535 | Y2 K",
                  "rect 222,510 229,520 | K2 K",
                  "ellipse 217,517 233,533 | R2 R",
                  "rect 222,480 229,520 | R2 R",
                  "rect 652,70 750,149 | A2 A",
                  "poly 650,50 650,150 750,150 750,50 | Y2 A",
                  "poly 750,80 765,80 765,110 750,110 | Y2 A",
                  "line 620,80 625,80 | Y2 A",
                  "line 620,85 625,85 | Y2 A",
                  "poly 625,77 625,87 630,82 625,77 630,82 640,82 640,40 650,40 | Y2 A",
                  "fill 627,82 to Y | Y2 Y",
                  "rect 650,38 660,43 | Y2 Y",
                  "poly 660,40 665,40 665,131 | Y2 Y",
                  "poly 665,40 672,40 672,125 | Y2 Y",
                  "ellipse 665,120 720,140 | Y2 A",
                  "rect 667,120 671,132 | A2 A",
                  "poly 725,90 725,40 720,40 720,90 | Y2 A",
                  "ellipse 717,85 728,96 | Y2 A",
                  "ellipse 719,87 726,94 | R2 R",
                  "rect 722,55 724,90 | R2 R",
                  "poly 610,70 625,70 620,66 625,70 620,74 | Y1 K",
              });
}

TEST(SystemPicture, PotTextsWithGreekLettersAndValues) {
  Recorded r;
  r.canvas.Font.Height = 15;  // what an earlier paint of modes 2 to 4 left
  PaintSystemPicture(r.canvas, 2, ContinuousParameters{}, 900, 600);
  // A subscript stands right of its ϑ and the rest right of the subscript,
  // never left of where they were laid out; widths measured in our faces.
  auto width = [](const char* face, int height, const QString& text) {
    // Measures the text as MapText returns it, in the font ToQFont gives, because "J" in the
    // Symbol face stands for ϑ and a plain "J" could have another width.
    TFont f;
    f.Name = QString::fromLatin1(face);
    f.Height = height;
    f.Bold = true;
    return QFontMetrics(ToQFont(f)).horizontalAdvance(MapText(f, text));
  };
  // With a ϑ 12 pixels wide the subscript moves to 660 + 12 = 672; with one 8 wide, 668 would be
  // left of the laid-out place and 669 is kept. The "=konst" and "(t)" positions start from these
  // results, so a shift carries on to them.
  const int zero = std::max(669, 660 + width("Symbol", 19, "J"));
  const int v = std::max(739, 730 + width("Symbol", 19, "J"));
  const int konst = std::max(676, zero + width("MS Sans Serif", 12, "0"));
  const int t = std::max(746, v + width("MS Sans Serif", 12, "v"));
  auto at = [](const char* text, int x, int y, int height) {
    return QString("%1 @%2,%3 MS Sans Serif %4 bold on K").arg(text).arg(x).arg(y).arg(height);
  };
  ExpectLines(Texts(r.record),
              {
                  "P(t) @600,52 MS Sans Serif 15 bold on K",
                  "J @660,15 Symbol 19 bold on K",
                  "J @730,30 Symbol 19 bold on K",
                  at("0", zero, 23, 12),
                  at("v", v, 38, 12),
                  at("=konst", konst, 15, 19),
                  at("(t)", t, 30, 19),
                  "Hmotnost vody [kg] @20,10 MS Sans Serif 15 bold on K",
                  "Počáteční teplota vody [°C] @20,40 MS Sans Serif 15 bold on K",
                  "Výkon vařiče [W] @20,75 MS Sans Serif 15 bold on K",
                  "Koeficient přestupu tepla [W/°C] @20,105 MS Sans Serif 15 bold on K",
                  "0.20 @350,10 MS Sans Serif 15 bold on K",
                  "20.00 @350,40 MS Sans Serif 15 bold on K",
                  "600.00 @350,75 MS Sans Serif 15 bold on K",
                  "10.00 @350,105 MS Sans Serif 15 bold on K",
              });
}

// Whatever drew before, "P(t)" has the height every repaint of the pot
// gives it, so that a repaint never changes its size.
TEST(SystemPicture, PowerLabelHasTheSameHeightWhateverPaintedBefore) {
  // 0 stands for no earlier paint and is not passed on as a mode.
  for (int previousMode : {0, 1, 2, 3, 4}) {
    Recorded r;  // a new canvas starts with the window's font
    if (previousMode) PaintSystemPicture(r.canvas, previousMode, ContinuousParameters{}, 900, 600);
    // Without this, FindText could return the label of the first paint when the earlier mode is
    // also 2.
    r.record.Clear();
    PaintSystemPicture(r.canvas, 2, ContinuousParameters{}, 900, 600);
    const CanvasCall* power = r.record.FindText("P(t)");
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->font.Height, 15) << "after mode " << previousMode;
    EXPECT_EQ(power->font.Name, "MS Sans Serif");
    EXPECT_TRUE(power->font.Bold);
  }
}

TEST(SystemPicture, SpringShapesInOrderForBothModes) {
  // A beam and 21 hatch strokes, as k runs to 20 inclusive; the last goes from 300,300 to 305,285.
  // Those of the floor lean the other way and hang below their line.
  const QStringList ceiling = [] {
    QStringList l{"line 100,300 300,300 | Y2 K"};
    for (int k = 0; k <= 20; ++k)
      l << QString("line %1,300 %2,285 | Y2 K").arg(100 + 10 * k).arg(105 + 10 * k);
    return l;
  }();
  const QStringList floor = [] {
    QStringList l{"line 100,570 300,570 | Y2 K"};
    for (int k = 0; k <= 20; ++k)
      l << QString("line %1,570 %2,585 | Y2 K").arg(100 + 10 * k).arg(95 + 10 * k);
    return l;
  }();
  for (int mode : {3, 4}) {
    // In mode 3 the red brush of the first marker is still in force for the last shapes of the
    // schematic. In mode 4 the yellow mass is drawn just before them and leaves yellow. A change
    // of drawing order would show up here.
    const char b = mode == 3 ? 'R' : 'Y';  // brush before the small parts
    QStringList expected = ceiling + kRestSpring + floor;
    expected << "line 165,570 165,435 | Y2 K"
             << "line 235,435 235,570 | Y2 K";
    // The mass belongs to mode 4 only and must come before the red marker, which lies within it
    // (rows 417 to 423 inside 415 to 426) and would otherwise be covered.
    if (mode == 4) expected << "rect 190,415 210,426 | Y2 Y";
    expected << "ellipse 197,417 203,423 | R2 R";
    expected << "line 650,50 750,50 | Y2 R";
    for (int k = 0; k <= 10; ++k)
      expected << QString("line %1,50 %2,40 | Y2 R").arg(650 + 10 * k).arg(655 + 10 * k);
    expected << "poly 700,50 700,70 710,75 690,80 710,85 690,90 710,95 690,100 700,105 700,150 "
                "690,150 710,150 | Y2 R"
             << "line 650,170 750,170 | Y2 R"
             << "line 685,170 685,140 | Y2 R"
             << "line 715,170 715,140 | Y2 R";
    for (int k = 0; k <= 10; ++k)
      expected << QString("line %1,170 %2,180 | Y2 R").arg(650 + 10 * k).arg(645 + 10 * k);
    if (mode == 4) expected << "rect 692,127 709,139 | Y2 Y";
    expected << QString("ellipse 697,130 703,136 | R2 %1").arg(b)
             << QString("line 650,133 750,133 | Y1. %1").arg(b)
             << QString("poly 745,118 745,148 740,143 745,148 750,143 | Y1 %1").arg(b)
             << QString("poly 745,118 740,123 745,118 750,123 | Y1 %1").arg(b)
             << QString("poly 655,108 655,133 650,128 655,133 660,128 | Y1 %1").arg(b);
    Recorded r;
    PaintSystemPicture(r.canvas, mode, ContinuousParameters{}, 900, 600);
    SCOPED_TRACE(mode);
    ExpectLines(r.ShapesAfter(1), expected);
  }
}

// Mode 3 shows D1 and B1, mode 4 shows D2, B2 and m2. All five values differ, so a value taken
// from the set of the other mode fails.
TEST(SystemPicture, SpringTextsAndValuesByMode) {
  ContinuousParameters p;
  p.D1 = 1.5f;
  p.B1 = 0.4f;
  p.D2 = 4.0f;
  p.B2 = 2.0f;
  p.m2 = 1.3f;
  const QStringList common = {
      "F(t) @645,90 MS Sans Serif 19 bold on K",
      "D @720,80 MS Sans Serif 19 bold on K",
      "y(t) @735,100 MS Sans Serif 19 bold on K",
      "B @670,145 MS Sans Serif 19 bold on K",
      "Konstanta pružiny D [N/m] @20,10 MS Sans Serif 15 bold on K",
      "Tlumení B [N·s/m] @20,40 MS Sans Serif 15 bold on K",
      "Typ buzení @20,75 MS Sans Serif 15 bold on K",
  };
  // Separate canvases, so that neither the calls nor the font of the first paint reach the second.
  Recorded first, second;
  PaintSystemPicture(first.canvas, 3, p, 900, 600);
  ExpectLines(Texts(first.record), common + QStringList{"1.50 @350,10 MS Sans Serif 15 bold on K",
                                                        "0.40 @350,40 MS Sans Serif 15 bold on K"});
  PaintSystemPicture(second.canvas, 4, p, 900, 600);
  ExpectLines(Texts(second.record),
              common + QStringList{"Hmotnost závaží m [kg] @20,105 MS Sans Serif 15 bold on K",
                                   "4.00 @350,10 MS Sans Serif 15 bold on K",
                                   "2.00 @350,40 MS Sans Serif 15 bold on K",
                                   "1.30 @350,105 MS Sans Serif 15 bold on K"});
}

// Needs real pixels: a recorded flood fill shows only its seed and border colour, not the area it
// covers.
TEST(SystemPicture, PlugTrianglesAreFloodFilledInsideTheirOutline) {
  Board b;
  PaintSystemPicture(b.canvas, 2, ContinuousParameters{}, 900, 600);
  EXPECT_EQ(b.At(30, 405), clYellow);
  EXPECT_EQ(b.At(28, 400), clYellow);
  EXPECT_EQ(b.At(628, 82), clYellow);
  // The fill stays inside the triangles: the pot and the water around stay.
  EXPECT_EQ(b.At(28, 389), clBlack);
  // This point lies just left of the triangle, between the two pins, where a leaking fill would
  // come out first; the next one is inside the pot.
  EXPECT_EQ(b.At(20, 405), clBlack);
  EXPECT_EQ(b.At(150, 400), clBlack);
  EXPECT_EQ(b.At(700, 100), clAqua);
  EXPECT_EQ(b.At(225, 500), clRed);  // the column up to 20 °C
  // Row 470 would be 25 °C, above the top of the column at 480.
  EXPECT_EQ(b.At(225, 470), clBlack);
}

// The same record serves both halves, which works because the first call must leave it empty. Even
// 0.01 counts as inflow: the decision is whether any liquid flows, not how much.
TEST(StartPicture, InflowPipeFillsOnlyWhenLiquidFlowsIn) {
  ContinuousParameters p;
  Recorded r;
  p.q1 = 0.0f;
  DrawStartPicture(r.canvas, p);
  EXPECT_TRUE(r.record.calls.empty());
  p.q1 = 0.01f;
  DrawStartPicture(r.canvas, p);
  ExpectLines(Shapes(r.record), {"rect 31,256 94,264 | A1 A", "rect 86,264 94,299 | A1 A"});
}

// Both scales take two rows a unit, counted upwards: the tank from row 549 at 0 cm, so 50 gives
// 549 - 100 = 449, and the column from 520 at 0 °C, so 80 gives 520 - 160 = 360.
TEST(TickPicture, RowHelpers) {
  EXPECT_EQ(TankLevelRow(0), 549);
  EXPECT_EQ(TankLevelRow(50), 449);
  EXPECT_EQ(TankLevelRow(100), 349);
  EXPECT_EQ(ColumnRow(20), 480);
  EXPECT_EQ(ColumnRow(80), 360);
  EXPECT_EQ(ColumnRow(0), 520);
  // Far-off samples give far-off rows without overflow.
  EXPECT_LT(TankLevelRow(std::numeric_limits<std::int32_t>::max()), -10000);
  // Doubling these limits does not fit in 32 bits. A wrapped result could land on the wrong side,
  // so the direction is checked as well as the distance.
  EXPECT_GT(TankLevelRow(std::numeric_limits<std::int32_t>::min()), 10000);
}

// Only tick 0 has the extra first rectangle, from the bottom at 549 up to the row of sample 0. The
// normal strip from sample 0 to sample 1 follows, then the two outlet pieces.
TEST(TickPicture, TankFirstTickFillsTheInitialLevel) {
  const auto curve = Curve([](int i) { return i == 0 ? 50 : 49; });
  Recorded r;
  DrawTickPicture(r.canvas, 1, 0, curve.data(), nullptr);
  ExpectLines(Shapes(r.record),
              {
                  "rect 76,549 274,449 | A1 A",
                  "rect 76,449 274,451 | K1 K",  // the first strip falls from 50 to 49
                  "rect 321,541 349,549 | A1 A",
                  "rect 274,541 299,549 | A1 A",
              });
}

TEST(TickPicture, TankStripsByDirection) {
  struct Case {
    int tick, now, next;
    QString strip;
  };
  for (const Case& k : std::vector<Case>{
           {1, 3, 5, "rect 76,543 274,539 | A1 A"},     // rising: filled
           {10, 40, 39, "rect 76,469 274,471 | K1 K"},  // falling: erased
           {405, 5, 4, "rect 76,539 274,541 | K1 K"},   // falling late in the run: still erased
           {419, 1, 0, "rect 76,547 274,549 | K1 K"},
       }) {
    auto curve = Curve([](int) { return 0; });
    // A strip depends only on the samples at tick and tick + 1, so the rest of the curve can stay
    // 0. Rising from 3 to 5 gives rows 549 - 6 = 543 and 549 - 10 = 539. Tick 419 is the last one
    // with a following sample.
    curve[k.tick] = k.now;
    curve[k.tick + 1] = k.next;
    Recorded r;
    r.canvas.Pen.Color = r.canvas.Brush.Color = clRed;  // shows a kept colour
    DrawTickPicture(r.canvas, 1, k.tick, curve.data(), nullptr);
    // One strip and two outlet pieces; a fourth call would mean that the initial fill ran again
    // after tick 0.
    ASSERT_EQ(r.record.calls.size(), 3u) << k.tick;
    EXPECT_EQ(Shapes(r.record).front(), k.strip) << k.tick;
  }
}

// A level that stays gives a strip of no height, both rows being 549 - 2 * 99 = 351, and sets no
// colour for it. Each tick makes three shapes, so index 3 is the strip of the second tick, drawn
// in the aqua left by the outlet of the first.
TEST(TickPicture, TankLevelThatStaysKeepsTheOutletColour) {
  const auto full = Curve([](int) { return 99; });
  Recorded r;
  DrawTickPicture(r.canvas, 1, 200, full.data(), nullptr);  // outlet aqua
  DrawTickPicture(r.canvas, 1, 201, full.data(), nullptr);
  EXPECT_EQ(Shapes(r.record)[3], "rect 76,351 274,351 | A1 A");
  // At level 0 the outlet is drawn black, while the strip still shows the preset yellow pen and
  // black brush.
  const auto empty = Curve([](int) { return 0; });
  Recorded e;
  e.canvas.Pen.Color = clYellow;  // as the paint leaves them
  e.canvas.Brush.Color = clBlack;
  DrawTickPicture(e.canvas, 1, 5, empty.data(), nullptr);
  ExpectLines(Shapes(e.record), {"rect 76,549 274,549 | Y1 K", "rect 321,541 349,549 | K1 K",
                                 "rect 274,541 299,549 | K1 K"});
}

TEST(TickPicture, LastTickLeavesTheLevelAndTheColumn) {
  // Nothing follows sample 420, so the last tick must not treat the level as
  // falling to 0; the tank still shows its outlet, the column nothing new.
  const auto level = Curve([](int) { return 60; });
  Recorded r;
  DrawTickPicture(r.canvas, 1, 420, level.data(), nullptr);
  ExpectLines(Shapes(r.record), {"rect 321,541 349,549 | A1 A", "rect 274,541 299,549 | A1 A"});
  const auto warm = Curve([](int) { return 79; });
  Recorded w;
  DrawTickPicture(w.canvas, 2, 420, warm.data(), nullptr);
  EXPECT_TRUE(w.record.calls.empty());
}

// The pixels are picked near the edge as well as deep inside: level 60 has its surface at row 429,
// so 430 is just below it, and the column at 20 °C has its top at 480, so 481 is just below that.
// A last tick that erased too much would show at once.
TEST(TickPicture, WholeRunsEndWithTheLevelAndTheColumnStanding) {
  struct Case {
    int mode;
    std::int32_t value;  // the same sample all run long
    QPoint liquid;       // a pixel of the liquid or the column
    TColor colour;
  };
  // A full tank in balance, and water that never warms by a whole degree
  // (the column stays at 20 °C in the colour of the paint).
  for (Case k : {Case{1, 60, {150, 500}, clAqua}, Case{1, 60, {150, 430}, clAqua},
                 Case{2, 20, {225, 500}, clRed}, Case{2, 20, {225, 481}, clRed}}) {
    Board b;
    ContinuousParameters p;
    PaintSystemPicture(b.canvas, k.mode, p, 900, 600);
    const auto curve = Curve([&](int) { return k.value; });
    for (int tick = 0; tick < kPictureSamples; ++tick)
      DrawTickPicture(b.canvas, k.mode, tick, curve.data(), nullptr);
    EXPECT_EQ(b.At(k.liquid.x(), k.liquid.y()), k.colour) << k.mode;
  }
}

TEST(TickPicture, DrainingTankFollowsTheChartToTheEnd) {
  Board b;
  ContinuousParameters p;
  p.q1 = 0;
  PaintSystemPicture(b.canvas, 1, p, 900, 600);
  // Falls from 80 cm by one centimetre every 6 ticks: 10 cm at the end.
  const auto curve = Curve([](int i) { return 80 - i / 6; });
  for (int tick = 0; tick < kPictureSamples; ++tick)
    DrawTickPicture(b.canvas, 1, tick, curve.data(), nullptr);
  const int top = TankLevelRow(curve[420]);
  EXPECT_EQ(top, 529);
  EXPECT_EQ(b.At(150, top), clAqua);
  EXPECT_EQ(b.At(150, 548), clAqua);
  // Covers rows 389 to 528, everything the liquid has left. The erasing strips have to join
  // without a gap, or a single aqua row would remain here.
  for (int row = TankLevelRow(80); row < top; ++row) EXPECT_EQ(b.At(150, row), clBlack) << row;
}

TEST(TickPicture, ColumnStartsAt20DegreesAndRises) {
  const auto cool = Curve([](int i) { return i < 3 ? 20 : 21; });
  Recorded r;
  r.canvas.Pen.Color = clYellow;  // as the paint leaves them
  r.canvas.Brush.Color = clBlack;
  DrawTickPicture(r.canvas, 2, 0, cool.data(), nullptr);  // 20 °C: nothing to fill yet
  ExpectLines(Shapes(r.record), {"rect 221,480 229,480 | Y1 K"});

  // The paint has already drawn the column up to 20 °C, so the first tick fills only from row 480
  // to 520 - 2 * 35 = 450. The strip to 36 °C then adds rows 450 to 448.
  const auto warm = Curve([](int i) { return 35 + i; });
  Recorded w;
  DrawTickPicture(w.canvas, 2, 0, warm.data(), nullptr);
  ExpectLines(Shapes(w.record), {"rect 221,480 229,450 | R1 R", "rect 221,450 229,448 | R1 R"});
}

TEST(TickPicture, ColumnColourRules) {
  struct Case {
    int tick, now, next;
    QString strip;
  };
  for (const Case& k : std::vector<Case>{
           {100, 50, 49, "rect 221,420 229,422 | K1 K"},  // a fall before tick 400 erases
           {410, 50, 49, "rect 221,420 229,422 | Y1 K"},  // later it keeps the colour
           {300, 50, 52, "rect 221,420 229,416 | R1 R"},  // a rise fills red
       }) {
    // Ticks above 0 make no initial fill, and the column has no outlet, so exactly one strip is
    // expected. With yellow and black preset, "Y1 K" proves that the colours were left alone,
    // while "K1 K" and "R1 R" prove that they were set.
    auto curve = Curve([](int) { return 20; });
    curve[k.tick] = k.now;
    curve[k.tick + 1] = k.next;
    Recorded r;
    r.canvas.Pen.Color = clYellow;  // as the paint leaves them
    r.canvas.Brush.Color = clBlack;
    DrawTickPicture(r.canvas, 2, k.tick, curve.data(), nullptr);
    ExpectLines(Shapes(r.record), {k.strip});
  }
}

// Ties the computed shape to the painted one, so that a tick at displacement 0 does not make the
// spring jump. The coil starts at 200,350; the straight piece above it, from row 300, belongs to
// the paint alone. Mass and marker keep fixed distances from the end: 415 is 430 - 15 and 417 is
// 430 - 13.
TEST(TickPicture, RestingSpringEqualsThePaintedOne) {
  for (int mode : {3, 4}) {
    const SpringShape s = SpringShapeFor(mode, 0.0f);
    const std::array<QPoint, 9> rest{{{200, 350},
                                      {220, 355},
                                      {180, 365},
                                      {220, 375},
                                      {180, 385},
                                      {220, 395},
                                      {180, 405},
                                      {200, 410},
                                      {200, 430}}};
    EXPECT_EQ(s.coil, rest) << mode;
    EXPECT_EQ(s.endRow, 430);
    EXPECT_EQ(s.massTop, 415);
    EXPECT_EQ(s.massBottom, 426);
    EXPECT_EQ(s.markerTop, 417);
    EXPECT_EQ(s.markerBottom, 423);
  }
}

// For y = 1 the end moves 19 rows in mode 3 but 11 in mode 4. A corner inside the coil moves less
// than the end, here 7 rows against 19, so the stretch is spread along the spring. Negative values
// press it together: -0.5 lifts the end from 430 to 420.
TEST(TickPicture, SpringStretchesByModeRates) {
  struct Case {
    int mode;
    float y;
    int endRow;
    int thirdCorner;  // j = 2
  };
  for (Case k : {Case{3, 1.0f, 449, 382}, Case{3, 0.75f, 444, 380}, Case{4, 1.0f, 441, 379},
                 Case{4, 10.0f, 540, 420}, Case{3, -0.5f, 420, 371}}) {
    const SpringShape s = SpringShapeFor(k.mode, k.y);
    EXPECT_EQ(s.endRow, k.endRow) << k.mode << " " << k.y;
    EXPECT_EQ(s.coil[3].y(), k.thirdCorner) << k.mode << " " << k.y;
    EXPECT_EQ(s.coil[8].y(), s.endRow);
  }
}

// The black rectangle has to come first, as it removes the spring of the previous tick. It is one
// pixel wider on each side than the coil (180 to 220) and starts at row 350, leaving the piece
// above alone. In mode 4 it reaches row 540, where the end lies for y = 10.
TEST(TickPicture, SpringTickDrawsEraseCoilEndMassAndMarker) {
  std::array<float, kPictureSamples> response{};
  response[7] = 0.25f;
  Recorded three, four;
  DrawTickPicture(three.canvas, 3, 7, nullptr, response.data());
  ExpectLines(
      Shapes(three.record),
      {
          "rect 179,350 221,525 | K1 K",
          "poly 200,350 220,355 180,366 220,376 180,387 220,398 180,409 200,414 200,434 | Y2 K",
          "line 185,434 215,434 | Y2 K",
          "ellipse 197,421 203,427 | R2 R",
      });
  DrawTickPicture(four.canvas, 4, 7, nullptr, response.data());
  ExpectLines(
      Shapes(four.record),
      {
          "rect 179,350 221,540 | K1 K",
          "poly 200,350 220,355 180,365 220,376 180,386 220,397 180,407 200,412 200,432 | Y2 K",
          "line 185,432 215,432 | Y2 K",
          "rect 190,417 210,428 | Y2 Y",
          "ellipse 197,419 203,425 | R2 R",
      });
  // y = 0 draws the resting spring of the paint.
  Recorded rest;
  DrawTickPicture(rest.canvas, 3, 0, nullptr, response.data());
  // Index 2 is the end bar, after the erasing rectangle and the coil.
  EXPECT_EQ(Shapes(rest.record)[2], kRestSpring[1]);
}

// The first part has no expectations: it passes when every call returns, for ticks on both sides
// of the range and for samples at the integer limit, infinite or not a number. The image makes the
// canvas really draw at these coordinates.
TEST(TickPicture, OutOfRangeInputDrawsSafely) {
  auto curve = Curve([](int) { return std::numeric_limits<std::int32_t>::max(); });
  std::array<float, kPictureSamples> response;
  response.fill(std::numeric_limits<float>::infinity());
  response[1] = std::nanf("");
  Board b;
  for (int mode : {1, 2, 3, 4})
    for (int tick : {-1, 0, 1, 420, 421})
      DrawTickPicture(b.canvas, mode, tick, curve.data(), response.data());
  Recorded r;
  DrawTickPicture(r.canvas, 1, 421, curve.data(), nullptr);
  // Mode 3 reads the response, so with a null pointer there it must draw nothing, even at a valid
  // tick.
  DrawTickPicture(r.canvas, 3, 5, nullptr, nullptr);
  EXPECT_TRUE(r.record.calls.empty());
  // A displacement that is not a number draws the spring at rest.
  for (float y : {std::nanf(""), std::numeric_limits<float>::infinity()})
    EXPECT_EQ(SpringShapeFor(3, y).coil, SpringShapeFor(3, 0.0f).coil);
}

// Each point lies a pixel or two inside the top left corner of its text, where the background of
// the text box shows and hardly any letter does.
TEST(SystemPicture, TextBoxesTakeTheBrushOfTheirText) {
  // The liquid's aqua brush is still in force for "S" only.
  Board b;
  PaintSystemPicture(b.canvas, 1, ContinuousParameters{}, 900, 600);
  EXPECT_EQ(b.At(41, 11), clBlack);    // inside the box of the first label
  EXPECT_EQ(b.At(611, 116), clBlack);  // "y(t)"
  EXPECT_EQ(b.At(701, 157), clAqua);   // "S"
}

TEST(SystemPicture, RepaintDuringARunShowsTheSystemAtRest) {
  struct Case {
    int mode;
    QPoint moved;  // liquid, column above 20 °C or the stretched coil
  };
  // Rises from 30 by one every ten ticks. Tick 49 goes from 34 to 35, tank rows 481 to 479, which
  // just covers the tested row 480. The column reaches row 450 and so passes 455.
  const auto curve = Curve([](int i) { return 30 + i / 10; });
  std::array<float, kPictureSamples> response;
  response.fill(3.0f);
  for (Case k : {Case{1, {150, 480}}, Case{2, {225, 455}}, Case{3, {200, 470}}}) {
    Board b;
    PaintSystemPicture(b.canvas, k.mode, ContinuousParameters{}, 900, 600);
    for (int tick = 0; tick < 50; ++tick)
      DrawTickPicture(b.canvas, k.mode, tick, curve.data(), response.data());
    // Shows that the run did reach this pixel; without it the check after the repaint would also
    // pass if the ticks had drawn nothing.
    EXPECT_NE(b.At(k.moved.x(), k.moved.y()), clBlack) << k.mode;
    PaintSystemPicture(b.canvas, k.mode, ContinuousParameters{}, 900, 600);
    EXPECT_EQ(b.At(k.moved.x(), k.moved.y()), clBlack) << k.mode;
  }
}
