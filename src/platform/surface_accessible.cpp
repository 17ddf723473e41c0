#include "surface_accessible.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "number_format.h"
#include "scroll_bar.h"
#include "surface.h"
#include "view_scale.h"

namespace orvel {
namespace {

QString TrText(const char* text) { return QCoreApplication::translate("orvel::Reach", text); }

// The value text of a bar split into its number, as painted, and what follows
// it (a unit). A symbol painted before it ("n= 2", "c 0 =1") is not the value.
struct ShownValue {
  bool number = false;
  double value = 0.0;
  QString digits;
  QString unit;
};
ShownValue ParseShown(const QString& text) {
  static const QRegularExpression kNumber(
      QStringLiteral("^\\s*([-+−]?(?:\\d+(?:\\.\\d*)?|\\.\\d+)(?:[eE][-+]?\\d+)?)\\s*(.*)$"));
  const qsizetype equals = text.lastIndexOf(QLatin1Char('='));
  const auto m = kNumber.match(equals >= 0 ? text.mid(equals + 1) : text);
  ShownValue v;
  if (!m.hasMatch()) return v;
  v.digits = m.captured(1);
  QString digits = v.digits;
  digits.replace(QChar(0x2212), QLatin1Char('-'));
  bool ok = false;
  v.value = digits.toDouble(&ok);
  v.number = ok;
  v.unit = m.captured(2).trimmed();
  return v;
}

// The window surface under a control, and the control's place on it, both
// in design coordinates (the texts' own), whatever the view scale.
const Surface* SurfaceUnder(const QWidget* control, QRect* place) {
  const QWidget* parent = control->parentWidget();
  if (!parent) return nullptr;
  const QRect at = DesignGeometry(control);
  const Surface* best = nullptr;
  QRect bestRect;
  for (QObject* o : parent->children()) {
    auto* s = qobject_cast<const Surface*>(o);
    if (!s || s == control || s->Picture) continue;
    const QRect r = DesignGeometry(s);
    if (!r.contains(at)) continue;
    if (!best || static_cast<long long>(r.width()) * r.height() >
                     static_cast<long long>(bestRect.width()) * bestRect.height()) {
      best = s;
      bestRect = r;
    }
  }
  if (best && place) *place = at.translated(-bestRect.topLeft());
  return best;
}

using Texts = std::vector<PaintedTexts::Text>;

// Who hears the change events: the platform's bridge to a reader while one
// is active, else an update handler a test installed (Qt 6.4 gives it
// events only while a bridge is active, which no offscreen run has).
QAccessible::UpdateHandler InstalledHandler() {
  const QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler(nullptr);
  QAccessible::installUpdateHandler(handler);
  return handler;
}
bool Listening() { return QAccessible::isActive() || InstalledHandler(); }
void Tell(QAccessibleEvent* e) {
  if (QAccessible::isActive()) {
    QAccessible::updateAccessibility(e);
  } else if (const QAccessible::UpdateHandler handler = InstalledHandler()) {
    handler(e);
  }
}

// The texts whose middle lies in the control's row.
Texts InRow(const Texts& all, const QRect& r) {
  Texts out;
  for (const PaintedTexts::Text& t : all) {
    const int y = t.box.center().y();
    if (y >= r.top() - 6 && y <= r.bottom() + 6) out.push_back(t);
  }
  return out;
}

QString Caption(const Texts& all, const QRect& r) {
  Texts row = InRow(all, r), left;
  for (const PaintedTexts::Text& t : row)
    if (t.box.right() < r.left() + 2) left.push_back(t);
  std::sort(left.begin(), left.end(),
            [](const auto& a, const auto& b) { return a.box.right() > b.box.right(); });
  Texts caption;
  int edge = r.left();
  for (const PaintedTexts::Text& t : left) {
    const int gap = edge - t.box.right();
    if (gap > (caption.empty() ? 320 : 40)) break;
    caption.push_back(t);
    edge = std::min(edge, t.box.left());
  }
  if (!caption.empty()) return JoinRow(caption);
  // Else a prompt just above the control.
  Texts above;
  for (const PaintedTexts::Text& t : all)
    if (t.box.bottom() < r.top() && t.box.bottom() >= r.top() - 30 && t.box.right() >= r.left() - 20 &&
        t.box.left() <= r.right() + 20)
      above.push_back(t);
  return JoinRow(above);
}

QString Value(const Texts& all, const QRect& r);

// A field followed at once by a power ("[ 2 ] p^3 +") holds that power's coefficient.
QString FieldName(const Texts& all, const QRect& r) {
  Texts row = InRow(all, r), after;
  for (const PaintedTexts::Text& t : row)
    if (t.box.left() > r.right() - 2 && t.box.left() <= r.right() + 8) after.push_back(t);
  if (!after.empty()) {
    QString power = Value(all, r);
    while (power.endsWith(QLatin1Char('+')) || power.endsWith(QLatin1Char(' '))) power.chop(1);
    if (power.contains(QLatin1Char('^'))) return QCoreApplication::translate("orvel::Reach", "Koeficient u %1").arg(power);
  }
  return Caption(all, r);
}

QString Value(const Texts& all, const QRect& r) {
  Texts row = InRow(all, r), right;
  for (const PaintedTexts::Text& t : row)
    if (t.box.left() > r.right() - 2) right.push_back(t);
  std::sort(right.begin(), right.end(),
            [](const auto& a, const auto& b) { return a.box.left() < b.box.left(); });
  Texts value;
  int edge = r.right();
  for (const PaintedTexts::Text& t : right) {
    const int gap = t.box.left() - edge;
    if (gap > (value.empty() ? 60 : 12)) break;
    value.push_back(t);
    edge = std::max(edge, t.box.right());
  }
  return JoinRow(value);
}

// A picture's name: its own, its label's, else the heading painted over it.
QString PictureName(const QWidget* w) {
  if (!w->accessibleName().isEmpty()) return w->accessibleName();
  for (QObject* o : w->parentWidget() ? w->parentWidget()->children() : QObjectList()) {
    auto* label = qobject_cast<QLabel*>(o);
    if (label && label->buddy() == w) return label->text().remove(QLatin1Char('&')).trimmed();
  }
  const QString caption = CaptionBeside(w);
  return caption.isEmpty() ? QCoreApplication::translate("orvel::Reach", "Obrázek") : caption;
}

// What a picture says before its drawing: its description, its tip, how to choose it.
QStringList PictureWords(const QWidget* w) {
  QStringList parts;
  if (!w->accessibleDescription().isEmpty()) parts << w->accessibleDescription();
  if (!w->toolTip().isEmpty()) parts << w->toolTip();
  if (w->property("orvelChoice").toBool()) parts << QCoreApplication::translate("orvel::Reach", "Enter nebo mezerník jej vybere, šipky přejdou na sousední obrázek.");
  return parts;
}

// A choice picture that is no surface: named and described like one.
class ChoiceAccessible : public ChoosableAccessible {
 public:
  explicit ChoiceAccessible(QWidget* w) : ChoosableAccessible(w, QAccessible::Graphic) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return PictureName(widget());
    if (t == QAccessible::Description) return PictureWords(widget()).join(QLatin1Char(' '));
    return QAccessibleWidget::text(t);
  }
};

// One painted line of a surface as a reader reads it: a static text whose
// name and text are the line, placed where it shows on the screen.
class TextLineAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
 public:
  TextLineAccessible(Surface* s, const PaintedTexts::Line& line) : surface_(s), line_(line) {}

