#pragma once
// The chart truth check: every chart tells the truth on its labelled axes.
//
// For each visible chart that shows data (a curve flag set, a curve drawn by
// an animation, a nonzero stem sample or declared stem value) the chart is
// repainted with a recorder
// and, from what it drew and from the window's declaration chart->Units:
//  (a) every drawn polyline point and every stem top lies within one pixel
//      (plus half a sample's height: the value rounded to whole samples) of
//      the row of Units.trueValue(curve, index) on the axes as labelled: the
//      X axis (row H div 2) is 0 and the top frame line (row 20) is the value
//      of the top label, F x yPerSample, where F is the full scale of the
//      shown samples (largest magnitude, 1 for none, YMaxChange when > 0).
//      Polyline index i stands in column graf::IndexColumn(W, i); each index
//      with a value is reached in its own column or a neighbour index's
//      (with ZeroPoints, a sample of 0 whose value lies on the X axis is
//      shown by the axis).
//      Stems stand at x = 40 + i. A curve 1 that the picture shows but the
//      full paint leaves out (drawn by KresliData during an animation) is
//      read from KresliData, scaled by curve 1 alone.
//  (b) every Y label (the number printed where a reader looks for the
//      label of each Y tick the chart drew) is
//      k x 0.5 x F x yPerSample for tick k = +-1, +-2, and every X label is
//      Units.Abscissa of an index drawn at that tick's column, within the
//      rounding of the label's last digit and within 1 %, not a rounding
//      tie (1e-6 relative), and never 0 for a nonzero value; no two labels
//      of one axis read the same.
//  (c) no curve point and no stem lies outside the plot frame
//      (40..W - 40, 20..H - 20).
#include <QWidget>
#include <string>

#include "state_checks.h"

namespace orvel::checks {
void CheckChartTruth(QWidget* widget, const std::string& state, StateReport& report);
}  // namespace orvel::checks
