/*
 * Turns a set of amplitudes and phases into pixel coordinates for a chain of rotating phasors and
 * for two bar plots over time. InitialChain sums the magnitudes into AmplitudeSum, and that sum
 * fixes the scale, so it has to run before any method that yields pixels. ChainAt then moves the
 * stored chain points step by step, while TimeSample and ChainPixelsAt compute from the step
 * number and change nothing. TimeSample also needs DcParts to have run. While the sum is not above
 * 0, these methods report nothing drawable.
 */
#include "phasor_model.h"

#include <algorithm>
#include <cmath>

#include "number_format.h"
#include "numeric.h"

namespace orvel {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kOneOver180 = 1.0 / 180.0;
// Degrees component 1 turns in one step: one turn in 500 steps.
constexpr double kDegPerStep = 0.72;

double Rad(double deg) {
  return deg * kOneOver180 * kPi;
}

bool ToPoint(double x, double y, PixelPoint& p) {
  return ToPixel(x, p.x) && ToPixel(y, p.y);
}

// S sums single-precision amplitudes: 0.6 + 0.4 would print as 1.00000002980232.
// Seven significant digits are all the amplitudes hold.
std::string LabelNumber(double v) {
  // Zero has to leave here, because its logarithm below would be minus infinity.
  if (v == 0.0 || !std::isfinite(v)) return ShownFloat(v);
  // For 1.0000000298 the logarithm floors to 0, the scale is 10^6 and rounding gives 1.
  const double scale = std::pow(10.0, 6 - static_cast<int>(std::floor(std::log10(std::fabs(v)))));
  return ShownFloat(std::round(v * scale) / scale);
}

}  // namespace

// Clamping comes before truncation so that a huge finite value still fits an int. On NaN or
// infinity, out keeps its old value.
bool ToPixel(double v, int& out) {
  if (!std::isfinite(v)) return false;
  out = Trunc(std::clamp(v, -static_cast<double>(kFarPixel), static_cast<double>(kFarPixel)));
  return true;
}

// NaN fails the first comparison, so it is refused like 0, 6 or 2.5.
bool TPhasorSignal::ValidCount(double v) {
  return v >= 1.0 && v <= kMaxPhasorComponents && v == std::floor(v);
}

int TPhasorSignal::Count() const {
  return ValidCount(ComponentCount) ? Trunc(ComponentCount) : 0;
}

void TPhasorSignal::StoreComponent(int k, float ak, float phikDeg) {
  if (k < 0 || k > kMaxPhasorComponents) return;
  PhasorAmpl[k] = ak;
  PhasorPhaseDeg[k] = phikDeg;
}

double TPhasorSignal::AmplitudeMagnitudeSum() const {
  double s = 0.0;
  for (int j = 0; j <= Count(); ++j) s += std::fabs(static_cast<double>(PhasorAmpl[j]));
  return s;
}

bool TPhasorSignal::InitialChain() {
  const int n = Count();
  ChainX.fill(kPlaneOriginX);
  ChainY.fill(kPlaneOriginY);
  const double added = AmplitudeMagnitudeSum();
  // The negated comparison refuses a NaN sum as well as a zero one.
  if (!(AmplitudeSum + added > 0.0)) return false;
  // S accumulates: a second call without clearing it would count the amplitudes twice and halve
  // the scale. The factor f below needs the new S.
  AmplitudeSum += added;
  const double f = PixelsPerUnit(200.0);
  float re = 0.0f, im = 0.0f;
  for (int j = 0; j <= n; ++j) {
    const double a = Rad(PhasorPhaseDeg[j]);
    re = static_cast<float>(re + std::cos(a) * PhasorAmpl[j]);
    // Pixel rows grow downwards, hence the minus. With c0 = 1 at 0 degrees and one component of 1
    // at 90 degrees, S is 2 and f is 100, so the points are (225, 375), (325, 375) and (325, 275).
    im = static_cast<float>(im - std::sin(a) * PhasorAmpl[j]);
    ChainX[j + 1] = static_cast<float>(f * re + kPlaneOriginX);
    ChainY[j + 1] = static_cast<float>(f * im + kPlaneOriginY);
  }
  return true;
}

// DcIm keeps the mathematical sign, upwards positive, unlike im in InitialChain; TimeSample flips
// it when it computes the row.
void TPhasorSignal::DcParts() {
  const double a = Rad(PhasorPhaseDeg[0]);
  DcRe = std::cos(a) * PhasorAmpl[0];
  DcIm = std::sin(a) * PhasorAmpl[0];
}

