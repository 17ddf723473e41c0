#include "chart_truth_check.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "chart_record.h"
#include "graf_geometry.h"
#include "state_checks.h"
#include "tgraf.h"

namespace orvel::checks {
namespace {

constexpr int kLast = 420;
constexpr int kMaxPerKind = 6;

// Collects failures of one chart, a few per kind, and counts the rest.
class Findings {
 public:
  Findings(std::string prefix, StateReport& report) : prefix_(std::move(prefix)), report_(report) {}
  ~Findings() {
    for (const auto& [kind, n] : counts_)
      if (n > kMaxPerKind)
        report_.failures.push_back(prefix_ + ": ... and " + std::to_string(n - kMaxPerKind) +
                                   " more of: " + kind);
  }
  void Add(const std::string& kind, const std::string& detail) {
    if (++counts_[kind] <= kMaxPerKind) report_.failures.push_back(prefix_ + ": " + kind + ": " + detail);
  }

 private:
  std::string prefix_;
  StateReport& report_;
  std::map<std::string, int> counts_;
};

std::string Num(double v) {
  std::ostringstream s;
  s.precision(7);
  s << v;
  return s.str();
}

std::int64_t FullScale(const TGraf& chart, const bool shown[3]) {
  std::int64_t f = 0;
  for (int c = 0; c < 3; ++c) {
    if (!shown[c]) continue;
    for (int i = 0; i <= kLast; ++i)
      f = std::max<std::int64_t>(f, std::abs(static_cast<std::int64_t>(chart.Data[c * 500 + i])));
  }
  if (f == 0) f = 1;
  if (chart.YMaxChange() > 0) f = chart.YMaxChange();
  return f;
}

TColor CurveColour(const TGraf& chart, int c) {
  return c == 0 ? chart.BarvaCary1() : c == 1 ? chart.BarvaCary2() : chart.BarvaCary3();
}

// A polyline chart whose full paint leaves curve 1 out while its picture
// shows curve 1 inside the frame: an animation drew it with KresliData.
bool ShowsAnimatedCurve(TGraf& chart) {
  if (chart.CarovyGraf() || chart.ShowLine1) return false;
  const QImage& image = chart.Image();
  const qreal dpr = image.devicePixelRatio();
  const QRgb colour = chart.BarvaCary1() & 0xFFFFFF;
  for (int y = 21; y < chart.height() - 20; ++y)
    for (int x = 41; x < chart.width() - 40; ++x) {
      const QPoint p(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
      if (image.valid(p) && (image.pixel(p) & 0xFFFFFF) == colour) return true;
    }
  return false;
}

// Polylines show data when a curve flag is set or an animation drew curve
// 1; stems when a sample is not 0 or the window declares a nonzero value
// (a value too small for its samples still shows data, wrongly).
bool ShowsData(TGraf& chart) {
  if (chart.CarovyGraf()) {
    for (int i = 0; i <= kLast; ++i) {
      if (chart.Data[i] != 0) return true;
      if (chart.Units.Declared()) {
        const double v = chart.Units.trueValue(0, i);
        if (std::isfinite(v) && v != 0.0) return true;
      }
    }
    return false;
  }
  return chart.ShowLine1 || chart.ShowLine2 || chart.ShowLine3 || ShowsAnimatedCurve(chart);
}

// Whether the window declares a value for any index of the curves.
bool AnyValue(const TGraf& chart, const std::vector<int>& curves) {
  for (int c : curves)
    for (int i = 0; i <= kLast; ++i)
      if (std::isfinite(chart.Units.trueValue(c, i))) return true;
  return false;
}

struct ChartCheck {
  ChartCheck(TGraf* c, Findings& f) : chart(c), found(f) {}
  TGraf* chart;
  Findings& found;
  int W = 0, H = 0;
  int zeroRow = 0, plotHalf = 0;
  bool stems = false;
  std::vector<int> curves;
  double top[3] = {0, 0, 0};  // the value of the top frame line per curve
  std::vector<std::vector<int>> indicesAt;  // polyline: the indices of each column

  double Row(int curve, double v) const { return zeroRow - v / top[curve] * plotHalf; }
  // A row may be off by its truncation to a pixel and by the rounding of
  // the value to a whole sample: one pixel plus half a sample.
  double Tolerance(int curve) const { return 1.0 + 0.5 * plotHalf / (top[curve] / chart->Units.yPerSample[curve]); }
  double Value(int curve, int i) const { return chart->Units.trueValue(curve, i); }

  void Run() {
    const bool animated = ShowsAnimatedCurve(*chart);
    const CanvasRecord record = RecordRepaint(chart);
    CanvasRecord animation;
    if (animated) {
      chart->GetCanvas()->SetRecorder(&animation);
      chart->KresliData();
      chart->GetCanvas()->SetRecorder(nullptr);
    }
    W = chart->width();
    H = chart->height();
    zeroRow = H / 2;
    plotHalf = H / 2 - 20;
    stems = chart->CarovyGraf();
    const bool shown[3] = {chart->ShowLine1, chart->ShowLine2, chart->ShowLine3};
    const std::int64_t f = FullScale(*chart, shown);
    if (stems) {
      curves = {0};
    } else {
      for (int c = 0; c < 3; ++c)
        if (shown[c] || (c == 0 && animated)) curves.push_back(c);
    }
    for (int c = 0; c < 3; ++c) top[c] = static_cast<double>(f) * chart->Units.yPerSample[c];
    // KresliData scales curve 1 by itself alone.
    const bool curve1Only[3] = {true, false, false};
    if (animated) top[0] = static_cast<double>(FullScale(*chart, curve1Only)) * chart->Units.yPerSample[0];
    for (int c : curves)
      if (!(top[c] > 0) || !std::isfinite(top[c]))
        found.Add("top line value not positive", "curve " + std::to_string(c + 1) + ": F = " +
                                                     std::to_string(f) + ", yPerSample = " +
                                                     Num(chart->Units.yPerSample[c]));
    indicesAt.assign(W + 1, {});
    for (int i = 0; i <= kLast; ++i) {
      const int x = graf::IndexColumn(W, i);
      if (x >= 0 && x <= W) indicesAt[x].push_back(i);
    }
    // Labels of a chart whose curves have no value at all say nothing; a
    // curve drawn there is still reported below.
    if (AnyValue(*chart, curves)) CheckLabels(record);
    for (int c : curves)
      if (!(top[c] > 0) || !std::isfinite(top[c])) return;
    if (stems) {
      CheckStems(record);
    } else {
      CanvasRecord traces = record;
      traces.calls.insert(traces.calls.end(), animation.calls.begin(), animation.calls.end());
      CheckPolylines(traces);
    }
  }

  // The indices whose value an X label at column x stands for.
  std::vector<int> IndicesAtColumn(int x) const {
    if (stems) return {x - 40};
    if (x < 0 || x > W) return {};
    return indicesAt[x];
  }

  void CheckLabels(const CanvasRecord& record) {
    const std::vector<Tick> ticks = Ticks(record);
    // Labels are read at the ticks: without the ticks there is nothing to
    // read them by.
    const int xTicks = static_cast<int>(std::count_if(ticks.begin(), ticks.end(), [](const Tick& t) { return t.vertical; }));
    const int yTicks = static_cast<int>(ticks.size()) - xTicks;
    const int xExpected = graf::EffectiveLayout(chart->TypOs()) == 2 ? 4 : 5;
    if (xTicks != xExpected || yTicks != 4)
      found.Add("ticks missing", "the chart drew " + std::to_string(xTicks) + " X ticks (" +
                                     std::to_string(xExpected) + " expected) and " + std::to_string(yTicks) +
                                     " Y ticks (4 expected)");
    struct Printed {
      const CanvasCall* call;
      PrintedNumber number;
      QRect box;
    };
    std::vector<Printed> numbers;
    for (const CanvasCall& t : record.calls) {
      if (t.op != CanvasCall::Op::TextOut) continue;
      if (auto n = ParseNumber(t.text)) numbers.push_back({&t, *n, TextBox(t)});
    }
    // A tick's label is a number where a reader looks for it: for an X tick
    // a box just below the X axis (its top 2..14 rows under it) whose span,
    // or the 4 columns right of it, holds the tick's column; for a Y tick a
    // box ending left of the Y axis (at most 45 columns before it) that
    // reaches within 6 rows of the tick. How far a box lies outside that
    // place is its distance; ticks and numbers pair off nearest first,
    // each at most once, within 12 pixels.
    auto outside = [](int v, int lo, int hi) { return std::max(0, lo - v) + std::max(0, v - hi); };
    auto distance = [&](const Tick& t, const QRect& r) {
      if (t.vertical)
        return outside(t.centre.x(), r.left(), r.right() + 4) + outside(r.top(), zeroRow + 2, zeroRow + 14);
      const int axis = t.centre.x();
      return outside(t.centre.y(), r.top() - 6, r.bottom() + 6) + outside(r.right(), axis - 45, axis + 2);
    };
    struct Pair {
      int d;
      size_t tick, number;
    };
    std::vector<Pair> pairs;
    for (size_t k = 0; k < ticks.size(); ++k)
      for (size_t n = 0; n < numbers.size(); ++n)
        if (const int d = distance(ticks[k], numbers[n].box); d <= 12) pairs.push_back({d, k, n});
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.d < b.d; });
    std::vector<const Printed*> labelOf(ticks.size(), nullptr);
    std::vector<bool> used(numbers.size(), false);
    for (const Pair& p : pairs)
      if (!labelOf[p.tick] && !used[p.number]) labelOf[p.tick] = &numbers[p.number], used[p.number] = true;
    // No two labels of one axis read the same.
    for (bool vertical : {false, true}) {
      std::map<QString, int> seen;
      for (size_t k = 0; k < ticks.size(); ++k)
        if (labelOf[k] && ticks[k].vertical == vertical) {
          const QString text = labelOf[k]->call->text.trimmed();
          if (++seen[text] == 2)
            found.Add(std::string(vertical ? "X" : "Y") + " labels that read the same",
                      "two ticks read \"" + Str(text) + "\"");
        }
    }
    double xScale = 0.0;
    for (int i = 0; i <= kLast; ++i) xScale = std::max(xScale, std::abs(chart->Units.Abscissa(i)));
    for (size_t k = 0; k < ticks.size(); ++k) {
      const Tick& tick = ticks[k];
      const Printed* label = labelOf[k];
      if (!tick.vertical) {
        const double step = plotHalf / 2.0;
        const int n = static_cast<int>(std::lround((zeroRow - tick.centre.y()) / step));
        if (!label) {
          found.Add("Y tick without a number", "tick at row " + std::to_string(tick.centre.y()));
          continue;
        }
        for (int c : curves) {
          const double value = n * 0.5 * top[c];
          const std::string problem = LabelProblem(label->number, value, 0.0);
          if (!problem.empty())
            found.Add("Y label " + problem,
                      "tick at row " + std::to_string(tick.centre.y()) + " reads \"" +
                          Str(label->call->text) + "\", curve " + std::to_string(c + 1) +
                          " has " + Num(value) + " there (F x yPerSample = " + Num(top[c]) + ")");
        }
      } else {
        const int x = tick.centre.x();
        if (!label) {
          found.Add("X tick without a number", "tick at column " + std::to_string(x));
          continue;
        }
        const std::vector<int> indices = IndicesAtColumn(x);
        std::string problem = "no index stands at this column";
        std::string values;
        for (int i : indices) {
          if (i < 0 || i > kLast) continue;
          const double a = chart->Units.Abscissa(i);
          values += (values.empty() ? "" : ", ") + std::string("index ") + std::to_string(i) + " = " + Num(a);
          const std::string p = LabelProblem(label->number, a, 1e-9 * xScale);
          if (p.empty()) {
            problem.clear();
            break;
          }
          problem = p;
        }
        if (!problem.empty())
          found.Add("X label " + problem, "tick at column " + std::to_string(x) + " reads \"" +
                                              Str(label->call->text) + "\", abscissa " + values);
      }
    }
  }

