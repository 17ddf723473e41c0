// What a screen reader gets in every gallery state, asked through Qt's
// accessibility layer as a reader's bridge asks: every control that takes
// input has a name, every chart is a Chart named by its title with a
// description, every picture has one, every choice picture offers the
// press action that chooses it, and a chart whose data differ from
// the last state it was seen in is described differently; each drawn curve
// is read by the meaning its exported column is named by. Every painted
// line of a page is a text object of its own, where it shows, and the
// results a student reads are found among them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "difference_window.h"
#include "scroll_bar.h"
#include "state_checks.h"
#include "surface_accessible.h"
#include "surface.h"
#include "tgraf.h"
#include "view_scale.h"

namespace orvel::checks {
namespace {

QString Text(QObject* o, QAccessible::Text t) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
  return iface ? iface->text(t) : QString();
}

bool TakesInput(QWidget* w) {
  return w->focusPolicy() != Qt::NoFocus && w->isEnabled() &&
         (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) || qobject_cast<QLineEdit*>(w) ||
          qobject_cast<QComboBox*>(w) || qobject_cast<TGraf*>(w) || w->property("orvelChoice").toBool());
}

// What a chart shows: its drawn samples and which curves are up.
std::vector<std::int32_t> Shown(const TGraf& g) {
  std::vector<std::int32_t> out;
  const bool up[3] = {g.ShowLine1, g.ShowLine2, g.ShowLine3};
  for (int c = 0; c < 3; ++c) {
    out.push_back(up[c] ? 1 : 0);
    if (up[c]) out.insert(out.end(), g.Data + 500 * c, g.Data + 500 * c + 421);
  }
  return out;
}

// The text objects among a surface's accessible children, in their order.
std::vector<QAccessibleInterface*> TextObjects(QAccessibleInterface* page) {
  std::vector<QAccessibleInterface*> out;
  for (int i = 0; i < page->childCount(); ++i)
    if (QAccessibleInterface* c = page->child(i); c && c->role() == QAccessible::StaticText) out.push_back(c);
  return out;
}

// Every text the surface shows lies in exactly one text object, which reads
// it, and sits where it shows; the objects come row by row down the page.
void CheckTextObjects(Surface* surface, QAccessibleInterface* page, const std::string& what,
                      StateReport& report) {
  const std::vector<QAccessibleInterface*> lines = TextObjects(page);
  const double scale = ScaleOf(surface);
  const QPoint origin = surface->QWidget::mapToGlobal(QPoint(0, 0));
  for (const PaintedTexts::Text& t : surface->Texts().Visible()) {
    const QString text = t.text.trimmed();
    if (text.isEmpty()) continue;
    const QPointF middle = QPointF(t.box.center()) * scale + QPointF(origin);
    int holders = 0;
    for (QAccessibleInterface* l : lines)
      if (QRectF(l->rect()).adjusted(-1, -1, 1, 1).contains(middle) && l->text(QAccessible::Name).contains(text))
        ++holders;
    if (holders != 1)
      report.failures.push_back(what + ": the painted \"" + Str(text) + "\" is in " + std::to_string(holders) +
                                " text objects where it shows");
  }
  int top = -1;
  for (QAccessibleInterface* l : lines) {
    const QString name = l->text(QAccessible::Name);
    QAccessibleTextInterface* text = l->textInterface();
    if (name.trimmed().isEmpty() || !text || text->text(0, text->characterCount()) != name ||
        text->characterCount() != name.size())
      report.failures.push_back(what + ": the text object \"" + Str(name) + "\" does not read as its name");
    if (l->rect().top() < top)
      report.failures.push_back(what + ": the text object \"" + Str(name) + "\" is out of reading order");
    top = std::max(top, l->rect().top());
  }
}

// The number a text object shows after `prefix` (the first of `lines`
// that matches `pattern`, its first capture); NaN when none does.
double NumberIn(const std::vector<QString>& lines, const QRegularExpression& pattern) {
  for (const QString& l : lines)
    if (const auto m = pattern.match(l); m.hasMatch()) return m.captured(1).toDouble();
  return std::nan("");
}

