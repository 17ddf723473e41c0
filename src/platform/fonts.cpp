#include "fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QResource>
#include <cmath>
#include <iterator>

namespace orvel {

int PointsToHeight(int points) {
  // MulDiv rounds to nearest: 8 pt -> -11, 10 pt -> -13, 12 pt -> -16.
  return -static_cast<int>(std::lround(points * 96.0 / 72.0));
}

int HeightToPoints(int height) {
  return static_cast<int>(std::lround(-height * 72.0 / 96.0));
}

namespace {

bool IsSymbolFace(const QString& name) {
  return name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

QString FamilyFor(const QString& name) {
  if (IsSymbolFace(name)) return QString::fromLatin1(kGreekFamily);
  return QString::fromLatin1(kSansFamily);
}

// Pixel size whose ascent + descent equals `cell` in the given face.
int EmForCell(const QString& family, bool bold, int cell) {
  static QHash<QString, double> ratios;
  const QString key = family + (bold ? QStringLiteral("/b") : QStringLiteral("/r"));
  auto it = ratios.find(key);
  if (it == ratios.end()) {
    QFont probe(family);
    probe.setPixelSize(100);
    probe.setBold(bold);
    QFontMetricsF fm(probe);
    it = ratios.insert(key, (fm.ascent() + fm.descent()) / 100.0);
  }
  return std::max(1, static_cast<int>(std::lround(cell / it.value())));
}

// The original sans face was a bitmap face with a few fixed sizes: a request
// took the largest size that fits (cell height for positive heights, letter
// height for negative ones), or the smallest size when none fits. The fixed
// layouts were made with those sizes, so ours snaps the same way.
struct RasterSize {
  int cell;
  int em;
};
constexpr RasterSize kRasterSizes[] = {{13, 11}, {16, 13}, {20, 16}, {23, 19}, {29, 24}, {37, 32}};

int SnapToRaster(int height) {
  const bool byCell = height > 0;
  const int wanted = std::abs(height);
  const RasterSize& largest = kRasterSizes[std::size(kRasterSizes) - 1];
  if (wanted > (byCell ? largest.cell : largest.em)) return 0;  // beyond them: drawn as asked
  int em = kRasterSizes[0].em;
  for (const RasterSize& r : kRasterSizes)
    if ((byCell ? r.cell : r.em) <= wanted) em = r.em;
  return em;
}

}  // namespace

QFont ToQFont(const TFont& font) {
  const QString family = FamilyFor(font.Name);
  QFont q(family);
  q.setStyleStrategy(QFont::PreferDefault);
  q.setHintingPreference(QFont::PreferFullHinting);
  q.setBold(font.Bold);
  int px = IsSymbolFace(font.Name) ? 0 : SnapToRaster(font.Height);
  if (px == 0)
    px = font.Height < 0 ? -font.Height : EmForCell(family, font.Bold, std::max(1, font.Height));
  q.setPixelSize(std::max(1, px));
  return q;
}

QString MapText(const TFont& font, const QString& text) {
  if (!IsSymbolFace(font.Name)) return text;
  // The Symbol face's letter assignment.
  static const char16_t lower[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι',
                                     u'ϕ', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                     u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
  static const char16_t upper[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι',
                                     u'ϑ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο', u'Π', u'Θ', u'Ρ',
                                     u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z') {
      // "j" is the program's phi; the face's own j is the open variant.
      out += QChar(u == 'j' ? u'φ' : lower[u - 'a']);
    } else if (u >= 'A' && u <= 'Z') {
      out += QChar(upper[u - 'A']);
    } else {
      out += c;
    }
  }
  return out;
}

QStringList RegisterCarriedFonts() {
  static const QStringList failed = [] {
    QStringList files;
    const QDir dir(QStringLiteral(":/fonts"));
    for (const QString& name : dir.entryList(QDir::Files)) {
      // The faces are stored uncompressed: Qt reads them where they lie.
      const QResource face(dir.filePath(name));
      const QByteArray data =
          face.compressionAlgorithm() == QResource::NoCompression
              ? QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), face.size())
              : face.uncompressedData();
      if (QFontDatabase::addApplicationFontFromData(data) < 0) files << name;
    }
    return files;
  }();
  return failed;
}

QStringList MissingFontFamilies() {
  QStringList missing;
  const QStringList families = QFontDatabase::families();
  for (const char* f : {kSansFamily, kGreekFamily}) {
    if (!families.contains(QString::fromLatin1(f), Qt::CaseInsensitive))
      missing << QString::fromLatin1(f);
  }
  return missing;
}

}  // namespace orvel
