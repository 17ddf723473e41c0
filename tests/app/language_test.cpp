// The language switch: every window speaks the chosen language at once and
// keeps its state; Qt's own dialogs follow; the choice is remembered.
#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <algorithm>
#include <vector>

#include "app_fixture.h"
#include "canvas.h"
#include "chart_export.h"
#include "difference_window.h"
#include "division_window.h"
#include "help_window.h"
#include "language.h"
#include "tgraf.h"

namespace orvel {
namespace {

// Checks that a change of language reaches everything already open: window texts, drawn pictures,
// Qt's own dialogs, help pages with their history, and what a screen reader is told about a chart.
// The tests keep hold of objects fetched before the switch and ask them again afterwards, so both
// the new language and the kept state are seen on the same object. The language applies to the
// whole process and the choice is stored in the settings, so the fixture notes the stored value
// before each test and puts it back afterwards.
class LanguageTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // If nothing was stored, the value is invalid, and TearDown() takes that as the sign to remove
    // the key rather than write one.
    saved_ = QSettings().value(QStringLiteral("language"));
  }
  void TearDown() override {
    // Switching back comes before the stored value is restored, so anything the switch itself
    // might store is overwritten. It also happens while the base fixture is still in place.
    SetLanguage(Language::Czech);
    if (saved_.isValid())
      QSettings().setValue(QStringLiteral("language"), saved_);
    else
      QSettings().remove(QStringLiteral("language"));
    AppTest::TearDown();
  }
  QVariant saved_;
};

TEST_F(LanguageTest, TheMenuItemSwitchesTheMainWindowBothWays) {
  EXPECT_EQ(form->Jazyk1->text(), QStringLiteral("Jazyk / Language"));
  form->Jazyk1->trigger();
  EXPECT_EQ(CurrentLanguage(), Language::English);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("ORVEL – Virtual Lab"));
  EXPECT_EQ(form->Npovda1->title(), QStringLiteral("&Help"));
  EXPECT_EQ(form->Konec1->text(), QStringLiteral("Exit"));
  // The item reads the same in both languages, so someone who cannot read the current one still
  // finds the way back.
  EXPECT_EQ(form->Jazyk1->text(), QStringLiteral("Jazyk / Language"));
  form->Jazyk1->trigger();
  EXPECT_EQ(CurrentLanguage(), Language::Czech);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("ORVEL – Virtuální laboratoř"));
  EXPECT_EQ(form->Konec1->text(), QStringLiteral("Konec"));
}

