#pragma once
// The own signal in exponential form: the student enters the number of
// components, then the amplitude and initial phase of c0 and of each
// component; the window draws the phasor chain and a 2 ms timer turns it,
// tracing the tip and plotting the real and imaginary part of the sum.
#include <QPushButton>
#include <QTimer>

#include "entry_field.h"
#include "exercise_window.h"
#include "phasor_model.h"

namespace orvel {

class PhasorChainLayer;

class TForm14 : public ExerciseWindow {
  Q_OBJECT
 public:
  explicit TForm14(QWidget* parent = nullptr);

  TPhasorSignal Signal;
  // 0 count, 1 c0, k+1 component k, N+2 ready to start, N+3 running.
  int Stage = 0;
  int Tick = 0;
  int Periods = 0;  // wraps since the run started
  bool TraceBlack = false;
  bool PlotBlack = false;

  QPushButton* Button1;
  QPushButton* Button2;
  EntryField* Edit4;  // count N
  EntryField* Edit1;  // amplitude
  EntryField* Edit3;  // phase in degrees
  QTimer* Timer1;
  // The turning chain over the plane while the animation runs.
  QWidget* Chain;

  void Button1Click();
  void Button2Click();
  void Timer1Timer();

  // The chain the layer shows now: at the step last drawn while running;
  // false in every other stage.
  bool RunningChain(std::array<PixelPoint, kMaxPhasorComponents + 2>& points, int& count) const;

  // The key filters and exit checks of the three fields.
  static bool PocPress(QChar c) { return KeyAllowed(KeyFilter::Count, c); }
  static bool AmplPress(QChar c) { return KeyAllowed(KeyFilter::SignedDecimal, c); }
  static bool FiPress(QChar c) { return KeyAllowed(KeyFilter::Digits, c); }
  bool PocExit() { return Edit4->ExitCheck(); }
  bool AmplExit() { return Edit1->ExitCheck(); }
  bool FiExit() { return Edit3->ExitCheck(); }

 // Set-ups: the stage (0 the count, 1 the components, 2 ready to start),
  // the count, the components entered (c0 first) and the fields' texts; a
  // running animation is kept as ready to start.
  QString SetupExercise() const override { return QStringLiteral("exponential-form"); }
  void WriteSetup(SetupWriter& out) const override;
  std::function<void()> ReadSetup(const QString& exercise, SetupReader& in) override;
  bool AnimationRunning() const override { return Stage == N() + 3; }

 protected:
  void FormPaint() override;
  void FormClose() override;

 private:
  int N() const { return Signal.Count(); }
  void PrepareCanvasForPress();
  void Header(const QString& text);
  void FillHeader();
  // The amplitude and phase of the fields, or false after a message.
  bool ReadComponent(float& amplitude, float& phase);
  void Refuse(QWidget* field, const QString& text);
  void DrawChain();
  void DrawScaleLabels();
  // The scale and time labels in their font, once the chain has a scale.
  void DrawAxisNumbers();
  // One step of the run: the wrap, the tip segment, the two bars.
  void DrawTick();
  // The run's picture from its state (a repaint while it runs).
  void ReplayRun();
  // The reset of "Zrušit" and of closing, without the repaint.
  void ResetExercise();
};

}  // namespace orvel
