/*
 * Checks how the program's font descriptions become real fonts: points against pixel heights, the
 * snapping of the sans sizes, and the Symbol letters that stand for Greek ones. It also loads the
 * font files carried in the program and compares them with the list of faces needed. Fixed layouts
 * depend on these widths and sizes, so a changed font file or rounding shows up here first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <set>
#include <tuple>

#include "fonts.h"

using namespace orvel;

TEST(Fonts, PointsAndHeights) {
  // The numbers fit 96 pixels to the inch: 8 points are 8 * 96 / 72 = 10.67, rounded to 11. The
  // minus sign says that the letters are measured, not the whole cell.
  EXPECT_EQ(PointsToHeight(8), -11);
  EXPECT_EQ(PointsToHeight(10), -13);
  EXPECT_EQ(PointsToHeight(12), -16);
  EXPECT_EQ(HeightToPoints(-11), 8);
  EXPECT_EQ(HeightToPoints(-13), 10);
  TFont f;
  EXPECT_EQ(f.Size(), 8);
  f.SetSize(10);
  EXPECT_EQ(f.Height, -13);
}

TEST(Fonts, TheFacesAreInstalled) {
  EXPECT_TRUE(MissingFontFamilies().isEmpty()) << MissingFontFamilies().join(", ").toStdString();
}

// The sans face snaps to the sizes of the original bitmap face: the largest
// whose cell (positive heights) or letters (negative ones) fit, else the
// smallest; beyond them it draws as asked.
TEST(Fonts, SansHeightsSnapToTheBitmapSizes) {
  // -15 takes 13, as 16 would be too large; -9 is below every size and takes the smallest, 11. For
  // cells the steps lie elsewhere: 19 still gives 13, and 20 is the first to give 16.
  struct Case {
    int height;
    int letters;
  } cases[] = {{-11, 11}, {-13, 13}, {-16, 16}, {-12, 11}, {-15, 13}, {-9, 11},
               {12, 11},  {13, 11},  {15, 11},  {16, 13},  {19, 13}, {20, 16}};
  for (const auto& c : cases) {
    TFont f;
    f.Height = c.height;
    EXPECT_EQ(ToQFont(f).pixelSize(), c.letters) << c.height;
  }
  TFont big;
  big.Height = -48;
  EXPECT_EQ(ToQFont(big).pixelSize(), 48);
}

TEST(Fonts, SymbolHeightsAreTakenAsTheyAre) {
  TFont f;
  f.Name = "Symbol";
  // The sans face would snap this height to 13; Symbol keeps 15.
  f.Height = -15;
  EXPECT_EQ(ToQFont(f).pixelSize(), 15);
  f.Height = 16;
  const QFontMetrics fm(ToQFont(f));
  // A positive height is the whole cell, ascent and descent together; one pixel is allowed for
  // rounding.
  EXPECT_NEAR(fm.ascent() + fm.descent(), 16, 1);
}

TEST(Fonts, TheSansFaceIsNarrowEnoughForFixedLayouts) {
  TFont f;  // "MS Sans Serif" 8 pt
  const QFontMetrics fm(ToQFont(f));
  EXPECT_LE(fm.horizontalAdvance(QStringLiteral("Přechodová charakteristika")), 140);
  // QFontInfo names the face really in use, so a silent replacement by another font is noticed
  // here.
  EXPECT_EQ(QFontInfo(ToQFont(f)).family(), QString::fromLatin1(kSansFamily));
}

TEST(Fonts, SymbolLettersShowGreek) {
  TFont symbol;
  symbol.Name = "Symbol";
  EXPECT_EQ(MapText(symbol, "w"), QStringLiteral("ω"));
  EXPECT_EQ(MapText(symbol, "j"), QStringLiteral("φ"));
  EXPECT_EQ(MapText(symbol, "p"), QStringLiteral("π"));
  EXPECT_EQ(MapText(symbol, "t"), QStringLiteral("τ"));
  EXPECT_EQ(MapText(symbol, "J"), QStringLiteral("ϑ"));
  // Characters without a Greek counterpart, such as digits, pass through unchanged.
  EXPECT_EQ(MapText(symbol, "2p"), QStringLiteral("2π"));
  TFont sans;
  EXPECT_EQ(MapText(sans, "wjp"), QStringLiteral("wjp"));
  const QFontMetrics fm(ToQFont(symbol));
  // The glyphs must be in the face itself, or the system would borrow them from another font.
  for (QChar c : QStringLiteral("ωφπτϑ")) EXPECT_TRUE(fm.inFont(c)) << int(c.unicode());
}

// Every face the program draws with is carried in the program (so no system
// font decides a picture), and each registers.
TEST(Fonts, TheProgramCarriesEveryFaceItDrawsWith) {
  using Face = std::tuple<QString, bool, bool>;  // family, bold, italic
  const std::set<Face> expected = {
      {"Liberation Sans", false, false},       {"Liberation Sans", true, false},
      {"Liberation Sans", false, true},        {"Liberation Sans", true, true},
      {"Liberation Sans Narrow", false, false}, {"DejaVu Sans", false, false},
      {"DejaVu Sans", true, false}};
  std::set<Face> carried;
  // A path starting with a colon is read from the resources built into the program, not from the
  // disk.
  const QDir dir(QStringLiteral(":/fonts"));
  for (const QString& name : dir.entryList(QDir::Files)) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    // Reads the bytes directly, without registering the font, so the result does not depend on
    // what is installed.
    const QRawFont face(file.readAll(), 12);
    ASSERT_TRUE(face.isValid()) << name.toStdString();
    // A slanted face counts as italic too: anything but the normal style does.
    carried.insert({face.familyName(), face.weight() >= QFont::Bold,
                    face.style() != QFont::StyleNormal});
  }
  // Comparing whole sets catches a face too many as well as one missing.
  EXPECT_EQ(carried, expected);
  EXPECT_TRUE(RegisterCarriedFonts().isEmpty()) << RegisterCarriedFonts().join(", ").toStdString();
}