// The results a student reads in these states, worked out apart from the
// windows from the inputs the gallery gives them.
void CheckResults(QWidget* window, const std::string& state, const std::vector<QString>& lines,
                  StateReport& report) {
  std::string name = state;
  std::replace(name.begin(), name.end(), '_', '-');
  auto has = [&](const QString& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); };
  auto expect = [&](const QString& text) {
    if (!has(text)) report.failures.push_back("no text object reads \"" + Str(text) + "\"");
  };
  if (name == "stability-routh-stable" || name == "stability-jury-stable")
    expect(QCoreApplication::translate("orvel::TForm11", "Zadaný systém JE stabilní"));
  if (name == "stability-routh-unstable" || name == "stability-jury-unstable")
    expect(QCoreApplication::translate("orvel::TForm11", "Zadaný systém NENÍ stabilní"));
  if (name == "stability-routh-stable") {
    // p^3 + 2p^2 + 3p + 1 reduced once: a2, a1 - a3 a0 / a2, a0.
    const double a3 = 1, a2 = 2, a1 = 3, a0 = 1;
    expect(QStringLiteral("%1 %2 %3").arg(a2, 0, 'f', 2).arg(a1 - a3 * a0 / a2, 0, 'f', 2).arg(a0, 0, 'f', 2));
  }
  if (name == "division-result") {
    // (2z + 1) / (z^2 - 0.4z + 0.3) by long division: g(k) = b(k) + 0.4 g(k-1) - 0.3 g(k-2).
    const double b[3] = {0, 2, 1};
    double g[11] = {};
    for (int k = 0; k <= 10; ++k)
      g[k] = (k < 3 ? b[k] : 0) + (k >= 1 ? 0.4 * g[k - 1] : 0) - (k >= 2 ? 0.3 * g[k - 2] : 0);
    const QString heading = QCoreApplication::translate("orvel::TForm3", "Výsledná řada F(z) =");
    if (std::none_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(heading); }))
      report.failures.push_back("no text object reads the series' heading");
    for (int k = 0; k <= 10; ++k) {
      const double shown = NumberIn(lines, QRegularExpression(QStringLiteral("^(-?[0-9.]+)z\\^-%1\\+").arg(k)));
      if (!(std::abs(shown - g[k]) <= 0.005 * std::abs(g[k]) + 0.005))
        report.failures.push_back("the series' term z^-" + std::to_string(k) + " reads " + std::to_string(shown) +
                                  ", by long division " + std::to_string(g[k]));
    }
  }
  if (auto* difference = qobject_cast<TForm4*>(window); difference && !difference->ResultLine.isEmpty())
    expect(difference->ResultLine);
}

struct Seen {
  std::vector<std::int32_t> data;
  QString description;
};

// A number as painted beside a bar, plain or as a power of ten ("2.5·10⁻³"),
// maybe after its symbol ("n= 2") and with its unit after a space or in
// brackets ("5.0[s]"), with the half
// of its last shown digit: how far the true value may lie.
struct PaintedNumber {
  bool ok = false;
  double value = 0.0;
  double halfDigit = 0.0;
};
PaintedNumber ReadPainted(const QString& text) {
  static const QRegularExpression kForm(QStringLiteral(
      "^\\s*(?:[^\\s=\\d]+=\\s*)?([-−]?)(\\d+)(?:\\.(\\d+))?(?:·10([⁻]?)([⁰¹²³⁴⁵⁶⁷⁸⁹]+))?(?:\\s.*|\\[.*)?$"));
  const auto m = kForm.match(text);
  PaintedNumber n;
  if (!m.hasMatch()) return n;
  const QString decimals = m.captured(3);
  int power = 0;
  const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
  for (QChar c : m.captured(5)) power = power * 10 + static_cast<int>(superscripts.indexOf(c));
  if (!m.captured(4).isEmpty()) power = -power;
  const double mantissa = (m.captured(2) + QLatin1Char('.') + (decimals.isEmpty() ? QStringLiteral("0") : decimals)).toDouble();
  n.ok = true;
  n.value = (m.captured(1).isEmpty() ? 1.0 : -1.0) * mantissa * std::pow(10.0, power);
  n.halfDigit = 0.5 * std::pow(10.0, power - decimals.size());
  return n;
}

