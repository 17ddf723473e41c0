#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <functional>

#include "canvas.h"

using namespace orvel;

namespace {

// A white image with a canvas on it, at a chosen device-pixel ratio.
struct Board {
  // Declared before the canvas, so it is destroyed after it: the canvas holds a target pointing at
  // this very member.
  QImage image;
  Canvas canvas;
  // Sizes are given in logical pixels; 60 by 40 at a ratio of 2 allocates 120 by 80 device pixels.
  explicit Board(int w = 60, int h = 40, qreal dpr = 1.0)
      : image(QSize(w, h) * dpr, QImage::Format_RGB32) {
    image.setDevicePixelRatio(dpr);
    // QImage leaves new pixels uninitialised, so the checks for untouched white ground depend on
    // this fill.
    image.fill(Qt::white);
    canvas.SetTarget(&image);
  }
  // Coordinates are logical, which lets one test use the same numbers at every pixel ratio.
  TColor At(int x, int y) { return canvas.Pixel(x, y); }
};

}  // namespace

TEST(Canvas, RectangleLeavesOutRightColumnAndBottomRow) {
  for (qreal dpr : {1.0, 2.0}) {
    Board b(60, 40, dpr);
    b.canvas.Pen.Color = clBlack;
    b.canvas.Brush.Color = clRed;
    // Put in order, the box spans 10 to 30 across and 10 to 25 down. With the far edges excluded,
    // the outline lies on columns 10 and 29 and rows 10 and 24.
    b.canvas.Rectangle(30, 25, 10, 10);  // corners in any order
    EXPECT_EQ(b.At(10, 10), clBlack) << dpr;
    EXPECT_EQ(b.At(29, 24), clBlack) << dpr;
    EXPECT_EQ(b.At(29, 10), clBlack) << dpr;
    EXPECT_EQ(b.At(20, 17), clRed) << dpr;
    EXPECT_EQ(b.At(30, 17), clWhite) << dpr;  // right column left out
    EXPECT_EQ(b.At(20, 25), clWhite) << dpr;  // bottom row left out
    EXPECT_EQ(b.At(9, 17), clWhite) << dpr;
  }
}

TEST(Canvas, EllipseStaysInsideItsBox) {
  Board b;
  b.canvas.Pen.Color = clBlue;
  b.canvas.Brush.Color = clYellow;
  b.canvas.Ellipse(10, 10, 30, 30);
  EXPECT_EQ(b.At(20, 20), clYellow);
  EXPECT_EQ(b.At(10, 20), clBlue);  // left edge of the outline
  // The columns just outside the box are scanned over the full image height, so a stray pixel on
  // any row is caught.
  for (int y = 0; y < 40; ++y) {
    EXPECT_EQ(b.At(30, y), clWhite) << y;
    EXPECT_EQ(b.At(9, y), clWhite) << y;
  }
  EXPECT_EQ(b.At(11, 11), clWhite);  // the corner of the box is outside the ellipse
}

TEST(Canvas, LineLeavesOutItsEndPixelAndZeroLengthDrawsNothing) {
  Board b;
  b.canvas.Pen.Color = clBlack;
  b.canvas.MoveTo(5, 5);
  b.canvas.LineTo(15, 5);
  EXPECT_EQ(b.At(5, 5), clBlack);
  EXPECT_EQ(b.At(14, 5), clBlack);
  EXPECT_EQ(b.At(15, 5), clWhite);
  // The pen rests on the end pixel that was not drawn, so a following LineTo starts by drawing it
  // and joined lines have no gap.
  EXPECT_EQ(b.canvas.PenPos(), QPoint(15, 5));
  b.canvas.MoveTo(30, 30);
  // Start and end are the same pixel, and the end is left out, so nothing remains to draw.
  b.canvas.LineTo(30, 30);
  EXPECT_EQ(b.At(30, 30), clWhite);
}

TEST(Canvas, PolylineDrawsTheSamePixelsAsLines) {
  // The points mix steep, level, one-pixel and diagonal steps, and the repeated {48, 5} adds a
  // segment of zero length.
  const QVector<QPoint> pts{{41, 20}, {42, 18}, {43, 18}, {44, 30}, {47, 30}, {48, 5}, {48, 5}, {49, 6}};
  for (qreal dpr : {1.0, 2.0})
    for (int width : {1, 2, 3})
      for (TPenStyle style : {TPenStyle::psSolid, TPenStyle::psDot}) {
        Board lines(60, 40, dpr), poly(60, 40, dpr);
        for (Board* b : {&lines, &poly}) {
          b->canvas.Pen = TPen{clRed, width, style};
          // A brush unlike both the pen and the white ground makes any difference in how the gaps
          // of a dotted line are treated show up.
          b->canvas.Brush.Color = clAqua;
        }
        lines.canvas.MoveTo(pts[0].x(), pts[0].y());
        for (int i = 1; i < pts.size(); ++i) lines.canvas.LineTo(pts[i].x(), pts[i].y());
        poly.canvas.Polyline(pts);
        // The images are compared directly instead of through Canvas::Pixel, so both canvases are
        // flushed beforehand.
        lines.canvas.Flush();
        poly.canvas.Flush();
        EXPECT_EQ(lines.image, poly.image) << "width " << width << " dpr " << dpr;
        EXPECT_EQ(poly.canvas.PenPos(), pts.back());
      }
}

