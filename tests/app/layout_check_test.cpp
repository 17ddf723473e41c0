// No text hides another, and nothing runs out of its place, in every gallery
// state and at mid-run ticks of the animated windows.
//
// Every visible surface (the window's own, every chart's) is repainted with
// a recorder, and every recorded call is drawn again alone with our canvas
// to learn its pixels: ink (pen and glyphs) or brush (fills, text boxes).
// Keeping which call's ink shows on each pixel, the check reports:
//  1. an opaque text box (TextOut fills Canvas::TextWidth x TextHeight with
//     the brush) that covers ink still showing from an earlier text or line
//     of the same surface. Not reported: covering an earlier text with the
//     same origin (the text is being replaced or drawn again), and a text of
//     spaces only (it is there to erase);
//  2. a text whose glyphs run past its surface (the window's client area or
//     the chart), and a chart that runs past its window's client area;
//  3. two numbers on one line whose letters stand less than 3 pixels apart
//     (they read as one number: "-9.98900E+061.00");
//  4. a text of the window's surface whose glyphs run into a visible
//     control (button, field, scroll bar, chart, ...; a see-through layer
//     that takes no input is none), and a chart that overlaps another
//     visible control;
//  5. in a chart, data ink (a line in one of its curve colours) on any
//     pixel of a caption's, label's or title's box drawn before it;
//  6. on a window's surface, a lowered index (one to three letters or
//     digits drawn 2 to 8 pixels below the text just before it) that stands
//     apart from its letter, or
//     a text of the same line after it that stands apart from the index:
//     the pieces of one composed text ("y₀ [m]", "f_vz = 2.0") gape;
//  7. a unit in brackets drawn as a piece of its own on the line of the
//     text before it, not a space after it ("ω[rad/s]");
//  8. a chart of a program window that draws several curves with no legend
//     entry for each (which colour is which curve).
// Texts are measured and drawn in our own faces. What a handler draws outside the
// paint is not in the record; the repaint check reports its loss.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "chart_record.h"
#include "exercise_window.h"
#include "gallery.h"
#include "state_checks.h"
#include "surface.h"
#include "tgraf.h"

namespace orvel::checks {
namespace {

constexpr int kMaxPerSurface = 12;
// Two numbers on one line closer than this read as one.
constexpr int kNumberGap = 3;
// An index stands at most this far from its letter, and what follows it on
// the line at most a space and a little further.
constexpr int kIndexGap = 3;
constexpr int kAfterIndexGap = 7;
// A unit in brackets stands a space after its quantity ("ω [rad/s]").
constexpr int kUnitGap[2] = {2, 7};

std::string Quote(const QString& s) { return "\"" + Str(s) + "\""; }
std::string At(QPoint p) { return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")"; }
std::string RectText(const QRect& r) {
  return At(r.topLeft()) + "-" + At(r.bottomRight());
}

// Draws recorded calls again, one at a time, with our own canvas on a
// scratch picture (with a margin, so that what runs past the surface shows),
// and tells which pixels each call painted: ink (pen, glyphs) or the brush
// (fills, text boxes, the gaps of dashed lines).
class Replay {
 public:
  static constexpr int kMargin = 40;
  // `background`: the surface's own colour; what is painted in it is no ink
  // (a line in the background colour erases).
  Replay(int w, int h, TColor background)
      : image_(w + 2 * kMargin, h + 2 * kMargin, QImage::Format_RGB32), background_(background & 0xFFFFFF) {}

  struct Painted {
    std::vector<QPoint> ink;    // surface coordinates
    std::vector<QPoint> brush;  // surface coordinates
  };