  bool InsideFrame(QPoint p) const { return p.x() >= 40 && p.x() <= W - 40 && p.y() >= 20 && p.y() <= H - 20; }

  void CheckStems(const CanvasRecord& record) {
    std::map<int, int> topAt;  // x -> top row
    for (const Segment& s : Segments(record)) {
      if (s.pen.Color != chart->BarvaCary1() || s.from.x() != s.to.x()) continue;
      const int x = s.to.x();
      if (!InsideFrame(s.from) || !InsideFrame(s.to))
        found.Add("stem outside the frame", "stem at x = " + std::to_string(x) + " from row " +
                                                std::to_string(s.from.y()) + " to " + std::to_string(s.to.y()));
      topAt[x] = s.to.y();
    }
    for (const auto& [x, row] : topAt) {
      const int i = x - 40;
      if (i < 0 || i > kLast) continue;
      if (!std::isfinite(Value(0, i)))
        found.Add("stem where the curve has no value", "index " + std::to_string(i) + " drawn to row " + std::to_string(row));
    }
    for (int i = 0; i <= kLast; ++i) {
      const double v = Value(0, i);
      if (!std::isfinite(v)) continue;
      const double expected = Row(0, v);
      const int x = 40 + i;
      const auto it = topAt.find(x);
      if (x > W - 40) {
        if (v != 0.0) found.Add("value right of the frame", "index " + std::to_string(i) + " = " + Num(v) + " cannot be shown");
        continue;
      }
      const int drawn = it != topAt.end() ? it->second : (H - 1) / 2;
      if (std::abs(drawn - expected) > Tolerance(0))
        found.Add("stem off its value", "index " + std::to_string(i) + ": value " + Num(v) +
                                           " belongs at row " + Num(expected) + ", stem top at row " +
                                           std::to_string(drawn) + (it == topAt.end() ? " (no stem)" : ""));
    }
  }