TEST(Canvas, TextOutDrawsOnAnOpaqueBoxAndMovesThePen) {
  Board b(200, 40);
  b.canvas.Brush.Color = clNavy;
  b.canvas.Font.Color = clYellow;
  // The expected box comes from the canvas's own measurements, so the test does not depend on the
  // metrics of a particular font.
  const int w = b.canvas.TextWidth(QStringLiteral("Mámě"));
  const int h = b.canvas.TextHeight(QStringLiteral("Mámě"));
  ASSERT_GT(w, 0);
  b.canvas.TextOut(10, 5, QStringLiteral("Mámě"));
  EXPECT_EQ(b.canvas.PenPos(), QPoint(10 + w, 5));
  EXPECT_EQ(b.At(10, 5 + h - 1), clNavy);  // bottom-left of the cell, below the baseline
  EXPECT_EQ(b.At(10 + w, 10), clWhite);     // nothing right of the box
  EXPECT_EQ(b.At(10, 5 + h), clWhite);      // nothing below it
  bool yellow = false;
  // Smoothed glyph edges blend with the navy box, so a single pixel of pure yellow is enough.
  for (int x = 10; x < 10 + w && !yellow; ++x)
    for (int y = 5; y < 5 + h; ++y) yellow |= (b.At(x, y) == clYellow);
  EXPECT_TRUE(yellow) << "the glyphs are drawn in the font colour";
}

// Texts are measured and drawn as Qt measures and draws them in the font in
// force, whichever fonts came before and however often the same text is drawn.
TEST(Canvas, TextsMeasureAndDrawAsQtInEveryFontAndEveryTime) {
  // Neighbours differ in one of face, height and style.
  const TFont fonts[] = {{"MS Sans Serif", 12, clYellow, true},  {"MS Sans Serif", 15, clYellow, true},
                         {"MS Sans Serif", 19, clYellow, true},  {"MS Sans Serif", 19, clYellow, false},
                         {"Symbol", 19, clYellow, false},        {"Symbol", 19, clYellow, true},
                         {"MS Sans Serif", -13, clYellow, true}, {"Symbol", 15, clYellow, true}};
  const QString texts[] = {QStringLiteral("w"), QStringLiteral("f(t)=C"), QStringLiteral("Mámě"),
                           QStringLiteral("k=10"), QStringLiteral("2p"), QString()};
  // This canvas has no target; measuring and moving the pen must work without one. It also lives
  // through both rounds, so the second round asks again for texts and fonts it has already
  // handled.
  Canvas measuring;
  for (int round = 0; round < 2; ++round) {
    for (const QString& text : texts) {
      for (const TFont& font : fonts) {
        const QFontMetrics fm(ToQFont(font));
        // The expected width is that of the mapped string, since that is what gets drawn, and not
        // that of the text passed in.
        const QString shown = MapText(font, text);
        measuring.Font = font;
        const std::string what = font.Name.toStdString() + " " + std::to_string(font.Height) +
                                 (font.Bold ? " bold: " : ": ") + text.toStdString();
        EXPECT_EQ(measuring.TextWidth(text), fm.horizontalAdvance(shown)) << what;
        EXPECT_EQ(measuring.TextHeight(text), fm.height()) << what;
        measuring.TextOut(3, 4, text);
        EXPECT_EQ(measuring.PenPos(), QPoint(3 + fm.horizontalAdvance(shown), 4)) << what;
        if (text.isEmpty()) continue;

        // On screens and pictures of any pixel density.
        for (const qreal dpr : {1.0, 1.5, 2.0}) {
          Board b(200, 40, dpr);
          b.canvas.Brush.Color = clNavy;
          b.canvas.Font = font;
          b.canvas.TextOut(10, 5, text);
          b.canvas.Flush();
          QImage want(QSize(200, 40) * dpr, QImage::Format_RGB32);
          want.setDevicePixelRatio(dpr);
          want.fill(Qt::white);
          {
            // The inner block ends the painter before the image is compared. The box goes down
            // first and the text over it.
            QPainter p(&want);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.fillRect(QRect(10, 5, fm.horizontalAdvance(shown), fm.height()), QColor(0, 0, 0x80));
            p.setFont(ToQFont(font));
            p.setPen(QColor(0xFF, 0xFF, 0));
            // QPainter places text by its baseline while TextOut takes the top left corner, hence
            // the added ascent.
            p.drawText(QPoint(10, 5 + fm.ascent()), shown);
          }
          EXPECT_EQ(b.image, want) << what << " at " << dpr;
        }
      }
    }
  }
}