  Painted Draw(const CanvasCall& c) {
    Painted out;
    const QPoint m(kMargin, kMargin);
    const int pad = std::max(1, c.pen.Width) + 2;
    QRect area;
    switch (c.op) {
      case CanvasCall::Op::LineTo:
        area = QRect(c.p2, c.p1).normalized().adjusted(-pad, -pad, pad, pad);
        break;
      case CanvasCall::Op::Polyline:
        for (const QPoint& p : c.points) area |= QRect(p, QSize(1, 1));
        area.adjust(-pad, -pad, pad, pad);
        break;
      case CanvasCall::Op::Rectangle:
      case CanvasCall::Op::Ellipse:
        area = QRect(c.p1, c.p2).normalized().adjusted(-pad, -pad, pad, pad);
        break;
      case CanvasCall::Op::FillRect:
        area = QRect(c.p1, QSize(c.p2.x() - c.p1.x(), c.p2.y() - c.p1.y()));
        break;
      case CanvasCall::Op::TextOut:
        area = TextBox(c).adjusted(-8, -8, 8, 8);
        break;
      default:
        return out;
    }
    area = area.translated(m) & image_.rect();
    if (area.isEmpty()) return out;
    // A colour no part of this call paints.
    QRgb blank = 0x010203;
    while (blank == (c.pen.Color & 0xFFFFFF) || blank == (c.brush.Color & 0xFFFFFF) ||
           blank == (c.font.Color & 0xFFFFFF))
      blank += 0x010101;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
      for (int x = area.left(); x <= area.right(); ++x) line[x] = 0xFF000000u | blank;
    }
    {
      Canvas k;
      k.SetTarget(&image_);
      k.Pen = c.pen;
      k.Brush = c.brush;
      k.Font = c.font;
      switch (c.op) {
        case CanvasCall::Op::LineTo:
          k.MoveTo(c.p2.x() + m.x(), c.p2.y() + m.y());
          k.LineTo(c.p1.x() + m.x(), c.p1.y() + m.y());
          break;
        case CanvasCall::Op::Polyline: {
          QVector<QPoint> pts = c.points;
          for (QPoint& p : pts) p += m;
          k.Polyline(pts);
          break;
        }
        case CanvasCall::Op::Rectangle:
          k.Rectangle(c.p1.x() + m.x(), c.p1.y() + m.y(), c.p2.x() + m.x(), c.p2.y() + m.y());
          break;
        case CanvasCall::Op::Ellipse:
          k.Ellipse(c.p1.x() + m.x(), c.p1.y() + m.y(), c.p2.x() + m.x(), c.p2.y() + m.y());
          break;
        case CanvasCall::Op::FillRect:
          k.FillRect(QRect(c.p1 + m, QSize(c.p2.x() - c.p1.x(), c.p2.y() - c.p1.y())));
          break;
        case CanvasCall::Op::TextOut:
          k.TextOut(c.p1.x() + m.x(), c.p1.y() + m.y(), c.text);
          break;
        default:
          break;
      }
      k.Flush();
    }
    const QRgb brush = c.brush.Color & 0xFFFFFF;
    // Letters are smoothed: their ink is where they cover at least half a
    // pixel, not the faint fringe.
    auto distance = [](QRgb a, QRgb b) {
      return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    };
    const bool text = c.op == CanvasCall::Op::TextOut;
    const int half = std::max(1, distance(c.font.Color & 0xFFFFFF, brush) / 2);
    for (int y = area.top(); y <= area.bottom(); ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
      for (int x = area.left(); x <= area.right(); ++x) {
        const QRgb v = line[x] & 0xFFFFFF;
        if (v == blank) continue;
        const bool inked = v != background_ && (text ? distance(v, brush) >= half : v != brush);
        (inked ? out.ink : out.brush).push_back(QPoint(x, y) - m);
      }
    }
    return out;
  }

 private:
  QImage image_;
  QRgb background_;
};

QRect Bounds(const std::vector<QPoint>& pixels) {
  QRect r;
  for (const QPoint& p : pixels) r |= QRect(p, QSize(1, 1));
  return r;
}

// Which recorded call's ink shows on each pixel of one surface.
class InkMap {
 public:
  InkMap(int w, int h) : w_(w), h_(h), owner_(static_cast<size_t>(w) * h, -1) {}
  // Paints the pixels with `owner`'s ink (-1: none, the brush) and returns
  // how many pixels of each earlier owner they covered.
  std::map<int, int> Paint(const std::vector<QPoint>& pixels, int owner) {
    std::map<int, int> covered;
    for (const QPoint& p : pixels) {
      if (p.x() < 0 || p.y() < 0 || p.x() >= w_ || p.y() >= h_) continue;
      int& o = owner_[static_cast<size_t>(p.y()) * w_ + p.x()];
      if (o >= 0 && o != owner) ++covered[o];
      o = owner;
    }
    return covered;
  }

