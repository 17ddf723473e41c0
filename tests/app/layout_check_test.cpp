// No text hides another, and nothing runs out of its place, in every gallery
// state and at mid-run ticks of the animated windows.
//
// Every visible surface (the window's own, every chart's) is repainted with
// a recorder; replaying the record on a map of which call's ink lies on each
// pixel (glyph pixels of texts in the face they were drawn in, the pixels of
// lines with their pen width, rectangle and ellipse outlines; fills erase),
// the check reports:
//  1. an opaque text box (TextOut fills Canvas::TextWidth x TextHeight with
//     the brush) that covers ink still showing from an earlier text or line
//     of the same surface. Not reported: covering an earlier text with the
//     same origin (the text is being replaced or drawn again), and a text of
//     spaces only (it is there to erase);
//  2. a text whose glyphs run past its surface (the window's client area or
//     the chart), and a chart that runs past its window's client area;
//  3. a text of the window's surface whose glyphs run into a visible
//     control (button, field, scroll bar, chart, ...), and a chart that
//     overlaps another visible control.
// Texts are measured in our own faces. What a handler draws outside the
// paint is not in the record; the repaint check reports its loss.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "chart_record.h"
#include "exercise_window.h"
#include "fonts.h"
#include "gallery.h"
#include "state_checks.h"
#include "surface.h"
#include "tgraf.h"

