#include "entry_field.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include "message_box.h"
#include "number_format.h"

namespace orvel {
namespace {

// The narrower face of our sans, for texts too long for their field.
constexpr const char* kNarrowFamily = "Liberation Sans Narrow";

}  // namespace

bool KeyAllowed(KeyFilter filter, QChar c) {
  switch (filter) {
    case KeyFilter::SignedDecimal: return (c >= '0' && c <= '9') || c == '.' || c == '-';
    case KeyFilter::Digits: return c >= '0' && c <= '9';
    case KeyFilter::Count: return c >= '1' && c <= '5';
    case KeyFilter::None: return false;
  }
  return false;
}

namespace {

class KeyFilterObject : public QObject {
 public:
  KeyFilterObject(KeyFilter filter, QObject* parent) : QObject(parent), filter_(filter) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: return FilterKey(static_cast<QKeyEvent*>(event));
      case QEvent::ShortcutOverride: {
        // Keep clipboard shortcuts from reaching the edit's own handling.
        auto* k = static_cast<QKeyEvent*>(event);
        if (IsClipboardKey(k)) {
          event->accept();
          return true;
        }
        return false;
      }
      case QEvent::InputMethod: {
        auto* im = static_cast<QInputMethodEvent*>(event);
        for (QChar c : im->commitString())
          if (!KeyAllowed(filter_, c)) return true;
        return false;
      }
      case QEvent::ContextMenu:
      case QEvent::Drop:
      case QEvent::DragEnter:
      case QEvent::DragMove: return true;
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonPress:
        // The X11 selection paste.
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
      default: break;
    }
    (void)watched;
    return false;
  }

 private:
  static bool IsClipboardKey(QKeyEvent* k) {
    return k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Cut) ||
           k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Undo) ||
           k->matches(QKeySequence::Redo) || k->matches(QKeySequence::SelectAll) ||
           (k->key() == Qt::Key_Insert && (k->modifiers() & Qt::ShiftModifier));
  }

  bool FilterKey(QKeyEvent* k) {
    if (IsClipboardKey(k)) return true;
    if (k->key() == Qt::Key_Backspace) return false;
    const QString text = k->text();
    // Keys that type nothing (arrows, Home, End, Delete, Tab) keep their
    // editing and navigation meaning.
    if (text.isEmpty() || k->key() == Qt::Key_Delete || k->key() == Qt::Key_Tab ||
        k->key() == Qt::Key_Backtab)
      return false;
    for (QChar c : text) {
      if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
      if (!KeyAllowed(filter_, c)) return true;
    }
    return false;
  }

  KeyFilter filter_;
};

}  // namespace

void InstallKeyFilter(QLineEdit* edit, KeyFilter filter) {
  edit->setContextMenuPolicy(Qt::NoContextMenu);
  edit->setAcceptDrops(false);
  edit->setDragEnabled(false);
  edit->installEventFilter(new KeyFilterObject(filter, edit));
}

ExitRule CoefficientRule() {
  ExitRule r;
  r.defaultText = QStringLiteral("0");
  r.inLimits = [](double v) { return v > -1000.0 && v < 1000.0; };
  r.refocusOnNotNumber = false;
  return r;
}

EntryField::EntryField(KeyFilter filter, ExitRule rule, QWidget* parent)
    : QLineEdit(parent), filter_(filter), rule_(std::move(rule)), baseFont_(font()) {
  InstallKeyFilter(this, filter_);
  KeepDisabledTextReadable(this);
  connect(this, &QLineEdit::textChanged, this, [this] { FitText(); });
}

void KeepDisabledTextReadable(QWidget* w) {
  QPalette p = w->palette();
  for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, QColor::fromRgb(kDisabledFieldText));
  for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button})
    p.setColor(QPalette::Disabled, role, QColor::fromRgb(kDisabledFieldBase));
  w->setPalette(p);
}

int EntryField::TextRoom() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  const QMargins margins = textMargins();
  // The line edit keeps 2 pixels each side inside its contents, and the cursor one.
  return contents.width() - margins.left() - margins.right() - 2 * 2 - 1;
}

void EntryField::FitText() {
  if (fitting_) return;
  fitting_ = true;
  const QString t = text();
  const int room = TextRoom();
  auto fits = [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(t) <= room; };
  QFont chosen = baseFont_;
  bool whole = fits(chosen);
  if (!whole) {
    QFont narrow = baseFont_;
    narrow.setFamily(QString::fromLatin1(kNarrowFamily));
    const int from = baseFont_.pixelSize() > 0 ? baseFont_.pixelSize()
                                               : QFontMetrics(baseFont_).height();
    for (int px = from; px >= kSmallestFitHeight && !whole; --px) {
      narrow.setPixelSize(px);
      chosen = narrow;
      whole = fits(chosen);
    }
  }
  if (font() != chosen) setFont(chosen);
  setToolTip(whole ? QString() : t);
  fitting_ = false;
}

void EntryField::changeEvent(QEvent* e) {
  QLineEdit::changeEvent(e);
  // A font the window sets is the field's own; the fitted ones are not.
  if (e->type() == QEvent::FontChange && !fitting_) {
    baseFont_ = font();
    FitText();
  }
}

void EntryField::resizeEvent(QResizeEvent* e) {
  QLineEdit::resizeEvent(e);
  FitText();
}

bool EntryField::ExitCheck() {
  if (checking_) return true;
  checking_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{checking_};

  if (text().isEmpty()) setText(rule_.defaultText);
  if (rule_.setsSeparator) SetDecimalSeparator(".");
  if (!rule_.converts) return true;
  double v = 0.0;
  try {
    v = StrToFloat(text().toStdString());
  } catch (const EConvertError&) {
    ShowInputWarning(window());
    if (rule_.refocusOnNotNumber) setFocus(Qt::OtherFocusReason);
    return false;
  }
  if (rule_.inLimits && !rule_.inLimits(v)) {
    ShowInputWarning(window());
    if (rule_.refocusOnLimits) setFocus(Qt::OtherFocusReason);
    return false;
  }
  if (OnExit) OnExit();
  return true;
}

void EntryField::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  // Shown from its start when not edited, so a sign is never scrolled away.
  if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
    setCursorPosition(0);
  // Only a move of the focus inside the window is an exit; the window losing
  // activation (to the warning box itself, a menu, another program) is not,
  // so the field and the box never pass the focus back and forth.
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
  if (!isEnabled() || !isVisible()) return;
  ExitCheck();
}

}  // namespace orvel