 private:
  int w_, h_;
  std::vector<int> owner_;
};

struct SurfaceFindings {
  std::string prefix;
  StateReport& report;
  int count = 0;
  ~SurfaceFindings() {
    if (count > kMaxPerSurface)
      report.failures.push_back(prefix + ": ... and " + std::to_string(count - kMaxPerSurface) + " more");
  }
  void Add(const std::string& what) {
    if (++count <= kMaxPerSurface) report.failures.push_back(prefix + ": " + what);
  }
};

std::string Describe(const CanvasCall& c) {
  switch (c.op) {
    case CanvasCall::Op::TextOut:
      return "text " + Quote(c.text) + " at " + At(c.p1);
    case CanvasCall::Op::LineTo:
      return "line " + At(c.p2) + "-" + At(c.p1);
    case CanvasCall::Op::Polyline:
      return "polyline from " + At(c.p1) + " to " + At(c.p2);
    case CanvasCall::Op::Rectangle:
      return "rectangle outline " + At(c.p1) + "-" + At(c.p2);
    case CanvasCall::Op::Ellipse:
      return "ellipse outline " + At(c.p1) + "-" + At(c.p2);
    default:
      return "drawing";
  }
}

QString ControlName(QWidget* window, QWidget* w) {
  if (auto* chart = qobject_cast<TGraf*>(w)) return QString::fromStdString(ChartName(window, chart));
  QString name = QString::fromLatin1(w->metaObject()->className());
  if (!w->objectName().isEmpty()) name += QLatin1Char(' ') + w->objectName();
  if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) name += " \"" + b->text() + "\"";
  const QRect g = w->geometry();
  return name + QStringLiteral(" (%1x%2 at %3,%4)").arg(g.width()).arg(g.height()).arg(g.x()).arg(g.y());
}

// The controls a text of `surface` must keep out of, in window coordinates.
std::vector<std::pair<QWidget*, QRect>> Neighbours(QWidget* window, QWidget* surface) {
  std::vector<std::pair<QWidget*, QRect>> out;
  auto* exercise = qobject_cast<ExerciseWindow*>(window);
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w == surface || !w->isVisible() || w->window() != window) continue;
    if (exercise && w == exercise->FormSurface()) continue;  // the client area itself
    // A layer that takes no input and lets what lies under it show (an
    // animation drawn over the picture) is no control.
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents) && w->testAttribute(Qt::WA_NoSystemBackground)) continue;
    QWidget* parent = w->parentWidget();
    if (parent != window && parent != surface) continue;
    if (w->isAncestorOf(surface)) continue;
    out.emplace_back(w, DesignRectIn(window, w));
  }
  return out;
}

