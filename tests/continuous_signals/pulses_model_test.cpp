#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>
#include <random>
#include <vector>

#include "pulses_model.h"

using namespace orvel;

namespace {

constexpr std::int32_t kSentinel = 777777;

// Two chart buffers whose never-drawn part holds a sentinel, so a write
// outside samples 0..420 shows.
struct Charts {
  std::array<std::int32_t, kPulseChartData> g1{};
  std::array<std::int32_t, kPulseChartData> g2{};
  Charts() {
    for (int i = kPulseSamples; i < kPulseChartData; ++i) g1[i] = g2[i] = kSentinel;
  }
  PulseChartData G1() { return PulseChartData(g1); }
  PulseChartData G2() { return PulseChartData(g2); }
  void ExpectTailUntouched() const {
    for (int i = kPulseSamples; i < kPulseChartData; ++i) {
      ASSERT_EQ(g1[i], kSentinel) << "graf1 " << i;
      ASSERT_EQ(g2[i], kSentinel) << "graf2 " << i;
    }
  }
};

void ExpectMirrored(const std::array<std::int32_t, kPulseChartData>& data, int centreLeft,
                    int centreRight) {
  for (int k = 0; centreLeft - k >= 0; ++k) {
    ASSERT_EQ(data[centreLeft - k], data[centreRight + k]) << "k " << k;
  }
}

TEST(PulsesModel, PickSetsSelectionAndPickValues) {
  SamplePulseChoice c;
  EXPECT_EQ(c.Selection, kNoPulse);
  PickPulse(c, kHfPulse);
  EXPECT_EQ(c.Selection, 3);
  EXPECT_TRUE(c.PickPending);
  EXPECT_DOUBLE_EQ(c.Amplitude, 0.5);
  EXPECT_DOUBLE_EQ(c.PulseWidth, 0.8);
  EXPECT_DOUBLE_EQ(c.CarrierOmega, 1.0);

  // A later pick overwrites only its own parameters.
  c.PickPending = false;
  PickPulse(c, kRectangularPulse);
  EXPECT_EQ(c.Selection, 1);
  EXPECT_DOUBLE_EQ(c.PulseWidth, 0.5);
  EXPECT_DOUBLE_EQ(c.CarrierOmega, 1.0);
  PickPulse(c, kRectangularSpectrum);
  EXPECT_DOUBLE_EQ(c.SpectrumWidth, 0.5);
  PickPulse(c, kGaussPulse);
  EXPECT_DOUBLE_EQ(c.GaussWidth, 0.5);
  EXPECT_EQ(c.Selection, 4);

  // Nothing else is a pick: the selection is never cleared.
  c.PickPending = false;
  PickPulse(c, 0);
  PickPulse(c, 5);
  EXPECT_EQ(c.Selection, 4);
  EXPECT_FALSE(c.PickPending);
}

TEST(PulsesModel, BarMapsPerSelection) {
  struct Case {
    int selection, bar, max;
    double SamplePulseChoice::*field;
    double atZero, atMax;
  };
  using C = SamplePulseChoice;
  const Case cases[] = {
      {1, 1, 25, &C::Amplitude, 0.5, 3.0},    {1, 2, 25, &C::PulseWidth, 0.5, 3.0},
      {2, 1, 35, &C::SpectrumWidth, 0.5, 4.0}, {3, 1, 25, &C::Amplitude, 0.5, 3.0},
      {3, 2, 75, &C::PulseWidth, 0.8, 15.8},   {3, 3, 38, &C::CarrierOmega, 1.0, 20.0},
      {4, 1, 25, &C::Amplitude, 0.5, 3.0},     {4, 2, 25, &C::GaussWidth, 0.5, 3.0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "selection " << t.selection << " bar " << t.bar);
    const auto bar = PulseBarFor(t.selection, t.bar);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->maxPosition, t.max);
    SamplePulseChoice c;
    c.Selection = t.selection;
    EXPECT_NEAR(*SetPulseParameter(c, t.bar, 0), t.atZero, 1e-12);
    EXPECT_NEAR(*SetPulseParameter(c, t.bar, t.max), t.atMax, 1e-12);
    EXPECT_NEAR(c.*t.field, t.atMax, 1e-12);
  }
  // Bars without a parameter in a selection set nothing.
  SamplePulseChoice c;
  c.Selection = kRectangularSpectrum;
  EXPECT_FALSE(SetPulseParameter(c, 2, 10));
  EXPECT_FALSE(PulseBarFor(1, 3));
  EXPECT_FALSE(PulseBarFor(4, 3));
  EXPECT_FALSE(PulseBarFor(0, 1));
  c.Selection = kNoPulse;
  EXPECT_FALSE(SetPulseParameter(c, 1, 3));
  EXPECT_DOUBLE_EQ(c.Amplitude, 0.0);
}