TEST(Canvas, TheTextBoxTakesTheBrushInForceNotOneALineUsed) {
  Board b(200, 40);
  b.canvas.Brush.Color = clAqua;
  b.canvas.Pen.Style = TPenStyle::psDot;
  b.canvas.MoveTo(0, 39);
  b.canvas.LineTo(199, 39);
  // The brush changes after the dotted line has used aqua; an aqua pixel in the text box would
  // mean the line's setting had lingered.
  b.canvas.Brush.Color = clBlack;
  b.canvas.Font.Color = clYellow;
  b.canvas.TextOut(10, 5, QStringLiteral("y(t)"));
  const int w = b.canvas.TextWidth(QStringLiteral("y(t)"));
  const int h = b.canvas.TextHeight(QStringLiteral("y(t)"));
  for (int x = 10; x < 10 + w; ++x)
    for (int y = 5; y < 5 + h; ++y) ASSERT_NE(b.At(x, y), clAqua) << x << "," << y;
}

TEST(Canvas, FloodFillStopsAtTheBorderColour) {
  Board b;
  b.canvas.Pen.Color = clRed;
  // Each LineTo omits its end pixel but the next one starts there, so the four strokes close the
  // square.
  b.canvas.MoveTo(10, 10);
  b.canvas.LineTo(30, 10);
  b.canvas.LineTo(30, 30);
  b.canvas.LineTo(10, 30);
  b.canvas.LineTo(10, 10);
  // A line of another colour inside does not stop the fill.
  b.canvas.Pen.Color = clBlue;
  b.canvas.MoveTo(12, 20);
  b.canvas.LineTo(28, 20);
  b.canvas.Brush.Color = clAqua;
  b.canvas.FloodFill(20, 15, clRed);
  EXPECT_EQ(b.At(20, 15), clAqua);
  EXPECT_EQ(b.At(20, 25), clAqua);
  // The blue line leaves openings at both ends, so the fill could reach the lower half around it.
  // This pixel lies on the line itself and shows that blue was painted over.
  EXPECT_EQ(b.At(20, 20), clAqua);
  EXPECT_EQ(b.At(10, 20), clRed);
  EXPECT_EQ(b.At(5, 5), clWhite);
  EXPECT_EQ(b.At(35, 20), clWhite);
  // A seed on the border fills nothing.
  b.canvas.Brush.Color = clYellow;
  b.canvas.FloodFill(10, 20, clRed);
  EXPECT_EQ(b.At(5, 5), clWhite);
  EXPECT_EQ(b.At(20, 15), clAqua);
}

// A second fill in another part of the picture, and a fill in a smaller
// picture after one in a larger, fill exactly their own areas.
TEST(Canvas, FloodFillsOneAfterAnotherEachFillTheirWholeArea) {
  for (qreal dpr : {1.0, 1.5, 2.0}) {
    Board large(80, 60, dpr);
    large.canvas.Pen.Color = clRed;
    large.canvas.Brush.Color = clRed;
    large.canvas.FillRect(QRect(40, 0, 2, 60));  // a wall down the middle
    large.canvas.Brush.Color = clAqua;
    large.canvas.FloodFill(10, 10, clRed);
    large.canvas.Brush.Color = clYellow;
    large.canvas.FloodFill(60, 30, clRed);
    large.canvas.Brush.Color = clBlue;
    large.canvas.FloodFill(70, 50, clRed);  // the yellow part again, now blue
    Board small(30, 20, dpr);
    small.canvas.Brush.Color = clLime;
    small.canvas.FloodFill(5, 5, clRed);
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 80; ++x) {
        const TColor want = x < 40 ? clAqua : x < 42 ? clRed : clBlue;
        ASSERT_EQ(large.At(x, y), want) << dpr << " at " << x << "," << y;
      }
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 30; ++x)
        ASSERT_EQ(small.At(x, y), clLime) << dpr << " at " << x << "," << y;
  }
}

