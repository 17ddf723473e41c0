#pragma once
// Number formatting and conversion with the original's rules. Every number the
// program shows or reads goes through here, so the decimal-separator rule holds.
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvel {

// The process-wide decimal separator (UTF-8). It is "." from start-up on, in
// any locale; the entry fields' exit checks set it to "." again.
const std::string& DecimalSeparator();
void SetDecimalSeparator(std::string sep);

// Fixed-point notation with `digits` decimals, rounded to at most `precision`
// significant digits (half away from zero). A number whose integer part needs
// more than `precision` digits falls back to exponent notation
// ("1.23457E+07"). Negative zero and values that round to zero print without a
// sign. NaN and infinities print as "NAN", "INF" and "-INF".
std::string FloatToStrF(double value, int precision, int digits);

// The general format: the shortest text with at most 15 significant digits;
// exponent notation ("1E20", "1.5E-6") when the exponent is above 15 or the
// magnitude below 0.00001.
std::string FloatToStr(double value);

std::string IntToStr(long long value);

// v rounded to `digits` significant digits (1..15) as a mantissa with
// digits - 1 decimals and its power of ten; the mantissa is rounded first, so
// that 9.996e-5 at three digits is 1.00 and -4. Zero has power 0.
struct PowerOfTen {
  std::string mantissa;
  int exponent = 0;
};
PowerOfTen SplitPowerOfTen(double value, int digits);

// The power-of-ten form a reader knows: "1.9·10³", "-2.57·10⁷", "1·10⁻²¹";
// without the power where it is 10⁰. NaN and infinities as FloatToStrF.
std::string PowerOfTenText(double value, int digits);

// Fixed notation as FloatToStrF, except that a number whose integer part
// needs more than `precision` digits prints plainly too, rounded to
// `precision` significant digits and without decimals (23378170).
std::string PlainNumberText(double value, int precision, int digits);

// A number as the windows paint it: plain while the text has at most `width`
// characters, else the power-of-ten form with `precision` significant digits,
// trailing zeros of the mantissa dropped ("2.337817·10⁷", "1·10²⁰").
std::string ShownNumber(double value, int precision, int digits, int width = 12);

// Charts print numbers plainly below this magnitude, in the power-of-ten
// form from it on.
constexpr double kPlainNumbersBelow = 1e6;

// A value read off a chart with `digits` significant digits (1..15), in the
// form its labels take: plainly from 0.001 up to below kPlainNumbersBelow,
// else as a power of ten ("2.00", "-0.500", "1.23·10⁷", "1.50·10⁻⁷");
// zero as "0".
std::string ReadingText(double value, int digits);

// A value with `decimals` decimals as a chart's labels print it: plainly
// below kPlainNumbersBelow, else as ShownNumber's power of ten.
std::string FixedReadingText(double value, int decimals);

// FloatToStr's shortest text, its exponent forms as powers of ten ("1.5·10⁻⁶").
std::string ShownFloat(double value);

// Raised by StrToFloat on text that is not a number. what() says so in
// Czech; Sentence() is the same sentence with %1 for the text, marked for the
// catalogue in the context "orvel::NumberFormat", so that the program can
// show it in the language of the moment.
class EConvertError : public std::runtime_error {
 public:
  explicit EConvertError(std::string input);
  const std::string& Input() const { return input_; }
  const char* Sentence() const { return sentence_; }

 protected:
  EConvertError(std::string input, const char* sentence);

 private:
  std::string input_;
  const char* sentence_;
};

// Raised by StrToFloat on a number whose magnitude a double cannot hold
// ("1e400", four hundred nines): it is a number, only too large.
class ENumberTooLarge : public EConvertError {
 public:
  explicit ENumberTooLarge(std::string input);
};

// Reads a real number: optional blanks, optional sign, digits with at most one
// decimal separator (at least one digit), an optional exponent, optional
// blanks. Anything else ("1.2.3", "-", "", "1,5" while "." is in force) raises
// EConvertError; a magnitude above the double range raises ENumberTooLarge.
// One below the smallest double ("1e-400") reads as zero of its sign, its
// nearest double.
double StrToFloat(std::string_view text);

// The C library's atof: the longest leading number, with "." as separator;
// text that is not a number reads as 0, and so does anything not finite.
double CStrToFloat(std::string_view text);

}  // namespace orvel
