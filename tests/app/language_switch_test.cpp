// Switching the language while a state is on screen, in every gallery state:
//  1. after the switch to English the window shows what a full repaint in
//     English shows (nothing drawn before the switch stays in Czech), and
//     every chart's accessible name and description and its export's column
//     names hold no Czech letter;
//  2. the switch back to Czech gives the first picture again (the state kept).
// As in the repaint check, every chart starts with its canvas font as after
// its first paint, so that the one allowed difference of a first paint never shows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QRegularExpression>

#include "chart_export.h"
#include "gallery.h"
#include "language.h"
#include "shown_texts.h"
#include "state_checks.h"
#include "surface.h"
#include "tgraf.h"

namespace orvel::checks {
namespace {

QImage Grab(QWidget* widget) {
  ProcessEvents();
  return widget->grab().toImage();
}

void Prepare() {
  PaintChartsAsAfterTheirFirstPaint();
  QApplication::setCursorFlashTime(0);
}

void NoCzech(const QString& text, const std::string& where, StateReport& report) {
  static const QRegularExpression kCzech(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
  if (kCzech.match(text).hasMatch()) report.failures.push_back(where + " reads \"" + Str(text) + "\" after the switch");
}

void CheckSwitch(QWidget* widget, const std::string& state, StateReport& report) {
  // The drawing layer's demonstrations write Czech on purpose.
  if (state.rfind("platform-", 0) == 0 || state.rfind("chart-", 0) == 0) {
    report.nothingToCheck = "a demonstration of the drawing layer, not a program window";
    return;
  }
  const QImage czech = Grab(widget);
  SetLanguage(Language::English);
  const QImage switched = Grab(widget);
  for (TGraf* chart : VisibleCharts(widget)) {
    const std::string name = ChartName(widget, chart);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(chart);
    NoCzech(reader->text(QAccessible::Name), name + "'s name", report);
    NoCzech(reader->text(QAccessible::Description), name + "'s description", report);
    NoCzech(ChartCsv(*chart).section(QLatin1Char('\n'), 0, 0), name + "'s export header", report);
  }
  for (Surface* s : VisibleSurfaces(widget)) s->Repaint();
  const QImage fresh = Grab(widget);
  if (const std::string d = PictureDifference(widget, switched, fresh); !d.empty())
    report.failures.push_back(state + ": after the switch a repaint in English changes the picture: " + d);
  SetLanguage(Language::Czech);
  const QImage back = Grab(widget);
  if (const std::string d = PictureDifference(widget, czech, back); !d.empty())
    report.failures.push_back(state + ": switching back to Czech changes the picture: " + d);
}

}  // namespace
}  // namespace orvel::checks

int main(int argc, char** argv) {
  return orvel::checks::RunStateChecks(argc, argv, "LanguageSwitch", orvel::checks::CheckSwitch,
                                       orvel::checks::Prepare);
}