TEST_F(LanguageTest, TheChoiceIsRememberedForTheNextStart) {
  form->Jazyk1->trigger();
  EXPECT_EQ(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
  // Asks which language a new start would choose, without having to start the program again.
  EXPECT_EQ(StartupLanguage(), Language::English);
  form->Jazyk1->trigger();
  EXPECT_EQ(StartupLanguage(), Language::Czech);
}

TEST_F(LanguageTest, AnOpenWindowRepaintsInTheNewLanguageAndKeepsItsState) {
  TForm3* form3 = program->Windows.Form3;
  form3->Open();
  // One step on the first bar and two on the second give degrees 1 and 2. Being different, they
  // would reveal a switch that reset or exchanged them.
  form3->ScrollBar1->UserAction(QAbstractSlider::SliderSingleStepAdd);
  form3->ScrollBar2->UserAction(QAbstractSlider::SliderSingleStepAdd);
  form3->ScrollBar2->UserAction(QAbstractSlider::SliderSingleStepAdd);
  CanvasRecord record;
  // Attached only now, so the record holds what the switch itself draws and not the Czech picture
  // from before.
  form3->GetCanvas()->SetRecorder(&record);
  SetLanguage(Language::English);
  EXPECT_TRUE(record.FindText(QStringLiteral("Note: the highest degree of the polynomials is 5,")));
  EXPECT_FALSE(record.FindText(QStringLiteral("Pozn.: Maximální stupeň polynomů je 5,")));
  EXPECT_EQ(form3->Button1->text(), QStringLiteral("Confirm"));
  EXPECT_EQ(form3->windowTitle(), QStringLiteral("Polynomial division"));
  EXPECT_EQ(form3->NumeratorDegree, 1);
  EXPECT_EQ(form3->DenominatorDegree, 2);
  EXPECT_TRUE(record.FindText(QStringLiteral("m=")));
  // The Czech note must come from the second switch, so the English drawing is removed first.
  record.Clear();
  SetLanguage(Language::Czech);
  EXPECT_TRUE(record.FindText(QStringLiteral("Pozn.: Maximální stupeň polynomů je 5,")));
  EXPECT_EQ(form3->Button1->text(), QStringLiteral("Potvrdit"));
  EXPECT_EQ(form3->windowTitle(), QStringLiteral("Dělení polynomů"));
  EXPECT_EQ(form3->DenominatorDegree, 2);
  // The canvas must let go of the record, a local variable that ends with this test.
  form3->GetCanvas()->SetRecorder(nullptr);
  form3->Close();
}

// Qt's own dialogs (the save dialog, its overwrite question, the message
// boxes' buttons) come from Qt's Czech catalogue beside ours.
TEST_F(LanguageTest, QtsOwnDialogsSpeakCzechInCzechAndEnglishInEnglish) {
  SetLanguage(Language::Czech);
  // Without a catalogue translate() returns the English source text unchanged, so a Czech answer
  // proves that Qt's catalogue was found and loaded.
  const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
  EXPECT_EQ(cancel, QStringLiteral("Zrušit")) << "qtbase_cs.qm not found in "
                                               << QtCatalogueFolders().join(u' ').toStdString();
  // The exact wording belongs to Qt's catalogue; it is enough that the text is no longer the
  // English one.
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Save As"));
  SetLanguage(Language::English);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST_F(LanguageTest, HelpPagesComeFromTheEnglishFolderWhereOneExists) {
  EXPECT_EQ(HelpPageUrl(QStringLiteral("index.html")), QUrl(QStringLiteral("qrc:/help/index.html")));
  SetLanguage(Language::English);
  // The expected address depends on whether the English page is among the resources, so the
  // fallback to Czech is a valid result for this page too.
  const bool english = QFile::exists(QStringLiteral(":/help/en/index.html"));
  EXPECT_EQ(HelpPageUrl(QStringLiteral("index.html")),
            QUrl(english ? QStringLiteral("qrc:/help/en/index.html")
                         : QStringLiteral("qrc:/help/index.html")));
  // A page without its English version is read in Czech rather than missing.
  EXPECT_EQ(HelpPageUrl(QStringLiteral("no-such-page.html")),
            QUrl(QStringLiteral("qrc:/help/no-such-page.html")));
}

// An open help window reads the same page in the new language at once.
TEST_F(LanguageTest, AnOpenHelpPageChangesItsLanguageWithTheProgram) {
  // Without the English page the address would rightly stay the same, and the checks below would
  // say nothing about the switch.
  ASSERT_TRUE(QFile::exists(QStringLiteral(":/help/en/ovladani.html")));
  form->Help.ShowPage(QStringLiteral("ovladani.html"));
  HelpWindow* help = form->Help.Window();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->Browser->source(), QUrl(QStringLiteral("qrc:/help/ovladani.html")));
  SetLanguage(Language::English);
  EXPECT_EQ(help->Browser->source(), QUrl(QStringLiteral("qrc:/help/en/ovladani.html")));
  EXPECT_EQ(help->CloseButton->text(), QStringLiteral("Close"));
  EXPECT_TRUE(help->windowTitle().startsWith(QStringLiteral("ORVEL Help")));
  SetLanguage(Language::Czech);
  EXPECT_EQ(help->Browser->source(), QUrl(QStringLiteral("qrc:/help/ovladani.html")));
  EXPECT_EQ(help->CloseButton->text(), QStringLiteral("Zavřít"));
  help->close();
}

// The help's history follows the switch: back and forward lead to the pages
// read before, in the new language, and the switch is no step of its own.
TEST_F(LanguageTest, TheHelpsHistoryKeepsItsPagesInTheNewLanguage) {
  form->Help.ShowPage(QStringLiteral("index.html"));
  HelpWindow* help = form->Help.Window();
  ASSERT_NE(help, nullptr);
  // Starts from an empty history, so that any step added by the switch shows up in the counts.
  help->Browser->clearHistory();
  EXPECT_FALSE(help->BackButton->isEnabled());
  SetLanguage(Language::English);
  EXPECT_EQ(help->Browser->source(), QUrl(QStringLiteral("qrc:/help/en/index.html")));
  EXPECT_FALSE(help->BackButton->isEnabled());
  // Loading the translated page as an ordinary new page would leave the Czech one behind it as a
  // step back; the count must stay 0.
  EXPECT_EQ(help->Browser->backwardHistoryCount(), 0);
  SetLanguage(Language::Czech);

  form->Help.ShowPage(QStringLiteral("ovladani.html"));
  form->Help.ShowPage(QStringLiteral("nastaveni.html"));
  // Of the three pages read, the middle one is now shown, with one page behind and one ahead. The
  // switch has to translate both sides and keep the position between them.
  help->Browser->backward();
  ASSERT_EQ(help->Browser->source(), QUrl(QStringLiteral("qrc:/help/ovladani.html")));
  for (Language language : {Language::English, Language::Czech}) {
    SetLanguage(language);
    const QString folder = language == Language::English ? QStringLiteral("qrc:/help/en/") : QStringLiteral("qrc:/help/");
    EXPECT_EQ(help->Browser->source(), QUrl(folder + QStringLiteral("ovladani.html")));
    ASSERT_EQ(help->Browser->backwardHistoryCount(), 1);
    ASSERT_EQ(help->Browser->forwardHistoryCount(), 1);
    // Entries are counted from the current page: -1 is the one before it and 1 the one after.
    EXPECT_EQ(help->Browser->historyUrl(-1), QUrl(folder + QStringLiteral("index.html")));
    EXPECT_EQ(help->Browser->historyUrl(1), QUrl(folder + QStringLiteral("nastaveni.html")));
    EXPECT_TRUE(help->BackButton->isEnabled());
    EXPECT_TRUE(help->ForwardButton->isEnabled());
  }
  help->BackButton->click();
  // The loop ended in Czech, so the step back leads to the Czech contents.
  EXPECT_EQ(help->Browser->source(), QUrl(QStringLiteral("qrc:/help/index.html")));
  help->close();
}

// A reader who asks an open chart after the switch hears it in the new
// language, curves' meanings included, and is told that it changed; the
// chart's own picture is drawn again in that language.
TEST_F(LanguageTest, AnOpenChartIsDescribedInTheNewLanguageAndSaysSo) {
  TForm4* w = program->Windows.Form4;
  form->show();
  // Form4 serves several exercises; this command chooses the one with the stock of products, whose
  // axis and curve names are looked for below.
  form->Skladvrobk2Click();
  w->Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  w->Button1Click();
  w->ScrollBar1->UserAction(QAbstractSlider::SliderSingleStepAdd);
  // A result must be on show, so that the description has curves to name and the switch has
  // something to keep.
  ASSERT_FALSE(w->ResultLine.isEmpty());
  // The same interface is asked before and after the switch, as by a reader that stays on the
  // chart.
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(w->Graf1);
  ASSERT_NE(reader, nullptr);
  const QString czech = reader->text(QAccessible::Description);
  EXPECT_TRUE(czech.contains(QStringLiteral("Vodorovná osa týdny"))) << czech.toStdString();
  EXPECT_TRUE(czech.contains(QStringLiteral("stav skladu [ks]"))) << czech.toStdString();

  // The change a reader is told of (DescriptionChanged while one listens).
  const quint64 changes = w->Graf1->ChangeCount();
  SetLanguage(Language::English);
  // Checked before any events are processed, so the change has to be counted within SetLanguage()
  // itself.
  EXPECT_GT(w->Graf1->ChangeCount(), changes);
  QCoreApplication::processEvents();
  const QString english = reader->text(QAccessible::Description);
  EXPECT_TRUE(english.contains(QStringLiteral("Horizontal axis weeks"))) << english.toStdString();
  EXPECT_TRUE(english.contains(QStringLiteral("stock [pcs]"))) << english.toStdString();
  EXPECT_FALSE(english.contains(QStringLiteral("Vodorovná"))) << english.toStdString();
  EXPECT_FALSE(english.contains(QStringLiteral("stav skladu"))) << english.toStdString();
  // An export's columns are named in English too.
  const QString header = ChartCsv(*w->Graf1).section(QLatin1Char('\n'), 0, 0);
  EXPECT_TRUE(header.contains(QStringLiteral("stock [pcs]"))) << header.toStdString();
  EXPECT_FALSE(header.contains(QStringLiteral("týden"))) << header.toStdString();
  // The chart's picture too: its caption drawn again in English.
  EXPECT_TRUE(w->Graf1->Texts().Lines().contains(QStringLiteral("weeks")));
  SetLanguage(Language::Czech);
  // The whole Czech description must come back word for word, which also shows that the chart's
  // data outlived both switches.
  EXPECT_EQ(reader->text(QAccessible::Description), czech);
  w->Close();
}

}  // namespace
}  // namespace orvel
