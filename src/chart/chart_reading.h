#pragma once
// What a window says about a chart beyond its units, so that a reader hears
// what a student reads off it: what kind of data it shows and the period
// of a periodic signal. No Qt here.

namespace orvel::graf {

enum class ReadingKind {
  Signal,    // a course over time: its maximum and minimum, the period where known
  Response,  // a response: its final value and settling time
  Spectrum,  // lines: each line's place with its height
  Samples,   // stems of a sequence: their count and the largest
};

struct ChartReading {
  // Signal for polylines, Samples for stems, unless the window says otherwise.
  ReadingKind kind = ReadingKind::Signal;
  bool kindDeclared = false;
  // What each curve means is said once, in ChartUnits::curveNames.
  // The period in X axis units; 0 where the window does not know it.
  double period = 0.0;

  void Declare(ReadingKind k) {
    kind = k;
    kindDeclared = true;
  }
};

}  // namespace orvel::graf