  void SetLine(const PaintedTexts::Line& line) { line_ = line; }
  const QString& Text() const { return line_.text; }

  bool isValid() const override { return !surface_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return surface_ && surface_->window() ? surface_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return surface_ ? QAccessible::queryAccessibleInterface(surface_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name || t == QAccessible::Value ? line_.text : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  // The design box through the view scale, from the surface's place on the screen.
  QRect rect() const override {
    if (!surface_) return {};
    const double scale = ScaleOf(surface_);
    const QPoint origin = surface_->QWidget::mapToGlobal(QPoint(0, 0));
    const QRectF r(line_.box.x() * scale, line_.box.y() * scale, line_.box.width() * scale,
                   line_.box.height() * scale);
    return r.translated(origin).toAlignedRect();
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State st;
    st.readOnly = true;
    if (!surface_ || !surface_->isVisible()) {
      st.invisible = true;
      st.offscreen = true;
    } else if (!surface_->rect().intersects(line_.box)) {
      st.offscreen = true;
    }
    return st;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
  }

  // Read-only text: no selection, the caret at the start.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override {
    const int n = characterCount();
    if (end < 0 || end > n) end = n;
    start = std::clamp(start, 0, end);
    return line_.text.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(line_.text.size()); }
  // Characters share the line's width evenly: near enough for a reader's
  // magnifier, and true at both ends.
  QRect characterRect(int offset) const override {
    const int n = characterCount();
    if (offset < 0 || offset >= n) return {};
    const QRect all = rect();
    const double w = static_cast<double>(all.width()) / n;
    return QRectF(all.left() + offset * w, all.top(), w, all.height()).toAlignedRect();
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QRect all = rect();
    const int n = characterCount();
    if (!all.contains(point) || n == 0) return -1;
    return std::clamp(static_cast<int>((point.x() - all.left()) * static_cast<double>(n) / all.width()), 0, n - 1);
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    (void)offset;
    return {};
  }

 private:
  QPointer<Surface> surface_;
  PaintedTexts::Line line_;
};

class SurfaceAccessible : public ChoosableAccessible {
 public:
  explicit SurfaceAccessible(Surface* s)
      : ChoosableAccessible(s, s->Picture ? QAccessible::Graphic : QAccessible::Pane) {}
  ~SurfaceAccessible() override {
    for (const Line& l : lines_) QAccessible::deleteAccessibleInterface(l.id);
  }

