#pragma once
// Font faces and sizes of the original, mapped to faces every machine has.
#include <QFont>
#include <QString>
#include <QStringList>

#include "colors.h"

namespace orvel {

// The face that stands for "MS Sans Serif": narrow enough that texts laid out
// at fixed coordinates for the original face do not run into their neighbours,
// with every Czech glyph. The program carries its faces (RegisterCarriedFonts).
inline constexpr const char* kSansFamily = "Liberation Sans";
// The face that draws the Greek letters written in the "Symbol" face.
inline constexpr const char* kGreekFamily = "DejaVu Sans";

// Points at 96 dpi to the original's (negative) font height and back.
int PointsToHeight(int points);
int HeightToPoints(int height);

struct TFont {
  QString Name = QStringLiteral("MS Sans Serif");
  // Negative: character (em) height in pixels; positive: cell height.
  int Height = -11;
  TColor Color = clBlack;
  bool Bold = false;

  int Size() const { return HeightToPoints(Height); }
  void SetSize(int points) { Height = PointsToHeight(points); }
  bool operator==(const TFont&) const = default;
};

// The Qt font that draws `font` (pixel sized, so the same at any dpi).
QFont ToQFont(const TFont& font);

// Letters written in the "Symbol" face show Greek letters; any other face
// shows the text as it is.
QString MapText(const TFont& font, const QString& text);

// Registers the faces the program carries (resources under :/fonts) with Qt's
// font database, so that every machine draws with the same faces whatever it
// has installed. Once per process, after the application object exists;
// returns the files that could not be registered.
QStringList RegisterCarriedFonts();

// Makes sure the faces above exist; returns the families that are missing.
QStringList MissingFontFamilies();

}  // namespace orvel