// A bar's declared value map and unit against what the window paints: the
// value beside the bar and the unit in its caption's brackets.
void CheckBar(ScrollBar* bar, QAccessibleInterface* iface, const std::string& what, StateReport& report) {
  if (!bar->ValueAt || !bar->Unit) {
    report.failures.push_back(what + " does not declare its value map and unit");
    return;
  }
  const double mapped = bar->ValueAt(bar->Position());
  if (!std::isfinite(mapped)) {
    report.failures.push_back(what + " maps its position to no value");
    return;
  }
  const QString shown = ValueBeside(bar);
  const PaintedNumber painted = ReadPainted(shown);
  if (!shown.isEmpty() && painted.ok &&
      std::abs(painted.value - mapped) > painted.halfDigit + 1e-9 * std::abs(mapped))
    report.failures.push_back(what + ": shows " + Str(shown) + ", its map says " + std::to_string(mapped));
  // The value read is the number as painted: no symbol before it ("n= 2"), no
  // unit after it ("0.5[s]"); the unit is in the description.
  if (!shown.isEmpty() && painted.ok) {
    bool number = false;
    const double read = iface->text(QAccessible::Value).toDouble(&number);
    if (!number || std::abs(read - painted.value) > painted.halfDigit)
      report.failures.push_back(what + ": shows " + Str(shown) + ", a reader gets the value " +
                                Str(iface->text(QAccessible::Value)));
  }
  const QString caption = CaptionBeside(bar);
  static const QRegularExpression kBracket(QStringLiteral("\\[([^\\]]*)\\]"));
  const auto unit = kBracket.match(caption);
  if (unit.hasMatch() && unit.captured(1).trimmed() != QLatin1String("-") && unit.captured(1).trimmed() != bar->Unit())
    report.failures.push_back(what + ": captioned " + Str(caption) + ", declares the unit " + Str(bar->Unit()));
  if (QAccessibleValueInterface* v = iface->valueInterface()) {
    const double low = v->minimumValue().toDouble(), high = v->maximumValue().toDouble(),
                 now = v->currentValue().toDouble();
    if (!(low <= now + painted.halfDigit && now <= high + painted.halfDigit))
      report.failures.push_back(what + QStringLiteral(": value %1 outside its range %2 to %3").arg(now).arg(low).arg(high).toStdString());
    if (!bar->Unit().isEmpty() && !iface->text(QAccessible::Description).contains(bar->Unit()))
      report.failures.push_back(what + ": the description names no unit: " + Str(iface->text(QAccessible::Description)));
  }
}