// The plot's half height in pixels (329-pixel charts): one sample unit must be
// at most one pixel, so every full scale is at least this.
constexpr int kHalfHeight = 329 / 2 - 20;

// The value of sample i in the chart's Y units.
double Value(const std::array<std::int32_t, kPulseChartData>& data, const PulseAxis& axis,
             int i) {
  return data[i] * axis.YPerSample;
}

// The abscissa the X axis labels give index i: 0 at 210, MeritkoX at 420.
double Abscissa(const PulseAxis& axis, int i) {
  return (i - 210) * static_cast<double>(axis.MeritkoX()) / 210.0;
}

// A choice with its bars at the given positions.
SamplePulseChoice ChoiceAt(int selection, std::array<int, 3> positions) {
  SamplePulseChoice c;
  PickPulse(c, selection);
  for (int bar = 1; bar <= 3; ++bar)
    if (PulseBarFor(selection, bar)) SetPulseParameter(c, bar, positions[bar - 1]);
  return c;
}

PulseFullScales Fill(const SamplePulseChoice& c, Charts& ch) {
  switch (c.Selection) {
    case kRectangularPulse:
      return FillRectangularPulse(c.Amplitude, c.PulseWidth, ch.G1(), ch.G2());
    case kRectangularSpectrum:
      return FillRectangularSpectrum(c.SpectrumWidth, ch.G1(), ch.G2());
    case kHfPulse:
      return FillHfPulse(c.Amplitude, c.PulseWidth, c.CarrierOmega, ch.G1(), ch.G2());
    default:
      return FillGaussPulse(c.Amplitude, c.GaussWidth, ch.G1(), ch.G2());
  }
}

// Random bar positions for a selection, from a fixed seed.
std::vector<std::array<int, 3>> RandomPositions(int selection, int count) {
  std::mt19937 rng(1234 + selection);
  std::vector<std::array<int, 3>> out;
  for (int n = 0; n < count; ++n) {
    std::array<int, 3> p{};
    for (int bar = 1; bar <= 3; ++bar)
      if (const auto map = PulseBarFor(selection, bar))
        p[bar - 1] = std::uniform_int_distribution<int>(0, map->maxPosition)(rng);
    out.push_back(p);
  }
  // The corners too: all bars at 0 and all at their maxima.
  out.push_back({0, 0, 0});
  out.push_back({99, 99, 99});
  for (int bar = 1; bar <= 3; ++bar)
    if (const auto map = PulseBarFor(selection, bar))
      out.back()[bar - 1] = map->maxPosition;
  return out;
}

}  // namespace

// Both charts of every choice are one Fourier pair: a plain sum over the
// drawn samples of the chart whose signal lies wholly inside it (the time
// signal; for choice 2 the spectrum, transformed back), at the abscissae the
// X labels give, matches the other chart at the abscissa each of its indices
// is labelled with, to within two pixels of that chart (one for its sample,
// one for the sampling of the summed one).
TEST(PulsesModel, TimeSignalAndSpectrumAreAFourierPair) {
  for (int selection = 1; selection <= 4; ++selection) {
    for (const auto& positions : RandomPositions(selection, 12)) {
      const SamplePulseChoice c = ChoiceAt(selection, positions);
      SCOPED_TRACE(testing::Message() << "selection " << selection << " A " << c.Amplitude
                                      << " tau " << c.PulseWidth << " wm " << c.SpectrumWidth
                                      << " w0 " << c.CarrierOmega << " a " << c.GaussWidth);
      Charts ch;
      const PulseFullScales s = Fill(c, ch);
      // Choice 2 shows its spectrum in Graf1 and sums it back to its signal
      // in Graf2: f(t) = 1/(2 pi) * sum F(w) e^(jwt) dw.
      const bool inverse = selection == kRectangularSpectrum;
      const double sign = inverse ? 1.0 : -1.0;
      const double factor = inverse ? 1 / (2 * std::numbers::pi) : 1.0;
      const double step = s.Graf1.MeritkoX() / 210.0;
      const double pixel = s.Graf2.MeritkoY() / kHalfHeight;
      double worst = 0;
      for (int i = 0; i < kPulseSamples; ++i) {
        const double x = Abscissa(s.Graf2, i);
        std::complex<double> sum = 0;
        for (int j = 0; j < kPulseSamples; ++j) {
          const double y = Abscissa(s.Graf1, j);
          sum += Value(ch.g1, s.Graf1, j) * std::exp(std::complex<double>(0, sign * x * y)) * step;
        }
        sum *= factor;
        ASSERT_NEAR(sum.imag(), 0.0, 1e-9) << "even signal, index " << i;
        worst = std::max(worst, std::abs(sum.real() - Value(ch.g2, s.Graf2, i)) / pixel);
      }
      EXPECT_LE(worst, 2.0);
    }
  }
}