  Surface* Owner() const { return static_cast<Surface*>(widget()); }

  QString text(QAccessible::Text t) const override {
    Surface* s = Owner();
    if (t == QAccessible::Name) {
      if (s->Picture) return PictureName(s);
      if (!s->accessibleName().isEmpty()) return s->accessibleName();
      return QCoreApplication::translate("orvel::Reach", "Plocha okna");
    }
    if (t == QAccessible::Description) return Description();
    return ChoosableAccessible::text(t);
  }

  // The painted lines follow the surface's widgets, in reading order.
  int childCount() const override {
    Sync();
    return QAccessibleWidget::childCount() + static_cast<int>(lines_.size());
  }
  QAccessibleInterface* child(int index) const override {
    Sync();
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    const std::size_t at = static_cast<std::size_t>(index - widgets);
    return at < lines_.size() ? lines_[at].iface : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < lines_.size(); ++i)
      if (lines_[i].iface == child) return QAccessibleWidget::childCount() + static_cast<int>(i);
    return QAccessibleWidget::indexOfChild(child);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (QAccessibleInterface* w = QAccessibleWidget::childAt(x, y)) return w;
    Sync();
    for (const Line& l : lines_)
      if (l.iface->rect().contains(x, y)) return l.iface;
    return nullptr;
  }

  // Brings the line objects up to the painted texts; a reader that has seen
  // them hears which lines changed, came and went.
  void Sync() const {
    const PaintedTexts& texts = Owner()->Texts();
    if (synced_ == texts.Version()) return;
    synced_ = texts.Version();
    const std::vector<PaintedTexts::Line> now = texts.LineBoxes();
    const bool heard = seen_;
    seen_ = true;
    std::vector<Line> next;
    next.reserve(now.size());
    std::vector<TextLineAccessible*> changed, added;
    std::vector<QString> before;
    std::vector<Line> gone;
    // Lines kept as they were are matched first (the longest common run),
    // so that a line added above the others leaves them untouched.
    const std::vector<std::pair<int, int>> kept = CommonLines(now);
    std::size_t o = 0, n = 0;
    auto take = [&](std::size_t oldEnd, std::size_t newEnd) {
      while (n < newEnd) {
        if (o < oldEnd) {
          Line l = lines_[o++];
          if (l.iface->Text() != now[n].text) {
            before.push_back(l.iface->Text());
            changed.push_back(l.iface);
          }
          l.iface->SetLine(now[n++]);
          next.push_back(l);
        } else {
          auto* made = new TextLineAccessible(Owner(), now[n++]);
          next.push_back({made, QAccessible::registerAccessibleInterface(made)});
          added.push_back(made);
        }
      }
      while (o < oldEnd) gone.push_back(lines_[o++]);
    };
    for (const auto& [oldAt, newAt] : kept) {
      take(static_cast<std::size_t>(oldAt), static_cast<std::size_t>(newAt));
      Line l = lines_[o++];
      l.iface->SetLine(now[n++]);
      next.push_back(l);
    }
    take(lines_.size(), now.size());
    if (heard)
      for (const Line& l : gone) {
        QAccessibleEvent e(l.iface, QAccessible::ObjectDestroyed);
        Tell(&e);
      }
    lines_.swap(next);
    for (const Line& l : gone) QAccessible::deleteAccessibleInterface(l.id);
    if (!heard) return;
    for (std::size_t i = 0; i < changed.size(); ++i) {
      QAccessibleEvent name(changed[i], QAccessible::NameChanged);
      Tell(&name);
      QAccessibleTextUpdateEvent text(changed[i], 0, before[i], changed[i]->Text());
      Tell(&text);
    }
    for (TextLineAccessible* made : added) {
      QAccessibleEvent e(made, QAccessible::ObjectCreated);
      Tell(&e);
    }
  }

