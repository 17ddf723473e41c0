#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>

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

// The indices in 0..420 where `data` is non-zero, as [first, last], or {-1, -1}.
std::pair<int, int> Extent(const std::array<std::int32_t, kPulseChartData>& data) {
  int first = -1, last = -1;
  for (int i = 0; i < kPulseSamples; ++i) {
    if (data[i] != 0) {
      if (first < 0) first = i;
      last = i;
    }
  }
  return {first, last};
}

void ExpectMirrored(const std::array<std::int32_t, kPulseChartData>& data, int centreLeft,
                    int centreRight) {
  for (int k = 0; centreLeft - k >= 0; ++k) {
    ASSERT_EQ(data[centreLeft - k], data[centreRight + k]) << "k " << k;
  }
}

}  // namespace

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

TEST(PulsesModel, RectangularPulseAtPickValues) {
  Charts ch;
  const PulseFullScales s = FillRectangularPulse(0.5, 0.5, ch.G1(), ch.G2());
  EXPECT_EQ(s.Graf1, 300);
  EXPECT_EQ(s.Graf2, 7200);  // 9 * trunc(200 / 0.25)
  // The pulse: samples 184..236 at height 50.
  EXPECT_EQ(Extent(ch.g1), std::make_pair(184, 236));
  for (int i = 184; i <= 236; ++i) ASSERT_EQ(ch.g1[i], 50) << i;
  // The spectrum: k steps in single precision and never reaches 208, nor 210.
  EXPECT_EQ(ch.g2[2], 0);
  EXPECT_EQ(ch.g2[418], 0);
  EXPECT_EQ(ch.g2[0], 0);
  EXPECT_EQ(ch.g2[420], 0);
  EXPECT_NE(ch.g2[1], 0);
  ExpectMirrored(ch.g2, 210, 210);
  // b * A * tau = 200 at omega -> 0, and the first zero near omega = 2 pi / tau.
  EXPECT_GE(ch.g2[210], 195);
  EXPECT_LE(ch.g2[210], 200);
  EXPECT_GT(ch.g2[210 + 120], 0);
  EXPECT_LT(ch.g2[210 + 130], 0);
  ch.ExpectTailUntouched();
}

TEST(PulsesModel, RectangularPulseWidthAndHeightFollowTheParameters) {
  struct Case {
    double A, tau;
    int first, last, height, graf2Scale;
  };
  // Width about tau * 105 samples round 210; height 100 A; full scale 9 * trunc(200 / (A tau)).
  const Case cases[] = {
      {1.0, 1.0, 158, 262, 100, 1800},
      {3.0, 3.0, 53, 367, 300, 198},
      {2.0, 0.5, 184, 236, 200, 1800},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "A " << t.A << " tau " << t.tau);
    Charts ch;
    const PulseFullScales s = FillRectangularPulse(t.A, t.tau, ch.G1(), ch.G2());
    EXPECT_EQ(Extent(ch.g1), std::make_pair(t.first, t.last));
    EXPECT_EQ(ch.g1[210], t.height);
    EXPECT_EQ(s.Graf2, t.graf2Scale);
    ch.ExpectTailUntouched();
  }
}

TEST(PulsesModel, RectangularSpectrumAndItsTimeSignal) {
  struct Case {
    double omegaM;
    int first, last;
  };
  const Case cases[] = {{0.5, 189, 230}, {1.0, 168, 251}, {4.0, 42, 377}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "omega_m " << t.omegaM);
    Charts ch;
    const PulseFullScales s = FillRectangularSpectrum(t.omegaM, ch.G1(), ch.G2());
    EXPECT_EQ(s.Graf1, 300);
    EXPECT_EQ(s.Graf2, 650);
    EXPECT_EQ(Extent(ch.g1), std::make_pair(t.first, t.last));
    for (int i = t.first; i <= t.last; ++i) ASSERT_EQ(ch.g1[i], 300) << i;
    EXPECT_EQ(ch.g2[210], 0);
    ExpectMirrored(ch.g2, 210, 210);
    // Near t = 0 the signal is 1000 omega_m / 6.28, within the full scale.
    EXPECT_NEAR(ch.g2[211], 1000 * t.omegaM / 6.28, 0.03 * 1000 * t.omegaM / 6.28);
    EXPECT_LT(ch.g2[211], 650);
    ch.ExpectTailUntouched();
  }
  Charts ch;
  FillRectangularSpectrum(0.5, ch.G1(), ch.G2());
  // t = 1/5.7: trunc(sin(t/4) * 1000 / (3.14 t)) = trunc(79.59).
  EXPECT_EQ(ch.g2[211], 79);
  EXPECT_EQ(ch.g2[0], ch.g2[420]);
  EXPECT_NE(ch.g2[0], 0);
}

