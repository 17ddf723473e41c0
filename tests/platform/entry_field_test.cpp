#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>

#include "entry_field.h"
#include "message_box.h"
#include "number_format.h"

using namespace orvel;

TEST(KeyFilters, EachFilterKeepsOnlyItsCharacters) {
  struct Case {
    KeyFilter filter;
    const char* typed;
    const char* kept;
  } cases[] = {
      {KeyFilter::SignedDecimal, "-12.5a, x7", "-12.57"},
      {KeyFilter::Digits, "-12.5a, 7", "1257"},
      {KeyFilter::Count, "0123456 9", "12345"},
      {KeyFilter::None, "Skokem 12", ""},
  };
  for (const auto& c : cases) {
    EntryField field(c.filter, ExitRule{});
    field.show();
    QTest::keyClicks(&field, QString::fromLatin1(c.typed));
    EXPECT_EQ(field.text().toStdString(), c.kept) << c.typed;
  }
}

TEST(KeyFilters, BackspaceWorksAndPasteIsDiscarded) {
  EntryField field(KeyFilter::SignedDecimal, ExitRule{});
  field.show();
  QTest::keyClicks(&field, "123");
  QTest::keyClick(&field, Qt::Key_Backspace);
  EXPECT_EQ(field.text(), "12");
  QGuiApplication::clipboard()->setText("999");
  QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(field.text(), "12");
  // A control character typed directly is discarded too.
  QKeyEvent ctrlChar(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x16)));
  QApplication::sendEvent(&field, &ctrlChar);
  EXPECT_EQ(field.text(), "12");
}

namespace {

ExitRule NonZeroRule() {  // the polynomial-division fields
  ExitRule r = CoefficientRule();
  r.inLimits = [](double v) { return v > -1000.0 && v < 1000.0 && v != 0.0; };
  return r;
}

}  // namespace

TEST(ExitCheck, FieldTable) {
  struct Case {
    ExitRule rule;
    const char* text;
    const char* after;
    int warnings;
  } cases[] = {
      {CoefficientRule(), "", "0", 0},        // emptied: the default, no warning
      {CoefficientRule(), "999.99", "999.99", 0},
      {CoefficientRule(), "-999.99", "-999.99", 0},
      {CoefficientRule(), "1000", "1000", 1},
      {CoefficientRule(), "-1000", "-1000", 1},
      {CoefficientRule(), "1.2.3", "1.2.3", 1},  // not a number: warned once, text kept
      {CoefficientRule(), "-", "-", 1},
      {CoefficientRule(), ".", ".", 1},
      {CoefficientRule(), "--5", "--5", 1},
      {NonZeroRule(), "", "0", 1},  // the default 0 is outside these limits
      {NonZeroRule(), "0.5", "0.5", 0},
  };
  for (const auto& c : cases) {
    ScopedRecordingMessages boxes;
    EntryField field(KeyFilter::SignedDecimal, c.rule);
    field.setText(QString::fromLatin1(c.text));
    field.ExitCheck();
    EXPECT_EQ(field.text().toStdString(), c.after) << '"' << c.text << '"';
    ASSERT_EQ(static_cast<int>(boxes.boxes.size()), c.warnings) << '"' << c.text << '"';
    for (const auto& box : boxes.boxes) {
      EXPECT_EQ(box.caption, QStringLiteral("Chybné zadání"));
      EXPECT_EQ(box.text, QStringLiteral("Zadané číslo neodpovídá omezujícím, kritériím"));
      EXPECT_EQ(box.icon, BoxIcon::Warning);
    }
  }
}

TEST(ExitCheck, TheFirstCheckSetsThePointAsSeparatorForGood) {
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
  void MoveFocus() { second->setFocus(Qt::TabFocusReason); }
};

}  // namespace

TEST(ExitCheck, FocusRulesAfterTheWarning) {
  {
    ScopedRecordingMessages boxes;
    TwoFields f(CoefficientRule());
    f.first->setText("1.2.3");
    f.MoveFocus();
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), f.second) << "not a number: the focus stays where it went";
  }
  {
    ScopedRecordingMessages boxes;
    TwoFields f(CoefficientRule());
    f.first->setText("5000");
    f.MoveFocus();
    EXPECT_EQ(boxes.boxes.size(), 1u) << "no second warning when the focus comes back";
    EXPECT_EQ(QApplication::focusWidget(), f.first) << "out of limits: the focus returns";
  }
  {
    ScopedRecordingMessages boxes;
    ExitRule amplitude = CoefficientRule();
    amplitude.refocusOnNotNumber = true;
    TwoFields f(amplitude);
    f.first->setText("-");
    f.MoveFocus();
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), f.first);
  }
}
