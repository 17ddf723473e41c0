/*
 * Drives real entry fields with synthetic keys, pastes, edits and focus moves, and checks what
 * gets in, what happens to the text on leaving, and how it looks in a narrow box. A text first
 * passes the key filter; on leaving, the exit rule accepts it, fills in the default, or warns and
 * restores the last accepted text. Warnings land in a ScopedRecordingMessages, which has to exist
 * before the field is checked, so that a test can read them. Clipboard, tooltip, decimal separator
 * and active window belong to the whole process, so what one test leaves there is seen by the
 * next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "entry_field.h"
#include "extreme_numbers.h"
#include "fonts.h"
#include "message_box.h"
#include "number_format.h"

using namespace orvel;

// Signed decimals keep the minus, the point and the digits, so "-12.5a x7" loses "a", the space
// and "x". Count lets through 1 to 5 from its sample: "0123456 9" loses 0, 6, 9 and the space.
TEST(KeyFilters, EachFilterKeepsOnlyItsCharacters) {
  struct Case {
    KeyFilter filter;
    const char* typed;
    const char* kept;
  } cases[] = {
      {KeyFilter::SignedDecimal, "-12.5a x7", "-12.57"},
      {KeyFilter::Digits, "-12.5a, 7", "1257"},
      {KeyFilter::Count, "0123456 9", "12345"},
      {KeyFilter::None, "Skokem 12", ""},
  };
  for (const auto& c : cases) {
    EntryField field(c.filter, ExitRule{});
    field.show();
    // Sends a press and a release for every character, so each one meets the filter by itself and
    // a refused one does not stop those after it.
    QTest::keyClicks(&field, QString::fromLatin1(c.typed));
    EXPECT_EQ(field.text().toStdString(), c.kept) << c.typed;
  }
}

TEST(KeyFilters, BackspaceWorksAndPasteTakesOnlyWhatMayBeTyped) {
  EntryField field(KeyFilter::SignedDecimal, ExitRule{});
  field.show();
  QTest::keyClicks(&field, "123");
  QTest::keyClick(&field, Qt::Key_Backspace);
  EXPECT_EQ(field.text(), "12");
  QGuiApplication::clipboard()->setText("abc");
  QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field.text(), "12") << "no number: nothing goes in";
  // The spaces are dropped and the comma turned into a point, so "9.5" goes in at the cursor
  // behind "12".
  QGuiApplication::clipboard()->setText(" 9,5 ");
  // Shift+Insert is the second paste shortcut; it has to take the same filtered path as Ctrl+V
  // above.
  QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(field.text(), "129.5") << "a pasted decimal comma is the point";
  // A control character typed directly is discarded.
  QKeyEvent ctrlChar(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x16)));
  // sendEvent delivers the event before it returns, so the text can be checked on the next line.
  QApplication::sendEvent(&field, &ctrlChar);
  EXPECT_EQ(field.text(), "129.5");
}

// The editing keys a student uses in any text field work in every kind.
TEST(KeyFilters, EditingKeysWorkInEveryField) {
  for (KeyFilter filter : {KeyFilter::SignedDecimal, KeyFilter::Digits, KeyFilter::Count}) {
    SCOPED_TRACE(static_cast<int>(filter));
    QWidget window;
    // The window is the parent and deletes the field, so the test must not.
    auto* field = new EntryField(filter, ExitRule{}, &window);
    window.show();
    // setFocus takes effect only in the active window, so the window is shown and activated first.
    QApplication::setActiveWindow(&window);
    field->setFocus();
    // The digits 1 to 4 pass all three filters, so one set of expected texts serves every kind of
    // field.
    QTest::keyClicks(field, "1234");
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), "1234") << "Ctrl+A";
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1234") << "Ctrl+C";
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "") << "Ctrl+X";
    // The cut left "1234" on the clipboard and the field empty. Two pastes give "12341234", Home
    // and Delete take the first 1, End and Backspace the last 4: "234123".
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "12341234") << "Ctrl+V";
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(field->text(), "2341234") << "Home, Delete";
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "234123") << "End, Backspace";
  }
}

// A text only the program sets (the excitation choice) is neither cut nor
// pasted over; it can still be selected and copied.
TEST(KeyFilters, AFieldWithoutTypingKeepsItsText) {
  QWidget window;
  auto* field = new EntryField(KeyFilter::None, ExitRule{}, &window);
  // The filter None stops typing but not the program's own setText.
  field->setText("Skokem");
  window.show();
  QApplication::setActiveWindow(&window);
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Skokem");
  QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field->text(), "Skokem");
}

// A Czech keyboard's numeric keypad types ",": it is the decimal point, shown
// as the program shows numbers. Where only whole numbers go, the field says so.
TEST(KeyFilters, TheDecimalCommaIsThePoint) {
  QWidget window;
  auto* decimal = new EntryField(KeyFilter::SignedDecimal, ExitRule{}, &window);
  auto* digits = new EntryField(KeyFilter::Digits, ExitRule{}, &window);
  // Moved down so that the two fields do not lie on top of each other.
  digits->move(0, 40);
  window.show();
  QApplication::setActiveWindow(&window);
  decimal->setFocus();
  QTest::keyClicks(decimal, "0,3");
  EXPECT_EQ(decimal->text(), "0.3");
  decimal->clear();
  QTest::keyClick(decimal, Qt::Key_1);
  // The keypad modifier marks the key as coming from the numeric keypad; it must end as the same
  // point as the comma of the main block.
  QTest::keyClick(decimal, Qt::Key_Comma, Qt::KeypadModifier);
  QTest::keyClick(decimal, Qt::Key_5, Qt::KeypadModifier);
  EXPECT_EQ(decimal->text(), "1.5") << "the keypad's separator";
  digits->setFocus();
  // The application has one tooltip for all widgets, so an earlier one is dismissed before the
  // comma is typed.
  QToolTip::hideText();
  QTest::keyClicks(digits, "4,");
  EXPECT_EQ(digits->text(), "4");
  EXPECT_TRUE(QToolTip::isVisible()) << "the comma is not dropped without a word";
  // Looks for the Czech words for "whole number" only, so the rest of the hint can be reworded
  // freely.
  EXPECT_TRUE(QToolTip::text().contains("celé číslo"));
}

namespace {

ExitRule NonZeroRule() {  // the polynomial-division fields
  ExitRule r = CoefficientRule();
  // Both bounds are open: 999.99 passes, 1000 and -1000 do not. Leaving out 0 also shuts out the
  // default text, so an emptied field gets a warning here and not a silent 0.
  r.inLimits = [](double v) { return v > -1000.0 && v < 1000.0 && v != 0.0; };
  return r;
}

}  // namespace

// The texts are typed over the last accepted one, "7"; after a warning the
// field holds "7" again, selected, so the student can type over it or leave.
TEST(ExitCheck, FieldTable) {
  const QString warning = QStringLiteral("Zadané číslo neodpovídá omezujícím kritériím");
  // Three outcomes are told apart. A value outside the limits, such as 1000, gets the bare
  // warning; "1.2.3" and "1e400" get a second sentence with the reason. "1e-400" is too small for
  // a double but not an error: it passes and stays as typed.
  struct Case {
    ExitRule rule;
    const char* text;
    const char* after;
    const char* says;  // nullptr: no warning; "": just the warning
  } cases[] = {
      {CoefficientRule(), "", "0", nullptr},  // emptied: the default, no warning
      {CoefficientRule(), "999.99", "999.99", nullptr},
      {CoefficientRule(), "-999.99", "-999.99", nullptr},
      {CoefficientRule(), "0", "0", nullptr},
      {CoefficientRule(), "1000", "7", ""},
      {CoefficientRule(), "-1000", "7", ""},
      {CoefficientRule(), "1.2.3", "7", "„1.2.3“ není číslo."},
      {CoefficientRule(), "-", "7", "„-“ není číslo."},
      {CoefficientRule(), ".", "7", "„.“ není číslo."},
      {CoefficientRule(), "--5", "7", "„--5“ není číslo."},
      {CoefficientRule(), "1e400", "7", "„1e400“ je příliš velké číslo."},
      {CoefficientRule(), "1e-400", "1e-400", nullptr},
      {NonZeroRule(), "", "7", ""},  // the default 0 is outside these limits
      {NonZeroRule(), "0.5", "0.5", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ScopedRecordingMessages boxes;
    EntryField field(KeyFilter::SignedDecimal, c.rule);
    // Set by the program, "7" becomes the text that a refused entry falls back to.
    field.setText(QStringLiteral("7"));
    field.selectAll();
    // Replaces the selected "7" in one step. Unlike setText it counts as an edit, so the new text
    // is not yet an accepted one when the check runs.
    field.insert(QString::fromLatin1(c.text));
    EXPECT_EQ(field.ExitCheck(), c.says == nullptr);
    EXPECT_EQ(field.text().toStdString(), c.after);
    // Must be an ASSERT: boxes[0] is read below and does not exist if no warning came.
    ASSERT_EQ(boxes.boxes.size(), c.says ? 1u : 0u);
    if (!c.says) continue;
    EXPECT_EQ(field.selectedText(), field.text()) << "selected, to be typed over";
    EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Chybné zadání"));
    EXPECT_EQ(boxes.boxes[0].icon, BoxIcon::Warning);
    EXPECT_EQ(boxes.boxes[0].text,
              *c.says ? warning + "\n" + QString::fromUtf8(c.says) : warning);
    // Left again at once, the field passes: it never traps the student.
    boxes.boxes.clear();
    EXPECT_TRUE(field.ExitCheck());
    EXPECT_TRUE(boxes.boxes.empty());
  }
}

// Every kind of field calls a number no double holds too large, and quotes
// at most 40 characters of it.
TEST(ExitCheck, OverflowingTextsAreTooLargeInEveryFieldKind) {
  // The rules differ in default, limits, separator and conversion, to show that the verdict for an
  // overflowing number depends on none of these.
  ExitRule amplitude;
  amplitude.defaultText = QStringLiteral("1");
  amplitude.inLimits = [](double v) { return std::fabs(v) <= 10.0; };
  ExitRule count;
  count.setsSeparator = false;
  count.inLimits = [](double v) { return std::fabs(v) >= 0.01 && std::fabs(v) <= 10.0; };
  ExitRule phase;
  phase.setsSeparator = false;
  // Even a field that does not convert its text is expected to refuse a number too large for a
  // double.
  phase.converts = false;
  const struct {
    KeyFilter filter;
    ExitRule rule;
  } kinds[] = {{KeyFilter::SignedDecimal, CoefficientRule()},
               {KeyFilter::SignedDecimal, NonZeroRule()},
               {KeyFilter::SignedDecimal, amplitude},
               {KeyFilter::Count, count},
               {KeyFilter::Digits, phase}};
  for (const auto& kind : kinds) {
    for (const std::string& text : extreme::Overflowing()) {
      const QString typed = QString::fromStdString(text);
      bool typable = true;
      // The text goes in by insert and not by keys, so the test asks the filter itself and skips
      // what a student could not type in this kind of field. A text with a 0 in it, for example,
      // is not for Count.
      for (QChar ch : typed) typable = typable && KeyAllowed(kind.filter, ch);
      if (!typable) continue;
      // The trace is cut to 30 characters because these texts can be very long.
      SCOPED_TRACE(text.substr(0, 30));
      ScopedRecordingMessages boxes;
      EntryField field(kind.filter, kind.rule);
      field.insert(typed);
      // Judge and ExitCheck are both called, yet one box is expected: asking for the verdict must
      // not warn.
      EXPECT_EQ(field.Judge(typed), EntryField::Verdict::TooLarge);
      EXPECT_FALSE(field.ExitCheck());
      ASSERT_EQ(boxes.boxes.size(), 1u);
      EXPECT_TRUE(boxes.boxes[0].text.contains("je příliš velké číslo"));
      EXPECT_FALSE(boxes.boxes[0].text.contains("není číslo"));
      // The character 0x2026 is the ellipsis that marks a shortened quotation: a text of 50
      // characters shows as its first 40 and the ellipsis.
      EXPECT_TRUE(boxes.boxes[0].text.contains(typed.left(40) + QChar(0x2026)) ||
                  typed.size() <= 40);
      EXPECT_FALSE(boxes.boxes[0].text.contains(typed.left(41)));
      // Nothing was accepted in this new field before, so it falls back to the default of its
      // rule: "1" for the amplitude, "0" for the phase.
      EXPECT_EQ(field.text(), kind.rule.defaultText) << "the last accepted text";
    }
  }
}

// The ellipsis comes on top of the 40 characters: 40 stay as they are, while 41 become 40 and the
// ellipsis, again 41 in length. An empty text stays empty, without an ellipsis.
TEST(ExitCheck, AMessageQuotesAtMostFortyCharacters) {
  EXPECT_EQ(QuotedInput(QString(40, 'x')), QString(40, 'x'));
  EXPECT_EQ(QuotedInput(QString(41, 'x')), QString(40, 'x') + QChar(0x2026));
  EXPECT_EQ(QuotedInput(QString()), QString());
}

TEST(ExitCheck, TheFirstCheckSetsThePointAsSeparatorForGood) {
  // Starts from the comma on purpose. "2.5" can pass only if the check sets the point before it
  // converts the text; the point then stays for the whole process, as the formatting below shows.
  SetDecimalSeparator(",");
  ScopedRecordingMessages boxes;
  EntryField field(KeyFilter::SignedDecimal, CoefficientRule());
  field.setText("2.5");
  EXPECT_TRUE(field.ExitCheck());
  EXPECT_EQ(DecimalSeparator(), ".");
  EXPECT_EQ(FloatToStrF(2.5, 6, 1), "2.5");
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST(ExitCheck, AFieldWithoutConversionOnlyFillsTheDefault) {
  // The rule names no default text, so the "0" expected below is what a plain ExitRule brings with
  // it.
  ExitRule phase;
  phase.converts = false;
  phase.setsSeparator = false;
  ScopedRecordingMessages boxes;
  EntryField field(KeyFilter::Digits, phase);
  field.setText("");
  EXPECT_TRUE(field.ExitCheck());
  EXPECT_EQ(field.text(), "0");
  EXPECT_TRUE(boxes.boxes.empty());
}

namespace {

// Two fields in a shown window; the focus moves from the first to the second.
struct TwoFields {
  // Parent and owner of both fields; they are deleted with it when the struct goes out of scope.
  QWidget window;
  EntryField* first;
  EntryField* second;
  explicit TwoFields(const ExitRule& rule) {
    first = new EntryField(KeyFilter::SignedDecimal, rule, &window);
    second = new EntryField(KeyFilter::SignedDecimal, rule, &window);
    second->move(0, 40);
    window.show();
    QApplication::setActiveWindow(&window);
    first->setFocus(Qt::OtherFocusReason);
  }
  // The first field loses the focus inside this call. The tests run no event loop afterwards, so
  // the check, the warning and any return of the focus must be finished when it returns.
  void MoveFocus() { second->setFocus(Qt::TabFocusReason); }
};

}  // namespace

TEST(ExitCheck, FocusRulesAfterTheWarning) {
  {
    // Declared before the fields, so it is destroyed after them and still catches a box raised
    // while they are torn down.
    ScopedRecordingMessages boxes;
    TwoFields f(CoefficientRule());
    f.first->setText("1.2.3");
    f.MoveFocus();
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), f.second) << "not a number: the focus stays where it went";
  }
  {
    // Typed after a warning about another text, the field warns again once,
    // and holds the last accepted text: leaving it then raises nothing.
    ScopedRecordingMessages boxes;
    TwoFields f(CoefficientRule());
    f.first->setText("12");
    // Puts the cursor behind "12", so that the zeros make 12000, which is outside the limits.
    QTest::keyClick(f.first, Qt::Key_End);
    QTest::keyClicks(f.first, "000");
    f.MoveFocus();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), f.first);
    EXPECT_EQ(f.first->text(), "12");
    EXPECT_EQ(f.first->selectedText(), "12");
    // The restored "12" is wholly selected, so one Backspace empties the field.
    QTest::keyClick(f.first, Qt::Key_Backspace);
    f.MoveFocus();
    EXPECT_EQ(boxes.boxes.size(), 1u) << "emptied and left: the default, no warning";
    EXPECT_EQ(f.first->text(), "0");
    EXPECT_EQ(QApplication::focusWidget(), f.second);
  }
  {
    ScopedRecordingMessages boxes;
    TwoFields f(CoefficientRule());
    f.first->setText("5000");
    // When the focus returns, the second field loses it in turn, and its own check runs on its
    // default text. One box in all means that this check and the first field stayed quiet.
    f.MoveFocus();
    EXPECT_EQ(boxes.boxes.size(), 1u) << "no second warning when the focus comes back";
    EXPECT_EQ(QApplication::focusWidget(), f.first) << "out of limits: the focus returns";
  }
  {
    ScopedRecordingMessages boxes;
    ExitRule amplitude = CoefficientRule();
    // With this flag a text that is no number brings the focus back as well, unlike in the first
    // block.
    amplitude.refocusOnNotNumber = true;
    TwoFields f(amplitude);
    f.first->setText("-");
    f.MoveFocus();
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), f.first);
  }
}

namespace {

// WCAG 2 relative luminance and contrast ratio, from the sRGB channels.
double Luminance(QColor c) {
  // Turns a channel of 0 to 255 into linear light from 0 to 1: a straight line for dark values, a
  // power curve above.
  auto lin = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  // The weights add up to 1, so black gives 0 and white 1.
  return 0.2126 * lin(c.red()) + 0.7152 * lin(c.green()) + 0.0722 * lin(c.blue());
}

double Contrast(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The lighter colour is always on top, so the order of the arguments does not matter. White
  // against black gives 1.05 / 0.05 = 21, equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A coefficient field as the exercise windows make it: 41 x 24, 13-pixel face.
std::unique_ptr<EntryField> CoefficientField(QWidget* parent) {
  // Both the parent and the returned pointer can delete the field. Declare the window before the
  // field: the field then dies first and takes itself off the parent's list. The other way round
  // it would be deleted twice.
  auto f = std::make_unique<EntryField>(KeyFilter::SignedDecimal, CoefficientRule(), parent);
  TFont font;
  font.Height = -13;
  f->setFont(ToQFont(font));
  f->setGeometry(10, 10, 41, 24);
  return f;
}

}  // namespace

// The drawn text of a disabled field against its drawn background.
TEST(FieldLook, DisabledTextIsReadable) {
  QWidget window;
  window.resize(200, 100);
  auto field = CoefficientField(&window);
  field->setText("-0.5");
  window.show();
  for (bool enabled : {true, false}) {
    SCOPED_TRACE(enabled);
    field->setEnabled(enabled);
    const QImage img = field->grab().toImage();
    // The background is the most common colour inside the frame; the text the
    // pixel farthest from it.
    std::map<QRgb, int> counts;
    // Leaves out 4 pixels on each side, so the frame's colours are not taken for text or
    // background.
    for (int y = 4; y < img.height() - 4; ++y)
      for (int x = 4; x < img.width() - 4; ++x) ++counts[img.pixel(x, y)];
    const QColor background = QColor::fromRgb(
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
          return a.second < b.second;
        })->first);
    double best = 1.0;
    // Smoothed edges of the letters are blends nearer to the background, so the largest ratio
    // belongs to the text colour itself.
    for (const auto& [rgb, n] : counts) best = std::max(best, Contrast(QColor::fromRgb(rgb), background));
    // 4.5 is the WCAG minimum for text of normal size.
    EXPECT_GE(best, 4.5);
  }
}

// Whatever a coefficient field holds (at most 8 characters), all of it shows:
// from its first character with the cursor after its last, in one of our faces.
TEST(FieldLook, CoefficientFieldShowsItsWholeText) {
  QWidget window;
  window.resize(200, 100);
  auto field = CoefficientField(&window);
  window.show();
  // Taken before any text is set, because a long text may change the field's font.
  const QFont own = field->font();
  for (const char* text : {"-999.999", "999.999", "-0.00001", "12345678", "-12.5", "0", "-1"}) {
    SCOPED_TRACE(text);
    field->setText(QString::fromLatin1(text));
    // With the cursor at the end, a text too wide for the field would scroll and hide its
    // beginning. Both ends are therefore checked: the cursor rectangle on the right, the character
    // at the left edge below.
    field->setCursorPosition(field->text().size());
    field->grab();  // lays the text out as a paint does
    const QRect cursor = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_LE(cursor.right(), field->width()) << "the end is inside the field";
    const QRect contents = field->contentsRect();
    EXPECT_EQ(field->cursorPositionAt(QPoint(contents.left() + 3, contents.center().y())), 0)
        << "the first character is shown";
    EXPECT_LE(QFontMetrics(field->font()).horizontalAdvance(field->text()), 41 - 8)
        << "measured apart, the text fits inside the frame and margins";
    // The prefix also matches "Liberation Sans Narrow", so a switch to the narrow face is allowed.
    EXPECT_TRUE(field->font().family().startsWith("Liberation Sans"));
    EXPECT_GE(field->font().pixelSize(), EntryField::kSmallestFitHeight);
    EXPECT_TRUE(field->toolTip().isEmpty());
    // A short text keeps the window's own face.
    if (QFontMetrics(own).horizontalAdvance(field->text()) <= 41 - 10) {
      EXPECT_EQ(field->font(), own);
    }
  }
}

TEST(FieldLook, ATextThatCannotFitIsShownWholeInTheTooltip) {
  QWidget window;
  window.resize(200, 100);
  auto field = CoefficientField(&window);
  // By the measure used above, 22 - 8 leaves 14 pixels for eight characters, too few even in the
  // narrow face.
  field->setGeometry(10, 10, 22, 24);
  window.show();
  field->setText("-999.999");
  EXPECT_EQ(field->toolTip(), "-999.999");
  // A text that fits again has to clear the tooltip, or it would go on showing the old number.
  field->setText("1");
  EXPECT_TRUE(field->toolTip().isEmpty());
}

TEST(FieldLook, LeavingAFieldShowsItFromItsStart) {
  QWidget window;
  window.resize(200, 100);
  auto field = CoefficientField(&window);
  auto other = CoefficientField(&window);
  other->move(100, 10);
  window.show();
  QApplication::setActiveWindow(&window);
  field->setFocus();
  // The value is within the limits, so leaving the field raises no warning; this test records
  // none.
  field->setText("-999.999");
  field->setCursorPosition(8);
  other->setFocus();
  EXPECT_EQ(field->cursorPosition(), 0);
}

