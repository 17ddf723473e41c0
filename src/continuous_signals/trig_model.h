#pragma once
// The signal built from sine and cosine components in trigonometric form: the
// scroll-position maps, the summed signal, its longest period, the two-sided
// amplitude and phase line spectra and the curve of one component, all as the
// integer chart samples and scale numbers the window hands to its charts,
// with what one unit of a sample and each index stand for.
// No Qt; nothing is allocated.
#include <array>
#include <vector>
#include <cstdint>
#include <span>

namespace orvel {

struct TTrigComponent {
  double Amplitude = 0.0;  // C; negative subtracts the component
  double Omega = 0.0;      // rad/s
  double PhaseDeg = 0.0;   // degrees
  bool operator==(const TTrigComponent&) const = default;
};

// What a component starts with before its scroll bars are moved.
inline constexpr TTrigComponent kTrigDefaultComponent{0.1, 0.1, 0.0};

enum class TTrigKind { Sine, Cosine };

inline constexpr int kTrigMaxComponents = 10;  // sine and cosine together
inline constexpr int kTrigMaxCount = 10;       // each count and c0
inline constexpr int kTrigSlots = 20;          // 0..9 sine, 10..19 cosine
inline constexpr int kTrigCosineSlot = 10;
inline constexpr int kTrigSamples = 421;       // samples 0..420 of a time curve
inline constexpr int kTrigLines = 272;         // spectrum indices 0..271
inline constexpr int kTrigLineCentre = 135;    // the vertical axis of a spectrum
// The highest angular frequency stands this many indices from the centre:
// 40 + 135 + 134 is the tick of the +Wmax label in a 350-pixel chart.
inline constexpr int kTrigLineSpan = 134;
// The full scale of every chart but the component's: the largest value drawn
// is this many sample units.
inline constexpr std::int32_t kTrigFullScale = 10000;
inline constexpr std::int32_t kTrigComponentPeak = 1300;

using TTrigCurve = std::span<std::int32_t, kTrigSamples>;
using TTrigLines = std::span<std::int32_t, kTrigLines>;

// What a chart is told: its labels, its full scale (YMaxChange), the value of
// one sample unit and the abscissa x0 + i * dx of index i. MeritkoY is the
// full scale in values, MeritkoX the abscissa of the last labelled index.
struct TTrigScales {
  float MeritkoX = 0.0f;
  float MeritkoY = 0.0f;
  std::int32_t FullScale = 0;
  double YPerSample = 1.0;
  double X0 = 0.0;
  double Dx = 1.0;
};

struct TTrigSignalResult {
  TTrigScales Scales;
  double Maximum = 0.0;  // the largest |c0 + sum| over the samples
};

// One line of a two-sided spectrum: every component at one omega added as
// phasors, cosine as the phase reference.
struct TTrigLine {
  double Omega = 0.0;
  double Value = 0.0;     // |sum of phasors| / 2
  double PhaseDeg = 0.0;  // in (-180, 180] at +omega
  int Offset = 0;         // indices from the centre
};

struct TTrigSpectraResult {
  TTrigScales Amplitude;
  TTrigScales Phase;
  // The value each index stands for (0 where no line stands).
  std::array<double, kTrigLines> AmplitudeValue{};
  std::array<double, kTrigLines> PhaseValue{};
  // The spectrum's lines, from -omega up through the DC line to +omega: the
  // index each stands at and its angular frequency.
  struct Line {
    int Index;
    double Omega;
  };
  std::vector<Line> Lines;
};

class TTrigSignal {
 public:
  int SineCount = 0;
  int CosineCount = 0;
  int DcLevel = 0;
  std::array<TTrigComponent, kTrigSlots> Slots{};

  static double AmplitudeFromPosition(int p);
  static double OmegaFromPosition(int p);
  static double PhaseFromPosition(int p);

  // N, the number of components the counts ask for.
  int ComponentCount() const { return SineCount + CosineCount; }
  // The slot of component number n (1..N), or -1 when n names none.
  int SlotOf(int n) const;
  // The kind of a component that SlotOf names.
  static TTrigKind KindOfSlot(int slot) {
    return slot < kTrigCosineSlot ? TTrigKind::Sine : TTrigKind::Cosine;
  }
  // Copies the component into the slot of number n; false (nothing stored)
  // when n names no component.
  bool Store(int n, const TTrigComponent& component);
  void ClearSlots() { Slots.fill(TTrigComponent{}); }

  // The longest period of the components set (at least 2*pi/10).
  float LongestPeriod() const;
  // c0 + the sum of the components at time t.
  double Value(double t) const;
  // c0 + sum over 1.5 longest periods into samples 0..420, the largest
  // |value| on the full scale.
  TTrigSignalResult SignalCurve(TTrigCurve samples) const;
  // The lines of the spectra, lowest omega first; returns their number. A
  // line whose phasors cancel is left out.
  int Lines(std::array<TTrigLine, kTrigSlots>& out) const;
  // Writes every index of both spectra: the DC line (c0) at the centre, each
  // line at centre -+ its offset (phase mirrored at -omega), 0 elsewhere.
  TTrigSpectraResult Spectra(TTrigLines amplitude, TTrigLines phase) const;
};

// One component over 1.5 of its periods into samples 0..420, peaking at
// +-1300 whatever C and omega; the labels carry |C| (a negative C turns the
// curve over).
TTrigScales ComponentCurve(const TTrigComponent& component, TTrigKind kind, TTrigCurve samples);
// The value of that component at index i of its curve.
double ComponentValue(const TTrigComponent& component, TTrigKind kind, int i);

}  // namespace orvel
