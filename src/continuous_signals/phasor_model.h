#pragma once
// The own signal in exponential form: a constant phasor c0 and up to five
// components, component k turning k times as fast as the first. The model
// computes the phasor chain in the complex plane and the bars of the two time
// plots in the window's fixed pixel layout; it draws nothing itself.
#include <array>
#include <string>

namespace orvel {

inline constexpr int kMaxPhasorComponents = 5;
// One period of component 1, in animation steps.
inline constexpr int kPhasorTicksPerPeriod = 500;
// The origin of the complex plane.
inline constexpr float kPlaneOriginX = 225.0f;
inline constexpr float kPlaneOriginY = 375.0f;
// Zero rows of the real-part and imaginary-part time plots.
inline constexpr int kRealPlotAxisRow = 260;
inline constexpr int kImagPlotAxisRow = 490;
// Pixels beyond this distance are clamped before drawing; anything there is
// far outside the window anyway.
inline constexpr int kFarPixel = 100000;

struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// A line to draw; not drawable when a coordinate is undefined.
struct PixelSegment {
  PixelPoint from;
  PixelPoint to;
  bool drawable = false;
};

struct TimeSampleBars {
  double Re = 0.0;
  double Im = 0.0;
  int Column = 0;
  // Real-part bar from (Column, 260) to (Column, ReRow), imaginary-part bar
  // from (Column, 490) to (Column, ImRow).
  int ReRow = kRealPlotAxisRow;
  int ImRow = kImagPlotAxisRow;
  bool drawable = false;
};

// A text of the animation's scale labels: the number, then `suffix` at the
// pen position the number left.
struct PhasorLabel {
  int y = 0;
  std::string number;
  std::string suffix;
};

class TPhasorSignal {
 public:
  float ComponentCount = 0.0f;
  std::array<float, kMaxPhasorComponents + 1> PhasorAmpl{};
  std::array<float, kMaxPhasorComponents + 1> PhasorPhaseDeg{};
  double AmplitudeSum = 0.0;  // S: the sum of |A| over indices 0..N
  double DcRe = 0.0;
  double DcIm = 0.0;
  std::array<float, kMaxPhasorComponents + 2> ChainX{};
  std::array<float, kMaxPhasorComponents + 2> ChainY{};

  // A count the model holds: a whole number 1..5.
  static bool ValidCount(double v);
  // N as an integer; 0 while ComponentCount is not a valid count.
  int Count() const;

  void StoreDc(float a0, float phi0Deg) { StoreComponent(0, a0, phi0Deg); }
  // k = 0 is c0; indices outside 0..5 are ignored.
  void StoreComponent(int k, float ak, float phikDeg);

  // The sum of |A| over indices 0..N: no chain, tip or sum can reach farther
  // from the origin, so the pictures are scaled by it; it must be above 0.
  double AmplitudeMagnitudeSum() const;

  // Adds the amplitude magnitudes to S and sets the chain points 0..N+1 at
  // time 0. With every amplitude 0 the scale is undefined: returns false,
  // S stays as it was and every chain point stays at the origin.
  bool InitialChain();
  void DcParts();

  // Chain points 2..N+1 at step k (point 6 is not kept when N = 5) and the tip
  // segment of the last component from step k - 1 to step k.
  PixelSegment ChainAt(int k);
  TimeSampleBars TimeSample(int k) const;

  // The chain vertices 0..N+1 at the pixels the window draws; false when a
  // point is undefined or the scale is.
  bool ChainPixels(std::array<PixelPoint, kMaxPhasorComponents + 2>& out, int& count) const;
  // The same vertices with every component turned to its angle at step k
  // (all N + 1 of them, the fifth component's tip included).
  bool ChainPixelsAt(int k, std::array<PixelPoint, kMaxPhasorComponents + 2>& out,
                     int& count) const;

  // Back to the start: amplitudes and phases, N, S and the DC parts at 0.
  void Reset();

  // The scale labels of the time plots (x = 467) for the sum S, in the general
  // format to the seven digits a sum of single-precision amplitudes holds.
  std::array<PhasorLabel, 8> ScaleLabels() const;
  // The time labels 0.2 s .. 1 s, x = 550 + 50p.
  static std::array<std::string, 5> TimeLabels();

 private:
  double PixelsPerUnit(double pixels) const { return pixels / AmplitudeSum; }
};

// Truncated pixel of a finite coordinate, clamped to +-kFarPixel; false for
// NaN or infinity.
bool ToPixel(double v, int& out);

}  // namespace orvel
