// The chart truth check over every gallery state, and the check itself on
// charts whose truth is known.
#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>
#include <functional>

#include "chart_record.h"
#include "chart_truth_check.h"
#include "tgraf.h"

namespace orvel::checks {
namespace {

constexpr double kPi = 3.14159265358979323846;

// One chart on a shown host, filled as a window would fill it.
struct Case {
  const char* name;
  bool stems;
  // A lie the chart is told, or nullptr for the truth.
  std::function<void(TGraf&)> lie;
  // What the check must report ("" : nothing at all).
  const char* expected;
};

// A sine of amplitude 2 V (a period of 8 s) in mV, one mV a sample, on a
// fixed full scale of 2 V.
void FillTruthfully(TGraf& g, bool stems) {
  g.NastavTypOs(1);
  g.NastavCarovyGraf(stems);
  const double dt = stems ? 0.1 : 21.0 / 420;
  for (int i = 0; i <= 420; ++i) g.Data[i] = 0;
  const int last = stems ? g.width() - 80 : 420;
  for (int i = 0; i <= last; ++i) g.Data[i] = static_cast<int>(std::lround(2000 * std::sin(2 * kPi * i * dt / 8)));
  g.ShowLine1 = true;
  g.Units.yPerSample[0] = 0.001;
  g.Units.x0 = 0;
  g.Units.dx = dt;
  g.Units.trueValue = [dt, last](int curve, int i) {
    if (curve != 0 || i > last) return std::nan("");
    return 2.0 * std::sin(2 * kPi * i * dt / 8);
  };
  g.NastavYMaxChange(2000);
  g.NastavMeritkoY(2.0f);
  g.NastavMeritkoX(static_cast<float>(stems ? (g.width() - 80) * dt : 21.0));
}

// Zeros left out of the line, and between them samples that stand alone or
// share one column, one on the top line, in a chart of the given width.
std::function<void(TGraf&)> LoneSamples(int width, bool declareOnlyDrawn = true) {
  return [width, declareOnlyDrawn](TGraf& g) {
    g.setGeometry(10, 10, width, 345);
    for (int i = 0; i <= 420; ++i) g.Data[i] = 0;
    g.Data[100] = 1000;
    g.Data[211] = 2000;
    g.Data[301] = -1000;
    g.Data[350] = g.Data[351] = 1600;
    g.NastavZeroPoints(true);
    const TGraf* chart = &g;
    g.Units.trueValue = [chart, declareOnlyDrawn](int curve, int i) {
      if (curve != 0) return std::nan("");
      return declareOnlyDrawn ? chart->Data[i] * 0.001 : (i == 250 ? 1.0 : chart->Data[i] * 0.001);
    };
  };
}

class ChartTruthCheck : public ::testing::TestWithParam<Case> {};

TEST_P(ChartTruthCheck, ReportsExactlyWhatIsWrong) {
  const Case& c = GetParam();
  QWidget host;
  host.resize(560, 400);
  auto* chart = new TGraf(&host);
  chart->setGeometry(10, 10, 500, 345);
  FillTruthfully(*chart, c.stems);
  if (c.lie) c.lie(*chart);
  host.show();
  chart->Repaint();
  chart->Repaint();
  StateReport report;
  CheckChartTruth(&host, "self-test", report);
  ExpectReport(report, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Charts, ChartTruthCheck,
    ::testing::Values(
        Case{"TruePolyline", false, nullptr, ""},
        Case{"TrueStems", true, nullptr, ""},
        Case{"TrueNarrowPolyline", false, [](TGraf& g) { g.setGeometry(10, 10, 275, 177); }, ""},
        Case{"TrueCentredPolyline", false,
             [](TGraf& g) {
               g.NastavTypOs(2);
               g.Units.x0 = -210 * g.Units.dx;
               g.NastavMeritkoX(static_cast<float>(g.Units.Abscissa(420)));
             },
             ""},
        Case{"CentredLabelsUncentred", false, [](TGraf& g) { g.NastavTypOs(2); },
             "X label not the value at its tick"},
        Case{"Undeclared", false, [](TGraf& g) { g.Units.trueValue = nullptr; }, "declares no units"},
        Case{"TopLabelTooHigh", false, [](TGraf& g) { g.NastavMeritkoY(3.0f); }, "Y label not the value at its tick"},
        Case{"TopLabelATie", true,
             [](TGraf& g) {
               // The top line stands for 2.5, the label says 2.6: its
               // half reads "1.3", the rounding of a tie (1.25).
               g.NastavYMaxChange(2500);
               g.NastavMeritkoY(2.6f);
             },
             "Y label a rounding tie"},

        Case{"ModelDiffers", false,
             [](TGraf& g) { g.Units.trueValue = [](int, int i) { return 2.0 * std::sin(2 * kPi * i * 0.05 / 8) + 0.1; }; },
             "curve point off its value"},
        Case{"StemsOffTheirValues", true,
             [](TGraf& g) {
               g.Units.yPerSample[0] = 0.0011;
               g.NastavMeritkoY(2.2f);
             },
             "stem off its value"},
        Case{"XLabelsStretched", false, [](TGraf& g) { g.NastavMeritkoX(24.0f); }, "X label not the value at its tick"},
        Case{"SampleBeyondTheFrame", false,
             [](TGraf& g) {
               g.NastavYMaxChange(1600);
               g.NastavMeritkoY(1.6f);
             },
             "value outside the frame"},
        Case{"CurveLeftOut", false,
             [](TGraf& g) {
               for (int i = 200; i <= 420; ++i) g.Data[i] = 0;
               g.NastavZeroPoints(true);
             },
             "value not reached"},
        Case{"LoneSamplesNarrow", false, LoneSamples(275), ""},
        Case{"LoneSamples350", false, LoneSamples(350), ""},
        Case{"LoneSamples410", false, LoneSamples(410), ""},
        Case{"LoneSamples455", false, LoneSamples(455), ""},
        Case{"LoneSamplesWide", false, LoneSamples(500), ""},
        Case{"LoneSampleMissing", false, LoneSamples(455, false), "value not reached"},
        Case{"LastIndexMissing", false,
             [](TGraf& g) {
               for (int i = 400; i <= 420; ++i) g.Data[i] = 0;
             },
             "curve point off its value"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// How the check reads one label against its tick's value.
TEST(LabelReading, WithinItsLastDigitAndOnePercent) {
  const struct {
    const char* text;
    double value;
    const char* problem;  // "" : none
  } cases[] = {
      {"0.245", 0.245, ""},
      {"0.2", 0.245, "more than 1 %"},       // the mid line of 0.49
      {"10", 10.39, "more than 1 %"},        // within its last digit, 4 % off
      {"10.4", 10.39, ""},
      {"1.3", 1.25, "a rounding tie"},
      {"0.0", 0.02, "a nonzero value printed as 0"},
      {"1900", 1900.0, ""},
      {"1.9·10³", 1900.0, ""},
      {"1.9·10³", 1930.0, "more than 1 %"},
      {"-2·10⁻⁵", -2e-5, ""},
      {"4·10³⁴", 4e34, ""},
      {"3·10⁷", 2.4e7, "not the value"},
  };
  for (const auto& c : cases) {
    const auto n = ParseNumber(QString::fromUtf8(c.text));
    ASSERT_TRUE(n.has_value()) << c.text;
    const std::string problem = LabelProblem(*n, c.value, 0.0);
    if (*c.problem == 0) EXPECT_EQ(problem, "") << c.text << " for " << c.value;
    else EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << " for " << c.value << ": " << problem;
  }
  for (const char* notANumber : {"·10³", "1.9·10", "1.9·10x", "t [s]"})
    EXPECT_FALSE(ParseNumber(QString::fromUtf8(notANumber)).has_value()) << notANumber;
}

// The walk checks only the states a gtest filter selects, so its reading of
// the filter must be gtest's.
TEST(StateFilter, SelectsAsGtestDoes) {
  const struct {
    const char* filter;
    const char* name;
    bool selected;
  } cases[] = {
      {"*", "ChartTruth.difference/difference_savings_chart", true},
      {"*difference*", "ChartTruth.difference/difference_savings_chart", true},
      {"*difference*", "ChartTruth.division/division_result", false},
      {"*division*:*difference*", "ChartTruth.division/division_result", true},
      {"-*division*", "ChartTruth.division/division_result", false},
      {"-*division*", "ChartTruth.fourier/form10_pila_3", true},
      {"*form10*-*pila*", "ChartTruth.fourier/form10_pila_3", false},
      {"*form10*-*pila*", "ChartTruth.fourier/form10_puls_3", true},
      {"ChartTruth.fourier/form10_pila_?", "ChartTruth.fourier/form10_pila_3", true},
      {"ChartTruth.fourier/form10_pila_?", "ChartTruth.fourier/form10_pila_40", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FilterSelects(c.filter, c.name), c.selected) << c.filter << " on " << c.name;
}

}  // namespace
}  // namespace orvel::checks

int main(int argc, char** argv) {
  return orvel::checks::RunStateChecks(argc, argv, "ChartTruth", &orvel::checks::CheckChartTruth);
}
