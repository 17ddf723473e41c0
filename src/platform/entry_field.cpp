#include "entry_field.h"

#include <QApplication>
#include <QClipboard>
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
#include <QToolTip>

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

// A key that types the decimal point on some keyboard: "." or the Czech
// numeric keypad's ",".
bool IsDecimalKey(QChar c) { return c == '.' || c == ','; }

QString TypedText(KeyFilter filter, QString text) {
  if (filter == KeyFilter::SignedDecimal) text.replace(QChar(','), QChar('.'));
  return text;
}

bool AllAllowed(KeyFilter filter, const QString& text) {
  for (QChar c : text)
    if (!KeyAllowed(filter, c)) return false;
  return true;
}

class KeyFilterObject : public QObject {
 public:
  KeyFilterObject(KeyFilter filter, QLineEdit* edit) : QObject(edit), filter_(filter), edit_(edit) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: return FilterKey(static_cast<QKeyEvent*>(event));
      case QEvent::ShortcutOverride: {
        // The editing shortcuts belong to the field, not to the window.
        auto* k = static_cast<QKeyEvent*>(event);
        if (IsClipboardKey(k)) {
          event->accept();
          return true;
        }
        return false;
      }
      case QEvent::InputMethod: {
        auto* im = static_cast<QInputMethodEvent*>(event);
        if (im->commitString().isEmpty()) return false;
        return TypeText(im->commitString());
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
  static bool IsPaste(QKeyEvent* k) {
    return k->matches(QKeySequence::Paste) ||
           (k->key() == Qt::Key_Insert && k->modifiers() == Qt::ShiftModifier);
  }
  static bool IsClipboardKey(QKeyEvent* k) {
    return IsPaste(k) || k->matches(QKeySequence::Cut) || k->matches(QKeySequence::Copy) ||
           k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo) ||
           k->matches(QKeySequence::SelectAll);
  }

  // Types `text` as the filter allows it; true when the event is consumed.
  bool TypeText(const QString& text) {
    const QString typed = TypedText(filter_, text);
    if (typed.size() == 1 && IsDecimalKey(text[0]) && !KeyAllowed(filter_, typed[0])) {
      SayWholeNumbersOnly();
      return true;
    }
    if (!AllAllowed(filter_, typed)) return true;
    if (typed == text) return false;
    edit_->insert(typed);
    return true;
  }

  void SayWholeNumbersOnly() {
    QToolTip::showText(edit_->mapToGlobal(QPoint(0, edit_->height())),
                       EntryField::tr("Do tohoto pole se píše celé číslo, bez desetinné tečky."),
                       edit_);
  }

  bool FilterKey(QKeyEvent* k) {
    if (IsPaste(k)) {
      const QString pasted = QGuiApplication::clipboard()->text().trimmed();
      const QString typed = TypedText(filter_, pasted);
      if (!typed.isEmpty() && AllAllowed(filter_, typed)) edit_->insert(typed);
      return true;
    }
    // Undo could bring back a text the exit check has dropped; a text only
    // the program sets is not cut either.
    if (k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo)) return true;
    if (filter_ == KeyFilter::None && k->matches(QKeySequence::Cut)) return true;
    if (IsClipboardKey(k)) return false;
    if (k->key() == Qt::Key_Backspace) return false;
    const QString text = k->text();
    // Keys that type nothing (arrows, Home, End, Delete, Tab) keep their
    // editing and navigation meaning.
    if (text.isEmpty() || k->key() == Qt::Key_Delete || k->key() == Qt::Key_Tab ||
        k->key() == Qt::Key_Backtab)
      return false;
    for (QChar c : text)
      if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    return TypeText(text);
  }

  KeyFilter filter_;
  QLineEdit* edit_;
};

constexpr const char* kLeavingProperty = "orvelLeaves";