void CheckSurface(QWidget* window, Surface* surface, const std::string& state, StateReport& report) {
  CanvasRecord record;
  surface->GetCanvas()->SetRecorder(&record);
  surface->Repaint();
  surface->GetCanvas()->SetRecorder(nullptr);

  const bool own = qobject_cast<TGraf*>(surface) == nullptr;
  const std::string name =
      own ? std::string("window surface") : ChartName(window, static_cast<TGraf*>(surface));
  SurfaceFindings found{state + ", " + name, report};
  const int W = surface->width(), H = surface->height();
  const QPoint offset = surface == window ? QPoint() : DesignRectIn(window, surface).topLeft();
  const auto neighbours = own ? Neighbours(window, surface) : std::vector<std::pair<QWidget*, QRect>>{};

  InkMap ink(W, H);
  // The letters of the numbers drawn so far, to tell numbers that touch.
  std::vector<std::pair<int, QRect>> numbers;
  // The last two texts drawn with ink, for the pieces of a composed text.
  struct Piece {
    int id = -1;
    QRect ink;
    bool index = false;
  };
  Piece last, beforeLast;
  auto* chart = qobject_cast<TGraf*>(surface);
  Replay replay(W, H, chart ? chart->BarvaPozadi() : surface->Color);
  const auto& calls = record.calls;
  // Charts: which text's box each pixel lies in, and which lines draw data.
  std::vector<int> textBoxAt(chart ? static_cast<size_t>(W) * H : 0, -1);
  auto isData = [&](const CanvasCall& c) {
    if (!chart || (c.op != CanvasCall::Op::LineTo && c.op != CanvasCall::Op::Polyline)) return false;
    const TColor pen = c.pen.Color & 0xFFFFFF;
    if (pen == (clBlack & 0xFFFFFF) || pen == (chart->BarvaPozadi() & 0xFFFFFF)) return false;
    return pen == (chart->BarvaCary1() & 0xFFFFFF) || pen == (chart->BarvaCary2() & 0xFFFFFF) ||
           pen == (chart->BarvaCary3() & 0xFFFFFF);
  };
  for (int id = 0; id < static_cast<int>(calls.size()); ++id) {
    const CanvasCall& c = calls[id];
    const Replay::Painted painted = replay.Draw(c);
    const std::map<int, int> underBox = ink.Paint(painted.brush, -1);
    std::map<int, int> covered = ink.Paint(painted.ink, id);
    if (chart && isData(c)) {
      std::map<int, int> onText;
      for (const QPoint& p : painted.ink)
        if (p.x() >= 0 && p.y() >= 0 && p.x() < W && p.y() < H)
          if (const int t = textBoxAt[static_cast<size_t>(p.y()) * W + p.x()]; t >= 0) ++onText[t];
      for (const auto& [t, pixels] : onText)
        found.Add("data ink of " + Describe(c) + " covers " + std::to_string(pixels) + " pixels of the box of " +
                  Describe(calls[t]));
    }
    if (chart && c.op == CanvasCall::Op::TextOut && !c.text.trimmed().isEmpty()) {
      const QRect box = TextBox(c) & QRect(0, 0, W, H);
      for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) textBoxAt[static_cast<size_t>(y) * W + x] = id;
    }
    if (c.op != CanvasCall::Op::TextOut || c.text.trimmed().isEmpty()) continue;
    for (const auto& [other, pixels] : underBox) covered[other] += pixels;
    for (const auto& [other, pixels] : covered) {
      const CanvasCall& o = calls[other];
      if (o.op == CanvasCall::Op::TextOut && o.p1 == c.p1) continue;  // replaced
      found.Add("the box of " + Describe(c) + " " + RectText(TextBox(c)) + " covers " +
                std::to_string(pixels) + " pixels of " + Describe(o));
    }
    if (painted.ink.empty()) continue;
    const QRect inkBox = Bounds(painted.ink);
    if (!QRect(0, 0, W, H).contains(inkBox))
      found.Add(Describe(c) + ": its letters " + RectText(inkBox) + " run past the " +
                (own ? std::string("client area") : std::string("chart")) + " 0..W-1 = " + std::to_string(W - 1) +
                ", 0..H-1 = " + std::to_string(H - 1));
    const QRect inWindow = inkBox.translated(offset);
    for (const auto& [w, r] : neighbours)
      if (r.intersects(inWindow))
        found.Add(Describe(c) + ": its letters " + RectText(inWindow) + " run into " + Str(ControlName(window, w)));
    {
      static const QRegularExpression indexText(QStringLiteral("^[\\w]{1,3}$"));
      Piece piece{id, inkBox, false};
      const auto gap = [](const Piece& a, const Piece& b) { return b.ink.left() - a.ink.right() - 1; };
      const int lowered = last.id >= 0 ? c.p1.y() - calls[last.id].p1.y() : 0;
      piece.index = own && last.id >= 0 && indexText.match(c.text).hasMatch() && lowered >= 2 && lowered <= 8;
      // A unit drawn as a piece of its own ("ω" then "[rad/s]").
      if (last.id >= 0 && !last.index && lowered == 0 && c.text.startsWith(QLatin1Char('[')) &&
          gap(last, piece) > -2 && gap(last, piece) < 60 &&
          (gap(last, piece) < kUnitGap[0] || gap(last, piece) > kUnitGap[1]))
        found.Add("the unit " + Describe(c) + " stands " + std::to_string(gap(last, piece)) +
                  " pixels from " + Describe(calls[last.id]) + ", not a space");
      if (piece.index && gap(last, piece) > kIndexGap && gap(last, piece) < 60)
        found.Add("the index " + Describe(c) + " stands " + std::to_string(gap(last, piece)) +
                  " pixels apart from " + Describe(calls[last.id]));
      if (last.index && !piece.index && beforeLast.id >= 0 && c.p1.y() == calls[beforeLast.id].p1.y() &&
          gap(last, piece) > kAfterIndexGap && gap(last, piece) < 60)
        found.Add(Describe(c) + " stands " + std::to_string(gap(last, piece)) + " pixels apart from the index " +
                  Describe(calls[last.id]));
      beforeLast = last;
      last = piece;
    }
    if (ParseNumber(c.text)) {
      for (const auto& [other, box] : numbers) {
        const QRect& a = box.left() <= inkBox.left() ? box : inkBox;
        const QRect& b = box.left() <= inkBox.left() ? inkBox : box;
        const int shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
        if (shared * 2 >= std::min(a.height(), b.height()) && b.left() - a.right() - 1 < kNumberGap &&
            calls[other].p1 != c.p1)
          found.Add(Describe(c) + " and " + Describe(calls[other]) + " run together (" +
                    std::to_string(b.left() - a.right() - 1) + " pixels apart)");
      }
      numbers.emplace_back(id, inkBox);
    }
  }
}