TEST(PulsesModel, HfPulseBurstAndSpectrum) {
  Charts ch;
  const PulseFullScales s = FillHfPulse(0.5, 0.8, 1.0, ch.G1(), ch.G2());
  EXPECT_EQ(s.Graf1, 300);
  EXPECT_EQ(s.Graf2, 2370);
  // n = trunc(0.8 / 15.8 * 210) = 10: samples 201..219, the centre left at 0.
  EXPECT_EQ(Extent(ch.g1), std::make_pair(201, 219));
  EXPECT_EQ(ch.g1[210], 0);
  EXPECT_EQ(ch.g1[211], 49);  // trunc(cos(0.3 / 7.9) * 50)
  ExpectMirrored(ch.g1, 210, 210);
  // The spectrum reaches k = 210, so samples 0 and 420 are written.
  ExpectMirrored(ch.g2, 210, 210);
  EXPECT_NE(ch.g2[0], 0);
  ch.ExpectTailUntouched();
}

TEST(PulsesModel, HfSpectrumPeaksAtTheCarrierForEveryCarrier) {
  // Every carrier the bar can set, with the shortest and the longest burst:
  // the values stay finite and near the full scale; with the long burst the
  // lobes are narrow and the peak sits at k = 10 omega_0.
  for (int p = 0; p <= 38; ++p) {
    const double omega0 = 0.5 * p + 1;
    for (const double tau : {0.8, 15.8}) {
      SCOPED_TRACE(testing::Message() << "omega0 " << omega0 << " tau " << tau);
      Charts ch;
      FillHfPulse(3.0, tau, omega0, ch.G1(), ch.G2());
      int peak = 210;
      for (int i = 210; i <= 420; ++i) {
        ASSERT_LE(std::abs(ch.g2[i]), 2370 * 1.05) << i;
        if (ch.g2[i] > ch.g2[peak]) peak = i;
      }
      if (tau > 1) {
        EXPECT_NEAR(peak - 210, 10 * omega0, 1);
        EXPECT_GT(ch.g2[peak], 2200);
      }
      ch.ExpectTailUntouched();
    }
  }
}

TEST(PulsesModel, HfBurstOfTheLongestPulseStaysInTheCurve) {
  Charts ch;
  FillHfPulse(3.0, 0.2 * 75 + 0.8, 20.0, ch.G1(), ch.G2());
  const auto [first, last] = Extent(ch.g1);
  EXPECT_GE(first, 1);
  EXPECT_LE(last, 419);
  EXPECT_EQ(ch.g1[211], 217);  // trunc(cos(0.3 * 20 / 7.9) * 300)
  ch.ExpectTailUntouched();
}

