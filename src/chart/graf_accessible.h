#pragma once
// The chart for a screen reader and the keyboard: an accessible object of
// role Chart named by its title, whose description says what a student reads
// off it (axes with ranges and units, each curve by its colour and meaning,
// the data in a few words), and the right-button menu on the Menu key and
// Shift+F10.
#include <QString>

namespace orvel {

class TGraf;

// Makes the chart take the focus, show it, and open its menu from the keyboard.
void MakeChartReachable(TGraf* chart);

// The chart's accessible name and description, as a reader gets them.
QString ChartName(const TGraf& chart);
QString ChartDescription(const TGraf& chart);

// The name of a colour as a student says it ("červená"), by its hue.
QString ColourName(unsigned rgb);

}  // namespace orvel
