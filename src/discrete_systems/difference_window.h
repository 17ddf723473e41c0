#pragma once
// The first-order difference-equation window: savings with interest (Mode 1),
// a population (Mode 2) and a warehouse (Mode 3). Stage 0 explains the
// equation; "Počítat" leads to stage 1, where every scroll recomputes the
// model, prints the state after K steps and draws the first 51 steps as stems.
#include <QPushButton>
#include <array>

#include "difference_model.h"
#include "exercise_window.h"
#include "scroll_bar.h"
#include "tgraf.h"

namespace orvel {

class TForm4 : public ExerciseWindow {
  Q_OBJECT
 public:
  explicit TForm4(QWidget* parent = nullptr);

  // Stored by the main window before the modal show: 1 savings, 2 population, 3 warehouse.
  int Mode = 0;
  QString HelpTopic() const override {
    return HelpSection(HelpPage, Mode, {"sporeni", "populace", "sklad"});
  }
  int Stage = 0;
  DifferenceParameters Params;
  // The result line of the last computation, in the current language; empty
  // until a bar moves in stage 1. It says what ResultSteps and ResultValue hold.
  QString ResultLine;
  int ResultSteps = 0;
  double ResultValue = 0.0;

  QPushButton* Button1;
  QPushButton* Button2;
  ScrollBar* ScrollBar1;
  ScrollBar* ScrollBar2;
  ScrollBar* ScrollBar3;
  ScrollBar* ScrollBar4;
  ScrollBar* ScrollBar5;
  TGraf* Graf1;

  ScrollBar* Bar(int bar) const { return bars_[bar - 1]; }

  void Button1Click();
  void Button2Click();
  void ScrollBar1Scroll(TScrollCode code, int scrollPos);
  void ScrollBar2Scroll(TScrollCode code, int scrollPos);
  void ScrollBar3Scroll(TScrollCode code, int scrollPos);
  void ScrollBar4Scroll(TScrollCode code, int scrollPos);
  void ScrollBar5Scroll(TScrollCode code, int scrollPos);

 // Set-ups: the mode, the stage, every bar's value as the column shows it
  // and whether a result is shown.
  QString SetupExercise() const override;
  void WriteSetup(SetupWriter& out) const override;
  std::function<void()> ReadSetup(const QString& exercise, SetupReader& in) override;

 protected:
  void RetranslateUi() override;
  void FormPaint() override;
  void FormClose() override;

 private:
  QString ValueText(int bar) const;
  QString ResultSentence() const;
  // The work of every scroll handler: value cell, recomputation, result line, chart.
  void BarScrolled(int bar);
  void ShowResult();
  void NameChartColumns();
  // The value of a bar at its row, and the result line; `clear` blanks their
  // cells first (the handlers draw over older texts, the paint over black).
  void DrawValue(int bar, bool clear);
  void DrawResultLine(bool clear);
  // Bars to position 0 and hidden, chart hidden, "Počítat" shown, defaults.
  void Reset();
  // Curve 1 cleared and declared empty.
  void ClearChart();
  void PaintLegend();
  void PaintSettings();

  std::array<ScrollBar*, kDifferenceBars> bars_{};
};

}  // namespace orvel