// Every index 0..420 is written, the signal's centre included, and every
// full scale holds its samples with at most one pixel per sample unit.
TEST(PulsesModel, EverySampleIsWrittenAndHeldByItsFullScale) {
  for (int selection = 1; selection <= 4; ++selection) {
    for (const auto& positions : RandomPositions(selection, 8)) {
      const SamplePulseChoice c = ChoiceAt(selection, positions);
      SCOPED_TRACE(testing::Message() << "selection " << selection);
      Charts ch;
      for (int i = 0; i < kPulseSamples; ++i) ch.g1[i] = ch.g2[i] = kSentinel;
      const PulseFullScales s = Fill(c, ch);
      for (int i = 0; i < kPulseSamples; ++i) {
        ASSERT_NE(ch.g1[i], kSentinel) << i;
        ASSERT_NE(ch.g2[i], kSentinel) << i;
        ASSERT_LE(std::abs(ch.g1[i]), s.Graf1.FullScale) << i;
        ASSERT_LE(std::abs(ch.g2[i]), s.Graf2.FullScale) << i;
      }
      EXPECT_GE(s.Graf1.FullScale, kHalfHeight);
      EXPECT_GE(s.Graf2.FullScale, kHalfHeight);
      // Real even signals and spectra: mirrored about 210.
      ExpectMirrored(ch.g1, 210, 210);
      ExpectMirrored(ch.g2, 210, 210);
      ch.ExpectTailUntouched();
    }
  }
}

// Found by fuzzing: parameters far outside the bars' ranges (a huge negative
// pulse width saturated a loop bound) must still fill nothing but 0..420.
TEST(PulsesModel, FillsStayDefinedForParametersNoBarGives) {
  const double extremes[] = {-1e300, -1e9, -0.0, 1e-300, 1e9, 1e300};
  for (double x : extremes) {
    SCOPED_TRACE(x);
    Charts ch;
    FillRectangularPulse(x, x, ch.G1(), ch.G2());
    FillRectangularSpectrum(x, ch.G1(), ch.G2());
    FillHfPulse(x, x, x, ch.G1(), ch.G2());
    FillGaussPulse(x, x, ch.G1(), ch.G2());
    ch.ExpectTailUntouched();
  }
}