// A fill asked for before the drawing: every pixel as if the whole picture
// had been filled first, whether the first drawing is a box over part of it,
// over all of it but its right column and bottom row, something else, or
// nothing at all.
TEST(Canvas, AFillBeforeDrawingGivesThePixelsOfAFillFirst) {
  const std::function<void(Canvas&)> paints[] = {
      [](Canvas& c) {
        c.Pen.Color = clBlack;
        c.Brush.Color = clBlack;
        c.Rectangle(0, 0, 99, 69);
        c.Pen.Color = clYellow;
        c.MoveTo(5, 5);
        c.LineTo(90, 60);
      },
      [](Canvas& c) {
        c.Brush.Color = clNavy;
        c.FillRect(QRect(13, 7, 31, 17));
        c.Brush.Color = clRed;
        c.Rectangle(50, 30, 60, 40);
      },
      [](Canvas& c) {
        c.Pen.Color = clRed;
        c.MoveTo(3, 3);
        c.LineTo(40, 30);
        c.Brush.Color = clBlue;
        c.Rectangle(0, 0, 100, 70);
      },
      [](Canvas&) {},
  };
  for (qreal dpr : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    int k = 0;
    for (const auto& paint : paints) {
      const QRgb ground = QColor(Qt::green).rgba();
      Board first(100, 70, dpr), deferred(100, 70, dpr);
      first.image.fill(ground);
      paint(first.canvas);
      first.canvas.Flush();
      deferred.canvas.FillBeforeDrawing(ground);
      paint(deferred.canvas);
      deferred.canvas.Flush();
      EXPECT_TRUE(first.image == deferred.image) << "paint " << k << " at " << dpr;
      ++k;
    }
  }
  // Read before anything is drawn, the picture is already filled.
  Board b(20, 10, 1.5);
  b.canvas.FillBeforeDrawing(QColor(Qt::green).rgba());
  EXPECT_EQ(b.canvas.Target()->pixel(29, 14), QColor(Qt::green).rgba());
  EXPECT_EQ(b.At(0, 0), 0x00FF00u);
}

TEST(Canvas, StatePersistsAndTheRecorderLogsIt) {
  Board b;
  CanvasRecord rec;
  b.canvas.SetRecorder(&rec);
  b.canvas.Pen.Width = 3;
  b.canvas.Pen.Style = TPenStyle::psDash;
  b.canvas.MoveTo(1, 2);
  b.canvas.LineTo(20, 2);
  b.canvas.Font.Name = "Symbol";
  b.canvas.TextOut(4, 5, "w");
  b.canvas.Rectangle(0, 0, 5, 5);
  // The four entries are MoveTo, LineTo, TextOut and Rectangle; changing a pen or font property
  // adds none.
  ASSERT_EQ(rec.calls.size(), 4u);
  EXPECT_EQ(rec.calls[1].op, CanvasCall::Op::LineTo);
  // For a line, p1 holds the end and p2 the start.
  EXPECT_EQ(rec.calls[1].p2, QPoint(1, 2));
  EXPECT_EQ(rec.calls[1].p1, QPoint(20, 2));
  EXPECT_EQ(rec.calls[1].pen.Width, 3);
  EXPECT_EQ(rec.calls[1].pen.Style, TPenStyle::psDash);
  ASSERT_NE(rec.FindText("w"), nullptr);
  EXPECT_EQ(rec.FindText("w")->font.Name, "Symbol");
  EXPECT_EQ(rec.calls[3].pen.Width, 3) << "the pen stays as it was set";
  EXPECT_EQ(rec.Segments().size(), 1u);
}

// Pieces painted one after another read as one line: touching pieces join
// directly, a blank that ends a piece or a gap between them is a word gap.
TEST(Canvas, PaintedPiecesReadWithTheWordGapsTheyWerePaintedWith) {
  struct Piece {
    int left, width;
    const char* text;
  };
  struct Case {
    std::vector<Piece> pieces;
    const char* line;
  };
  const Case cases[] = {
      {{{0, 90, "Zadej hodnotu fáze "}, {90, 9, "φ"}, {99, 3, ":"}}, "Zadej hodnotu fáze φ:"},
      {{{0, 12, "k="}, {12, 7, "3"}}, "k=3"},
      {{{0, 40, "Nastav"}, {46, 20, "U"}}, "Nastav U"},
      {{{0, 30, "sin("}, {30, 8, " t"}, {38, 4, ")"}}, "sin( t)"},
  };
  for (const Case& c : cases) {
    PaintedTexts texts;
    for (const Piece& p : c.pieces) texts.AddText(QRect(p.left, 0, p.width, 13), QString::fromUtf8(p.text));
    EXPECT_EQ(texts.Lines(), QStringList{QString::fromUtf8(c.line)}) << c.line;
  }
}