// Counts the user's actions: a press (of a key or a mouse button) after a
// release begins a new one. Presses inside a message box belong to it.
class ActionCounter : public QObject {
 public:
  static ActionCounter& Get() {
    static ActionCounter* counter = [] {
      auto* c = new ActionCounter(qApp);
      qApp->installEventFilter(c);
      return c;
    }();
    return *counter;
  }
  void Warned() {
    warned_ = true;
    released_ = false;
    // The action ends at the latest when its events are handled.
    QTimer::singleShot(0, this, [this] { warned_ = false; });
  }
  bool WarnedNow() const { return warned_; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
                       type == QEvent::MouseButtonDblClick;
    const bool release = type == QEvent::KeyRelease || type == QEvent::MouseButtonRelease;
    if (warned_ && (press || release) && !InMessageBox(watched)) {
      if (release) released_ = true;
      else if (released_) warned_ = false;
    }
    return false;
  }

 private:
  using QObject::QObject;
  static bool InMessageBox(QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    return w && w->window()->inherits("QMessageBox");
  }
  bool warned_ = false;
  bool released_ = false;
};

}  // namespace

void MarkLeavingControl(QWidget* control) { control->setProperty(kLeavingProperty, true); }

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
  ActionCounter::Get();
  accepted_ = rule_.defaultText;
  connect(this, &QLineEdit::textChanged, this, [this] {
    // A text the program sets is accepted as it stands; typing is not.
    if (!isModified()) accepted_ = text();
    FitText();
  });
}

bool EntryField::WarnedInThisAction() { return ActionCounter::Get().WarnedNow(); }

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

EntryField::Verdict EntryField::Judge(const QString& given) const {
  const QString text = given.isEmpty() ? rule_.defaultText : given;
  if (!rule_.converts) {
    // No conversion, but a number no double can hold is still refused.
    try {
      StrToFloat(text.toStdString());
    } catch (const ENumberTooLarge&) {
      return Verdict::TooLarge;
    } catch (const EConvertError&) {
    }
    return Verdict::Passes;
  }
  double v = 0.0;
  try {
    v = StrToFloat(text.toStdString());
  } catch (const ENumberTooLarge&) {
    return Verdict::TooLarge;
  } catch (const EConvertError&) {
    return Verdict::NotNumber;
  }
  if (rule_.inLimits && !rule_.inLimits(v)) return Verdict::OutOfLimits;
  return Verdict::Passes;
}

void EntryField::Warn(Verdict verdict, const QString& text) {
  QString message = InputWarningText();
  if (verdict == Verdict::NotNumber)
    message += QLatin1Char('\n') + tr("„%1“ není číslo.").arg(QuotedInput(text));
  else if (verdict == Verdict::TooLarge)
    message += QLatin1Char('\n') + tr("„%1“ je příliš velké číslo.").arg(QuotedInput(text));
  // The field holds its last accepted text again, ready to be typed over.
  setText(accepted_.isEmpty() ? rule_.defaultText : accepted_);
  selectAll();
  Messages().Show(window(), BoxIcon::Warning, InputWarningCaption(), message);
  ActionCounter::Get().Warned();
  const bool refocus =
      verdict == Verdict::OutOfLimits ? rule_.refocusOnLimits : rule_.refocusOnNotNumber;
  if (refocus) setFocus(Qt::OtherFocusReason);
  selectAll();
}

bool EntryField::ExitCheck() {
  if (checking_) return true;
  checking_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{checking_};

  if (text().isEmpty()) {
    const QString accepted = accepted_;
    setText(rule_.defaultText);
    accepted_ = accepted;  // the default is checked like a typed text
  }
  if (rule_.setsSeparator) SetDecimalSeparator(".");
  const QString checked = text();
  const Verdict verdict = Judge(checked);
  if (verdict != Verdict::Passes) {
    Warn(verdict, checked);
    return false;
  }
  accepted_ = checked;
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
  // Leaving the stage discards what it would refuse, without a word.
  QWidget* next = QApplication::focusWidget();
  if (next && next->property(kLeavingProperty).toBool() && e->reason() != Qt::OtherFocusReason) {
    if (Judge(text()) == Verdict::Passes) {
      if (text().isEmpty()) setText(rule_.defaultText);
      accepted_ = text();
    } else {
      setText(accepted_.isEmpty() ? rule_.defaultText : accepted_);
    }
    return;
  }
  ExitCheck();
}

}  // namespace orvel
