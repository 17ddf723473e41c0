// In English every text a state shows is English: what each surface paints
// (the window's own, every chart's), every widget text, tooltip, window title
// and menu command; and every button's caption fits its button. A text fails with a Czech letter or a Czech word written
// without diacritics (a text that never reached the catalogue, or a catalogue
// entry left in Czech). Greek letters drawn in the "Symbol" face are letters,
// not words, and the language item names both languages on purpose.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <set>

#include "shown_texts.h"
#include "state_checks.h"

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

void CheckState(QWidget* widget, const std::string& state, StateReport& report) {
  // The drawing layer's own demonstrations write Czech on purpose (the
  // glyphs they show); no program window shows them.
  if (state.rfind("platform-", 0) == 0 || state.rfind("chart-", 0) == 0) {
    report.nothingToCheck = "a demonstration of the drawing layer, not a program window";
    return;
  }
  const std::vector<ShownText> texts = ShownTexts(widget);
  for (const ShownText& t : texts) {
    // Every Czech help page has its English page (a missing page shows the
    // program's own English notice).
    if (t.help && !t.helpFile.startsWith(QStringLiteral("en/")) &&
        QFile::exists(QStringLiteral(":/help/") + t.helpFile)) {
      report.failures.push_back("the help page " + Str(t.helpFile) + " shows in Czech");
      break;
    }
  }
  for (const ShownText& t : texts)
    if (!t.symbolFace) Check(t.text, t.where, report);
  // The longer English caption still fits its button, never a cut word.
  for (QPushButton* b : widget->findChildren<QPushButton*>()) {
    if (!b->isVisible()) continue;
    const int needed = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&')) + 8;
    if (needed > b->width())
      report.failures.push_back("the button \"" + Str(b->text()) + "\" needs " +
                                std::to_string(needed) + " pixels, is " +
                                std::to_string(b->width()) + " wide");
  }
  if (texts.empty()) report.nothingToCheck = "no text in this state";
}

}  // namespace
}  // namespace orvel::checks

int main(int argc, char** argv) {
  return orvel::checks::RunStateChecks(argc, argv, "EnglishTexts", orvel::checks::CheckState);
}