  bool Seen() const { return seen_; }

  // Whether the description differs from the one last told.
  bool DescriptionChangedSinceTold() const {
    const QString now = Description();
    if (now == told_) return false;
    told_ = now;
    return true;
  }

 private:
  struct Line {
    TextLineAccessible* iface;
    QAccessible::Id id;
  };

  // The painted lines are objects of their own: the description says only
  // what they do not (what the owner says of its drawing). A picture that
  // says nothing else is described by its lines, so that it is never blank.
  QString Description() const {
    Surface* s = Owner();
    QStringList parts = PictureWords(s);
    if (s->Describe) {
      const QString said = s->Describe();
      if (!said.isEmpty()) parts << said;
    }
    if (s->Picture && parts.isEmpty()) parts << s->Texts().Lines();
    return parts.join(QLatin1Char('\n'));
  }

  // Pairs (old index, new index) of lines that stay the same, in order.
  std::vector<std::pair<int, int>> CommonLines(const std::vector<PaintedTexts::Line>& now) const {
    const int a = static_cast<int>(lines_.size()), b = static_cast<int>(now.size());
    // A page of hundreds of lines is paired line by line instead: told as
    // changed lines, it costs no quadratic table.
    if (static_cast<long long>(a) * b > kMostPairs) return {};
    std::vector<int> run(static_cast<std::size_t>((a + 1) * (b + 1)), 0);
    auto at = [&](int i, int j) -> int& { return run[static_cast<std::size_t>(i * (b + 1) + j)]; };
    for (int i = a - 1; i >= 0; --i)
      for (int j = b - 1; j >= 0; --j)
        at(i, j) = lines_[static_cast<std::size_t>(i)].iface->Text() == now[static_cast<std::size_t>(j)].text
                       ? at(i + 1, j + 1) + 1
                       : std::max(at(i + 1, j), at(i, j + 1));
    std::vector<std::pair<int, int>> out;
    for (int i = 0, j = 0; i < a && j < b;) {
      if (lines_[static_cast<std::size_t>(i)].iface->Text() == now[static_cast<std::size_t>(j)].text) {
        out.emplace_back(i++, j++);
      } else if (at(i + 1, j) >= at(i, j + 1)) {
        ++i;
      } else {
        ++j;
      }
    }
    return out;
  }

  static constexpr long long kMostPairs = 40000;
  mutable std::vector<Line> lines_;
  mutable quint64 synced_ = ~0ull;
  mutable bool seen_ = false;
  mutable QString told_;
};

