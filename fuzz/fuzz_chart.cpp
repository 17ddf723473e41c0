// The chart's geometry on any samples, size and properties: full scale, the
// traces of all three curves, the stems, the axes and the labels.
#include <array>

#include "fuzz_input.h"
#include "graf_geometry.h"

// Numbers are drawn in a fixed order, so moving or adding a draw changes what every saved input
// means.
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
  // The array is static and still holds the previous input's samples; without this a finding could
  // not be repeated from its own input.
  samples.fill(0);
  // Each step writes one sample and then moves on by 1 to 8 places, so a short input still reaches
  // far into the array, with zeros in the gaps. A sample is drawn only while its four bytes are
  // left.
  for (int i = 0; i < kDataSize && in.remaining_bytes() >= 4; i += 1 + in.ConsumeIntegralInRange<int>(0, 7))
    samples[i] = in.ConsumeIntegral<std::int32_t>();

  const std::int64_t f = FullScale(samples.data(), show[0], show[1], show[2], yMax);
  orvel::fuzz::Require(f >= 1);
  // The frame and the stems take the snapped width, while the width class comes from the raw one.
  const int W = SnapWidth(width);
  TraceSettings s;
  s.widthClass = WidthClass(width);
  s.zeroPoints = zeroPoints;
  s.height = height;
  s.fullScale = f;
  // Whatever the samples, nothing is drawn outside the plot frame.
  const Frame frame = PlotFrame(W, height);
  static CurveTrace trace;
  for (int c = 0; c < 3; ++c) {
    TraceCurve(samples.data(), kCurveBase[c], s, trace);
    // The count is checked before the loop below reads that many points.
    orvel::fuzz::Require(trace.pointCount <= CurveTrace::kMaxPoints);
    // Below a height of 41 the curve is still traced and its count checked, but its points need
    // not lie in the frame.
    if (height >= 41)
      for (int k = 0; k < trace.pointCount; ++k)
        orvel::fuzz::Require(frame.Contains(trace.points[k].x, trace.points[k].y));
  }
  static StemSet stems;
  CurveStems(samples.data(), W, height, f, stems);
  if (height >= 41)
    for (int k = 0; k < stems.count; ++k)
      orvel::fuzz::Require(frame.Contains(stems.stems[k].x, stems.stems[k].fromY) &&
                           frame.Contains(stems.stems[k].x, stems.stems[k].toY));
  (void)LabelText(orvel::fuzz::AnyDouble(in), in.ConsumeIntegralInRange<int>(0, 1));
  (void)CompactExponentText(orvel::fuzz::AnyDouble(in), in.ConsumeIntegralInRange<int>(1, 6));
  // The results are dropped: these calls can fail only by a crash or a sanitizer report.
  for (int layout = 1; layout <= 2; ++layout) {
    (void)AxisLines(layout, SnapWidth(width), height);
    (void)AxisLabels(layout, SnapWidth(width), height, mx, my, dx, dy);
  }
  return 0;
}