// Landmarks of each signal read off the drawn samples at their labelled
// abscissae, against the textbook values.
TEST(PulsesModel, LandmarksSitWhereTheAxesSayTheyAre) {
  // Rectangular pulse A = 2, tau = 1: height 2 over |t| < 0.5, spectrum
  // A tau = 2 at 0 and its first zero at 2 pi / tau.
  {
    Charts ch;
    const PulseFullScales s = FillRectangularPulse(2.0, 1.0, ch.G1(), ch.G2());
    for (int i = 0; i < kPulseSamples; ++i) {
      const double t = Abscissa(s.Graf1, i);
      if (std::abs(std::abs(t) - 0.5) > 0.01) {
        ASSERT_NEAR(Value(ch.g1, s.Graf1, i), std::abs(t) < 0.5 ? 2.0 : 0.0, 1e-9) << i;
      }
    }
    EXPECT_NEAR(Value(ch.g2, s.Graf2, 210), 2.0, s.Graf2.YPerSample);
    const int zero =
        210 + static_cast<int>(std::lround(2 * std::numbers::pi / Abscissa(s.Graf2, 211)));
    EXPECT_NEAR(Value(ch.g2, s.Graf2, zero), 0.0, 0.02);
    EXPECT_GT(Value(ch.g2, s.Graf2, zero - 2), 0.0);
    EXPECT_LT(Value(ch.g2, s.Graf2, zero + 2), 0.0);
  }
  // Rectangular spectrum omega_m = 1: plateau 1 over |w| <= 0.5, the signal
  // 1 / (2 pi) at t = 0 and its first zero at t = 4 pi.
  {
    Charts ch;
    const PulseFullScales s = FillRectangularSpectrum(1.0, ch.G1(), ch.G2());
    EXPECT_NEAR(Value(ch.g1, s.Graf1, 210), 1.0, 1e-9);
    EXPECT_NEAR(Value(ch.g1, s.Graf1, 210 + 42), 1.0, 1e-9);
    EXPECT_NEAR(Value(ch.g1, s.Graf1, 210 - 42), 1.0, 1e-9);
    EXPECT_EQ(ch.g1[210 + 43], 0);
    EXPECT_NEAR(Value(ch.g2, s.Graf2, 210), 1 / (2 * std::numbers::pi), s.Graf2.YPerSample);
    const double dt = Abscissa(s.Graf2, 211);
    const int zero = 210 + static_cast<int>(std::lround(4 * std::numbers::pi / dt));
    EXPECT_NEAR(Value(ch.g2, s.Graf2, zero), 0.0, 0.003);
    EXPECT_NEAR(Abscissa(s.Graf2, zero), 12.57, dt);
  }
  // HF burst A = 1, tau = 4.8, omega0 = 5: 1 at t = 0, the carrier's first
  // zero at t = pi / 10, nothing beyond |t| = tau / 2; the spectrum peaks at
  // omega0 with A tau / 2.
  {
    Charts ch;
    const PulseFullScales s = FillHfPulse(1.0, 4.8, 5.0, ch.G1(), ch.G2());
    EXPECT_NEAR(Value(ch.g1, s.Graf1, 210), 1.0, 1e-9);
    const double dt = Abscissa(s.Graf1, 211);
    for (int i = 0; i < kPulseSamples; ++i) {
      const double t = Abscissa(s.Graf1, i);
      if (std::abs(t) < 2.4 - dt) {
        ASSERT_NEAR(Value(ch.g1, s.Graf1, i), std::cos(5 * t), 0.006) << i;
      }
      if (std::abs(t) > 2.4) {
        ASSERT_EQ(ch.g1[i], 0) << i;
      }
    }
    int peak = 210;
    for (int i = 210; i < kPulseSamples; ++i)
      if (ch.g2[i] > ch.g2[peak]) peak = i;
    EXPECT_NEAR(Abscissa(s.Graf2, peak), 5.0, 1e-9);
    // A tau / 2 from the carrier's lobe and a little of the mirror lobe's tail.
    EXPECT_NEAR(Value(ch.g2, s.Graf2, peak), 2.4 * (1 + std::sin(24.0) / 24.0), 0.01);
  }
  // Gaussian A = 1.5, a = 2: e^(-1/2) of the peak at t = a, the spectrum
  // A a sqrt(2 pi) at 0 and e^(-1/2) of it at w = 1 / a.
  {
    Charts ch;
    const PulseFullScales s = FillGaussPulse(1.5, 2.0, ch.G1(), ch.G2());
    auto at = [](const std::array<std::int32_t, kPulseChartData>& d, const PulseAxis& axis,
                 double x) {
      const double pos = 210 + x / Abscissa(axis, 211);
      const int i = static_cast<int>(pos);
      return (d[i] + (pos - i) * (d[i + 1] - d[i])) * axis.YPerSample;
    };
    EXPECT_NEAR(Value(ch.g1, s.Graf1, 210), 1.5, 1e-9);
    EXPECT_NEAR(at(ch.g1, s.Graf1, 2.0), 1.5 * std::exp(-0.5), 0.01);
    EXPECT_NEAR(Value(ch.g2, s.Graf2, 210), 1.5 * 2 * std::sqrt(2 * std::numbers::pi), 0.01);
    EXPECT_NEAR(at(ch.g2, s.Graf2, 0.5), 1.5 * 2 * std::sqrt(2 * std::numbers::pi) * std::exp(-0.5),
                0.02);
  }
}

