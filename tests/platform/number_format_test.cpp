#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "extreme_numbers.h"
#include "number_format.h"

using namespace orvel;

namespace {
// Puts the separator back after each test, since it is process-wide.
class NumberFormat : public ::testing::Test {
 protected:
  // Set here as well, so that a separator left by earlier code in the process cannot change the
  // expected texts.
  void SetUp() override { SetDecimalSeparator("."); }
  void TearDown() override { SetDecimalSeparator("."); }
};
}  // namespace

TEST_F(NumberFormat, FixedFormatTable) {
  // Precision applies before the decimals: 12345.678 at six digits becomes 12345.7, then is padded
  // to 12345.70. In the exponent form, digits sets the least width of the exponent instead, hence
  // E+06 for 2 and E+7 for 1. Rounding may carry: 9.999999E6 at six digits turns into 1.00000E+7.
  struct Case {
    double value;
    int precision, digits;
    const char* text;
  } cases[] = {
      {4.0, 6, 1, "4.0"},
      {20.0, 6, 1, "20.0"},
      {-5.0, 6, 1, "-5.0"},
      {90.0, 6, 0, "90"},
      {-180.0, 6, 0, "-180"},
      {static_cast<double>(6.3f) * 0.2, 6, 1, "1.3"},  // single-precision scale
      {0.125, 7, 2, "0.13"},                            // half away from zero
      {-0.125, 7, 2, "-0.13"},
      {2.675, 7, 2, "2.67"},  // the binary value lies below the half
      {0.5, 6, 0, "1"},
      {0.05, 6, 1, "0.1"},
      {99.999, 6, 2, "100.00"},
      {123456.0, 6, 1, "123456.0"},
      {1234.5678, 6, 2, "1234.57"},
      {12345.678, 6, 2, "12345.70"},  // six significant digits at most
      {0.0, 7, 2, "0.00"},
      {-0.0, 7, 2, "0.00"},    // negative zero prints without its sign
      {-0.001, 7, 2, "0.00"},  // and so does a value that rounds to zero
      {1234567.0, 6, 2, "1.23457E+06"},  // integer part longer than the precision
      {-9999999.0, 6, 1, "-1.00000E+7"},
      {1e-7, 7, 2, "0.00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FloatToStrF(c.value, c.precision, c.digits), c.text)
        << c.value << " p" << c.precision << " d" << c.digits;
}

TEST_F(NumberFormat, NonFiniteValuesHaveTexts) {
  EXPECT_EQ(FloatToStrF(std::nan(""), 7, 2), "NAN");
  EXPECT_EQ(FloatToStrF(INFINITY, 7, 2), "INF");
  EXPECT_EQ(FloatToStrF(-INFINITY, 7, 2), "-INF");
}

// What the windows paint: plain below the width, a power of ten beyond it,
// never "E+"; the power-of-ten form rounds its mantissa first.
TEST_F(NumberFormat, ShownNumbersArePlainOrPowersOfTen) {
  struct Case {
    double value;
    int precision, digits, width;
    const char* text;
  } cases[] = {
      {23378172.0, 7, 0, 12, "23378170"},  // seven significant digits, plainly
      {1900.0, 6, 0, 12, "1900"},
      {950.5, 7, 1, 12, "950.5"},
      {-6713260.0, 6, 0, 12, "-6713260"},
      {1e20, 7, 0, 12, "1·10²⁰"},                       // 21 digits do not fit
      {2.3378172e14, 7, 0, 12, "2.337817·10¹⁴"},
      {-1.5e13, 7, 2, 12, "-1.5·10¹³"},                // trailing zeros dropped
      {23378172.0, 7, 0, 6, "2.337817·10⁷"},           // a narrow place
      {0.0, 7, 2, 0, "0.00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShownNumber(c.value, c.precision, c.digits, c.width), c.text) << c.value;
  struct Power {
    double value;
    int digits;
    const char* text;
  } powers[] = {{1900.0, 2, "1.9·10³"},   {-2.5726e7, 3, "-2.57·10⁷"}, {1.5e-7, 2, "1.5·10⁻⁷"},
                {-1e-21, 3, "-1.00·10⁻²¹"}, {9.996e-5, 3, "1.00·10⁻⁴"}, {7.5, 2, "7.5"},
                {9.99e6, 2, "1.0·10⁷"}};
  for (const auto& c : powers) EXPECT_EQ(PowerOfTenText(c.value, c.digits), c.text) << c.value;
  EXPECT_EQ(ShownFloat(1.5e-6), "1.5·10⁻⁶");
  EXPECT_EQ(ShownFloat(1e20), "1·10²⁰");
  EXPECT_EQ(ShownFloat(0.25), "0.25");
  EXPECT_EQ(ShownNumber(std::nan(""), 7, 2), "NAN");
}

// What a reader hears of a chart: its labels' forms, plain in the middle
// range, powers of ten at both ends, never "E".
TEST_F(NumberFormat, ReadingsTakeTheFormsOfTheChartsLabels) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {2.0, "2.00"},           {-0.5, "-0.500"},          {10.0, "10.0"},           {12345.4, "12345"},
      {999499.0, "999499"},    {999999.0, "1.00·10⁶"},    {2.3378e7, "2.34·10⁷"},   {-1.23456e12, "-1.23·10¹²"},
      {0.001, "0.00100"},      {0.00099996, "0.00100"},   {0.00099, "9.90·10⁻⁴"},   {1.5e-7, "1.50·10⁻⁷"},
      {-2.5e-21, "-2.50·10⁻²¹"}, {0.0, "0"},              {-0.0, "0"},              {0.99996, "1.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadingText(c.value, 3), c.text) << c.value;
    // Whatever the form, the text reads back within its last digit.
    std::string text = c.text;
    double back = 0.0;
    if (const auto times = text.find("·10"); times != std::string::npos) {
      std::string power;
      for (std::size_t i = times + 4; i < text.size();) {
        static const std::string kDigits[10] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
        if (text.compare(i, 3, "⁻") == 0) { power += '-'; i += 3; continue; }
        for (int d = 0; d < 10; ++d)
          if (text.compare(i, kDigits[d].size(), kDigits[d]) == 0) { power += static_cast<char>('0' + d); i += kDigits[d].size(); break; }
      }
      back = std::stod(text.substr(0, times)) * std::pow(10.0, std::stoi(power));
    } else {
      back = std::stod(text);
    }
    EXPECT_NEAR(back, c.value, std::abs(c.value) * 5e-3) << c.text;
    EXPECT_EQ(text.find('E'), std::string::npos) << c.text;
  }
  EXPECT_EQ(ReadingText(std::nan(""), 3), "NAN");
  EXPECT_EQ(ReadingText(1234.5, 2), "1235");  // never fewer than the integer digits
  EXPECT_EQ(ReadingText(7.25, 1), "7");

  // With a count of decimals: plain below a million, as labels are.
  EXPECT_EQ(FixedReadingText(2.0, 0), "2");
  EXPECT_EQ(FixedReadingText(0.125, 2), "0.13");
  EXPECT_EQ(FixedReadingText(-42.5, 1), "-42.5");
  EXPECT_EQ(FixedReadingText(999999.0, 0), "999999");
  EXPECT_EQ(FixedReadingText(12345678.0, 0), "1.234568·10⁷");
  EXPECT_EQ(FixedReadingText(2e7, 1), "2·10⁷");
  EXPECT_EQ(FixedReadingText(-3.5e9, 0), "-3.5·10⁹");
}

TEST_F(NumberFormat, GeneralFormat) {
  // Fifteen significant digits are kept, which is enough to expose the single-precision error of
  // 0.1f. The exponent is written without a plus sign or leading zeros.
  struct Case {
    double value;
    const char* text;
  } cases[] = {{0.0, "0"},         {1.5, "1.5"},      {-2.0, "-2"},     {0.1, "0.1"},
               {1.0 / 3.0, "0.333333333333333"},     {123456789012345.0, "123456789012345"},
               {1e20, "1E20"},     {1.5e-6, "1.5E-6"}, {0.00001, "0.00001"},
               {static_cast<double>(0.1f), "0.100000001490116"}};
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;
}

TEST_F(NumberFormat, SeparatorIsUsedEverywhere) {
  SetDecimalSeparator(",");
  EXPECT_EQ(FloatToStrF(2.5, 7, 2), "2,50");
  EXPECT_EQ(FloatToStr(0.25), "0,25");
  EXPECT_EQ(FloatToStrF(1234567.0, 6, 2), "1,23457E+06");
  EXPECT_DOUBLE_EQ(StrToFloat("1,5"), 1.5);
  // The point is not kept as a second separator once the comma is set.
  EXPECT_THROW(StrToFloat("1.5"), EConvertError);
}

TEST_F(NumberFormat, StrToFloatAcceptsNumbers) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"0", 0.0},    {"12", 12.0},    {"-3.25", -3.25}, {".5", 0.5},   {"5.", 5.0},
               {" 7 ", 7.0},  {"+2", 2.0},     {"1e3", 1000.0},  {"-1E-2", -0.01}, {"999.99", 999.99}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(StrToFloat(c.text), c.value) << c.text;
}

TEST_F(NumberFormat, StrToFloatRejectsWhatIsNotANumber) {
  // The last text is well formed but overflows a double, which counts as an error too.
  for (const char* text : {"", "-", ".", "-.", "1.2.3", "1,5", "a", " ", "1e", "1e+", "--1", "1-", "1e999"})
    EXPECT_THROW(StrToFloat(text), EConvertError) << '"' << text << '"';
}

// A number a double cannot hold is called too large, never replaced by 0 or
// called no number; one below the smallest double is its nearest, zero.
TEST_F(NumberFormat, StrToFloatAtTheEndsOfTheRange) {
  for (const std::string& text : extreme::Overflowing()) {
    SCOPED_TRACE(text.substr(0, 30));
    EXPECT_THROW(StrToFloat(text), ENumberTooLarge);
  }
  for (const std::string& text : extreme::Underflowing()) {
    SCOPED_TRACE(text.substr(0, 30));
    double v = 1.0;
    ASSERT_NO_THROW(v = StrToFloat(text));
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(std::signbit(v), text[0] == '-');
  }
  for (const auto& c : extreme::HugeDigitsInRange()) {
    SCOPED_TRACE(c.text.substr(0, 30));
    double v = 0.0;
    ASSERT_NO_THROW(v = StrToFloat(c.text));
    EXPECT_DOUBLE_EQ(v, c.value);
  }
  // The largest double still reads; what is not a number is no "too large".
  EXPECT_DOUBLE_EQ(StrToFloat("1.7976931348623157e308"), 1.7976931348623157e308);
  for (const char* text : {"1.2.3", "-", "9e", "1e400x"}) {
    try {
      StrToFloat(text);
      ADD_FAILURE() << text;
    } catch (const ENumberTooLarge&) {
      ADD_FAILURE() << text << " is no number, not a large one";
    } catch (const EConvertError&) {
    }
  }
}

TEST_F(NumberFormat, CLibraryConversionReadsALeadingNumber) {
  // Reading stops at the first character that does not fit, so "7,5" gives 7. Infinity,
  // not-a-number and overflow give zero, so no non-finite value comes out.
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"2.5", 2.5}, {"  -1.5x", -1.5}, {"abc", 0.0}, {"", 0.0}, {"-", 0.0},
               {"1.2.3", 1.2}, {"inf", 0.0}, {"nan", 0.0}, {"1e999", 0.0}, {"7,5", 7.0}};
  SetDecimalSeparator(",");  // the C conversion always reads "."
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(CStrToFloat(c.text), c.value) << c.text;
}