  void CheckPolylines(const CanvasRecord& record) {
    const std::vector<Segment> all = Segments(record);
    for (int c : curves) {
      const TColor colour = CurveColour(*chart, c);
      std::vector<int> sameColour;
      for (int other : curves)
        if (CurveColour(*chart, other) == colour) sameColour.push_back(other);
      std::vector<Segment> segs;
      for (const Segment& s : all)
        if (s.pen.Color == colour) segs.push_back(s);
      const std::string curveName = "curve " + std::to_string(c + 1);
      // Every drawn point: inside the frame, at the row of an index of its column.
      if (sameColour.front() == c) {
        // Each point with the columns whose indices it may stand for: its
        // own, and for a lone sample drawn as a one-pixel step in its row,
        // the step's other end.
        std::map<std::pair<int, int>, std::set<int>> points;
        for (const Segment& s : segs) {
          const bool step = s.from.y() == s.to.y() && std::abs(s.from.x() - s.to.x()) == 1;
          points[{s.from.x(), s.from.y()}].insert(s.from.x());
          points[{s.to.x(), s.to.y()}].insert(s.to.x());
          if (step) {
            points[{s.from.x(), s.from.y()}].insert(s.to.x());
            points[{s.to.x(), s.to.y()}].insert(s.from.x());
          }
        }
        for (const auto& [point, columns] : points) {
          const auto [x, y] = point;
          if (!InsideFrame({x, y}))
            found.Add("curve point outside the frame", curveName + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
          std::vector<int> indices;
          for (int col : columns)
            if (col >= 0 && col <= W) indices.insert(indices.end(), indicesAt[col].begin(), indicesAt[col].end());
          std::sort(indices.begin(), indices.end());
          if (indices.empty()) {
            found.Add("curve point at a column no index stands at", curveName + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
            continue;
          }
          double lo = 1e300, hi = -1e300;
          for (int cc : sameColour)
            for (int i : indices) {
              const double v = Value(cc, i);
              if (!std::isfinite(v)) continue;
              lo = std::min(lo, Row(cc, v) - Tolerance(cc));
              hi = std::max(hi, Row(cc, v) + Tolerance(cc));
            }
          const std::string where = "index " + std::to_string(indices.front()) +
                                    (indices.size() > 1 ? ".." + std::to_string(indices.back()) : "");
          if (lo > hi) {
            found.Add("curve drawn where it has no value", curveName + " " + where + " drawn at row " + std::to_string(y));
          } else if (y < lo || y > hi) {
            const int i = indices.front();
            found.Add("curve point off its value",
                      curveName + " " + where + ": value " + Num(Value(c, i)) + " belongs at row " +
                          Num(Row(c, Value(c, i))) + " (rows " + Num(lo) + ".." + Num(hi) +
                          " allowed), drawn at row " + std::to_string(y));
          }
        }
      }
      // Every value reached within a pixel in its column or a neighbour's.
      for (int i = 0; i <= kLast; ++i) {
        const double v = Value(c, i);
        if (!std::isfinite(v)) continue;
        const double expected = Row(c, v);
        if (expected < 20.0 - Tolerance(c) || expected > H - 20.0 + Tolerance(c)) {
          found.Add("value outside the frame", curveName + " index " + std::to_string(i) + ": " + Num(v) +
                                                   " beyond the top line value " + Num(top[c]));
          continue;
        }
        std::set<int> columns;
        for (int j = std::max(0, i - 1); j <= std::min(kLast, i + 1); ++j) columns.insert(graf::IndexColumn(W, j));
        // ZeroPoints leaves samples of 0 out: a value that lies on the X
        // axis there is shown by the axis.
        bool reached = chart->ZeroPoints() && chart->Data[c * 500 + i] == 0 &&
                       std::abs(expected - zeroRow) <= Tolerance(c);
        for (const Segment& s : segs) {
          if (!columns.count(s.from.x()) && !columns.count(s.to.x())) continue;
          const int a = std::min(s.from.y(), s.to.y()), b = std::max(s.from.y(), s.to.y());
          if (expected >= a - Tolerance(c) && expected <= b + Tolerance(c)) {
            reached = true;
            break;
          }
        }
        if (!reached)
          found.Add("value not reached", curveName + " index " + std::to_string(i) + ": value " + Num(v) +
                                             " belongs at row " + Num(expected) + " in column " +
                                             std::to_string(graf::IndexColumn(W, i)) + ", the curve never comes within a pixel");
      }
    }
  }
};

}  // namespace

void CheckChartTruth(QWidget* widget, const std::string& state, StateReport& report) {
  int checked = 0;
  for (TGraf* chart : VisibleCharts(widget)) {
    if (!ShowsData(*chart)) continue;
    ++checked;
    const std::string name = ChartName(widget, chart);
    if (!chart->Units.Declared()) {
      report.failures.push_back(name + " of state " + state + " declares no units");
      continue;
    }
    Findings found(state + ", " + name, report);
    ChartCheck(chart, found).Run();
  }
  if (checked == 0) report.nothingToCheck = "no chart shows data";
}

}  // namespace orvel::checks