void CheckLayout(QWidget* widget, const std::string& state, StateReport& report) {
  std::vector<Surface*> surfaces;
  if (auto* s = qobject_cast<Surface*>(widget); s && s->isVisible()) surfaces.push_back(s);
  for (Surface* s : widget->findChildren<Surface*>())
    if (s->isVisible() && s->window() == widget) surfaces.push_back(s);
  auto* exercise = qobject_cast<ExerciseWindow*>(widget);
  const QRect client = exercise ? exercise->FormSurface()->rect() : widget->rect();
  for (Surface* s : surfaces) {
    const QRect r = s == widget ? s->rect() : DesignRectIn(widget, s);
    if (auto* chart = qobject_cast<TGraf*>(s)) {
      const std::string name = ChartName(widget, chart);
      // The drawing layer's own demonstrations draw curves for their own sake.
      const bool demonstration = state.rfind("chart-", 0) == 0 || state.rfind("platform-", 0) == 0;
      int curves = 0;
      const bool shown[3] = {chart->ShowLine1, chart->ShowLine2, chart->ShowLine3};
      for (int k = 0; k < 3; ++k)
        if (shown[k] && std::any_of(chart->Data + 500 * k, chart->Data + 500 * k + 421, [](int v) { return v != 0; }))
          ++curves;
      if (!demonstration && curves >= 2 && static_cast<int>(chart->Legenda().size()) < curves)
        report.failures.push_back(state + ": " + name + " draws " + std::to_string(curves) + " curves and its legend names " +
                                  std::to_string(chart->Legenda().size()));
      if (!client.contains(r))
        report.failures.push_back(state + ": " + name + " runs past the client area " +
                                  std::to_string(client.width()) + "x" + std::to_string(client.height()));
      for (const auto& [w, wr] : Neighbours(widget, s->parentWidget() == widget ? nullptr : s->parentWidget()))
        if (w != s && !w->isAncestorOf(s) && !s->isAncestorOf(w) && wr.intersects(r))
          report.failures.push_back(state + ": " + name + " overlaps " + Str(ControlName(widget, w)));
    }
  }
  // Repainting a surface may repaint the charts over it: the window's own first.
  if (auto* window = qobject_cast<ExerciseWindow*>(widget)) {
    auto it = std::find(surfaces.begin(), surfaces.end(), window->FormSurface());
    if (it != surfaces.end()) std::rotate(surfaces.begin(), it, it + 1);
  }
  for (Surface* s : surfaces) CheckSurface(widget, s, state, report);
  if (surfaces.empty()) report.nothingToCheck = "no surface on screen";
}

