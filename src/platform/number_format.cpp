/*
 * Turns doubles into text and text back into doubles. Formatting goes through a DecimalRec:
 * ToDecimal extracts the digits, RoundTo shortens them in decimal, and the public functions lay
 * them out plainly, with an E exponent or as a power of ten. The decimal separator is shared
 * state, used by the formatters and by StrToFloat, so a change affects both directions at once.
 * CStrToFloat ignores it and reads a point. StrToFloat reports bad input by throwing, CStrToFloat
 * by returning zero.
 */
#include "number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "translation_marks.h"

namespace orvel {
namespace {

const char* const kNotANumber = QT_TRANSLATE_NOOP("orvel::NumberFormat", "„%1“ není platné reálné číslo.");
const char* const kTooLarge = QT_TRANSLATE_NOOP("orvel::NumberFormat", "„%1“ je příliš velké číslo.");

// The sentence with the text in place of its %1.
std::string WithInput(const char* sentence, const std::string& input) {
  std::string out = sentence;
  const auto at = out.find("%1");
  if (at != std::string::npos) out.replace(at, 2, input);
  return out;
}

std::string& SeparatorStorage() {
  static std::string sep = ".";
  return sep;
}

// A number as decimal digits: value = 0.d1d2d3... x 10^exponent, like the
// original's float record. Digits are kept without trailing zeros; no digits
// means zero.
struct DecimalRec {
  bool negative = false;
  int exponent = 0;
  std::string digits;
};

DecimalRec ToDecimal(double value) {
  DecimalRec rec;
  rec.negative = std::signbit(value);
  double mag = std::fabs(value);
  if (mag == 0.0) {
    // Negative zero loses its sign here, so no caller prints "-0".
    rec.negative = false;
    return rec;
  }
  char buf[64];
  // 18 significant digits, as many as the original's extended type kept.
  std::snprintf(buf, sizeof buf, "%.17e", mag);
  std::string s(buf);
  auto epos = s.find('e');
  // 123 prints as 1.23000...e+02: the digit before the point and those after it join to "123" once
  // the zeros are stripped. The printed exponent 2 becomes 3 because the record puts the point in
  // front of the first digit.
  rec.digits = s.substr(0, 1) + s.substr(2, epos - 2);
  rec.exponent = std::atoi(s.c_str() + epos + 1) + 1;
  while (!rec.digits.empty() && rec.digits.back() == '0') rec.digits.pop_back();
  return rec;
}

// Keeps `keep` leading digits, rounding half away from zero.
void RoundTo(DecimalRec& rec, int keep) {
  if (static_cast<int>(rec.digits.size()) <= keep) return;
  // A negative count means that even the first digit lies beyond the place after the last kept
  // one, so the value rounds to zero: 0.004 at one decimal asks for -1 digits.
  if (keep < 0) {
    rec.digits.clear();
  } else {
    bool up = rec.digits[keep] >= '5';
    rec.digits.resize(keep);
    if (up) {
      int i = keep - 1;
      while (i >= 0 && rec.digits[i] == '9') rec.digits[i--] = '0';
      if (i >= 0) {
        ++rec.digits[i];
      } else {
        // The carry ran off the front. 9.99 kept to two digits goes from "99" to "00", then to
        // "10" with the exponent raised from 1 to 2, which is 10. With nothing kept, 0.06 at one
        // decimal becomes a single "1" and reads 0.1.
        rec.digits.insert(rec.digits.begin(), '1');
        rec.digits.resize(keep > 0 ? keep : 1);
        ++rec.exponent;
      }
    }
  }
  while (!rec.digits.empty() && rec.digits.back() == '0') rec.digits.pop_back();
  // A value rounded away to nothing becomes a plain zero, so -0.004 at two decimals reads 0.00
  // without a minus.
  if (rec.digits.empty()) {
    rec.exponent = 0;
    rec.negative = false;
  }
}

// Restores the zeros that the record leaves out: positions before the first digit or past the last
// stored one read as '0'.
char DigitAt(const DecimalRec& rec, int index) {
  if (index < 0 || index >= static_cast<int>(rec.digits.size())) return '0';
  return rec.digits[index];
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

std::string ExponentText(int exp, int minDigits, bool plusSign) {
  std::string out = "E";
  if (exp < 0) out += '-';
  else if (plusSign) out += '+';
  std::string num = std::to_string(std::abs(exp));
  while (static_cast<int>(num.size()) < minDigits) num.insert(num.begin(), '0');
  return out + num;
}

std::string FormatExponent(double value, int precision, int minExpDigits) {
  DecimalRec rec = ToDecimal(value);
  RoundTo(rec, precision);
  std::string out = rec.negative ? "-" : "";
  out += DigitAt(rec, 0);
  if (precision > 1) {
    out += DecimalSeparator();
    for (int i = 1; i < precision; ++i) out += DigitAt(rec, i);
  }
  // The record's exponent is one more than that of a d.ddd mantissa. Zero has no digits and must
  // be kept apart, or it would show an exponent of -1.
  int exp = rec.digits.empty() ? 0 : rec.exponent - 1;
  return out + ExponentText(exp, minExpDigits, true);
}

// The power of ten of the first significant digit of a plain number
// ("[-]digits[.digits][e[-]digits]", not all digits zero), plus one: 3 for
// 123, 0 for 0.5, -2 for 0.001; saturated far outside any double's range.
long long DecimalMagnitude(const std::string& plain) {
  size_t i = (plain[0] == '-' || plain[0] == '+') ? 1 : 0;
  long long magnitude = 0;
  bool significant = false, fraction = false;
  for (; i < plain.size() && plain[i] != 'e'; ++i) {
    if (plain[i] == '.') {
      fraction = true;
    } else if (!significant && plain[i] == '0') {
      // Each zero between the point and the first significant digit lowers the magnitude: 0.001e5
      // gives -2, then 3 with its exponent, as for 100.
      if (fraction) --magnitude;
    } else {
      significant = true;
      if (!fraction) ++magnitude;
    }
  }
  if (i < plain.size()) {
    ++i;
    const bool negative = plain[i] == '-';
    if (plain[i] == '-' || plain[i] == '+') ++i;
    long long exponent = 0;
    // The cap keeps a very long exponent from overflowing the integer, while its sign still
    // decides the outcome.
    for (; i < plain.size(); ++i) exponent = std::min(exponent * 10 + (plain[i] - '0'), 1LL << 40);
    magnitude += negative ? -exponent : exponent;
  }
  return magnitude;
}

// "·10³", "·10⁻²¹".
std::string TimesPowerOfTen(int exponent) {
  static const char* const kSuperscript[10] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string power = exponent < 0 ? "·10⁻" : "·10";
  for (char c : std::to_string(std::abs(exponent))) power += kSuperscript[c - '0'];
  return power;
}

}  // namespace

const std::string& DecimalSeparator() { return SeparatorStorage(); }

void SetDecimalSeparator(std::string sep) {
  // Without a separator 1.5 would print as 15, so an empty request falls back to the point.
  if (sep.empty()) sep = ".";
  SeparatorStorage() = std::move(sep);
}

std::string FloatToStrF(double value, int precision, int digits) {
  if (!std::isfinite(value)) return NonFinite(value);
  precision = std::clamp(precision, 1, 18);
  digits = std::clamp(digits, 0, 18);
  DecimalRec rec = ToDecimal(value);
  // The tighter of the two limits wins. 123.456 with precision 7 and 2 decimals keeps 3 + 2 = 5
  // digits and reads 123.46.
  RoundTo(rec, std::min(precision, rec.exponent + digits));
  // Tested after rounding, so that a carry counts: 999.6 at precision 3 becomes 1000, which needs
  // four digits, and with `digits` 2 reads 1.00E+03. In this form `digits` sets the least number
  // of exponent digits, not the decimals.
  if (rec.exponent > precision) return FormatExponent(value, precision, digits);
  std::string out = rec.negative ? "-" : "";
  if (rec.exponent <= 0) {
    out += '0';
  } else {
    for (int i = 0; i < rec.exponent; ++i) out += DigitAt(rec, i);
  }
  if (digits > 0) {
    out += DecimalSeparator();
    // For values below 0.1 the index starts negative and DigitAt supplies the zeros: 0.05 has
    // exponent -1, so two decimals read positions -1 and 0, giving "05".
    for (int j = 0; j < digits; ++j) out += DigitAt(rec, rec.exponent + j);
  }
  return out;
}

std::string FloatToStr(double value) {
  if (!std::isfinite(value)) return NonFinite(value);
  constexpr int kPrecision = 15;
  DecimalRec rec = ToDecimal(value);
  RoundTo(rec, kPrecision);
  if (rec.digits.empty()) return "0";
  std::string out = rec.negative ? "-" : "";
  const int n = static_cast<int>(rec.digits.size());
  // 0.00001 has record exponent -4 and is still written out; 0.000001 becomes 1E-6. At the upper
  // end 1E15 is the first power of ten in exponent form.
  if (rec.exponent > kPrecision || rec.exponent < -4) {
    out += rec.digits[0];
    if (n > 1) out += DecimalSeparator() + rec.digits.substr(1);
    return out + ExponentText(rec.exponent - 1, 0, false);
  }
  if (rec.exponent <= 0) {
    out += '0' + DecimalSeparator() + std::string(-rec.exponent, '0') + rec.digits;
    return out;
  }
  for (int i = 0; i < rec.exponent; ++i) out += DigitAt(rec, i);
  if (n > rec.exponent) out += DecimalSeparator() + rec.digits.substr(rec.exponent);
  return out;
}

std::string IntToStr(long long value) { return std::to_string(value); }

PowerOfTen SplitPowerOfTen(double value, int digits) {
  digits = std::clamp(digits, 1, 15);
  PowerOfTen out;
  if (!std::isfinite(value)) {
    out.mantissa = NonFinite(value);
    return out;
  }
  DecimalRec rec = ToDecimal(value);
  RoundTo(rec, digits);
  if (rec.digits.empty()) {
    out.mantissa = FloatToStrF(0.0, digits, digits - 1);
    return out;
  }
  out.mantissa = rec.negative ? "-" : "";
  out.mantissa += DigitAt(rec, 0);
  if (digits > 1) {
    out.mantissa += DecimalSeparator();
    for (int i = 1; i < digits; ++i) out.mantissa += DigitAt(rec, i);
  }
  // Taken after rounding, so 9.996 at three digits gives mantissa 1.00 and exponent 1.
  out.exponent = rec.exponent - 1;
  return out;
}

std::string PowerOfTenText(double value, int digits) {
  if (!std::isfinite(value)) return NonFinite(value);
  const PowerOfTen p = SplitPowerOfTen(value, digits);
  if (p.exponent == 0) return p.mantissa;
  return p.mantissa + TimesPowerOfTen(p.exponent);
}

std::string ShownFloat(double value) {
  const std::string text = FloatToStr(value);
  const auto e = text.find('E');
  if (e == std::string::npos) return text;
  // The E form is rewritten, so 1E15 shows as 1·10¹⁵. "INF" and "NAN" contain no E and have
  // already been returned.
  return text.substr(0, e) + TimesPowerOfTen(std::atoi(text.c_str() + e + 1));
}

std::string PlainNumberText(double value, int precision, int digits) {
  if (!std::isfinite(value)) return NonFinite(value);
  precision = std::clamp(precision, 1, 18);
  DecimalRec rec = ToDecimal(value);
  RoundTo(rec, precision);
  if (rec.exponent <= precision) return FloatToStrF(value, precision, digits);
  // Too long for FloatToStrF's plain form, so the rounded digits are padded with zeros and the
  // decimals dropped: 12345 at precision 3 reads 12300.
  std::string out = rec.negative ? "-" : "";
  for (int i = 0; i < rec.exponent; ++i) out += DigitAt(rec, i);
  return out;
}

std::string ShownNumber(double value, int precision, int digits, int width) {
  std::string plain = PlainNumberText(value, precision, digits);
  // The width is a threshold for switching form, not a limit on the result: the power form may be
  // longer still.
  if (static_cast<int>(plain.size()) <= width || !std::isfinite(value) || value == 0.0) return plain;
  std::string text = PowerOfTenText(value, precision);
  // Trailing zeros of the mantissa say nothing here.
  const std::string& sep = DecimalSeparator();
  const auto dot = text.find(sep);
  const auto times = text.find("·");
  if (dot != std::string::npos && times != std::string::npos && dot < times) {
    auto end = times;
    while (end > dot + sep.size() && text[end - 1] == '0') --end;
    // With no decimals left the separator goes too: 2.000000·10⁶ becomes 2·10⁶, while 1.500000·10⁶
    // keeps 1.5.
    if (end == dot + sep.size()) end = dot;
    text.erase(end, times - end);
  }
  return text;
}

std::string ReadingText(double value, int digits) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (value == 0.0) return "0";
  digits = std::clamp(digits, 1, 15);
  // The magnitude after rounding: 0.99996 at three digits reads 1.00.
  const int exponent = SplitPowerOfTen(value, digits).exponent;
  if (exponent < -3 || exponent >= 6) return PowerOfTenText(value, digits);
  // Decimals fill up the significant digits: 12.345 at three digits has exponent 1, so one
  // decimal, 12.3. Whole digits are not rounded off: 1234 would need -1 decimals, gets 0 and stays
  // 1234.
  return FloatToStrF(value, 15, std::max(0, digits - 1 - exponent));
}

std::string FixedReadingText(double value, int decimals) {
  // No text fits a width of 0, so this asks for the power form.
  if (std::isfinite(value) && std::abs(value) >= kPlainNumbersBelow) return ShownNumber(value, 7, decimals, 0);
  return FloatToStrF(value, 15, decimals);
}

EConvertError::EConvertError(std::string input) : EConvertError(std::move(input), kNotANumber) {}

// The base is initialised before the members, so the sentence is built from `input` before that
// string is moved away.
EConvertError::EConvertError(std::string input, const char* sentence)
    : std::runtime_error(WithInput(sentence, input)), input_(std::move(input)), sentence_(sentence) {}

ENumberTooLarge::ENumberTooLarge(std::string input) : EConvertError(std::move(input), kTooLarge) {}

double StrToFloat(std::string_view text) {
  const std::string& sep = DecimalSeparator();
  auto fail = [&]() -> double {
    throw EConvertError(std::string(text));
  };
  size_t i = 0, n = text.size();
  auto blank = [&](size_t k) { return text[k] == ' ' || text[k] == '\t'; };
  while (i < n && blank(i)) ++i;
  while (n > i && blank(n - 1)) --n;
  // A copy in the notation std::from_chars reads, with a point whatever the separator in force.
  std::string plain;
  if (i < n && (text[i] == '+' || text[i] == '-')) plain += text[i++];
  int digitCount = 0;
  bool seenSep = false;
  while (i < n) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      plain += c;
      ++digitCount;
      ++i;
    } else if (!seenSep && text.substr(i, sep.size()) == sep) {
      plain += '.';
      seenSep = true;
      i += sep.size();
    } else {
      break;
    }
  }
  // Digits are needed on one side of the separator: "5." and ".5" pass, a lone separator or "e5"
  // does not.
  if (digitCount == 0) return fail();
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    int expDigits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
      plain += text[i++];
      ++expDigits;
    }
    if (expDigits == 0) return fail();
  }
  if (i != n) return fail();
  const char* first = plain.data();
  // std::from_chars accepts no leading plus.
  if (*first == '+') ++first;
  double result = 0.0;
  auto [ptr, ec] = std::from_chars(first, plain.data() + plain.size(), result);
  if (ec == std::errc::result_out_of_range && ptr == plain.data() + plain.size()) {
    // The same error code covers both ends of the range, so the magnitude decides: 1e400 gives 401
    // and throws, 1e-400 gives -399 and becomes a zero that keeps its sign.
    if (DecimalMagnitude(plain) > 0)
      throw ENumberTooLarge(std::string(text));
    return plain[0] == '-' ? -0.0 : 0.0;
  }
  if (ec != std::errc() || ptr != plain.data() + plain.size()) return fail();
  if (!std::isfinite(result))
    throw ENumberTooLarge(std::string(text));
  return result;
}

// Reads the longest number at the start and ignores what follows, so "12abc" gives 12. Text
// without a number, or a number out of range, gives 0.
double CStrToFloat(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const char* first = text.data() + i;
  const char* last = text.data() + text.size();
  // Keeps std::from_chars from taking a second sign or the words "inf" and "nan".
  if (first == last || !((*first >= '0' && *first <= '9') || *first == '.')) return 0.0;
  double result = 0.0;
  auto [ptr, ec] = std::from_chars(first, last, result, std::chars_format::general);
  if (ec != std::errc() || !std::isfinite(result)) return 0.0;
  return negative ? -result : result;
}

}  // namespace orvel
