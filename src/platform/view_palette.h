#pragma once
// The palettes: tables of the colours shown for the colours the windows
// describe. A window asks for a named colour in a role (a surface's fill, a
// line, a text), and the surface it draws on resolves it through the palette
// in force at the moment of drawing, by the kind of surface it is (a chart,
// a window on a dark or a light ground). The described palette shows the
// described colours, each one that would not stand out from its ground
// replaced by a darker one of its hue; the projector palette shows every
// window on a light ground with dark, saturated ink.
#include <QObject>

#include "colors.h"

namespace orvel {

enum class ColourUse { Fill, Line, Text };
enum class SurfaceKind { Window, Chart };

class ViewPalette : public QObject {
  Q_OBJECT
 public:
  enum class Kind { Described, Projector };
  static ViewPalette& Instance();

  Kind Chosen() const { return kind_; }
  void Choose(Kind kind);
  // Reads the remembered palette (and remembers each choice from then on).
  void Load();

  // The colour shown for `described` used as `use` on a surface of `kind`
  // whose own described colour is `ground`.
  TColor Shown(TColor described, ColourUse use, SurfaceKind kind, TColor ground) const;
  // The width a line of `described` colour is drawn with (curves and stems
  // of a chart are 2 pixels wide on the projector).
  int LineWidth(int width, TColor described, SurfaceKind kind) const;

 signals:
  // Every window repaints in the new palette (its state is kept).
  void Changed();

 private:
  ViewPalette() = default;
  Kind kind_ = Kind::Described;
  bool remembered_ = false;
};

// WCAG 2.1 relative luminance and contrast ratio.
double RelativeLuminance(TColor c);
double ContrastRatio(TColor a, TColor b);
// `c` itself when it has `ratio` against `ground`, otherwise the nearest
// colour of its hue that has: darker on a light ground, lighter on a dark one.
TColor Legible(TColor c, TColor ground, double ratio);
// The contrast a text needs against what lies under it, and a line against
// its chart's ground.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kLineContrast = 3.0;

}  // namespace orvel
