#include "view_scale.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "entry_field.h"
#include "exercise_window.h"
#include "surface.h"

namespace orvel {
namespace {

constexpr const char* kSettingsKey = "view/zoom";
constexpr const char* kDesignFontProp = "orvelDesignFont";
constexpr const char* kShownFontProp = "orvelShownFont";
constexpr const char* kDesignSizeProp = "orvelDesignSize";
constexpr const char* kShownSizeProp = "orvelShownSize";
// What a window manager's frame adds around a client area before the window
// was ever mapped (then Qt knows its real frame).
constexpr QMargins kAssumedFrame{4, 30, 4, 4};

// A widget's view scale (windows) and its design and shown geometry, kept
// beside the widget: painting asks for them on every call, and a dynamic
// property look-up first searches every property the meta-object has.
struct Placement {
  double scale = 0;  // 0: not set
  bool placed = false;
  QRect design, shown;
};

QHash<const QWidget*, Placement>& Placements() {
  // Left alive past static destruction: widgets may go later.
  static auto* placements = new QHash<const QWidget*, Placement>;
  return *placements;
}

Placement& PlacementOf(QWidget* w) {
  auto& all = Placements();
  auto it = all.find(w);
  if (it != all.end()) return *it;
  QObject::connect(w, &QObject::destroyed, [w] { Placements().remove(w); });
  return all[w];
}

const Placement* FindPlacement(const QWidget* w) {
  const auto& all = Placements();
  const auto it = all.constFind(w);
  return it == all.constEnd() ? nullptr : &*it;
}

QRect ScaledRect(const QRect& r, double s) {
  const int x = Scaled(r.x(), s), y = Scaled(r.y(), s);
  return QRect(QPoint(x, y), QPoint(Scaled(r.x() + r.width(), s) - 1, Scaled(r.y() + r.height(), s) - 1));
}

// A font's size in its own unit, pixel or point.
double FontSize(const QFont& f) { return f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF(); }

QFont ScaledFont(QFont f, double s) {
  if (f.pixelSize() > 0)
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * s))));
  else if (f.pointSizeF() > 0)
    f.setPointSizeF(f.pointSizeF() * s);
  return f;
}

// Only a font the widget set itself scales; the rest it inherits scaled.
void ScaleFont(QWidget* w, double s, bool top) {
  if (!top && !w->testAttribute(Qt::WA_SetFont)) return;
  auto* field = qobject_cast<EntryField*>(w);
  const QFont current = field ? field->BaseFont() : w->font();
  QFont design = w->property(kDesignFontProp).value<QFont>();
  const QVariant shown = w->property(kShownFontProp);
  if (!shown.isValid() || FontSize(current) != shown.toDouble()) design = current;
  const QFont next = ScaledFont(design, s);
  w->setProperty(kDesignFontProp, design);
  w->setProperty(kShownFontProp, FontSize(next));
  if (w->font() != next) w->setFont(next);
}

bool LaidOutByParent(const QWidget* w) {
  const QWidget* parent = w->parentWidget();
  return parent && parent->layout() != nullptr;
}

// Composite controls place their own parts.
bool PlacesOwnChildren(const QWidget* w) {
  return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w);
}

void ScaleChildren(QWidget* parent, double s);

void ScaleMenu(QMenu* menu, double s) {
  ScaleFont(menu, s, false);
  for (QMenu* sub : menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) ScaleMenu(sub, s);
}

void ScaleChild(QWidget* w, double s) {
  if (w->isWindow()) {
    if (auto* menu = qobject_cast<QMenu*>(w)) ScaleMenu(menu, s);
    return;
  }
  if (!LaidOutByParent(w)) SetDesignGeometry(w, DesignGeometry(w));
  if (auto* surface = qobject_cast<Surface*>(w)) surface->Invalidate();
  ScaleFont(w, s, false);
  if (!PlacesOwnChildren(w)) ScaleChildren(w, s);
}

void ScaleChildren(QWidget* parent, double s) {
  for (QObject* o : parent->children())
    if (auto* w = qobject_cast<QWidget*>(o)) ScaleChild(w, s);
}

QScreen* ScreenOf(const QWidget* w) {
  QScreen* screen = w ? w->screen() : nullptr;
  return screen ? screen : QGuiApplication::primaryScreen();
}

// Qt's own dialogs and popups (message boxes, file dialogs, menus, lists,
// tooltips) are windows of their own, and a window takes no font from the
// window it belongs to: the zoom reaches them here, as they are polished.
bool IsQtDialogOrPopup(const QWidget* w) {
  if (!w->isWindow()) return false;
  const Qt::WindowType type = w->windowType();
  if (type == Qt::Popup || type == Qt::ToolTip) return true;
  return qobject_cast<const QDialog*>(w) && !qobject_cast<const ExerciseWindow*>(w);
}

