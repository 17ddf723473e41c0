#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "entry_field.h"
#include "fonts.h"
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
      EXPECT_EQ(box.text, QStringLiteral("Zadané číslo neodpovídá omezujícím kritériím"));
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

namespace {

// WCAG 2 relative luminance and contrast ratio, from the sRGB channels.
double Luminance(QColor c) {
  auto lin = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(c.red()) + 0.7152 * lin(c.green()) + 0.0722 * lin(c.blue());
}

double Contrast(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A coefficient field as the exercise windows make it: 41 x 24, 13-pixel face.
std::unique_ptr<EntryField> CoefficientField(QWidget* parent) {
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
    for (int y = 4; y < img.height() - 4; ++y)
      for (int x = 4; x < img.width() - 4; ++x) ++counts[img.pixel(x, y)];
    const QColor background = QColor::fromRgb(
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
          return a.second < b.second;
        })->first);
    double best = 1.0;
    for (const auto& [rgb, n] : counts) best = std::max(best, Contrast(QColor::fromRgb(rgb), background));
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
  const QFont own = field->font();
  for (const char* text : {"-999.999", "999.999", "-0.00001", "12345678", "-12.5", "0", "-1"}) {
    SCOPED_TRACE(text);
    field->setText(QString::fromLatin1(text));
    field->setCursorPosition(field->text().size());
    field->grab();  // lays the text out as a paint does
    const QRect cursor = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_LE(cursor.right(), field->width()) << "the end is inside the field";
    const QRect contents = field->contentsRect();
    EXPECT_EQ(field->cursorPositionAt(QPoint(contents.left() + 3, contents.center().y())), 0)
        << "the first character is shown";
    EXPECT_LE(QFontMetrics(field->font()).horizontalAdvance(field->text()), 41 - 8)
        << "measured apart, the text fits inside the frame and margins";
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
  field->setGeometry(10, 10, 22, 24);
  window.show();
  field->setText("-999.999");
  EXPECT_EQ(field->toolTip(), "-999.999");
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
  field->setText("-999.999");
  field->setCursorPosition(8);
  other->setFocus();
  EXPECT_EQ(field->cursorPosition(), 0);
}