namespace orvel::checks {
namespace {

constexpr int kMaxPerSurface = 12;

std::string Quote(const QString& s) { return "\"" + Str(s) + "\""; }
std::string At(QPoint p) { return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")"; }
std::string RectText(const QRect& r) {
  return At(r.topLeft()) + "-" + At(r.bottomRight());
}

// The pixels of a text's glyphs, relative to the surface.
std::vector<QPoint> GlyphPixels(const CanvasCall& t) {
  const QFont font = ToQFont(t.font);
  const QFontMetrics fm(font);
  const QString shown = MapText(t.font, t.text);
  const int margin = 8;
  QImage img(fm.horizontalAdvance(shown) + 2 * margin, fm.height() + 2 * margin,
             QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  {
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(margin, margin + fm.ascent()), shown);
  }
  std::vector<QPoint> out;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(img.pixel(x, y)) >= 96) out.push_back(t.p1 + QPoint(x - margin, y - margin));
  return out;
}

QRect Bounds(const std::vector<QPoint>& pixels) {
  QRect r;
  for (const QPoint& p : pixels) r |= QRect(p, QSize(1, 1));
  return r;
}

// Which recorded call's ink shows on each pixel of one surface.
class InkMap {
 public:
  InkMap(int w, int h) : w_(w), h_(h), owner_(static_cast<size_t>(w) * h, -1) {}
  void Set(QPoint p, int owner) {
    if (p.x() >= 0 && p.y() >= 0 && p.x() < w_ && p.y() < h_) owner_[static_cast<size_t>(p.y()) * w_ + p.x()] = owner;
  }
  int At(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return -1;
    return owner_[static_cast<size_t>(y) * w_ + x];
  }
  // The owners of the ink inside r, then r is erased.
  std::map<int, int> Erase(const QRect& r) {
    std::map<int, int> covered;
    const QRect c = r & QRect(0, 0, w_, h_);
    for (int y = c.top(); y <= c.bottom(); ++y)
      for (int x = c.left(); x <= c.right(); ++x) {
        int& o = owner_[static_cast<size_t>(y) * w_ + x];
        if (o >= 0) ++covered[o];
        o = -1;
      }
    return covered;
  }
  void Line(QPoint a, QPoint b, int width, int owner) {
    const double half = std::max(1, width) / 2.0;
    const QRect box = QRect(a, b).normalized().adjusted(-width - 1, -width - 1, width + 1, width + 1);
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double len2 = dx * dx + dy * dy;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) {
        // Pixel centres within half the pen width of the segment.
        const double px = x + 0.5 - (a.x() + 0.5), py = y + 0.5 - (a.y() + 0.5);
        const double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
        const double ex = px - t * dx, ey = py - t * dy;
        if (ex * ex + ey * ey <= half * half + 0.25) Set({x, y}, owner);
      }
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
    QWidget* parent = w->parentWidget();
    if (parent != window && parent != surface) continue;
    if (w->isAncestorOf(surface)) continue;
    out.emplace_back(w, QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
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
  const QPoint offset = surface->mapTo(window, QPoint(0, 0));
  const auto neighbours = own ? Neighbours(window, surface) : std::vector<std::pair<QWidget*, QRect>>{};

  InkMap ink(W, H);
  const auto& calls = record.calls;
  for (int id = 0; id < static_cast<int>(calls.size()); ++id) {
    const CanvasCall& c = calls[id];
    switch (c.op) {
      case CanvasCall::Op::LineTo:
        ink.Line(c.p2, c.p1, c.pen.Width, id);
        break;
      case CanvasCall::Op::Polyline:
        for (int i = 1; i < c.points.size(); ++i) ink.Line(c.points[i - 1], c.points[i], c.pen.Width, id);
        break;
      case CanvasCall::Op::FillRect:
        ink.Erase(QRect(c.p1, c.p2).adjusted(0, 0, -1, -1));
        break;
      case CanvasCall::Op::Rectangle: {
        const QRect r = QRect(c.p1, c.p2).normalized().adjusted(0, 0, -1, -1);
        ink.Erase(r);
        const QPoint tl = r.topLeft(), tr = r.topRight(), bl = r.bottomLeft(), br = r.bottomRight();
        for (auto [a, b] : {std::pair{tl, tr}, std::pair{tr, br}, std::pair{br, bl}, std::pair{bl, tl}})
          ink.Line(a, b, c.pen.Width, id);
        break;
      }
      case CanvasCall::Op::Ellipse: {
        const QRectF r = QRectF(QRect(c.p1, c.p2).normalized().adjusted(0, 0, -1, -1));
        // The inside is filled; the outline is ink.
        for (int y = static_cast<int>(r.top()); y <= r.bottom(); ++y)
          for (int x = static_cast<int>(r.left()); x <= r.right(); ++x) {
            const double u = (x + 0.5 - r.center().x()) / (r.width() / 2), v = (y + 0.5 - r.center().y()) / (r.height() / 2);
            if (u * u + v * v < 1) ink.Erase(QRect(x, y, 1, 1));
          }
        for (int k = 0; k < 720; ++k) {
          const double a = k * 3.14159265358979 / 360;
          const QPointF p = r.center() + QPointF(std::cos(a) * r.width() / 2, std::sin(a) * r.height() / 2);
          ink.Line(p.toPoint(), p.toPoint(), c.pen.Width, id);
        }
        break;
      }
      case CanvasCall::Op::TextOut: {
        if (c.text.isEmpty()) break;
        const QRect box = TextBox(c);
        const std::map<int, int> covered = ink.Erase(box);
        if (!c.text.trimmed().isEmpty()) {
          for (const auto& [other, pixels] : covered) {
            const CanvasCall& o = calls[other];
            if (o.op == CanvasCall::Op::TextOut && o.p1 == c.p1) continue;  // replaced
            found.Add("the box of " + Describe(c) + " " + RectText(box) + " covers " + std::to_string(pixels) +
                      " pixels of " + Describe(o));
          }
        }
        const std::vector<QPoint> glyphs = GlyphPixels(c);
        for (const QPoint& p : glyphs) ink.Set(p, id);
        if (glyphs.empty()) break;
        const QRect inkBox = Bounds(glyphs);
        if (!QRect(0, 0, W, H).contains(inkBox))
          found.Add(Describe(c) + ": its letters " + RectText(inkBox) + " run past the " +
                    (own ? std::string("client area") : std::string("chart")) + " 0..W-1 = " +
                    std::to_string(W - 1) + ", 0..H-1 = " + std::to_string(H - 1));
        const QRect inWindow = inkBox.translated(offset);
        for (const auto& [w, r] : neighbours)
          if (r.intersects(inWindow))
            found.Add(Describe(c) + ": its letters " + RectText(inWindow) + " run into " + Str(ControlName(window, w)));
        break;
      }
      default:
        break;
    }
  }
}

void CheckLayout(QWidget* widget, const std::string& state, StateReport& report) {
  std::vector<Surface*> surfaces;
  if (auto* s = qobject_cast<Surface*>(widget); s && s->isVisible()) surfaces.push_back(s);
  for (Surface* s : widget->findChildren<Surface*>())
    if (s->isVisible() && s->window() == widget) surfaces.push_back(s);
  const QRect client = widget->rect();
  for (Surface* s : surfaces) {
    const QRect r(s->mapTo(widget, QPoint(0, 0)), s->size());
    if (auto* chart = qobject_cast<TGraf*>(s)) {
      const std::string name = ChartName(widget, chart);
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
        Case{"LineOverText", [](Canvas& k) {
               k.TextOut(40, 40, QStringLiteral("t[s]"));
               k.MoveTo(50, 0);
               k.LineTo(50, 100);
             },
             ""},
        Case{"PastTheRightEdge", [](Canvas& k) { k.TextOut(380, 150, QStringLiteral("2.57260E+7")); },
             "run past the client area"},
        Case{"PastTheBottom", [](Canvas& k) { k.TextOut(10, 195, QStringLiteral("ORVEL")); },
             "run past the client area"},
        Case{"IntoTheButton", [](Canvas& k) { k.TextOut(260, 20, QStringLiteral("Hodnota 5")); },
             "run into QPushButton \"Potvrdit\""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvel::checks

int main(int argc, char** argv) {
  return orvel::checks::RunStateChecks(argc, argv, "Layout", &orvel::checks::CheckLayout);
}