QStyle::StandardPixmap BoxPixmap(QMessageBox::Icon icon) {
  switch (icon) {
    case QMessageBox::Warning:
      return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
      return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Question:
      return QStyle::SP_MessageBoxQuestion;
    default:
      return QStyle::SP_MessageBoxInformation;
  }
}

// The box's icon at the larger size: drawn from the style's icon, crisp
// where the style has it as a drawing or a large picture (icon themes,
// Windows), else its largest picture smoothly enlarged.
void ScaleBoxIcon(QMessageBox* box, double s) {
  auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
  if (!label || box->icon() == QMessageBox::NoIcon) return;
  QStyle* style = box->style();
  const int side = Scaled(label->pixmap().deviceIndependentSize().toSize().width(), s);
  if (side <= 0) return;
  const qreal dpr = box->devicePixelRatioF();
  QPixmap picture(QSize(side, side) * dpr);
  picture.setDevicePixelRatio(dpr);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  style->standardIcon(BoxPixmap(box->icon()), nullptr, box)
      .paint(&painter, QRect(0, 0, side, side));
  painter.end();
  label->setPixmap(picture);
}

void FollowOwnerScale(QWidget* w) {
  // A list of a combo box takes the (scaled) font of its box; a font set by
  // the owner or by the zoom already is left as it is.
  if (w->testAttribute(Qt::WA_WindowPropagation) || w->testAttribute(Qt::WA_SetFont)) return;
  const double s = PopupScale(w->parentWidget());
  PlacementOf(w).scale = s;  // what opens from it follows it
  if (qobject_cast<QDialog*>(w)) AddZoomKeys(w);
  if (s == 1.0) return;
  ScaleFont(w, s, true);
  // A size Qt gave the dialog for the font it had then.
  if (w->testAttribute(Qt::WA_Resized)) w->resize(Scaled(w->width(), s), Scaled(w->height(), s));
  if (auto* box = qobject_cast<QMessageBox*>(w)) ScaleBoxIcon(box, s);
}

// What a dialog's font does not size: the icons of its buttons and lists,
// and column headings (a file dialog's), which keep the widths they had.
void ScaleDialogParts(QWidget* dialog, double scale) {
  // From the scale they show now, however often the dialog shows.
  constexpr const char* kPartsScaleProp = "orvelPartsScale";
  const double shown = dialog->property(kPartsScaleProp).isValid()
                           ? dialog->property(kPartsScaleProp).toDouble()
                           : 1.0;
  if (scale == shown) return;
  dialog->setProperty(kPartsScaleProp, scale);
  const double s = scale / shown;
  const auto scaled = [s](QSize size) {
    return QSize(Scaled(size.width(), s), Scaled(size.height(), s));
  };
  for (auto* button : dialog->findChildren<QAbstractButton*>())
    button->setIconSize(scaled(button->iconSize()));
  for (auto* view : dialog->findChildren<QAbstractItemView*>()) {
    const int small = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    view->setIconSize(scaled(view->iconSize().isValid() ? view->iconSize() : QSize(small, small)));
  }
  // Only as wide as a heading needs: the dialog keeps the widths it was
  // left with, and they must not grow at every opening.
  for (auto* header : dialog->findChildren<QHeaderView*>())
    for (int i = 0; i < header->count(); ++i)
      if (!header->isSectionHidden(i) && header->sectionSize(i) < header->sectionSizeHint(i))
        header->resizeSection(i, header->sectionSizeHint(i));
  // So is a list beside a splitter (a file dialog's places) as wide as its items.
  for (auto* splitter : dialog->findChildren<QSplitter*>()) {
    QList<int> sizes = splitter->sizes();
    if (splitter->orientation() != Qt::Horizontal || sizes.size() < 2) continue;
    auto* list = qobject_cast<QAbstractItemView*>(splitter->widget(0));
    if (!list || !list->model() || list->model()->columnCount() == 0) continue;
    const int need = list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                     list->verticalScrollBar()->sizeHint().width();
    if (sizes[0] >= need) continue;
    sizes[1] = std::max(0, sizes[1] - (need - sizes[0]));
    sizes[0] = need;
    splitter->setSizes(sizes);
  }
}

void BoundToScreen(QWidget* w) {
  const QRect area = ScreenOf(w)->availableGeometry();
  const QRect outer = w->frameGeometry(), inner = w->geometry();
  const QSize frame = outer != inner ? outer.size() - inner.size()
                                     : QSize(kAssumedFrame.left() + kAssumedFrame.right(),
                                             kAssumedFrame.top() + kAssumedFrame.bottom());
  const QSize room = area.size() - frame;
  if (w->width() > room.width() || w->height() > room.height())
    w->resize(w->size().boundedTo(room));
}

