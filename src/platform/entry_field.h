#pragma once
// Numeric entry fields: a key filter on every typed character and a check of
// the text when the field loses the focus. The value is not taken at exit;
// the exercise reads the text again when it computes.
#include <QLineEdit>
#include <functional>

namespace orvel {

enum class KeyFilter {
  SignedDecimal,  // 0-9 . - and backspace; "," is typed as "."
  Digits,         // 0-9 and backspace
  Count,          // 1-5 and backspace
  None,           // nothing: the text can only be set by the program
};

// True when `c` may be typed into a field with this filter (backspace aside).
bool KeyAllowed(KeyFilter filter, QChar c);

// Installs the filter on any line edit (also the edit part of a combo box):
// typed characters outside the set, other control characters, dropping and
// the context menu are discarded. The editing keys keep their meaning
// (Ctrl+A, Ctrl+C/X/V, Home, End, Delete); a paste goes in only when every
// character of it may be typed. A decimal comma becomes the program's point;
// where no decimal point may be typed, the field says so instead.
void InstallKeyFilter(QLineEdit* edit, KeyFilter filter);

// Marks a control that leaves a stage or the window ("Zpět", "Zrušit",
// "Zavřít"): a field the focus moves to it from is not checked; a text it
// would refuse is dropped for its last accepted value, so leaving always works.
void MarkLeavingControl(QWidget* control);

struct ExitRule {
  QString defaultText = QStringLiteral("0");
  bool setsSeparator = true;  // sets the process-wide separator to "." first
  bool converts = true;       // converts the text (and so can warn)
  std::function<bool(double)> inLimits;  // empty: no limits
  bool refocusOnNotNumber = true;  // after the not-a-number warning
  bool refocusOnLimits = true;     // after the out-of-limits warning
};

// Common rules of the exercise windows' fields.
ExitRule CoefficientRule();  // "0", -1000 < v < 1000, focus stays where it went after a non-number

class EntryField : public QLineEdit {
  Q_OBJECT
 public:
  EntryField(KeyFilter filter, ExitRule rule, QWidget* parent = nullptr);

  enum class Verdict { Passes, NotNumber, TooLarge, OutOfLimits };
  // What the exit check finds in `text` (an empty text stands for the default).
  Verdict Judge(const QString& text) const;

  // The exit check; returns true when the text passed. Runs by itself when
  // the focus moves to another control of the window. After a warning the
  // field holds its last accepted text again, selected.
  bool ExitCheck();
  // The last text that passed the check or that the program set.
  const QString& AcceptedText() const { return accepted_; }
  // True while the user action that is being handled (a click, a key) has
  // already shown a field's warning: its handler then shows no second one.
  static bool WarnedInThisAction();
  const ExitRule& Rule() const { return rule_; }
  KeyFilter Filter() const { return filter_; }
  // Runs after each exit check that passed, for windows that react to it.
  std::function<void()> OnExit;

  // The width the text has inside the field's frame and margins.
  int TextRoom() const;
  // A text too long for the field is drawn in a narrower, smaller face of
  // ours; when even the smallest cannot hold it, the tooltip shows it whole.
  static constexpr int kSmallestFitHeight = 9;
  // The window's face for the field, before any fitting.
  const QFont& BaseFont() const { return baseFont_; }

 protected:
  void focusOutEvent(QFocusEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // Picks the face that shows the whole text, from the window's own down.
  void FitText();

  void Warn(Verdict verdict, const QString& text);

  KeyFilter filter_;
  ExitRule rule_;
  QString accepted_;
  bool checking_ = false;
  QFont baseFont_;
  bool fitting_ = false;
};

// A disabled field keeps its text readable: dark grey on a grey that still
// tells it from an enabled white field, at a contrast near 6 : 1.
inline constexpr unsigned kDisabledFieldText = 0x505050;
inline constexpr unsigned kDisabledFieldBase = 0xDCDCDC;
// Gives any field-like control (an entry field, the edit part of a combo box)
// those colours when it is disabled.
void KeepDisabledTextReadable(QWidget* w);

}  // namespace orvel