TEST(PulsesModel, GaussPulseAndSpectrum) {
  struct Case {
    double A, a;
    int peak1, peak2;
  };
  // Peaks 200 A and trunc(A a 2.51 100), which falls just short of 2259 and 502.
  const Case cases[] = {{0.5, 0.5, 100, 62}, {3.0, 3.0, 600, 2258}, {1.0, 2.0, 200, 501}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "A " << t.A << " a " << t.a);
    Charts ch;
    const PulseFullScales s = FillGaussPulse(t.A, t.a, ch.G1(), ch.G2());
    EXPECT_EQ(s.Graf1, 600);
    EXPECT_EQ(s.Graf2, 2250);
    EXPECT_EQ(ch.g1[209], t.peak1);
    EXPECT_EQ(ch.g1[210], t.peak1);
    EXPECT_EQ(ch.g2[209], t.peak2);
    EXPECT_EQ(ch.g2[210], t.peak2);
    ExpectMirrored(ch.g1, 209, 210);
    ExpectMirrored(ch.g2, 209, 210);
    EXPECT_EQ(ch.g1[420], 0);  // the mirror ends at 419
    EXPECT_LT(ch.g1[250], ch.g1[230]);
    ch.ExpectTailUntouched();
  }
  // A wider pulse (larger a) has a narrower spectrum.
  Charts narrow, wide;
  FillGaussPulse(1.0, 0.5, narrow.G1(), narrow.G2());
  FillGaussPulse(1.0, 3.0, wide.G1(), wide.G2());
  EXPECT_GT(Extent(wide.g1).second - Extent(wide.g1).first,
            Extent(narrow.g1).second - Extent(narrow.g1).first);
  EXPECT_LT(Extent(wide.g2).second - Extent(wide.g2).first,
            Extent(narrow.g2).second - Extent(narrow.g2).first);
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
  const Case cases[] = {
      {1, 2.0f, 3.0f, "t", "f(t)", "Pravoúhlý impuls", 300, 20.5f, 9.0f, "w", "F(jw)",
       "Pravoúhlý impuls - spektrum", 7200},
      {2, 2.5f, 1.0f, "w", "F(jw)", "Pravoúhlé spektrum", 300, 27.5f, 0.65f, "t", "f(t)",
       "Signál odpovídající pravoúhlému spektru", 650},
      {3, 7.9f, 3.0f, "t", "f(t)", "Vysokofrekvenční impuls", 300, 24.0f, 23.7f, "w", "F(jw)",
       "Vysokofrekvenční impuls - spektrum", 2370},
      {4, 20.0f, 3.0f, "t", "f(t)", "Gaussův impuls", 600, 24.0f, 22.5f, "w", "F(jw)",
       "Gaussův impuls - spektrum", 2250},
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
    EXPECT_EQ(s->Graf1.MeritkoX, t.mx1);
    EXPECT_EQ(s->Graf1.MeritkoY, t.my1);
    EXPECT_STREQ(s->Graf1.PopisX, t.x1);
    EXPECT_STREQ(s->Graf1.PopisY, t.y1);
    EXPECT_STREQ(s->Graf1.NazevGrafu, t.title1);
    EXPECT_EQ(s->Graf1.YMaxChange, t.full1);
    EXPECT_EQ(s->Graf2.MeritkoX, t.mx2);
    EXPECT_EQ(s->Graf2.MeritkoY, t.my2);
    EXPECT_STREQ(s->Graf2.PopisX, t.x2);
    EXPECT_STREQ(s->Graf2.PopisY, t.y2);
    EXPECT_STREQ(s->Graf2.NazevGrafu, t.title2);
    EXPECT_EQ(s->Graf2.YMaxChange, t.full2);
    // Nothing of the leftovers survives: sample 0 of Graf1 is 0 in every signal.
    EXPECT_EQ(ch.g1[0], 0);
    for (int i = 0; i < kPulseSamples; ++i) ASSERT_NE(ch.g2[i], 12345) << i;
    ch.ExpectTailUntouched();
  }
  // No selection: the charts are cleared and nothing is shown.
  SamplePulseChoice none;
  Charts ch;
  ch.g1[210] = ch.g2[5] = 9;
  EXPECT_FALSE(ShowSampleSignal(none, ch.G1(), ch.G2()));
  EXPECT_EQ(ch.g1[210], 0);
  EXPECT_EQ(ch.g2[5], 0);
}

TEST(PulsesModel, EveryBarExtremeStaysInsideTheCurves) {
  for (int selection = 1; selection <= 4; ++selection) {
    for (int corner = 0; corner < 8; ++corner) {
      SamplePulseChoice c;
      PickPulse(c, selection);
      for (int bar = 1; bar <= 3; ++bar) {
        if (const auto map = PulseBarFor(selection, bar)) {
          SetPulseParameter(c, bar, (corner >> (bar - 1)) & 1 ? map->maxPosition : 0);
        }
      }
      SCOPED_TRACE(testing::Message() << "selection " << selection << " corner " << corner);
      Charts ch;
      const auto s = ShowSampleSignal(c, ch.G1(), ch.G2());
      ASSERT_TRUE(s);
      ch.ExpectTailUntouched();
      // Every sample lies within its chart's full scale, give or take the
      // few per cent by which the largest spectra overshoot it.
      for (int i = 0; i < kPulseSamples; ++i) {
        ASSERT_LE(std::abs(ch.g1[i]), s->Graf1.YMaxChange) << i;
        ASSERT_LE(std::abs(ch.g2[i]), s->Graf2.YMaxChange * 1.05) << i;
      }
    }
  }
}