// A dialog the user can resize opens as much larger as its font, not only
// as wide as its longer texts need (a file dialog's list would stay as short
// as at 100 %); one larger than its screen's free area shrinks to it, and
// where it opens Qt keeps it on the screen.
void FitDialog(QWidget* w) {
  if (!qobject_cast<QDialog*>(w)) return;
  const double s = ScaleOf(w);
  const QVariant design = w->property(kDesignFontProp);
  if (s > 1.0 && design.isValid()) ScaleDialogParts(w, s);
  if (s > 1.0 && design.isValid() && !qobject_cast<QMessageBox*>(w) &&
      w->minimumSize() != w->maximumSize()) {
    const QFont shown = w->font();
    w->setFont(design.value<QFont>());
    const QSize plain = w->sizeHint();
    w->setFont(shown);
    w->resize(w->size().expandedTo(QSize(Scaled(plain.width(), s), Scaled(plain.height(), s))));
  }
  BoundToScreen(w);
}

// A zoom chosen while a dialog is open (its own Ctrl++): it follows at once.
void FollowZoomChange(QWidget* w) {
  const Placement* p = FindPlacement(w);
  if (!p || p->scale <= 0) return;  // one the zoom does not reach (its owner sets its font)
  const double old = p->scale, s = PopupScale(w->parentWidget());
  if (s == old) return;
  PlacementOf(w).scale = s;
  ScaleFont(w, s, true);
  if (auto* box = qobject_cast<QMessageBox*>(w)) {
    ScaleBoxIcon(box, s / old);  // the box sizes itself to its new font
    return;
  }
  if (!qobject_cast<QDialog*>(w)) return;
  ScaleDialogParts(w, s);
  if (w->minimumSize() != w->maximumSize())
    w->resize(Scaled(w->width(), s / old), Scaled(w->height(), s / old));
  BoundToScreen(w);
  KeepOnScreen(w);
}

class PopupZoom : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type type = e->type();
    if ((type == QEvent::Polish || type == QEvent::Show) && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      if (IsQtDialogOrPopup(w)) type == QEvent::Polish ? FollowOwnerScale(w) : FitDialog(w);
    }
    return false;
  }
};

}  // namespace

const std::vector<int>& ZoomLevels() {
  static const std::vector<int> levels{100, 125, 150, 200, 250, 300};
  return levels;
}

ViewScale& ViewScale::Instance() {
  static ViewScale* instance = new ViewScale;
  return *instance;
}

ViewScale::ViewScale() {
  if (QCoreApplication* app = QCoreApplication::instance())
    app->installEventFilter(new PopupZoom(this));
  // After the windows took the new scale: a dialog follows the window it belongs to.
  connect(
      this, &ViewScale::Changed, this,
      [] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->isVisible() && IsQtDialogOrPopup(w)) FollowZoomChange(w);
      },
      Qt::QueuedConnection);
}

void ViewScale::Load() {
  const int saved = QSettings().value(QLatin1String(kSettingsKey), 100).toInt();
  const auto& levels = ZoomLevels();
  remembered_ = true;
  chosen_ = saved == kZoomFit || std::find(levels.begin(), levels.end(), saved) != levels.end() ? saved : 100;
}

void ViewScale::Choose(int percent) {
  const auto& levels = ZoomLevels();
  if (percent != kZoomFit && std::find(levels.begin(), levels.end(), percent) == levels.end()) return;
  chosen_ = percent;
  if (remembered_) QSettings().setValue(QLatin1String(kSettingsKey), percent);
  emit Changed();
}

void ViewScale::Step(int direction) {
  if (direction == 0) {
    Choose(100);
    return;
  }
  const auto& levels = ZoomLevels();
  const int now = static_cast<int>(std::lround(Scale() * 100));
  if (direction > 0) {
    const auto next = std::upper_bound(levels.begin(), levels.end(), now);
    Choose(next == levels.end() ? levels.back() : *next);
  } else {
    const auto below = std::lower_bound(levels.begin(), levels.end(), now);
    Choose(below == levels.begin() ? levels.front() : *(below - 1));
  }
}

void ViewScale::NoteDesignSize(QSize client) { largest_ = largest_.expandedTo(client); }

double ViewScale::Scale(const QScreen* screen) const {
  if (chosen_ != kZoomFit) return chosen_ / 100.0;
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return 1.0;
  const QRect area = screen->availableGeometry();
  int best = ZoomLevels().front();
  for (int level : ZoomLevels())
    if (FitScale(largest_, area, level / 100.0) >= level / 100.0) best = level;
  return best / 100.0;
}

