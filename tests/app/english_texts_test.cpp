// In English every text a state shows is English: what each surface paints
// (the window's own, every chart's), every widget text, tooltip, window title
// and menu command. A text fails with a Czech letter or a Czech word written
// without diacritics (a text that never reached the catalogue, or a catalogue
// entry left in Czech). Greek letters drawn in the "Symbol" face are letters,
// not words, and the language item names both languages on purpose.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTextBrowser>
#include <set>

#include "canvas.h"
#include "state_checks.h"
#include "surface.h"

namespace orvel::checks {
namespace {

const QRegularExpression& CzechLetters() {
  static const QRegularExpression re(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
  return re;
}

// Czech words a missed text would show, as they read without diacritics.
const QRegularExpression& CzechWords() {
  static const QRegularExpression re(
      QStringLiteral("\\b(zadej|nastav|nastaveni|zpet|zrusit|zavrit|potvrdit|pocitat|spustit|"
                     "ukoncit|vykreslit|kde|resp|konst|skokem|impulsem|roky|tydny|obsah|konec|"
                     "vpred|napoveda|vz|tvz|pozn|signal[uy]|soubor|graf|kc|ks)\\b"),
      QRegularExpression::CaseInsensitiveOption);
  return re;
}

// Deliberately in both languages.
bool Bilingual(const QString& text) { return text == QStringLiteral("Jazyk / Language"); }

void Check(const QString& text, const std::string& where, StateReport& report) {
  if (text.isEmpty() || Bilingual(text)) return;
  const QString plain = QString(text).remove(QLatin1Char('&'));
  const QRegularExpressionMatch letter = CzechLetters().match(plain);
  const QRegularExpressionMatch word = CzechWords().match(plain);
  if (letter.hasMatch() || word.hasMatch())
    report.failures.push_back(where + " shows \"" + Str(text) + "\" (Czech: \"" +
                              Str(letter.hasMatch() ? letter.captured() : word.captured()) + "\")");
}

void CheckMenu(QMenu* menu, StateReport& report) {
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    Check(a->text(), "the menu command", report);
  }
}

void CheckState(QWidget* widget, const std::string& state, StateReport& report) {
  // The drawing layer's own demonstrations write Czech on purpose (the
  // glyphs they show); no program window shows them.
  if (state.rfind("platform-", 0) == 0 || state.rfind("chart-", 0) == 0) {
    report.nothingToCheck = "a demonstration of the drawing layer, not a program window";
    return;
  }
  QWidget* window = widget->window();
  // Every Czech help page has its English page, and the help reads in English
  // line by line (a missing page shows the program's own English notice).
  int texts = 0;
  for (QTextBrowser* browser : widget->findChildren<QTextBrowser*>()) {
    if (!browser->isVisible()) continue;
    const QString file = browser->source().fileName();
    if (QFile::exists(QStringLiteral(":/help/") + file) &&
        !browser->source().path().contains(QStringLiteral("/help/en/")))
      report.failures.push_back("the help page " + Str(file) + " shows in Czech");
    for (const QString& line : browser->toPlainText().split(QLatin1Char('\n'))) {
      ++texts;
      Check(line, "the help page " + Str(file), report);
    }
  }
  Check(window->windowTitle(), "the window title", report);
  std::vector<Surface*> surfaces;
  if (auto* self = qobject_cast<Surface*>(widget)) surfaces.push_back(self);
  for (Surface* s : widget->findChildren<Surface*>())
    if (s->isVisible()) surfaces.push_back(s);
  for (Surface* s : surfaces) {
    CanvasRecord record;
    s->GetCanvas()->SetRecorder(&record);
    s->Repaint();
    s->GetCanvas()->SetRecorder(nullptr);
    for (const CanvasCall& c : record.Texts()) {
      ++texts;
      if (c.font.Name.compare(QStringLiteral("Symbol"), Qt::CaseInsensitive) == 0) continue;
      Check(c.text, "a painted text at (" + std::to_string(c.p1.x()) + ", " +
                        std::to_string(c.p1.y()) + ")", report);
    }
  }
  for (QWidget* w : widget->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    ++texts;
    Check(w->toolTip(), "a tooltip", report);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) Check(b->text(), "a button", report);
    if (auto* l = qobject_cast<QLabel*>(w)) Check(l->text(), "a label", report);
    if (auto* box = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < box->count(); ++i) Check(box->itemText(i), "a list item", report);
  }
  for (QMenu* m : window->findChildren<QMenu*>()) CheckMenu(m, report);
  if (texts == 0) report.nothingToCheck = "no text in this state";
}

}  // namespace
}  // namespace orvel::checks

int main(int argc, char** argv) {
  return orvel::checks::RunStateChecks(argc, argv, "EnglishTexts", orvel::checks::CheckState);
}
