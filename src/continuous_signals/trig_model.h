#pragma once
// The signal built from sine and cosine components in trigonometric form: the
// scroll-position maps, the summed signal, its longest period, the two-sided
// amplitude and phase line spectra and the curve of one component, all as the
// integer chart samples and scale numbers the window hands to its charts.
// No Qt; nothing is allocated.
#include <array>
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
inline constexpr int kTrigSamples = 420;       // samples of a time curve
inline constexpr int kTrigLines = 272;         // spectrum indices 0..271
inline constexpr int kTrigLineCentre = 135;    // the vertical axis of a spectrum

using TTrigCurve = std::span<std::int32_t, kTrigSamples>;
using TTrigLines = std::span<std::int32_t, kTrigLines>;

struct TTrigScales {
  float MeritkoX = 0.0f;
  float MeritkoY = 0.0f;
};

struct TTrigSignalResult {
  TTrigScales Scales;
  float Maximum = 0.0f;  // the largest sum value without c0 (at least 0)
};

struct TTrigSpectraResult {
  TTrigScales Amplitude;
  TTrigScales Phase;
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
  // 1000 * (c0 + sum) over 1.5 longest periods, into samples 0..419.
  TTrigSignalResult SignalCurve(TTrigCurve samples) const;
  // Writes the lines of the components with a positive amplitude (and c0) at
  // their indices; every other index is left as it was.
  TTrigSpectraResult Spectra(TTrigLines amplitude, TTrigLines phase) const;
};

// One component over 1.5 of its periods, peaking at about +-1300.
TTrigScales ComponentCurve(const TTrigComponent& component, TTrigKind kind, TTrigCurve samples);

}  // namespace orvel
