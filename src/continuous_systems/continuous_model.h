#pragma once
// The four simulated continuous systems, without any window: the parameter
// map of the scroll bars, the whole response computed before a run, its
// scaling into the chart's integer buffer, the reveal that the animation timer
// drives, and the three sample responses of the second-order system.
#include <algorithm>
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
// the whole program, so preparing a run allocates nothing. The full scale
// YMaxChange holds every sample, and MeritkoY is its value in the Y units.
struct RunChartSettings {
  const char* NazevGrafu = "";
  const char* PopisX = "";
  const char* PopisY = "";
  float MeritkoX = 0;
  float MeritkoY = 0;
  std::int32_t YMaxChange = 0;
  // One unit of Data in the Y units, and the seconds between two samples.
  double ValuePerSample = 1;
  double TimeStep = 0;
};

// What showing or removing the sample responses hands to the chart. The
// removal leaves YMaxChange as it is.
struct SampleChartSettings {
  bool ShowLines = false;  // ShowLine1 to ShowLine3
  float MeritkoX = 0;
  float MeritkoY = 0;
  std::optional<std::int32_t> YMaxChange;
  double ValuePerSample = 1;
  double TimeStep = 0;
};

// One row of the scroll-bar map: value = a * position + b.
struct ParameterMap {
  float ContinuousParameters::*field;
  double a;
  double b;
  int maxPosition;
  int defaultPosition;
  const char* unit;  // as the caption beside the bar gives it
};

// The chart title and Y caption of a mode's run (UTF-8 literals); empty for
// no mode. The X caption of every run is kTimeCaption.
const char* RunTitle(int mode, Excitation excitation);
const char* RunCaptionY(int mode);
inline constexpr const char* kTimeCaption = "t [s]";

// The parameter a bar sets in a mode (bars 1 to 4), if it sets one.
std::optional<ParameterMap> ParameterFor(int mode, int bar);
// The value a bar's position stands for, as the window shows it; nothing for
// a bar without a parameter in that mode.
std::optional<float> ParameterValue(int mode, int bar, int position);

// Damping cases of the second-order system.
enum DampingCase : std::int32_t { kNoCase = 0, kOverdamped = 1, kCritical = 2, kUnderdamped = 3 };

// The fixed parameters of the sample response of curve 0, 1 or 2, its case
// and its damping ratio ζ = B / (2 √(D m)).
struct SampleResponseSet {
  float m, B, D;
  int dampingCase;
  double zeta;
};
SampleResponseSet SampleResponse(int curve);

class ContinuousModel {
 public:
  // `params` outlives the window; `data` is the chart's buffer.
  ContinuousModel(ContinuousParameters& params, ChartData data);

  // The full scale a run's samples reach at least: the chart's half plot
  // height in pixels, so that one sample unit is at most one pixel.
  void SetMinimumFullScale(int samples) { minimumFullScale_ = std::max(1, samples); }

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
  // The revealed samples in the units the pictures are drawn in (the tank
  // level in centimetres, the water temperature in whole degrees), as the
  // last reveal left them; 0 beyond the revealed part.
  const std::int32_t* PictureSamples() const { return FPicture.data(); }

  // The model's value of chart curve 0, 1 or 2 at relative index i in the
  // chart's Y units, NaN where the chart shows nothing of it: the revealed
  // part of a run, the complete run, the three sample responses; not where
  // a sample after index 1 is 0, which the chart leaves out.
  double ChartValue(int curve, int index) const;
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
  // The last run's output in the chart's Y units (m or °C), every mode.
  std::array<float, kRunSamples> FOutput{};
  // The three sample responses in metres.
  std::array<std::array<float, kRunSamples>, 3> FSampleOutput{};

 private:
  // Characteristic values of m y'' + B y' + D y = F, into the F fields.
  void Characterise(float m, float B, float D);
  // T1 and T2 (overdamped) or the root factor s (underdamped) from ζ and T0.
  void DeriveCaseValues(int dampingCase);
  // Step or impulse response of one damping case at t seconds, from the F fields.
  double SecondOrder(int dampingCase, Excitation excitation, double t) const;
  // Writes 421 samples of one damping case's step response at `offset`,
  // `perUnit` samples per metre, and the metres into `output`.
  void WriteSampleCurve(int offset, int dampingCase, float m, float B, float D, double perUnit,
                        double timeStep, std::array<float, kRunSamples>& output);
  // The largest magnitude of the run's output.
  double LargestOutput() const;
  // Output r of a run, in the chart's Y units.
  void Store(int r, float value) { FOutput[r] = value; }
  // Scales the run's output into curves 1 and 2 and gives the chart its
  // settings: the full scale is the larger of `nominalTop` (in Y units) and
  // the largest sample magnitude written, and at least the minimum.
  RunChartSettings WriteScaled(const char* title, const char* captionY, double nominalTop);

  RunChartSettings PrepareTank();
  RunChartSettings PrepareThermal();
  RunChartSettings PrepareFirstOrder(Excitation excitation);
  RunChartSettings PrepareSecondOrder(Excitation excitation);

  ContinuousParameters& params_;
  ChartData data_;
  int minimumFullScale_ = 164;  // the 369-pixel chart of the window
  int mode_ = 0;                // of the last run
  double timeStep_ = 0;         // seconds between two samples of the last run
  bool revealed_ = false;       // a reveal has shown a part of the run
  bool curvesHoldRun_ = false;  // the samples have not replaced the run's curves
  std::array<std::int32_t, kRunSamples> FPicture{};
};

}  // namespace orvel
