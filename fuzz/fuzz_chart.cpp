// The chart's geometry on any samples, size and properties: full scale, the
// traces of all three curves, the stems, the axes and the labels.
#include <array>

#include "fuzz_input.h"
#include "graf_geometry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvel::graf;
  FuzzedDataProvider in(data, size);
  const int width = in.ConsumeIntegralInRange<int>(-10, 5000);
  const int height = in.ConsumeIntegralInRange<int>(-10, 5000);
  const bool show[3] = {in.ConsumeBool(), in.ConsumeBool(), in.ConsumeBool()};
  const std::int32_t yMax = in.ConsumeIntegral<std::int32_t>();
  const bool zeroPoints = in.ConsumeBool();
  const float mx = orvel::fuzz::AnyFloat(in), my = orvel::fuzz::AnyFloat(in);
  const bool dx = in.ConsumeBool(), dy = in.ConsumeBool();
  static std::array<std::int32_t, kDataSize> samples;
  samples.fill(0);
  for (int i = 0; i < kDataSize && in.remaining_bytes() >= 4; i += 1 + in.ConsumeIntegralInRange<int>(0, 7))
    samples[i] = in.ConsumeIntegral<std::int32_t>();

  const std::int64_t f = FullScale(samples.data(), show[0], show[1], show[2], yMax);
  orvel::fuzz::Require(f >= 1);
  TraceSettings s;
  s.widthClass = WidthClass(width);
  s.zeroPoints = zeroPoints;
  s.height = height;
  s.scale = PolylineScale(height, f);
  static CurveTrace trace;
  for (int c = 0; c < 3; ++c) {
    TraceCurve(samples.data(), kCurveBase[c], s, trace);
    orvel::fuzz::Require(trace.pointCount <= CurveTrace::kMaxPoints);
  }
  static StemSet stems;
  CurveStems(samples.data(), height, f, stems);
  for (int layout = 1; layout <= 2; ++layout) {
    (void)AxisLines(layout, SnapWidth(width), height);
    (void)AxisLabels(layout, SnapWidth(width), height, mx, my, dx, dy);
  }
  return 0;
}