class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ScrollBarAccessible(ScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

  ScrollBar* Bar() const { return static_cast<ScrollBar*>(widget()); }
  ShownValue Shown() const { return ParseShown(ValueBeside(Bar())); }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // The value the window's map gives a position; NaN where none is declared.
  // The windows keep their values as single floats: a reader gets the decimal
  // the float stands for (0.1, not 0.100000001490116), as the window shows it.
  double At(int position) const {
    ScrollBar* bar = Bar();
    if (!bar->ValueAt) return std::numeric_limits<double>::quiet_NaN();
    return SingleDecimal(bar->ValueAt(position));
  }
  static double SingleDecimal(double v) {
    if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<float>::max()) return v;
    // The shortest decimal that reads back as the same float.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, static_cast<float>(v)).ptr;
    double out = v;
    std::from_chars(text, end, out);
    return out;
  }
  double Mapped() const { return At(Bar()->Position()); }

  QString Unit() const {
    if (Bar()->Unit) return Bar()->Unit();
    return Shown().unit;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) {
      // The number as painted; its unit is in the description.
      const QString shown = ValueBeside(Bar());
      const ShownValue parsed = ParseShown(shown);
      if (parsed.number) return parsed.digits;
      if (!shown.isEmpty()) return shown;
      // A window that paints no value beside the bar: its map says it.
      const double v = Mapped();
      if (std::isfinite(v)) return QString::fromStdString(ShownFloat(v));
      return QString::number(Bar()->value());
    }
    if (t == QAccessible::Name && Bar()->accessibleName().isEmpty()) return CaptionBeside(Bar());
    if (t == QAccessible::Description) {
      QStringList parts;
      if (!Bar()->accessibleDescription().isEmpty()) parts << Bar()->accessibleDescription();
      const QString unit = Unit();
      if (!unit.isEmpty()) parts << QCoreApplication::translate("orvel::Reach", "Jednotka: %1.").arg(unit);
      const QVariant low = minimumValue(), high = maximumValue();
      if (Bar()->ValueAt && low.toDouble() < high.toDouble())
        parts << QCoreApplication::translate("orvel::Reach", "Rozsah %1 až %2.")
                     .arg(QString::fromStdString(ShownFloat(low.toDouble())),
                          QString::fromStdString(ShownFloat(high.toDouble())));
      parts << QCoreApplication::translate("orvel::Reach", "Šipky mění hodnotu o malý krok, Page Up a Page Down o velký krok, Home a End ji nastaví na kraj rozsahu.");
      return parts.join(QLatin1Char(' '));
    }
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == increaseAction()) Bar()->UserAction(QAbstractSlider::SliderSingleStepAdd);
    else if (name == decreaseAction()) Bar()->UserAction(QAbstractSlider::SliderSingleStepSub);
    else QAccessibleWidget::doAction(name);
  }

  // The value as the window shows it; the range in the same units where the
  // window says how positions map to values.
  QVariant currentValue() const override {
    const ShownValue v = Shown();
    if (v.number) return v.value;
    const double mapped = Mapped();
    return std::isfinite(mapped) ? mapped : static_cast<double>(Bar()->value());
  }
  void setCurrentValue(const QVariant& value) override {
    ScrollBar* bar = Bar();
    if (!bar->ValueAt) return;
    const double wanted = value.toDouble();
    if (!std::isfinite(wanted)) return;
    int best = bar->Position();
    double bestGap = std::abs(At(best) - wanted);
    for (int p = bar->Min(); p <= bar->Max(); ++p) {
      const double gap = std::abs(At(p) - wanted);
      if (gap < bestGap || !std::isfinite(bestGap)) {
        best = p;
        bestGap = gap;
      }
    }
    bar->DragTo(best);
  }
  QVariant maximumValue() const override { return End(true); }
  QVariant minimumValue() const override { return End(false); }
  QVariant minimumStepSize() const override {
    ScrollBar* bar = Bar();
    if (!bar->ValueAt || bar->Max() <= bar->Min()) return 0.0;
    const double step = SingleDecimal(std::abs(At(bar->Min() + 1) - At(bar->Min())));
    return std::isfinite(step) ? step : 0.0;
  }

 private:
  QVariant End(bool top) const {
    ScrollBar* bar = Bar();
    if (bar->ValueAt) {
      const double a = At(bar->Min()), b = At(bar->Max());
      if (std::isfinite(a) && std::isfinite(b)) return top ? std::max(a, b) : std::min(a, b);
    }
    const ShownValue v = Shown();
    if (v.number) return v.value;
    return static_cast<double>(top ? bar->Max() : bar->Min());
  }
};

bool asked = false;

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  asked = true;
  if (className == QLatin1String("orvel::Surface")) return new SurfaceAccessible(static_cast<Surface*>(object));
  if (className == QLatin1String("orvel::ScrollBar"))
    return new ScrollBarAccessible(static_cast<ScrollBar*>(object));
  auto* w = qobject_cast<QWidget*>(object);
  if (w && w->property("orvelChoice").toBool() && !qobject_cast<Surface*>(object)) return new ChoiceAccessible(w);
  return nullptr;
}

