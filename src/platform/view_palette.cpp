#include "view_palette.h"

#include <QSettings>
#include <cmath>
#include <initializer_list>

namespace orvel {
namespace {

constexpr const char* kSettingsKey = "view/palette";

struct Swap {
  TColor described, shown;
};

// The described palette. On the charts' light grey, yellow (1.2 : 1) and
// fuchsia (2.4 : 1) would not stand out: a dark gold and a dark magenta of
// their hues do (4.7 : 1 and 5.5 : 1, texts included).
constexpr Swap kDescribedChart[] = {{clYellow, RGB(120, 96, 0)}, {clFuchsia, RGB(160, 0, 160)}};
// On the light windows red text would reach 3.5 : 1 only.
constexpr Swap kDescribedLightText[] = {{clRed, RGB(192, 0, 0)}, {clYellow, RGB(120, 96, 0)},
                                        {clFuchsia, RGB(160, 0, 160)}};

// The projector palette: white grounds, black text, dark grey axes and grid,
// dark saturated curves.
constexpr Swap kProjectorChartFill[] = {{cl3DLight, clWhite}, {clAqua, clWhite}, {clSilver, clWhite}};
constexpr Swap kProjectorChartLine[] = {{clBlack, RGB(64, 64, 64)}, {clRed, RGB(176, 0, 0)},
                                        {clBlue, RGB(0, 0, 176)},   {clYellow, RGB(120, 96, 0)},
                                        {clFuchsia, RGB(144, 0, 144)}, {clLime, RGB(0, 112, 0)},
                                        {clAqua, RGB(0, 104, 120)}};
constexpr Swap kProjectorChartText[] = {{clRed, RGB(176, 0, 0)},       {clBlue, RGB(0, 0, 176)},
                                        {clYellow, RGB(120, 96, 0)},   {clFuchsia, RGB(144, 0, 144)},
                                        {clLime, RGB(0, 112, 0)},      {clAqua, RGB(0, 104, 120)}};
// A dark window turns light: its black ground white, its yellow ink black,
// the water, the heated column and the coloured parts darker or lighter so
// that they keep standing out from the white and from what they hold.
constexpr Swap kProjectorDarkFill[] = {{clBlack, clWhite},         {clYellow, RGB(232, 184, 0)},
                                       {clAqua, RGB(150, 222, 240)}, {clRed, RGB(200, 40, 40)},
                                       {clWhite, RGB(240, 240, 240)}, {clNavy, RGB(200, 210, 240)}};
constexpr Swap kProjectorDarkLine[] = {{clBlack, clWhite},         {clYellow, clBlack},
                                       {clAqua, RGB(0, 104, 120)}, {clRed, RGB(176, 0, 0)},
                                       {clWhite, clBlack},         {clBlue, RGB(0, 0, 176)},
                                       {clLime, RGB(0, 112, 0)},   {clFuchsia, RGB(144, 0, 144)}};
constexpr Swap kProjectorDarkText[] = {{clBlack, clWhite},         {clYellow, clBlack},
                                       {clAqua, RGB(0, 90, 104)},  {clRed, RGB(176, 0, 0)},
                                       {clWhite, clBlack},         {clBlue, RGB(0, 0, 176)},
                                       {clLime, RGB(0, 100, 0)},   {clFuchsia, RGB(144, 0, 144)}};
// The pulse pictures' own grey, too.
constexpr TColor kPictureGrey = RGB(204, 204, 204);
constexpr Swap kProjectorLightFill[] = {{clBtnFace, clWhite}, {cl3DLight, clWhite}, {kPictureGrey, clWhite}};
constexpr Swap kProjectorLightLine[] = {{kPictureGrey, clWhite}, {clRed, RGB(176, 0, 0)}, {clBlue, RGB(0, 0, 176)},
                                        {clYellow, RGB(120, 96, 0)}, {clFuchsia, RGB(144, 0, 144)},
                                        {clGreen, RGB(0, 112, 0)}};
constexpr Swap kProjectorLightText[] = {{clRed, RGB(176, 0, 0)},     {clBlue, RGB(0, 0, 176)},
                                        {clYellow, RGB(120, 96, 0)}, {clFuchsia, RGB(144, 0, 144)},
                                        {clGreen, RGB(0, 100, 0)}};

template <size_t N>
TColor Look(const Swap (&table)[N], TColor c) {
  for (const Swap& s : table)
    if (s.described == c) return s.shown;
  return c;
}

double Linear(int channel) {
  const double v = channel / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(TColor c) {
  return 0.2126 * Linear((c >> 16) & 0xFF) + 0.7152 * Linear((c >> 8) & 0xFF) + 0.0722 * Linear(c & 0xFF);
}

double ContrastRatio(TColor a, TColor b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor Legible(TColor c, TColor ground, double ratio) {
  if (ContrastRatio(c, ground) >= ratio) return c;
  const bool darken = RelativeLuminance(ground) > 0.18;
  const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
  // Darker: every channel scaled down alike; lighter: mixed with white. Both
  // keep the hue. The least change that reaches the ratio, by bisection.
  auto at = [&](double t) {
    if (darken) return RGB(static_cast<int>(r * (1 - t)), static_cast<int>(g * (1 - t)), static_cast<int>(b * (1 - t)));
    return RGB(static_cast<int>(r + (255 - r) * t), static_cast<int>(g + (255 - g) * t),
               static_cast<int>(b + (255 - b) * t));
  };
  double lo = 0, hi = 1;
  for (int i = 0; i < 24; ++i) {
    const double mid = (lo + hi) / 2;
    (ContrastRatio(at(mid), ground) >= ratio ? hi : lo) = mid;
  }
  return at(hi);
}

ViewPalette& ViewPalette::Instance() {
  static ViewPalette* instance = new ViewPalette;
  return *instance;
}

void ViewPalette::Load() {
  remembered_ = true;
  kind_ = QSettings().value(QLatin1String(kSettingsKey)).toString() == QLatin1String("projector") ? Kind::Projector
                                                                                                  : Kind::Described;
}

void ViewPalette::Choose(Kind kind) {
  kind_ = kind;
  if (remembered_)
    QSettings().setValue(QLatin1String(kSettingsKey),
                         kind == Kind::Projector ? QStringLiteral("projector") : QStringLiteral("described"));
  emit Changed();
}

TColor ViewPalette::Shown(TColor described, ColourUse use, SurfaceKind kind, TColor ground) const {
  const bool dark = RelativeLuminance(ground) < 0.2;
  if (kind_ == Kind::Described) {
    if (kind == SurfaceKind::Chart) return use == ColourUse::Fill ? described : Look(kDescribedChart, described);
    if (!dark && use == ColourUse::Text) return Look(kDescribedLightText, described);
    return described;
  }
  if (kind == SurfaceKind::Chart) {
    switch (use) {
      case ColourUse::Fill: return Look(kProjectorChartFill, described);
      case ColourUse::Line: return Look(kProjectorChartLine, described);
      case ColourUse::Text: return Look(kProjectorChartText, described);
    }
  }
  if (dark) {
    switch (use) {
      case ColourUse::Fill: return Look(kProjectorDarkFill, described);
      case ColourUse::Line: return Look(kProjectorDarkLine, described);
      case ColourUse::Text: return Look(kProjectorDarkText, described);
    }
  }
  switch (use) {
    case ColourUse::Fill: return Look(kProjectorLightFill, described);
    case ColourUse::Line: return Look(kProjectorLightLine, described);
    case ColourUse::Text: return Look(kProjectorLightText, described);
  }
  return described;
}

int ViewPalette::LineWidth(int width, TColor described, SurfaceKind kind) const {
  // On the projector a chart's curves and stems are 2 pixels wide; its axes
  // and grid (black) keep their width.
  if (kind_ == Kind::Projector && kind == SurfaceKind::Chart && described != clBlack && width < 2) return 2;
  return width;
}

}  // namespace orvel
