#pragma once
// Reading a number as a student reads it off the screen.
#include <QLocale>
#include <QString>
#include <cmath>
#include <optional>

namespace orvel::checks {

// A printed number and the unit of its last digit.
struct PrintedNumber {
  double value = 0.0;
  double lastDigit = 1.0;
};

// Plain fixed or exponent notation ("1.9E3", "1.9·10³", "-1·10⁻²¹") with "."
// as separator; anything else (a "," separator, words) is no number.
inline std::optional<PrintedNumber> ParseNumber(const QString& raw) {
  QString text = raw.trimmed();
  if (text.isEmpty()) return std::nullopt;
  // "1.9·10³" reads as 1.9e3.
  if (const int times = text.indexOf(QStringLiteral("·10")); times > 0) {
    static const QString kSuperscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString exponent;
    for (const QChar ch : text.mid(times + 3)) {
      if (ch == QChar(0x207B)) exponent += QLatin1Char('-');
      else if (const int d = kSuperscripts.indexOf(ch); d >= 0) exponent += QChar(u'0' + d);
      else return std::nullopt;
    }
    if (exponent.isEmpty() || exponent == QLatin1String("-")) return std::nullopt;
    text = text.left(times) + QLatin1Char('e') + exponent;
  }
  QLocale c = QLocale::c();
  c.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double value = c.toDouble(text, &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  QString mantissa = text;
  int exponent = 0;
  if (const int e = text.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive); e >= 0) {
    exponent = text.mid(e + 1).toInt(&ok);
    if (!ok) return std::nullopt;
    mantissa = text.left(e);
  }
  const int dot = mantissa.indexOf(QLatin1Char('.'));
  const int decimals = dot < 0 ? 0 : static_cast<int>(mantissa.size()) - dot - 1;
  return PrintedNumber{value, std::pow(10.0, exponent - decimals)};
}

}  // namespace orvel::checks