// Names the controls of every open window when a reader starts listening.
class Activation : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (!active) return;
    for (QWidget* w : QApplication::topLevelWidgets()) NameControlsFromCaptions(w);
  }
};

// Gathers change notes and sends them at most every quarter second.
class Notifier : public QObject {
 public:
  Notifier() {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { Send(); });
    since_.start();
  }
  void Note(Surface* s) {
    if (std::find(pending_.begin(), pending_.end(), s) == pending_.end()) pending_.push_back(s);
    if (timer_.isActive()) return;
    const qint64 wait = std::max<qint64>(0, kGapMs - since_.elapsed());
    timer_.start(static_cast<int>(wait));
  }

 private:
  static constexpr qint64 kGapMs = 250;
  void Send() {
    since_.restart();
    std::vector<QPointer<Surface>> sent;
    sent.swap(pending_);
    for (const QPointer<Surface>& s : sent) {
      if (!s) continue;
      // A painted page tells its changed lines, and its description only
      // when that changed; a chart tells its new description.
      if (auto* page = dynamic_cast<SurfaceAccessible*>(QAccessible::queryAccessibleInterface(s.data()))) {
        if (page->Seen()) page->Sync();
        if (!page->DescriptionChangedSinceTold()) continue;
      }
      QAccessibleEvent e(s.data(), QAccessible::DescriptionChanged);
      Tell(&e);
    }
  }
  QTimer timer_;
  QElapsedTimer since_;
  std::vector<QPointer<Surface>> pending_;
};

Notifier* TheNotifier() {
  static Notifier* n = [] {
    auto* made = new Notifier;
    made->setParent(qApp);
    return made;
  }();
  return n;
}

bool NamedByCaption(const QWidget* w) {
  return qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w);
}

std::vector<QWidget*> Choices(const QWidget* picture) {
  std::vector<QWidget*> out;
  if (!picture->parentWidget()) return out;
  for (QObject* o : picture->parentWidget()->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && w->property("orvelChoice").toBool() && w->isVisible() && w->isEnabled()) out.push_back(w);
  }
  // Rows top to bottom (a picture starting above the middle of the row's first
  // one shares its row), each row left to right.
  std::sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
  std::vector<QWidget*> ordered;
  for (std::size_t i = 0; i < out.size();) {
    std::size_t j = i + 1;
    const int middle = out[i]->y() + out[i]->height() / 2;
    while (j < out.size() && out[j]->y() < middle) ++j;
    std::sort(out.begin() + static_cast<long>(i), out.begin() + static_cast<long>(j),
              [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    ordered.insert(ordered.end(), out.begin() + static_cast<long>(i), out.begin() + static_cast<long>(j));
    i = j;
  }
  return ordered;
}

class ChoiceKeys : public QObject {
 public:
  ChoiceKeys(QWidget* picture, std::function<void()> choose)
      : QObject(picture), picture_(picture), choose_(std::move(choose)) {}

  static ChoiceKeys* Of(const QWidget* picture) {
    for (QObject* o : picture->children())
      if (auto* keys = dynamic_cast<ChoiceKeys*>(o)) return keys;
    return nullptr;
  }
  void Choose() const {
    if (choose_) choose_();
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != picture_ || e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    switch (k->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
        if (k->isAutoRepeat()) return true;
        Choose();
        return true;
      case Qt::Key_Left:
      case Qt::Key_Up:
        Move(-1);
        return true;
      case Qt::Key_Right:
      case Qt::Key_Down:
        Move(1);
        return true;
      default:
        return false;
    }
  }

 private:
  void Move(int step) {
    const std::vector<QWidget*> all = Choices(picture_);
    const auto it = std::find(all.begin(), all.end(), picture_);
    if (it == all.end()) return;
    const long at = (it - all.begin()) + step;
    if (at < 0 || at >= static_cast<long>(all.size())) return;
    all[static_cast<std::size_t>(at)]->setFocus(Qt::TabFocusReason);
  }
  QWidget* picture_;
  std::function<void()> choose_;
};

// Notes whether a widget got the focus from the keyboard: only then does it
// show the focus mark, as a browser's focus ring does; a click, or a window
// given the focus with no key pressed, shows none.
class KeyFocusWatch : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
        keys_ = true;
        return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        keys_ = false;
        return false;
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        break;
      default:
        return false;
    }
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
    // Away to another window and back keeps what the focus had.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    w->setProperty(kKeyFocus, e->type() == QEvent::FocusIn && keys_ && reason != Qt::MouseFocusReason);
    return false;
  }
  static constexpr const char* kKeyFocus = "orvelKeyFocus";

 private:
  bool keys_ = false;
};

