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

// Raised by StrToFloat on text that is not a number.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised by StrToFloat on a number whose magnitude a double cannot hold
// ("1e400", four hundred nines): it is a number, only too large.
class ENumberTooLarge : public EConvertError {
 public:
  using EConvertError::EConvertError;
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
