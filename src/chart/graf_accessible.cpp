/*
 * Puts a chart into spoken sentences and lets the keyboard reach it. MakeChartReachable registers
 * Factory with Qt and gives the chart a key filter; Factory's object then answers a reader through
 * ChartName and ChartDescription. ChartDescription reads the axis ranges off the tick labels, and
 * for each shown curve lets CurveOf turn the samples into the window's units before one of the
 * four word functions, picked by the reading kind, describes them. Those functions take the first,
 * last or extreme value without looking, so a curve with no values must be turned away before they
 * are called.
 */
#include "graf_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QColor>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <vector>

#include "graf_geometry.h"
#include "number_format.h"
#include "surface_accessible.h"
#include "tgraf.h"

namespace orvel {
namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks of ColourOf, otherwise the marked
// words find no translation.
QString TrText(const char* text) { return QCoreApplication::translate("orvel::TGraf", text); }

// A number as a student reads it off the chart: three significant digits,
// in the form of the chart's labels.
QString Num(double v) {
  // NaN and infinity have no significant digits to round to, so they read as a question mark.
  if (!std::isfinite(v)) return QStringLiteral("?");
  return QString::fromStdString(ReadingText(v, 3));
}

// "t [s]" -> t and s; "k" -> k and nothing; "C[-]" -> C and nothing.
struct AxisName {
  QString symbol;
  QString unit;
};
// Takes the first opening and the last closing bracket. For "t [s]" they stand at 2 and 4, so the
// unit is the one character between them. Where either is missing, indexOf gives -1 and the whole
// trimmed caption becomes the symbol.
AxisName SplitAxis(const QString& name) {
  const int open = name.indexOf(QLatin1Char('['));
  const int close = name.lastIndexOf(QLatin1Char(']'));
  if (open < 0 || close < open) return {name.trimmed(), {}};
  QString unit = name.mid(open + 1, close - open - 1).trimmed();
  if (unit == QLatin1String("-")) unit.clear();
  return {name.left(open).trimmed(), unit};
}

QString WithUnit(double v, const QString& unit) {
  return unit.isEmpty() ? Num(v) : QStringLiteral("%1 %2").arg(Num(v), unit);
}

struct ColourWords {
  const char* singular;  // "červená" (křivka)
  const char* plural;    // "červené" (čáry)
};

// Expects red in bits 16 to 23, green in 8 to 15 and blue in the lowest byte. The words come back
// untranslated, in both numbers, since a curve is named in the singular and stems in the plural;
// callers pass them through TrText.
ColourWords ColourOf(unsigned rgb) {
  const QColor c(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                 static_cast<int>(rgb & 0xFF));
  const int v = c.value(), s = c.hsvSaturation(), h = c.hsvHue();
  // Qt gives hue -1 for a colour without one, and at low saturation the hue says little, so
  // brightness alone decides here: 0x808080 has value 128 and reads as grey.
  if (s < 40 || h < 0) {
    if (v < 60) return {QT_TRANSLATE_NOOP("orvel::TGraf", "černá"), QT_TRANSLATE_NOOP("orvel::TGraf", "černé")};
    if (v > 225) return {QT_TRANSLATE_NOOP("orvel::TGraf", "bílá"), QT_TRANSLATE_NOOP("orvel::TGraf", "bílé")};
    return {QT_TRANSLATE_NOOP("orvel::TGraf", "šedá"), QT_TRANSLATE_NOOP("orvel::TGraf", "šedé")};
  }
  // Red lies on both sides of the hue circle's zero, so 350 and 10 are both red. With that range
  // gone, the tests below need only an upper bound each, and violet is what remains, 260 to 344.
  if (h < 15 || h >= 345) return {QT_TRANSLATE_NOOP("orvel::TGraf", "červená"), QT_TRANSLATE_NOOP("orvel::TGraf", "červené")};
  if (h < 40) return {QT_TRANSLATE_NOOP("orvel::TGraf", "oranžová"), QT_TRANSLATE_NOOP("orvel::TGraf", "oranžové")};
  if (h < 70) return {QT_TRANSLATE_NOOP("orvel::TGraf", "žlutá"), QT_TRANSLATE_NOOP("orvel::TGraf", "žluté")};
  if (h < 160) return {QT_TRANSLATE_NOOP("orvel::TGraf", "zelená"), QT_TRANSLATE_NOOP("orvel::TGraf", "zelené")};
  if (h < 200) return {QT_TRANSLATE_NOOP("orvel::TGraf", "azurová"), QT_TRANSLATE_NOOP("orvel::TGraf", "azurové")};
  if (h < 260) return {QT_TRANSLATE_NOOP("orvel::TGraf", "modrá"), QT_TRANSLATE_NOOP("orvel::TGraf", "modré")};
  return {QT_TRANSLATE_NOOP("orvel::TGraf", "fialová"), QT_TRANSLATE_NOOP("orvel::TGraf", "fialové")};
}

// One curve's drawn samples in the window's units.
struct Curve {
  std::vector<int> index;
  std::vector<double> value;
};

// Keeps each sample's chart index beside its value, because left-out zeros make the position in
// the vector differ from the index. Index 0 of a polyline stays even when it is zero, the same
// rule by which TraceCurve counts it as present.
Curve CurveOf(const TGraf& g, int curve) {
  Curve out;
  const int base = graf::kCurveBase[curve];
  const bool stems = g.CarovyGraf();
  for (int i = 0; i <= graf::kLastIndex; ++i) {
    const std::int32_t d = g.Data[base + i];
    // Stems and zero-gap curves draw nothing for a zero sample.
    if (d == 0 && (stems || (g.ZeroPoints() && i > 0))) continue;
    out.index.push_back(i);
    out.value.push_back(static_cast<double>(d) * g.Units.yPerSample[curve]);
  }
  return out;
}

// An index's abscissa with the fewest decimals that keep it within a sample
// step (a pixel): a line drawn at 1.99 for 2 rad/s reads 2, as on the axis.
QString Place(const TGraf& g, int i, const AxisName& x) {
  // Despite its name, half holds a whole index step. With x0 = 0 and dx = 0.03, index 66 lies at
  // 1.98; no decimals give 2, which is 0.02 away, so 2 is said. Index 50 lies at 1.5, where 2 is
  // too far off and one decimal is needed.
  const double v = g.Units.Abscissa(i), half = std::abs(g.Units.dx);
  QString text = Num(v);
  // When dx is 0, the abscissa is not finite, or even six decimals miss by more than a step, the
  // three significant digits from Num stand.
  for (int decimals = 0; decimals <= 6 && half > 0 && std::isfinite(v); ++decimals) {
    const double scale = std::pow(10.0, decimals), rounded = std::round(v * scale) / scale;
    if (std::abs(rounded - v) <= half) {
      // A small negative abscissa rounds to minus zero, which also equals 0.0 and so is read
      // without a sign.
      text = rounded == 0.0 ? QStringLiteral("0") : QString::fromStdString(FixedReadingText(rounded, decimals));
      break;
    }
  }
  return QStringLiteral("%1 = %2").arg(x.symbol, x.unit.isEmpty() ? text : QStringLiteral("%1 %2").arg(text, x.unit));
}

QString SignalWords(const TGraf& g, const Curve& c, const AxisName& x, const AxisName& y) {
  // The first place of each, as a student reading from the left finds it.
  const auto hi = std::max_element(c.value.begin(), c.value.end());
  const auto lo = std::min_element(c.value.begin(), c.value.end());
  // The iterator gives a position among the kept samples; c.index turns it into the chart index
  // that Place needs.
  const int iHi = c.index[static_cast<std::size_t>(hi - c.value.begin())];
  const int iLo = c.index[static_cast<std::size_t>(lo - c.value.begin())];
  QString words = QCoreApplication::translate("orvel::TGraf", "největší hodnota %1 při %2, nejmenší %3 při %4")
                      .arg(WithUnit(*hi, y.unit), Place(g, iHi, x), WithUnit(*lo, y.unit), Place(g, iLo, x));
  if (g.Reading.period > 0.0) words += QCoreApplication::translate("orvel::TGraf", ", perioda %1").arg(WithUnit(g.Reading.period, x.unit));
  return words;
}

// Takes the last drawn sample as the final value and walks back from it while samples stay in the
// band. For 0, 80, 104, 96, 100 the band is 5: 96 and 104 are within it, 80 is not, so settling is
// reported at the sample of 104.
QString ResponseWords(const TGraf& g, const Curve& c, const AxisName& x, const AxisName& y) {
  const double last = c.value.back();
  // Stands in for the final value when the response ends at or very near zero, where 5 % of it
  // would leave practically no band. A pulse that peaks at 10 and returns to 0 gets a band of 0.5.
  double largest = 0.0;
  for (double v : c.value) largest = std::max(largest, std::abs(v));
  // Within 5 % of the final value from the settling time on.
  const double band = 0.05 * (std::abs(last) > 1e-9 * largest ? std::abs(last) : largest);
  std::size_t settled = c.value.size() - 1;
  while (settled > 0 && std::abs(c.value[settled - 1] - last) <= band) --settled;
  QString words = QCoreApplication::translate("orvel::TGraf", "konečná hodnota %1 při %2").arg(WithUnit(last, y.unit), Place(g, c.index.back(), x));
  // If only the last sample lies in the band, nothing shows that the response has settled, so no
  // settling time is said.
  if (settled + 1 < c.value.size())
    words += QCoreApplication::translate("orvel::TGraf", ", ustálení do 5 % při %1").arg(Place(g, c.index[settled], x));
  return words;
}

QString SpectrumWords(const TGraf& g, const Curve& c, const AxisName& x, const AxisName& y) {
  // A line: a nonzero stem, or a nonzero peak of a polyline.
  std::vector<std::size_t> lines;
  // Lines are found by magnitude, so a negative peak counts as well as a positive one. Each entry
  // of lines is a position in c, not a chart index.
  for (std::size_t k = 0; k < c.value.size(); ++k) {
    const double v = std::abs(c.value[k]);
    if (v == 0.0) continue;
    // Each nonzero stem is a line by itself, however high its neighbours are. Only a polyline is
    // searched for peaks.
    const bool neighbours = !g.CarovyGraf();
    // A neighbour counts only if its index is adjacent; across a gap the height is taken as 0, so
    // a peak can stand at the edge of a gap.
    const double before = neighbours && k > 0 && c.index[k - 1] == c.index[k] - 1 ? std::abs(c.value[k - 1]) : 0.0;
    const double after =
        neighbours && k + 1 < c.value.size() && c.index[k + 1] == c.index[k] + 1 ? std::abs(c.value[k + 1]) : 0.0;
    // The two comparisons differ so that a flat top is counted once: in 0, 3, 3, 0 the first 3
    // fails against its equal successor and the second passes.
    if (v >= before && v > after) lines.push_back(k);
  }
  constexpr std::size_t kSaid = 10;
  // A copy is cut down, because the full count is still needed for the total and for the note that
  // only the highest are listed.
  std::vector<std::size_t> said = lines;
  if (said.size() > kSaid) {
    std::partial_sort(said.begin(), said.begin() + kSaid, said.end(),
                      [&](std::size_t a, std::size_t b) { return std::abs(c.value[a]) > std::abs(c.value[b]); });
    said.resize(kSaid);
    // The ten were ordered by height to choose them; sorting the positions puts them back in left
    // to right order for reading.
    std::sort(said.begin(), said.end());
  }
  QStringList parts;
  // Chosen by magnitude, but read out with its sign.
  for (std::size_t k : said) parts << QStringLiteral("%1: %2").arg(Place(g, c.index[k], x), WithUnit(c.value[k], y.unit));
  QString words = QCoreApplication::translate("orvel::TGraf", "počet čar %1").arg(lines.size());
  if (!parts.isEmpty()) words += QStringLiteral(" (") + parts.join(QStringLiteral("; ")) + QLatin1Char(')');
  if (lines.size() > said.size()) words += QCoreApplication::translate("orvel::TGraf", ", uvedeno %1 nejvyšších").arg(said.size());
  return words;
}

// A stem of zero draws nothing, so the stems read are the nonzero ones; their
// places in brackets, since an axis may be captioned by a word ("roky").
QString SamplesWords(const TGraf& g, const Curve& c, const AxisName& x, const AxisName& y) {
  // The comparison is signed, unlike that for spectral lines: of stems -5 and -2, the largest is
  // -2 and the smallest -5.
  const auto hi = std::max_element(c.value.begin(), c.value.end());
  const auto lo = std::min_element(c.value.begin(), c.value.end());
  const int iHi = c.index[static_cast<std::size_t>(hi - c.value.begin())];
  const int iLo = c.index[static_cast<std::size_t>(lo - c.value.begin())];
  // With one stem the largest and the smallest are the same, so it is said once.
  if (c.value.size() == 1)
    return QCoreApplication::translate("orvel::TGraf", "jediný nenulový vzorek %1 (%2)").arg(WithUnit(*hi, y.unit), Place(g, iHi, x));
  return QCoreApplication::translate("orvel::TGraf", "počet nenulových vzorků %1, největší %2 (%3), nejmenší %4 (%5)")
      .arg(QString::number(c.value.size()), WithUnit(*hi, y.unit), Place(g, iHi, x), WithUnit(*lo, y.unit), Place(g, iLo, x));
}

// The range an axis is labelled with: the smallest and largest label as shown.
QString AxisRange(const graf::TickLabels& labels, bool yAxis, bool fromZero) {
  const graf::TickLabel* lo = nullptr;
  const graf::TickLabel* hi = nullptr;
  for (int k = 0; k < labels.count; ++k) {
    const graf::TickLabel& l = labels.labels[k];
    if (l.yAxis != yAxis) continue;
    if (!lo || l.value < lo->value) lo = &l;
    if (!hi || l.value > hi->value) hi = &l;
  }
  // An axis without a usable scale has no labels at all. The empty result makes the caller name
  // the axis without a range.
  if (!lo || lo->value == hi->value) return {};
  // The first layout labels its X axis from one fifth of the scale on, so a scale of 10 has 2 as
  // its smallest label although the axis starts at 0. A negative scale keeps its own smallest
  // label.
  const QString from = fromZero && lo->value > 0 ? QStringLiteral("0") : QString::fromStdString(lo->text);
  return QCoreApplication::translate("orvel::TGraf", "od %1 do %2").arg(from, QString::fromStdString(hi->text));
}

// A chart can be a choice picture (the sampling windows' overview).
class ChartAccessible : public ChoosableAccessible {
 public:
  explicit ChartAccessible(TGraf* chart) : ChoosableAccessible(chart, QAccessible::Chart) {}
  // The cast rests on the constructor, which accepts nothing but a TGraf.
  const TGraf& Chart() const { return *static_cast<const TGraf*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return ChartName(Chart());
    if (t == QAccessible::Description) {
      // Worked out when a reader asks, once per change of the chart.
      const quint64 now = Chart().ChangeCount();
      // The null test covers the first request, when the change count may still be 0 and so equal
      // the initial describedAt_.
      if (now != describedAt_ || description_.isNull()) {
        description_ = ChartDescription(Chart());
        describedAt_ = now;
      }
      return description_;
    }
    return QAccessibleWidget::text(t);
  }