void CheckState(QWidget* window, const std::string& state, StateReport& report) {
  static std::map<const TGraf*, Seen> seen;
  // What a handler drew shows with the window's next update, as on screen;
  // controls named by the caption beside them get it then.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  QList<QWidget*> all = window->findChildren<QWidget*>();
  all.prepend(window);
  int looked = 0;
  std::vector<QString> lines;
  for (QWidget* w : all) {
    if (!w->isVisible()) continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface) continue;
    const std::string what = Str(QStringLiteral("%1 \"%2\" at %3,%4")
                                     .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                                     .arg(w->x())
                                     .arg(w->y()));
    if (TakesInput(w)) {
      ++looked;
      if (iface->text(QAccessible::Name).trimmed().isEmpty()) report.failures.push_back(what + " has no name");
    }
    // A choice that can be chosen now is chosen by a reader's press action too.
    if (w->property("orvelChoice").toBool() && w->isEnabled()) {
      QAccessibleActionInterface* actions = iface->actionInterface();
      if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        report.failures.push_back(what + " is a choice without the press action");
    }
    if (auto* chart = qobject_cast<TGraf*>(w)) {
      if (iface->role() != QAccessible::Chart) report.failures.push_back(what + " is not of role Chart");
      const QString description = iface->text(QAccessible::Description);
      // ORVEL_PRINT_DESCRIPTIONS=1 shows what a reader hears of every chart, bar and page.
      if (qEnvironmentVariableIsSet("ORVEL_PRINT_DESCRIPTIONS"))
        std::printf("%s | %s\n", Str(iface->text(QAccessible::Name)).c_str(), Str(description).c_str());
      if (description.trimmed().isEmpty()) report.failures.push_back(what + " has no description");
      // Named by its title as it shows it, in the current language.
      const QString title = TGraf::Shown(chart->NazevGrafu()).trimmed();
      if (!title.isEmpty() && iface->text(QAccessible::Name) != title)
        report.failures.push_back(what + " is not named by its title \"" + Str(title) + "\"");
      // An untitled chart is named by what its curve means, where the window says.
      const QString meaning = QString::fromStdString(chart->Units.curveNames[0]).trimmed();
      if (title.isEmpty() && !meaning.isEmpty() && !iface->text(QAccessible::Name).contains(meaning))
        report.failures.push_back(what + " is untitled and not named by its curve's meaning " + Str(meaning));
      // Each drawn curve by its meaning, as its exported column names it; where
      // two or more curves are drawn, colour alone must not tell them apart.
      const bool drawn[3] = {chart->ShowLine1, chart->ShowLine2 && !chart->CarovyGraf(),
                             chart->ShowLine3 && !chart->CarovyGraf()};
      int curves = 0;
      for (int c = 0; c < 3; ++c)
        curves += drawn[c] && std::any_of(chart->Data + 500 * c, chart->Data + 500 * c + 421, [](std::int32_t d) { return d != 0; });
      for (int c = 0; c < 3; ++c) {
        if (!drawn[c] || std::none_of(chart->Data + 500 * c, chart->Data + 500 * c + 421, [](std::int32_t d) { return d != 0; }))
          continue;
        const QString meaning = QString::fromStdString(chart->Units.curveNames[c]);
        if (meaning.isEmpty() && curves > 1)
          report.failures.push_back(what + QStringLiteral(": curve %1 of %2 drawn has no declared meaning").arg(c + 1).arg(curves).toStdString());
        else if (!meaning.isEmpty() && !description.contains(meaning))
          report.failures.push_back(what + ": curve " + std::to_string(c + 1) + " is not read by its meaning \"" + Str(meaning) +
                                    "\": " + Str(description));
      }
      const std::vector<std::int32_t> data = Shown(*chart);
      auto it = seen.find(chart);
      if (it != seen.end() && it->second.data != data && it->second.description == description)
        report.failures.push_back(what + ": its data changed, its description did not: " + Str(description));
      seen[chart] = {data, description};
      continue;
    }
    auto* surface = qobject_cast<Surface*>(w);
    if (surface) {
      CheckTextObjects(surface, iface, what, report);
      for (QAccessibleInterface* l : TextObjects(iface)) lines.push_back(l->text(QAccessible::Name));
    }
    if (surface && qEnvironmentVariableIsSet("ORVEL_PRINT_DESCRIPTIONS"))
      std::printf("%s | %s\n", Str(iface->text(QAccessible::Name)).c_str(),
                  Str(iface->text(QAccessible::Description)).c_str());
    if ((surface && surface->Picture) || w->property("orvelChoice").toBool()) {
      if (iface->text(QAccessible::Description).trimmed().isEmpty())
        report.failures.push_back(what + " is a picture without a description");
      if (iface->text(QAccessible::Name).trimmed().isEmpty()) report.failures.push_back(what + " is a picture without a name");
    }
    if (auto* bar = qobject_cast<ScrollBar*>(w); bar && bar->isEnabled()) {
      if (qEnvironmentVariableIsSet("ORVEL_PRINT_DESCRIPTIONS"))
        std::printf("%s = %s | %s\n", Str(iface->text(QAccessible::Name)).c_str(), Str(iface->text(QAccessible::Value)).c_str(),
                    Str(iface->text(QAccessible::Description)).c_str());
      CheckBar(bar, iface, what, report);
    }
    if (auto* bar = qobject_cast<QAbstractSlider*>(w); bar && iface->valueInterface() &&
                                                      iface->text(QAccessible::Value).trimmed().isEmpty())
      report.failures.push_back(what + " has no value");
  }
  CheckResults(window, state, lines, report);
  if (looked == 0) report.nothingToCheck = "no control takes input here";
}

}  // namespace
}  // namespace orvel::checks

int main(int argc, char** argv) {
  return orvel::checks::RunStateChecks(argc, argv, "Accessible", orvel::checks::CheckState);
}