// The check itself, on a window whose faults are known: a surface filling
// the client area and a button at (300, 10) 80 x 30.
struct Case {
  const char* name;
  std::function<void(Canvas&)> paint;
  const char* expected;  // "" : nothing to report
};

class LayoutCheckOf : public ::testing::TestWithParam<Case> {};

TEST_P(LayoutCheckOf, ReportsExactlyWhatIsWrong) {
  const Case& c = GetParam();
  QWidget window;
  window.resize(400, 200);
  auto* surface = new Surface(&window);
  surface->setGeometry(0, 0, 400, 200);
  auto* button = new QPushButton(QStringLiteral("Potvrdit"), &window);
  button->setGeometry(300, 10, 80, 30);
  surface->OnPaint = [surface, &c] { c.paint(*surface->GetCanvas()); };
  window.show();
  ProcessEvents();
  StateReport report;
  CheckLayout(&window, "self-test", report);
  ExpectReport(report, c.expected);
}

// A chart that draws a curve over its own title after the paint: the check
// must see data ink on a text.
class ChartWithCurveOverTitle : public TGraf {
 public:
  using TGraf::TGraf;

 protected:
  void Paint() override {
    TGraf::Paint();
    Canvas& c = *GetCanvas();
    c.Pen.Color = BarvaCary1();
    c.Pen.Width = 2;
    c.MoveTo(45, 8);
    c.LineTo(120, 8);
  }
};

