// Good Czech in every text the program shows: what each state paints and its
// widgets, menus and help lines, every message of the catalogue (the boxes
// that no gallery state shows) and every help page. A text fails on a known
// misspelling, a doubled space or a space before punctuation; prompts address
// the student in the familiar form the windows use ("Zadej", "Nastav").
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <QXmlStreamReader>

#include "shown_texts.h"
#include "state_checks.h"

namespace orvel::checks {
namespace {

// Faults once found in the program's texts, each as it was written.
const std::vector<QRegularExpression>& Misspellings() {
  static const std::vector<QRegularExpression> list = [] {
    std::vector<QRegularExpression> l;
    for (const char* p :
         {"roustouc", "vzorkovaci", "ve kladu", "porodnisti", "odbélník", "Shur",
          "Routh - ", "double-click", "\\bOk\\b", "F\\(jw\\)", "[Cc]osinus", "\\d\\.řád",
          "omezujícím,", "nazývaná,", "určuje zda", "signálů\\(", "let K po", "týdnů k po",
          "\\bpozn\\.", "n<=m", "složek Impulsní", "Výsledný polynom", "Ns/m", "\\|cm\\|",
          "arg\\|", "navzorkovan", "v cvičení", "k cvičení", "Trochu teorie", "Virtual lab",
          "ORVEL - ", "Přídavné funkce - ", "Časový průběh obdélníkového spektra"})
      l.emplace_back(QString::fromUtf8(p));
    return l;
  }();
  return list;
}

// The described legends start with a dotted leader: ". . .    stav účtu".
QString WithoutLeader(const QString& text) {
  static const QRegularExpression leader(QStringLiteral("^\\s*\\. \\. \\.\\s+"));
  return QString(text).remove(leader).trimmed();
}

// What is wrong with a text, or "" when it reads well.
std::string Fault(const QString& text) {
  const QString plain = WithoutLeader(QString(text).remove(QLatin1Char('&')));
  for (const QRegularExpression& m : Misspellings())
    if (const QRegularExpressionMatch found = m.match(plain); found.hasMatch())
      return "the misspelling \"" + Str(found.captured()) + "\"";
  // Non-breaking spaces space out a formula on purpose.
  if (plain.contains(QStringLiteral("  "))) return "a doubled space";
  // Punctuation after a space (".orvel" and "..." are not punctuation).
  static const QRegularExpression before(QStringLiteral(" [,.:;!?](?=\\s|$)"));
  if (const QRegularExpressionMatch found = before.match(plain); found.hasMatch())
    return "a space before \"" + Str(found.captured().trimmed()) + "\"";
  return {};
}

void CheckText(const QString& text, const std::string& where, std::vector<std::string>& failures) {
  if (const std::string fault = Fault(text); !fault.empty())
    failures.push_back(where + " shows \"" + Str(text) + "\": " + fault);
}

void CheckState(QWidget* widget, const std::string& state, StateReport& report) {
  // The drawing layer's own demonstrations show glyphs, not sentences.
  if (state.rfind("platform-", 0) == 0 || state.rfind("chart-", 0) == 0) {
    report.nothingToCheck = "a demonstration of the drawing layer, not a program window";
    return;
  }
  const std::vector<ShownText> texts = ShownTexts(widget);
  for (const ShownText& t : texts) {
    if (t.symbolFace) continue;
    CheckText(t.text, t.where, report.failures);
    if (t.painted && t.text.contains(QStringLiteral("Zadejte")))
      report.failures.push_back(t.where + " prompts \"" + Str(t.text) +
                                "\": the windows say \"Zadej\"");
  }
  if (texts.empty()) report.nothingToCheck = "no text in this state";
}

TEST(CzechTexts, EveryMessageOfTheCatalogueReadsWell) {
  QFile file(QStringLiteral(ORVEL_SOURCE_DIR "/translations/orvel_en.ts"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  int sources = 0;
  std::vector<std::string> failures;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QStringLiteral("source"))
      continue;
    ++sources;
    // A message may span lines; each line is one text on screen.
    for (const QString& line : xml.readElementText().split(QLatin1Char('\n')))
      CheckText(line, "the message", failures);
  }
  EXPECT_FALSE(xml.hasError()) << Str(xml.errorString());
  EXPECT_GT(sources, 300);
  for (const std::string& f : failures) ADD_FAILURE() << f;
}

TEST(CzechTexts, EveryHelpPageReadsWell) {
  const QStringList pages = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")});
  ASSERT_GT(pages.size(), 10);
  std::vector<std::string> failures;
  for (const QString& page : pages) {
    QFile file(QStringLiteral(":/help/") + page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    // Raw text keeps the non-breaking spaces a formula is spaced with.
    static const QRegularExpression lines(QStringLiteral("[\\n\\x{2029}\\x{2028}]"));
    for (const QString& line : document.toRawText().split(lines))
      CheckText(line, "the help page " + Str(page), failures);
  }
  for (const std::string& f : failures) ADD_FAILURE() << f;
}

// The check itself: each fault it exists for is caught, good Czech passes.
TEST(CzechTexts, TheCheckFindsEachKindOfFault) {
  EXPECT_NE(Fault(QStringLiteral("Lineárně roustoucí signál")), "");
  EXPECT_NE(Fault(QStringLiteral("Výkon vařiče  [W]")), "");
  EXPECT_NE(Fault(QStringLiteral("úhlový kmitočet ω :")), "");
  EXPECT_NE(Fault(QStringLiteral("Tepelný systém 1.řád")), "");
  EXPECT_NE(Fault(QStringLiteral("Ok")), "");
  EXPECT_EQ(Fault(QStringLiteral(". . .    stav našeho účtu v k-tém roce")), "");
  EXPECT_EQ(Fault(QStringLiteral("pro k = 0, 1, 2, ...")), "");
  EXPECT_EQ(Fault(QStringLiteral("Tlumení B [N·s/m]")), "");
  EXPECT_EQ(Fault(QStringLiteral("OK")), "");
}

}  // namespace
}  // namespace orvel::checks

int main(int argc, char** argv) {
  return orvel::checks::RunStateChecks(argc, argv, "CzechTexts", orvel::checks::CheckState);
}