TEST(PulsesModel, ShowSampleSignalClearsFillsAndLabels) {
  struct Case {
    int selection;
    float mx1, my1;
    const char *x1, *y1, *title1;
    std::int32_t full1;
    float mx2, my2;
    const char *x2, *y2, *title2;
    std::int32_t full2;
  };
  // The X scales are the abscissae of sample 420 (21.0 rad/s, 210 / 5.7 s,
  // 210 sqrt(0.005)); the Y scales the round full scales above each chart's
  // peak at the pick values, a thousand sample units each: the pulses of
  // A = 0.5; the rectangular pulse's spectrum A tau = 0.25; the rectangular
  // spectrum 1 and its signal omega_m / (2 pi) = 0.08; the HF spectrum
  // A tau / 2 (1 + sin(omega0 tau) / (omega0 tau)) = 0.38; the Gaussian
  // spectrum A a sqrt(2 pi) = 0.63.
  const float gauss = static_cast<float>(210 * std::sqrt(0.005));
  const Case cases[] = {
      {1, 2.0f, 0.5f, "t [s]", "f(t)", "Pravoúhlý impuls", 1000, 21.0f, 0.25f, "ω [rad/s]", "F(jω)",
       "Pravoúhlý impuls – spektrum", 1000},
      {2, 2.5f, 1.0f, "ω [rad/s]", "F(jω)", "Pravoúhlé spektrum", 1000, static_cast<float>(210 / 5.7),
       0.1f, "t [s]", "f(t)", "Signál odpovídající pravoúhlému spektru", 1000},
      {3, 7.9f, 0.5f, "t [s]", "f(t)", "Vysokofrekvenční impuls", 1000, 21.0f, 0.5f, "ω [rad/s]", "F(jω)",
       "Vysokofrekvenční impuls – spektrum", 1000},
      {4, gauss, 0.5f, "t [s]", "f(t)", "Gaussův impuls", 1000, gauss, 1.0f, "ω [rad/s]", "F(jω)",
       "Gaussův impuls – spektrum", 1000},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "selection " << t.selection);
    SamplePulseChoice c;
    PickPulse(c, t.selection);
    Charts ch;
    // Leftovers of an earlier signal across the whole drawn range.
    for (int i = 0; i < kPulseSamples; ++i) ch.g1[i] = ch.g2[i] = 12345;
    const auto s = ShowSampleSignal(c, ch.G1(), ch.G2());
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->Graf1.MeritkoX, t.mx1);
    EXPECT_FLOAT_EQ(s->Graf1.MeritkoY, t.my1);
    EXPECT_STREQ(s->Graf1.PopisX, t.x1);
    EXPECT_STREQ(s->Graf1.PopisY, t.y1);
    EXPECT_STREQ(s->Graf1.NazevGrafu, t.title1);
    EXPECT_EQ(s->Graf1.YMaxChange, t.full1);
    EXPECT_FLOAT_EQ(s->Graf2.MeritkoX, t.mx2);
    EXPECT_FLOAT_EQ(s->Graf2.MeritkoY, t.my2);
    EXPECT_STREQ(s->Graf2.PopisX, t.x2);
    EXPECT_STREQ(s->Graf2.PopisY, t.y2);
    EXPECT_STREQ(s->Graf2.NazevGrafu, t.title2);
    EXPECT_EQ(s->Graf2.YMaxChange, t.full2);
    // Each chart's samples reach more than a third of its full scale.
    for (const auto* g : {&ch.g1, &ch.g2}) {
      std::int32_t highest = 0;
      for (int i = 0; i < kPulseSamples; ++i) highest = std::max(highest, std::abs((*g)[i]));
      EXPECT_GT(highest, 1000 / 3);
    }
    // Nothing of the leftovers survives: sample 0 of Graf1 is 0 in every signal.
    EXPECT_EQ(ch.g1[0], 0);
    for (int i = 0; i < kPulseSamples; ++i) ASSERT_NE(ch.g2[i], 12345) << i;
    ch.ExpectTailUntouched();
    // The declared true values are what the samples round.
    for (int i = 0; i < kPulseSamples; ++i) {
      ASSERT_NEAR(PulseTrueValue(c, 1, i), ch.g1[i] * s->Graf1.Axis.YPerSample,
                  s->Graf1.Axis.YPerSample) << i;
      ASSERT_NEAR(PulseTrueValue(c, 2, i), ch.g2[i] * s->Graf2.Axis.YPerSample,
                  s->Graf2.Axis.YPerSample) << i;
    }
  }
  // No selection: the charts are cleared and nothing is shown.
  SamplePulseChoice none;
  Charts ch;
  ch.g1[210] = ch.g2[5] = 9;
  EXPECT_FALSE(ShowSampleSignal(none, ch.G1(), ch.G2()));
  EXPECT_EQ(ch.g1[210], 0);
  EXPECT_EQ(ch.g2[5], 0);
  EXPECT_TRUE(std::isnan(PulseTrueValue(none, 1, 210)));
}