PixelSegment TPhasorSignal::ChainAt(int k) {
  PixelSegment seg;
  const int n = Count();
  if (n < 1 || !(AmplitudeSum > 0.0)) return seg;
  const double f = PixelsPerUnit(200.0);
  for (int i = 1; i <= n; ++i) {
    const double ai = PhasorAmpl[i];
    const double theta = Rad(static_cast<double>(k) * kDegPerStep * i + PhasorPhaseDeg[i]);
    const double c = std::cos(theta) * ai;
    const double s = std::sin(theta) * ai;
    // For i above 1 the previous pass has already moved this base to step k, so both ends of the
    // segment hang on the same base and differ only in the last component's angle.
    const double xi = ChainX[i], yi = ChainY[i];
    if (i == n) {
      const double prev = Rad(static_cast<double>(k - 1) * kDegPerStep * i + PhasorPhaseDeg[i]);
      const double r = f * ai;
      seg.drawable = ToPoint(std::cos(prev) * r + xi, yi - std::sin(prev) * r, seg.from) &&
                     ToPoint(f * c + xi, yi - f * s, seg.to);
    }
    // With five components, point 6 keeps its value from InitialChain.
    if (i < kMaxPhasorComponents) {
      ChainX[i + 1] = static_cast<float>(f * c + xi);
      ChainY[i + 1] = static_cast<float>(yi - f * s);
    }
  }
  return seg;
}

TimeSampleBars TPhasorSignal::TimeSample(int k) const {
  TimeSampleBars bars;
  const int n = Count();
  // Two steps share one column, so 500 steps fill columns 500 to 749. Step 251 gives m = 125,
  // column 625 and a turn of 180 degrees for component 1.
  const int m = k / 2;
  double sumRe = 0.0, sumIm = 0.0;
  for (int i = 1; i <= n; ++i) {
    const double psi = Rad(static_cast<double>(m) * kDegPerStep * 2 * i + PhasorPhaseDeg[i]);
    sumRe += PhasorAmpl[i] * std::cos(psi);
    sumIm += PhasorAmpl[i] * std::sin(psi);
  }
  bars.Re = sumRe + DcRe;
  bars.Im = sumIm + DcIm;
  bars.Column = 500 + m;
  // Re, Im and Column are already filled in here, even when no scale exists for the rows.
  if (!(AmplitudeSum > 0.0)) return bars;
  const double f = PixelsPerUnit(100.0);
  bars.drawable = ToPixel(kRealPlotAxisRow - f * bars.Re, bars.ReRow) &&
                  ToPixel(f * (-sumIm - DcIm) + kImagPlotAxisRow, bars.ImRow);
  return bars;
}

bool TPhasorSignal::ChainPixels(std::array<PixelPoint, kMaxPhasorComponents + 2>& out,
                                int& count) const {
  count = 0;
  if (!(AmplitudeSum > 0.0) || Count() < 1) return false;
  const int points = Count() + 2;
  // On failure out may be partly written, but count is still 0.
  for (int j = 0; j < points; ++j)
    if (!ToPoint(ChainX[j], ChainY[j], out[j])) return false;
  count = points;
  return true;
}

bool TPhasorSignal::ChainPixelsAt(int k, std::array<PixelPoint, kMaxPhasorComponents + 2>& out,
                                  int& count) const {
  count = 0;
  if (!(AmplitudeSum > 0.0) || Count() < 1) return false;
  const double f = PixelsPerUnit(200.0);
  double x = ChainX[1], y = ChainY[1];  // the tip of c0 never moves
  if (!ToPoint(kPlaneOriginX, kPlaneOriginY, out[0]) || !ToPoint(x, y, out[1])) return false;
  for (int i = 1; i <= Count(); ++i) {
    const double theta = Rad(static_cast<double>(k) * kDegPerStep * i + PhasorPhaseDeg[i]);
    x += f * std::cos(theta) * PhasorAmpl[i];
    y -= f * std::sin(theta) * PhasorAmpl[i];
    if (!ToPoint(x, y, out[i + 1])) return false;
  }
  count = Count() + 2;
  return true;
}

void TPhasorSignal::Reset() {
  // N is read before ComponentCount is cleared, since Count would then return 0 and only c0 would
  // be wiped. The chain points stay, but the zero sum keeps them from being drawn.
  const int n = Count();
  for (int j = 0; j <= n; ++j) StoreComponent(j, 0.0f, 0.0f);
  ComponentCount = 0.0f;
  AmplitudeSum = 0.0;
  DcRe = 0.0;
  DcIm = 0.0;
}

std::array<PhasorLabel, 8> TPhasorSignal::ScaleLabels() const {
  const double s = AmplitudeSum;
  const std::string full = LabelNumber(s);
  const std::string half = LabelNumber(s * 0.5);
  const std::string minusHalf = LabelNumber(-(s * 0.5) * 1);
  const std::string minusFull = LabelNumber(-(s * 0.5) * 2);
  // Each row lies 7 pixels above its tick: S is 100 pixels high, so full scale over the axis at
  // 260 is row 160 and its label starts at 153.
  return {{{153, full, ""},
           {203, half, ""},
           {303, minusHalf, ""},
           {353, minusFull, ""},
           {383, full, "j"},
           {433, half, "j"},
           {533, minusHalf, "j"},
           {583, minusFull, "j"}}};
}

std::array<std::string, 5> TPhasorSignal::TimeLabels() {
  std::array<std::string, 5> out;
  for (int p = 0; p < 5; ++p) out[p] = FloatToStr(0.2 * (p + 1));
  return out;
}

}  // namespace orvel
