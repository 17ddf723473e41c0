#pragma once
// Numeric entry fields: a key filter on every typed character and a check of
// the text when the field loses the focus. The value is not taken at exit;
// the exercise reads the text again when it computes.
#include <QLineEdit>
#include <functional>

namespace orvel {

enum class KeyFilter {
  SignedDecimal,  // 0-9 . - and backspace
  Digits,         // 0-9 and backspace
  Count,          // 1-5 and backspace
  None,           // nothing: the text can only be set by the program
};

// True when `c` may be typed into a field with this filter (backspace aside).
bool KeyAllowed(KeyFilter filter, QChar c);

// Installs the filter on any line edit (also the edit part of a combo box):
// typed characters outside the set, control characters other than
// backspace, pasting, dropping and the context menu are all discarded.
void InstallKeyFilter(QLineEdit* edit, KeyFilter filter);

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

  // The exit check; returns true when the text passed. Runs by itself when
  // the focus moves to another control of the window.
  bool ExitCheck();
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

  KeyFilter filter_;
  ExitRule rule_;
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
