#pragma once
// The four simulated continuous systems, without any window: the parameter
// map of the scroll bars, the whole response computed before a run, its
// scaling into the chart's integer buffer, the reveal that the animation timer
// drives, and the three sample responses of the second-order system.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "continuous_params.h"

namespace orvel {

// Samples per curve (relative indices 0 to 420) and the layout of the chart's buffer.
inline constexpr int kRunSamples = 421;
inline constexpr int kChartData = 1500;
inline constexpr int kCurve1 = 0;
inline constexpr int kCurve2 = 500;
inline constexpr int kCurve3 = 1000;

using ChartData = std::span<std::int32_t, kChartData>;

enum class Excitation { Step, Impulse };

// The excitation that a choice box's selected index means: the second entry
// is the impulse, anything else (the first entry, no selection) the step.
Excitation ExcitationFromIndex(int selectedIndex);

// What a run hands to the chart. The texts are UTF-8 literals that live for
// the whole program, so preparing a run allocates nothing.
struct RunChartSettings {
  const char* NazevGrafu = "";
  const char* PopisX = "";
  const char* PopisY = "";
  float MeritkoX = 0;
  float MeritkoY = 0;
  std::int32_t YMaxChange = 0;
};

// What showing or removing the sample responses hands to the chart. The
// removal leaves YMaxChange as it is.
struct SampleChartSettings {
  bool ShowLines = false;  // ShowLine1 to ShowLine3
  float MeritkoX = 0;
  float MeritkoY = 0;
  std::optional<std::int32_t> YMaxChange;
};

// One row of the scroll-bar map: value = a * position + b.
struct ParameterMap {
  float ContinuousParameters::*field;
  double a;
  double b;
  int maxPosition;
  int defaultPosition;
};

// The parameter a bar sets in a mode (bars 1 to 4), if it sets one.
std::optional<ParameterMap> ParameterFor(int mode, int bar);

// Damping cases of the second-order system.
enum DampingCase : std::int32_t { kNoCase = 0, kOverdamped = 1, kCritical = 2, kUnderdamped = 3 };

class ContinuousModel {
 public:
  // `params` outlives the window; `data` is the chart's buffer.
  ContinuousModel(ContinuousParameters& params, ChartData data);

  ContinuousParameters& Params() { return params_; }
  const ContinuousParameters& Params() const { return params_; }

  // Maps a bar position to its parameter, stores it and returns it; a bar
  // without a parameter in this mode gives nothing and changes nothing.
  std::optional<float> ParameterFromPosition(int mode, int bar, int position);
  // Every parameter back to its default; no run, no case, no samples shown.
  void ResetParameters();

  // Computes the whole response from the current parameters into curves 1
  // and 2 (and FResponse in modes 3 and 4), then starts at tick 0. May be
  // called during a run: it restarts.
  RunChartSettings PrepareRun(int mode, Excitation excitation);
  // One tick: curve 1 shows samples 0 to FTick + 1, cut at `yMaxChange` (the
  // chart's fixed full scale). Returns true when the run has just ended.
  bool RevealStep(std::int32_t yMaxChange);
  bool Finished() const { return FTick >= kRunSamples; }
  void Stop() { FRunning = false; }

  // The sample request of the window: ignored while the timer runs,
  // otherwise builds or clears the samples in turn. Returns the settings for
  // the chart, or nothing when ignored.
  std::optional<SampleChartSettings> RequestSamples(bool timerRunning);
  SampleChartSettings BuildSampleResponses();
  SampleChartSettings ClearSampleResponses();

  // Run state (fields of the window in the original layout).
  bool FRunning = false;
  std::int32_t FTick = 0;
  std::int32_t FSamplesShown = 0;
  std::int32_t FDampingCase = kNoCase;
  std::array<float, kRunSamples> FResponse{};
  float FZeta = 0;
  float FT0 = 0;
  float FGain = 0;
  float FT1 = 0;
  float FT2 = 0;
  float FRootFactor = 0;

 private:
  // Characteristic values of m y'' + B y' + D y = F, into the F fields.
  void Characterise(float m, float B, float D);
  // T1 and T2 (overdamped) or the root factor s (underdamped) from ζ and T0.
  void DeriveCaseValues(int dampingCase);
  // Step or impulse response of one damping case at t seconds, from the F fields.
  double SecondOrder(int dampingCase, Excitation excitation, double t) const;
  // Writes 421 samples of one damping case's step response at `offset`.
  void WriteSampleCurve(int offset, int dampingCase, float m, float B, float D);
  // Writes sample r of a run into curves 1 and 2.
  void Store(int r, std::int32_t value) {
    data_[kCurve1 + r] = value;
    data_[kCurve2 + r] = value;
  }

  RunChartSettings PrepareTank();
  RunChartSettings PrepareThermal();
  RunChartSettings PrepareFirstOrder(Excitation excitation);
  RunChartSettings PrepareSecondOrder(Excitation excitation);

  ContinuousParameters& params_;
  ChartData data_;
};

}  // namespace orvel