 private:
  // Mutable because text() is const yet fills this cache; describedAt_ is the change count it
  // belongs to.
  mutable QString description_;
  mutable quint64 describedAt_ = 0;
};

// Qt asks with the class name from the meta-object, so the namespace is part of the comparison.
// Null leaves the object to other factories.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String("orvel::TGraf")) return new ChartAccessible(static_cast<TGraf*>(object));
  return nullptr;
}

// The Menu key and Shift+F10 open the right-button menu at the chart's middle.
class ChartKeys : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // The Menu key also works with Shift, while Ctrl and Alt combinations pass on to the chart.
    const bool menuKey = k->key() == Qt::Key_Menu && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // The keypad flag is masked out first, so it cannot spoil the exact match with Shift alone.
    const bool shiftF10 = k->key() == Qt::Key_F10 && (k->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
    if (!menuKey && !shiftF10) return false;
    auto* chart = static_cast<QWidget*>(watched);
    const QPoint middle = chart->rect().center();
    // The event lives on the stack, which works because sendEvent delivers it before returning and
    // does not take ownership. The Keyboard reason lets the handler tell it from a right click.
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, middle, chart->mapToGlobal(middle));
    QCoreApplication::sendEvent(chart, &menu);
    return true;
  }
};

}  // namespace