// A hidden or disabled picture is not there to be chosen.
ChoiceKeys* ShownChoice(const QWidget* w) {
  return w && w->isVisible() && w->isEnabled() ? ChoiceKeys::Of(w) : nullptr;
}

}  // namespace

QStringList ChoosableAccessible::actionNames() const {
  QStringList names = QAccessibleWidget::actionNames();
  if (ShownChoice(widget()) && !names.contains(pressAction())) names.prepend(pressAction());
  return names;
}

void ChoosableAccessible::doAction(const QString& name) {
  if (name == pressAction()) {
    if (ChoiceKeys* keys = ShownChoice(widget())) keys->Choose();
    return;
  }
  QAccessibleWidget::doAction(name);
}

QString ChoosableAccessible::localizedActionName(const QString& name) const {
  if (name == pressAction() && ShownChoice(widget())) return QCoreApplication::translate("orvel::Reach", "Vybrat");
  return QAccessibleWidget::localizedActionName(name);
}

QString ChoosableAccessible::localizedActionDescription(const QString& name) const {
  if (name == pressAction() && ShownChoice(widget()))
    return QCoreApplication::translate("orvel::Reach", "Vybere tento obrázek jako Enter nebo mezerník.");
  return QAccessibleWidget::localizedActionDescription(name);
}

void InstallPlatformAccessibility() {
  static const bool installed = [] {
    if (qApp) {
      auto* watch = new KeyFocusWatch;
      watch->setParent(qApp);
      qApp->installEventFilter(watch);
    }
    QAccessible::installFactory(Factory);
    static Activation activation;
    QAccessible::installActivationObserver(&activation);
    return true;
  }();
  (void)installed;
}

bool ReaderListening() { return asked || QAccessible::isActive(); }

void NoteSurfaceChanged(Surface* surface) {
  if (!qApp || !Listening()) return;
  TheNotifier()->Note(surface);
}

QString CaptionBeside(const QWidget* control) {
  QRect place;
  const Surface* s = SurfaceUnder(control, &place);
  if (!s) return {};
  if (qobject_cast<const QLineEdit*>(control)) return FieldName(s->Texts().Visible(), place);
  return Caption(s->Texts().Visible(), place);
}

QString ValueBeside(const QWidget* control) {
  QRect place;
  const Surface* s = SurfaceUnder(control, &place);
  return s ? Value(s->Texts().Visible(), place) : QString();
}

void NameControlsFromCaptions(QWidget* window) {
  if (!window) return;
  for (QObject* o : window->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || !NamedByCaption(w)) continue;
    const QString derived = w->property("orvelDerivedName").toString();
    if (!w->accessibleName().isEmpty() && w->accessibleName() != derived) continue;  // the window's own
    const QString caption = CaptionBeside(w);
    if (caption.isEmpty() || caption == w->accessibleName()) continue;
    w->setProperty("orvelDerivedName", caption);
    w->setAccessibleName(caption);
    // The edit part of a combo box answers for it too.
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
      combo->lineEdit()->setAccessibleName(caption);
  }
}

void PaintFocusMark(QPainter& p, const QWidget* w) {
  if (!w->hasFocus() || !w->property(KeyFocusWatch::kKeyFocus).toBool()) return;
  // White outside, black inside: one of the two stands out on any background.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  const QRect r = w->rect();
  p.setPen(QPen(Qt::white, 1));
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawRect(QRectF(r).adjusted(2, 2, -2, -2));
  p.restore();
}

void MakeChoice(QWidget* picture, std::function<void()> choose) {
  picture->setFocusPolicy(Qt::StrongFocus);
  picture->setProperty("orvelChoice", true);
  picture->installEventFilter(new ChoiceKeys(picture, std::move(choose)));
}

}  // namespace orvel