double FitScale(QSize designClient, QRect area, double wanted) {
  // The frame does not scale: the client area takes what it leaves.
  const QSize room = area.size() - QSize(kAssumedFrame.left() + kAssumedFrame.right(),
                                         kAssumedFrame.top() + kAssumedFrame.bottom());
  if (designClient.isEmpty() || room.isEmpty()) return wanted;
  const double fit = std::min(static_cast<double>(room.width()) / designClient.width(),
                              static_cast<double>(room.height()) / designClient.height());
  // A hundredth below the exact fit leaves room for rounding the edges.
  return std::min(wanted, std::floor(fit * 100) / 100);
}

int Scaled(int design, double scale) { return static_cast<int>(std::lround(design * scale)); }

double PopupScale(const QWidget* owner) {
  const double s = owner ? ScaleOf(owner) : ViewScale::Instance().Scale();
  return std::max(1.0, s);
}

double ScaleOf(const QWidget* w) {
  const QWidget* top = w ? w->window() : nullptr;
  const Placement* p = top ? FindPlacement(top) : nullptr;
  return p && p->scale > 0 ? p->scale : 1.0;
}

QRect DesignGeometry(const QWidget* w) {
  const Placement* p = FindPlacement(w);
  if (p && p->placed && p->shown == w->geometry()) return p->design;
  // Placed by the window's own code since: in design coordinates.
  return w->geometry();
}

void SetDesignGeometry(QWidget* w, const QRect& design) {
  const QRect shown = ScaledRect(design, ScaleOf(w));
  Placement& p = PlacementOf(w);
  p.placed = true;
  p.design = design;
  p.shown = shown;
  if (w->geometry() != shown) w->setGeometry(shown);
}

void SetShownGeometry(QWidget* w, const QRect& shown) {
  const double s = ScaleOf(w);
  const QRect design(QPoint(static_cast<int>(std::lround(shown.x() / s)), static_cast<int>(std::lround(shown.y() / s))),
                     QSize(static_cast<int>(std::lround(shown.width() / s)),
                           static_cast<int>(std::lround(shown.height() / s))));
  Placement& p = PlacementOf(w);
  p.placed = true;
  p.design = design;
  p.shown = shown;
  if (w->geometry() != shown) w->setGeometry(shown);
}

void ApplyScale(QWidget* window, double scale) {
  const double old = ScaleOf(window);
  const QVariant shownSize = window->property(kShownSizeProp);
  QSize design = window->property(kDesignSizeProp).toSize();
  // A student's resize since counts, in design pixels.
  if (!shownSize.isValid() || shownSize.toSize() != window->size())
    design = (QSizeF(window->size()) / old).toSize();
  PlacementOf(window).scale = scale;
  ScaleFont(window, scale, true);
  ScaleChildren(window, scale);
  const QSize next(Scaled(design.width(), scale), Scaled(design.height(), scale));
  window->setProperty(kDesignSizeProp, design);
  window->setProperty(kShownSizeProp, next);
  // A maximised window keeps the screen; its restored size follows.
  if (window->size() != next && !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
    window->resize(next);
}

void AddZoomKeys(QWidget* window) {
  // Ctrl++ (also Ctrl+= and the keypad's +), Ctrl+- and Ctrl+0, as in every window.
  const struct {
    QKeySequence keys;
    int step;
  } keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Plus), 1},   {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
              {QKeySequence(Qt::CTRL | Qt::Key_Minus), -1}, {QKeySequence(Qt::CTRL | Qt::Key_0), 0}};
  for (const auto& k : keys) {
    auto* shortcut = new QShortcut(k.keys, window);
    shortcut->setContext(Qt::WindowShortcut);
    const int step = k.step;
    QObject::connect(shortcut, &QShortcut::activated, window, [step] { ViewScale::Instance().Step(step); });
  }
}

void KeepOnScreen(QWidget* window) {
  const QRect area = ScreenOf(window)->availableGeometry();
  const QRect outer = window->frameGeometry(), inner = window->geometry();
  const bool known = outer != inner;
  const QMargins m = known ? QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                      outer.right() - inner.right(), outer.bottom() - inner.bottom())
                           : kAssumedFrame;
  QRect f = inner.marginsAdded(m);
  // Before Qt knows the frame, the position may be the frame's or the
  // client's: the window must fit either way.
  const QRect either = known ? f : f.united(QRect(inner.topLeft(), f.size()));
  if (area.contains(either)) return;
  if (f.right() > area.right()) f.moveRight(area.right());
  if (f.bottom() > area.bottom()) f.moveBottom(area.bottom());
  // Too large for the screen: the title bar and the left edge stay reachable.
  if (f.left() < area.left()) f.moveLeft(area.left());
  if (f.top() < area.top()) f.moveTop(area.top());
  // setGeometry places the client area, whatever Qt knows of the frame.
  window->setGeometry(QRect(f.topLeft() + QPoint(m.left(), m.top()), inner.size()));
}

}  // namespace orvel