// The static initialiser registers the factory once for the whole process, however many charts
// come through here. The filter has the chart as its parent and is deleted with it.
void MakeChartReachable(TGraf* chart) {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
  chart->setFocusPolicy(Qt::StrongFocus);
  chart->installEventFilter(new ChartKeys(chart));
}

QString ColourName(unsigned rgb) { return TrText(ColourOf(rgb).singular); }

// The first name found wins: the one set on the widget, then the chart's title, then the meaning
// of the first curve, and last the Y axis caption.
QString ChartName(const TGraf& chart) {
  const QString title = TGraf::Shown(chart.NazevGrafu()).trimmed();
  if (!chart.accessibleName().isEmpty()) return chart.accessibleName();
  if (!title.isEmpty()) return title;
  // An untitled chart by what its curve means ("stav účtu [Kč]"), else by its axis.
  const QString meaning = QString::fromStdString(chart.Units.curveNames[0]).trimmed();
  return QCoreApplication::translate("orvel::TGraf", "Graf %1").arg(meaning.isEmpty() ? chart.YAxisName() : meaning);
}

QString ChartDescription(const TGraf& g) {
  const int layout = graf::EffectiveLayout(g.TypOs());
  // The labels as the chart shows them; before a paint, as it will.
  const graf::TickLabels labels =
      g.PaintCount() > 0 && !g.PaintPending() ? g.ShownLabels()
                         : graf::AxisLabels(layout, g.width(), g.height(), g.MeritkoX(), g.MeritkoY(), g.DecimalX(),
                                            g.DecimalY(), !g.CarovyGraf());
  // The axis sentences use the whole captions; the split symbol and unit go with the single
  // readings, as in "t = 2 s".
  const AxisName x = SplitAxis(g.XAxisName()), y = SplitAxis(g.YAxisName());
  QStringList parts;
  const QString xRange = AxisRange(labels, false, layout == 1), yRange = AxisRange(labels, true, false);
  parts << (xRange.isEmpty() ? QCoreApplication::translate("orvel::TGraf", "Vodorovná osa %1.").arg(g.XAxisName())
                             : QCoreApplication::translate("orvel::TGraf", "Vodorovná osa %1 %2.").arg(g.XAxisName(), xRange));
  parts << (yRange.isEmpty() ? QCoreApplication::translate("orvel::TGraf", "Svislá osa %1.").arg(g.YAxisName())
                             : QCoreApplication::translate("orvel::TGraf", "Svislá osa %1 %2.").arg(g.YAxisName(), yRange));

  // A chart of stems shows only the first curve, so the flags of the other two count just for
  // polylines.
  const bool shown[3] = {g.ShowLine1, g.ShowLine2 && !g.CarovyGraf(), g.ShowLine3 && !g.CarovyGraf()};
  const TColor colours[3] = {g.BarvaCary1(), g.BarvaCary2(), g.BarvaCary3()};
  bool any = false;
  for (int curve = 0; curve < 3; ++curve) {
    if (!shown[curve]) continue;
    const Curve c = CurveOf(g, curve);
    const ColourWords colour = ColourOf(colours[curve]);
    // An undeclared kind is Signal by default, which would describe stems as a course over time;
    // they fall back to Samples here.
    graf::ReadingKind kind = g.Reading.kind;
    if (!g.Reading.kindDeclared && g.CarovyGraf()) kind = graf::ReadingKind::Samples;
    QString head =
        !g.CarovyGraf() ? QCoreApplication::translate("orvel::TGraf", "%1 křivka").arg(TrText(colour.singular))
        : kind == graf::ReadingKind::Spectrum
            ? QCoreApplication::translate("orvel::TGraf", "%1 spektrální čáry").arg(TrText(colour.plural))
            : QCoreApplication::translate("orvel::TGraf", "%1 svislé čáry vzorků").arg(TrText(colour.plural));
    // The colour words are kept in lower case, so the capital of the sentence is made here.
    head[0] = head[0].toUpper();
    // The meaning the window declares for the curve's exported column, so that
    // a reader and a spreadsheet name it alike; translated by the window.
    if (const std::string& meaning = g.Units.curveNames[curve]; !meaning.empty())
      head += QStringLiteral(" – ") + QString::fromStdString(meaning);
    // The word functions dereference max_element or take back(), so an empty curve has to leave
    // here. This happens when every stem is zero.
    if (c.value.empty()) {
      parts << QCoreApplication::translate("orvel::TGraf", "%1: zatím bez hodnot.").arg(head);
      continue;
    }
    any = true;
    QString words;
    switch (kind) {
      case graf::ReadingKind::Signal: words = SignalWords(g, c, x, y); break;
      case graf::ReadingKind::Response: words = ResponseWords(g, c, x, y); break;
      case graf::ReadingKind::Spectrum: words = SpectrumWords(g, c, x, y); break;
      case graf::ReadingKind::Samples: words = SamplesWords(g, c, x, y); break;
    }
    // Both texts go in by one arg call. With two calls, a place mark such as %2 inside a declared
    // meaning would be replaced by the second.
    parts << QStringLiteral("%1: %2.").arg(head, words);
  }
  // Said when no curve is switched on or each shown one was empty.
  if (!any) parts << QCoreApplication::translate("orvel::TGraf", "Graf zatím neukazuje žádná data.");
  return parts.join(QLatin1Char(' '));
}

}  // namespace orvel
