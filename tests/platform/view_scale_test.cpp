/*
 * Opens small windows laid out in design pixels, changes the zoom and compares the real geometry,
 * fonts and image sizes with the design numbers times the scale. The later tests check which scale
 * fits a screen, how the zoom and palette choices are stored and loaded, and whether replacement
 * colours reach a given contrast. ViewScale and ViewPalette are single instances shared by the
 * tests, so a choice outlives the test that made it and has to be put back.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <map>
#include <QSettings>
#include <QTemporaryDir>

#include "exercise_window.h"
#include "fonts.h"
#include "view_palette.h"
#include "view_scale.h"

using namespace orvel;

namespace {

// A window as the exercises build one: a button and a picture placed at
// design coordinates, a painted text and a stage it keeps.
class Zoomed : public ExerciseWindow {
 public:
  Zoomed() : ExerciseWindow(QStringLiteral("Zvětšení")) {
    Button = new QPushButton(QStringLiteral("Start"), this);
    Button->setGeometry(752, 440, 129, 57);
    TFont f;
    f.Height = -13;
    Button->setFont(ToQFont(f));
    Picture = new Surface(this);
    Picture->setGeometry(440, 144, 455, 273);
    Picture->OnPaint = [this] {
      Canvas* c = Picture->GetCanvas();
      c->Brush.Color = clRed;
      c->Rectangle(0, 0, 10, 10);
      paintedWidth = Picture->width();
    };
  }
  QPushButton* Button;
  Surface* Picture;
  // Set by a test before it zooms. A zoom that rebuilt the window instead of moving its controls
  // would bring this back to 0.
  int stage = 0;
  int paintedWidth = 0;
};

// A picture that sets its own size in design pixels whenever it is resized,
// as a chart snapping its width class does.
class Snapping : public Surface {
 public:
  using Surface::Surface;

 protected:
  // width() and height() give design pixels here, so the call asks for the size the picture
  // already has. It must come out as the same real size, or each resize would set off another and
  // the size would drift.
  void resizeEvent(QResizeEvent* e) override {
    Surface::resizeEvent(e);
    resize(width(), height());
  }
};

class ViewScaleTest : public ::testing::Test {
 protected:
  // Runs even when an ASSERT ends the test early, so the next window is built at 100 % again.
  void TearDown() override { ViewScale::Instance().Choose(100); }
};

TEST_F(ViewScaleTest, EveryDesignCoordinateIsMultipliedAndTheWindowKeepsItsState) {
  Zoomed w;
  w.Open();
  w.stage = 3;
  ViewScale::Instance().Choose(200);
  EXPECT_EQ(w.size(), QSize(1800, 1200));
  EXPECT_EQ(w.Button->geometry(), QRect(1504, 880, 258, 114));
  EXPECT_EQ(w.Button->font().pixelSize(), 26);
  EXPECT_EQ(w.font().pixelSize(), 22);
  // The picture speaks design pixels and is drawn at the final size.
  EXPECT_EQ(w.Picture->width(), 455);
  // The qualified call goes past the surface's own width() to the real widget: 455 * 2 = 910.
  EXPECT_EQ(w.Picture->QWidget::width(), 910);
  const QImage& image = w.Picture->Image();
  // The image has the real pixels, 455 * 2 by 273 * 2. Its pixel ratio of 2 lets OnPaint keep
  // drawing in design coordinates.
  EXPECT_EQ(image.size(), QSize(910, 546));
  EXPECT_DOUBLE_EQ(image.devicePixelRatio(), 2.0);
  EXPECT_EQ(w.stage, 3);

  ViewScale::Instance().Choose(125);
  // The right edge is (752 + 129) * 1.25 = 1101.25, rounded to 1101, and 1101 - 940 gives the
  // width 161.
  EXPECT_EQ(w.Button->geometry(), QRect(940, 550, 161, 71));  // edges at 1101 and 621
  EXPECT_EQ(w.Picture->width(), 455);
  ViewScale::Instance().Choose(100);
  // Must come from the kept design numbers: dividing the rounded width back, 161 / 1.25 = 128.8,
  // would not give 129 without rounding again.
  EXPECT_EQ(w.Button->geometry(), QRect(752, 440, 129, 57));
  EXPECT_EQ(w.Button->font().pixelSize(), 13);
  EXPECT_EQ(w.size(), QSize(900, 600));
  w.Close();
}

TEST_F(ViewScaleTest, ControlsPlacedByTheWindowWhileZoomedAreTakenAsDesign) {
  Zoomed w;
  w.Open();
  ViewScale::Instance().Choose(150);
  w.Button->setGeometry(10, 20, 100, 40);  // the window's own code, in design pixels
  w.Picture->setGeometry(100, 100, 200, 100);
  // A surface scales what it is given at once: 100 * 1.5 = 150 and 200 * 1.5 = 300.
  EXPECT_EQ(w.Picture->QWidget::geometry(), QRect(150, 150, 300, 150));
  ViewScale::Instance().Choose(200);
  // Twice the numbers given at 150 %. Had they been taken as already zoomed, x would be 10 / 1.5 *
  // 2, about 13, instead of 20.
  EXPECT_EQ(w.Button->geometry(), QRect(20, 40, 200, 80));
  EXPECT_EQ(w.Picture->QWidget::geometry(), QRect(200, 200, 400, 200));
  w.Close();
}

TEST_F(ViewScaleTest, GoingBackAndForthKeepsEveryDesignSize) {
  Zoomed w;
  auto* snapping = new Snapping(&w);
  snapping->setGeometry(144, 64, 500, 345);
  w.Open();
  // Several rounds, so that a rounding error or a size fed back by resizeEvent adds up and shows.
  for (int round = 0; round < 4; ++round) {
    ViewScale::Instance().Choose(200);
    EXPECT_EQ(snapping->QWidget::geometry(), QRect(288, 128, 1000, 690));
    EXPECT_EQ(snapping->size(), QSize(500, 345));
    ViewScale::Instance().Choose(100);
    EXPECT_EQ(snapping->QWidget::geometry(), QRect(144, 64, 500, 345));
  }
  w.Close();
}

TEST_F(ViewScaleTest, EveryWindowHasTheZoomKeys) {
  Zoomed w;
  std::map<QString, QShortcut*> keys;
  for (QShortcut* s : w.findChildren<QShortcut*>()) keys[s->key().toString()] = s;
  ViewScale::Instance().Choose(100);
  // Asserted before use, because operator[] on a missing key would insert a null pointer and the
  // emit would go through it.
  ASSERT_TRUE(keys.count(QStringLiteral("Ctrl++")) && keys.count(QStringLiteral("Ctrl+-")) &&
              keys.count(QStringLiteral("Ctrl+0")));
  // The signal is emitted directly, so the window needs neither focus nor to be open.
  emit keys[QStringLiteral("Ctrl++")]->activated();
  EXPECT_EQ(ViewScale::Instance().Chosen(), 125);
  emit keys[QStringLiteral("Ctrl++")]->activated();
  emit keys[QStringLiteral("Ctrl+-")]->activated();
  EXPECT_EQ(ViewScale::Instance().Chosen(), 125);
  emit keys[QStringLiteral("Ctrl+0")]->activated();
  EXPECT_EQ(ViewScale::Instance().Chosen(), 100);
}

TEST_F(ViewScaleTest, StepsGoThroughTheLevelsAndZeroGoesBack) {
  ViewScale& v = ViewScale::Instance();
  v.Choose(100);
  std::vector<int> seen;
  for (int i = 0; i < 7; ++i) {
    v.Step(1);
    seen.push_back(v.Chosen());
  }
  // Five steps lead from 100 to the top level, 300; the last two stay there.
  EXPECT_EQ(seen, (std::vector<int>{125, 150, 200, 250, 300, 300, 300}));
  v.Step(-1);
  EXPECT_EQ(v.Chosen(), 250);
  v.Step(0);
  EXPECT_EQ(v.Chosen(), 100);
  v.Step(-1);
  EXPECT_EQ(v.Chosen(), 100);
  v.Choose(137);  // not a level
  EXPECT_EQ(v.Chosen(), 100);
}

TEST(FitScale, TheLargestScaleNotAboveTheWishThatFits) {
  const struct {
    QSize client;
    QRect area;
    double wanted, expected;
  } cases[] = {
      // The frame (8 wide, 34 high) keeps its size.
      {{900, 600}, {0, 0, 800, 600}, 1.0, 0.88},    // 792/900
      {{900, 700}, {0, 0, 800, 600}, 1.0, 0.8},     // 566/700 = 0.808
      {{900, 600}, {0, 0, 1024, 740}, 1.0, 1.0},
      {{900, 600}, {0, 0, 1920, 1040}, 2.0, 1.67},  // 1006/600
      {{900, 600}, {0, 0, 3840, 2120}, 2.0, 2.0},
  };
  // The tighter side decides, rounded down to hundredths and capped by the wish. For 1920 x 1040
  // the height gives (1040 - 34) / 600 = 1.676, so 1.67; 1.68 would need 1008 pixels where 1006
  // are free.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(FitScale(c.client, c.area, c.wanted), c.expected);
}

TEST(FitScale, FitTheScreenPicksTheLargestLevelForTheLargestWindow) {
  ViewScale& v = ViewScale::Instance();
  v.Choose(kZoomFit);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const double s = v.Scale();
  // The main window's design (881 x 795 inside its frame) is the largest here.
  EXPECT_LE(795 * s + 34, area.height());
  const auto& levels = ZoomLevels();
  // Adding 0.5 rounds to a whole percent, so a product just under a level does not find that same
  // level as the next one.
  const auto next = std::upper_bound(levels.begin(), levels.end(), static_cast<int>(s * 100 + 0.5));
  // The next level up must be too tall. With 1080 pixels free, 125 % needs 795 * 1.25 + 34 =
  // 1027.75 and fits, while 150 % needs 1226.5. At the top level there is no next one to check.
  if (next != levels.end()) EXPECT_GT(795 * *next / 100.0 + 34, area.height());
  v.Choose(100);
}

}  // namespace

namespace {

TEST(ViewChoices, AreRememberedOnceTheProgramHasReadThem) {
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  // Written past the two instances, so only Load can bring these values in.
  QSettings().setValue(QStringLiteral("view/zoom"), 250);
  QSettings().setValue(QStringLiteral("view/palette"), QStringLiteral("projector"));
  ViewScale::Instance().Load();
  ViewPalette::Instance().Load();
  EXPECT_EQ(ViewScale::Instance().Chosen(), 250);
  EXPECT_EQ(ViewPalette::Instance().Chosen(), ViewPalette::Kind::Projector);
  ViewScale::Instance().Choose(kZoomFit);
  ViewPalette::Instance().Choose(ViewPalette::Kind::Described);
  // Choose stores the value at once; no separate save is called.
  EXPECT_EQ(QSettings().value(QStringLiteral("view/zoom")).toInt(), kZoomFit);
  EXPECT_EQ(QSettings().value(QStringLiteral("view/palette")).toString(), QStringLiteral("described"));
  QSettings().setValue(QStringLiteral("view/zoom"), 137);  // no level: 100 %
  ViewScale::Instance().Load();
  EXPECT_EQ(ViewScale::Instance().Chosen(), 100);
}

// The replacement colours keep their hue and reach the contrast asked for.
TEST(Legible, TheNearestColourOfTheSameHueThatStandsOut) {
  const struct {
    TColor colour, ground;
    double ratio;
  } cases[] = {{clYellow, cl3DLight, 3.0}, {clFuchsia, cl3DLight, 3.0}, {clRed, clSilver, 3.0},
               {clGreen, RGB(204, 204, 204), 7.0}, {clBlue, clBlack, 4.5}, {clYellow, clAqua, 4.5}};
  for (const auto& c : cases) {
    const TColor shown = Legible(c.colour, c.ground, c.ratio);
    EXPECT_GE(ContrastRatio(shown, c.ground), c.ratio) << std::hex << c.colour;
    EXPECT_EQ(QColor::fromRgb(shown).hsvHue(), QColor::fromRgb(c.colour).hsvHue()) << std::hex << c.colour;
  }
  EXPECT_EQ(Legible(clBlack, clWhite, 4.5), clBlack);  // already standing out
  // WCAG's own figures: black on white 21 : 1, the yellow curve on the charts' grey 1.2 : 1.
  EXPECT_NEAR(ContrastRatio(clBlack, clWhite), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(clYellow, cl3DLight), 1.20, 0.01);
}

// Every colour the described charts show stands out from their grey.
TEST(Palette, TheDescribedChartsColoursStandOutFromTheirGround) {
  ViewPalette::Instance().Choose(ViewPalette::Kind::Described);
  for (TColor c : {clRed, clBlue, clYellow, clFuchsia, clBlack}) {
    const TColor shown = ViewPalette::Instance().Shown(c, ColourUse::Line, SurfaceKind::Chart, cl3DLight);
    EXPECT_GE(ContrastRatio(shown, cl3DLight), 3.0) << std::hex << c;
  }
  ViewPalette::Instance().Choose(ViewPalette::Kind::Projector);
  for (TColor c : {clRed, clBlue, clYellow, clFuchsia, clBlack}) {
    // This palette may replace the ground too, so the lines are measured against the ground as
    // shown, not against cl3DLight.
    const TColor ground = ViewPalette::Instance().Shown(cl3DLight, ColourUse::Fill, SurfaceKind::Chart, cl3DLight);
    const TColor shown = ViewPalette::Instance().Shown(c, ColourUse::Line, SurfaceKind::Chart, cl3DLight);
    EXPECT_GE(ContrastRatio(shown, ground), 4.5) << std::hex << c;
    // With a ground of luminance 0.9, a ratio of 4.5 leaves the lines at most 0.95 / 4.5 - 0.05,
    // about 0.16.
    EXPECT_GE(RelativeLuminance(ground), 0.9);
  }
  ViewPalette::Instance().Choose(ViewPalette::Kind::Described);
}

}  // namespace