TEST(LayoutCheckOfCharts, DataInkOnATextIsReported) {
  for (bool lie : {false, true}) {
    QWidget window;
    window.resize(520, 380);
    TGraf* chart = lie ? new ChartWithCurveOverTitle(&window) : new TGraf(&window);
    chart->setGeometry(10, 10, 500, 345);
    chart->NastavTypOs(1);
    chart->NastavNazevGrafu(QStringLiteral("Přechodová charakteristika"));
    chart->NastavPopisX(QStringLiteral("t [s]"));
    chart->NastavMeritkoX(20);
    chart->NastavMeritkoY(10);
    chart->NastavYMaxChange(100);
    // A curve through the places of the X caption and the labels.
    for (int i = 0; i <= 420; ++i) chart->Data[i] = (i * 37) % 200 - 100;
    chart->ShowLine1 = true;
    window.show();
    ProcessEvents();
    StateReport report;
    CheckLayout(&window, "self-test", report);
    ExpectReport(report, lie ? "covers" : "");
    // The title as drawn: in English runs of the check it is translated.
    if (lie)
      ExpectReport(report, "pixels of the box of text \"" +
                               Str(TGraf::Shown(QStringLiteral("Přechodová charakteristika"))) + "\"");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LayoutCheckOf,
    ::testing::Values(
        Case{"TextsApart",
             [](Canvas& k) {
               k.TextOut(10, 10, QStringLiteral("Amplituda:"));
               k.TextOut(10, 10 + k.TextHeight(QStringLiteral("A")), QStringLiteral("Fáze:"));
               k.MoveTo(10, 60);
               k.LineTo(200, 60);
             },
             ""},
        Case{"ValueReplaced",
             [](Canvas& k) {
               k.TextOut(10, 10, QStringLiteral("9900 [Kč]"));
               k.TextOut(10, 10, QStringLiteral("12 [Kč]"));
             },
             ""},
        Case{"EraserOverText",
             [](Canvas& k) {
               k.TextOut(10, 10, QStringLiteral("9900 [Kč]"));
               k.TextOut(14, 10, QStringLiteral("          "));
             },
             ""},
        Case{"BoxOverText",
             [](Canvas& k) {
               k.TextOut(10, 10, QStringLiteral("Výpis lichých řádků"));
               k.TextOut(10 + k.TextWidth(QStringLiteral("Výpis")), 12, QStringLiteral("0.10"));
             },
             "covers"},
        Case{"BoxOverLine",
             [](Canvas& k) {
               k.MoveTo(50, 0);
               k.LineTo(50, 100);
               k.TextOut(40, 40, QStringLiteral("ω[rad/s]"));
             },
             "pixels of line (50, 0)-(50, 100)"},
        Case{"BoxOverALineInTheWindowColour",
             [](Canvas& k) {
               k.Pen.Color = clBtnFace;  // rubs out an old picture
               k.MoveTo(50, 0);
               k.LineTo(50, 100);
               k.TextOut(40, 40, QStringLiteral("ω[rad/s]"));
             },
             ""},
        Case{"LineOverText", [](Canvas& k) {
               k.TextOut(40, 40, QStringLiteral("t[s]"));
               k.MoveTo(50, 0);
               k.LineTo(50, 100);
             },
             ""},
        Case{"NumbersRunTogether",
             [](Canvas& k) {
               k.TextOut(10, 40, QStringLiteral("-9.98900E+06"));
               k.TextOut(10 + k.TextWidth(QStringLiteral("-9.98900E+06")), 40, QStringLiteral("1.00"));
             },
             "run together"},
        Case{"NumbersInColumns",
             [](Canvas& k) {
               k.TextOut(10, 40, QStringLiteral("-9.98900E+06"));
               k.TextOut(20 + k.TextWidth(QStringLiteral("-9.98900E+06")), 40, QStringLiteral("1.00"));
               k.TextOut(10, 60, QStringLiteral("2.5"));
             },
             ""},
        Case{"PastTheRightEdge", [](Canvas& k) { k.TextOut(380, 150, QStringLiteral("2.57260E+7")); },
             "run past the client area"},
        Case{"PastTheBottom", [](Canvas& k) { k.TextOut(10, 195, QStringLiteral("ORVEL")); },
             "run past the client area"},
        Case{"IndexBesideItsLetter",
             [](Canvas& k) {
               k.TextOut(10, 60, QStringLiteral("Výška hladiny y"));
               const int x = 10 + k.TextWidth(QStringLiteral("Výška hladiny y")) + 1;
               k.TextOut(x, 65, QStringLiteral("0"));
               k.TextOut(x + k.TextWidth(QStringLiteral("0")) + 3, 60, QStringLiteral("[m]"));
             },
             ""},
        Case{"IndexApartFromItsLetter",
             [](Canvas& k) {
               k.TextOut(10, 60, QStringLiteral("Výška y"));
               k.TextOut(80, 65, QStringLiteral("0"));
             },
             "stands"},
        Case{"TextApartFromTheIndex",
             [](Canvas& k) {
               const int x = 10 + k.TextWidth(QStringLiteral("Frekvence f")) + 1;
               k.TextOut(10, 60, QStringLiteral("Frekvence f"));
               k.TextOut(x, 63, QStringLiteral("s"));
               k.TextOut(x + 30, 60, QStringLiteral("= 2.0"));
             },
             "pixels apart from the index"},
        Case{"UnitASpaceAfter",
             [](Canvas& k) {
               k.TextOut(10, 60, QStringLiteral("ω"));
               k.TextOut(10 + k.TextWidth(QStringLiteral("ω ")), 60, QStringLiteral("[rad/s]"));
             },
             ""},
        Case{"UnitRunIntoItsQuantity",
             [](Canvas& k) {
               k.TextOut(10, 60, QStringLiteral("ω"));
               k.TextOut(10 + k.TextWidth(QStringLiteral("ω")) - 2, 60, QStringLiteral("[rad/s]"));
             },
             "not a space"},
        Case{"IntoTheButton", [](Canvas& k) { k.TextOut(260, 20, QStringLiteral("Hodnota 5")); },
             "run into QPushButton \"Potvrdit\""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvel::checks

int main(int argc, char** argv) {
  return orvel::checks::RunStateChecks(argc, argv, "Layout", &orvel::checks::CheckLayout);
}
