// "Nápověda programu": the built-in help at its start page, its contents and
// the notices that stand in for missing pages.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "app_fixture.h"
#include "tgraf.h"
#include "gallery.h"

namespace orvel {
namespace {

// Checks the built-in help from two sides: the pages' HTML, read from the resources and searched
// as text, and the live help window, driven by the menu command, F1, links and buttons. Several
// page-wide checks take their list of pages from the links of index.html, so a page linked there
// is covered without being named here. HelpPlaceTest adds settings of its own to the common
// fixture, so that no remembered page or window position leaks into a test. Tests that play a
// later run replace program and must then fetch form and the help window again, because the old
// pointers die with the old program.
QString ResourceText(const QString& path) {
  QFile file(path);
  // A missing resource gives an empty string rather than a failure. Callers use this as the sign
  // that a page does not exist.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// Returns each link once and without order, so two pages can be compared by their sets. The value
// is kept as written: href="a.html#b" gives "a.html#b", not "a.html".
QSet<QString> LinksOf(const QString& html) {
  QSet<QString> links;
  static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
  for (auto it = href.globalMatch(html); it.hasNext();) links.insert(it.next().captured(1));
  return links;
}

// Runs of spaces and line breaks become one space, so the way a text is wrapped cannot spoil a
// search for a phrase.
QString Simplified(const QString& text) {
  return text.simplified();
}

TEST_F(AppTest, HelpCommandOpensTheStartPageOfTheProgramsHelp) {
  form->Npovdaprogramu1->trigger();
  EXPECT_EQ(form->Help.HelpFile, QStringLiteral("ORVEL.hlp"));
  HelpWindow* help = form->Help.Window();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->Browser->source(), QUrl(QStringLiteral("qrc:/help/index.html")));
  EXPECT_EQ(HelpPageOfContext(100), QStringLiteral("index.html"));
  EXPECT_TRUE(help->windowTitle().contains(QStringLiteral("Obsah nápovědy")));
  EXPECT_TRUE(messages.boxes.empty());

  // A second use brings the same window back.
  help->close();
  form->Npovdaprogramu1->trigger();
  // The same pointer is expected because closing only hides the window. The test itself relies on
  // this when it uses help again after close().
  EXPECT_EQ(form->Help.Window(), help);
  EXPECT_TRUE(help->isVisible());
  help->close();
}

TEST_F(AppTest, ContentsLinksEveryExercisePageAndTheUsagePage) {
  const QSet<QString> links = LinksOf(ResourceText(QStringLiteral(":/help/index.html")));
  for (const char* page :
       {"spojite_systemy.html", "stabilita.html", "trigonometricky_tvar.html",
        "exponencialni_tvar.html", "fourierova_rada.html", "vzorove_impulsy.html",
        "diskretni_periodicke.html", "diskretni_neperiodicke.html", "dfr_dft.html",
        "diferencni_rovnice.html", "deleni_polynomu.html", "ovladani.html"}) {
    // The set holds whole link values, so a page linked only with a section behind its name would
    // not count here.
    EXPECT_TRUE(links.contains(QString::fromLatin1(page))) << page;
  }
}

TEST_F(AppTest, ContentsNamesEveryExerciseAsTheMenuDoes) {
  form->Npovdaprogramu1->trigger();
  // The rendered text is searched, not the HTML, so a caption is found even where tags stand
  // inside it.
  const QString text = Simplified(form->Help.Window()->Browser->toPlainText());
  for (QAction* a : form->findChildren<QAction*>()) {
    // Separators and entries that merely open a submenu have no line in the contents. Every other
    // captioned action under the form must be named there, not just the exercises.
    if (a->isSeparator() || a->menu() || a->text().isEmpty()) continue;
    const QString caption = Simplified(a->text());
    EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
  }
  form->Help.Window()->close();
}

TEST_F(AppTest, UsagePageExplainsTheControlsAndTheWarning) {
  // The warning's caption and text come from the program's own constants, so rewording the warning
  // without changing the page fails this test.
  const QString text = ResourceText(QStringLiteral(":/help/ovladani.html"));
  for (const QString& s :
       {QStringLiteral("Zpět"), QStringLiteral("Zavřít"), QStringLiteral("Posuvníky"),
        QStringLiteral("Vstupní pole"), kInputWarningCaption, kInputWarningText}) {
    EXPECT_TRUE(text.contains(s)) << s.toStdString();
  }
}

// What a right click on a chart offers is explained where the charts are,
// named as the menu names it, and so is the tooltip of the axis values.
TEST_F(AppTest, UsagePageExplainsTheChartMenuAsItIsShown) {
  const QString html = ResourceText(QStringLiteral(":/help/ovladani.html"));
  const qsizetype charts = html.indexOf(QStringLiteral("<h2>Grafy</h2>"));
  ASSERT_GE(charts, 0);
  // The section runs up to the next "<h2". The search starts 4 characters further on, past the
  // opening tag of this heading, which would otherwise be found at once and leave the section
  // empty.
  const QString section = Simplified(html.mid(charts, html.indexOf(QStringLiteral("<h2"), charts + 4) - charts));
  TGraf chart;
  // The menu has no parent, so the unique_ptr owns it. Declared after the chart, it is also
  // destroyed before it.
  std::unique_ptr<QMenu> menu(chart.CreateContextMenu(nullptr));
  const QList<QAction*> actions = menu->actions();
  // The exact count makes a newly added menu entry noticed here, so that the help page is extended
  // along with it.
  ASSERT_EQ(actions.size(), 3);
  for (QAction* a : actions) {
    EXPECT_TRUE(section.contains(QStringLiteral("<b>") + a->text() + QStringLiteral("</b>")))
        << a->text().toStdString();
  }
  EXPECT_TRUE(section.contains(QStringLiteral("pravým tlačítkem")));
  EXPECT_TRUE(section.contains(QStringLiteral("bublina")));
  EXPECT_TRUE(section.contains(QStringLiteral("CSV")));
}

// The help writes numbers as the program shows them: with a decimal point.
TEST_F(AppTest, HelpPagesWriteNumbersWithThePoint) {
  QStringList pages = LinksOf(ResourceText(QStringLiteral(":/help/index.html"))).values();
  // The contents page need not link to itself, so it is added by hand.
  pages << QStringLiteral("index.html");
  // Only a comma directly between two digits counts: "0,5" matches, while a list such as "1, 2"
  // with its space does not.
  const QRegularExpression decimalComma(QStringLiteral("\\d,\\d"));
  int checked = 0;
  for (const QString& page : pages) {
    SCOPED_TRACE(page.toStdString());
    const QString html = ResourceText(QStringLiteral(":/help/") + page);
    // A link without a readable page is left to other tests. The count after the loop keeps this
    // one from passing when hardly any page was read.
    if (html.isEmpty()) continue;
    ++checked;
    const QRegularExpressionMatch m = decimalComma.match(html);
    // Shows 60 characters starting 30 before the match. For a match at 100 the excerpt starts at
    // 70; for one at 12 it starts at 0, since the start must not be negative.
    EXPECT_FALSE(m.hasMatch()) << html.mid(std::max<qsizetype>(0, m.capturedStart() - 30), 60).toStdString();
  }
  EXPECT_GT(checked, 10);
}

TEST_F(AppTest, EveryPageEndsWithItsKeyboardSection) {
  QStringList pages = LinksOf(ResourceText(QStringLiteral(":/help/index.html"))).values();
  pages << QStringLiteral("index.html");
  for (const QString& page : pages) {
    SCOPED_TRACE(page.toStdString());
    const QString html = ResourceText(QStringLiteral(":/help/") + page);
    const qsizetype section = html.indexOf(QStringLiteral("<h2 id=\"klavesnice\">Klávesnice</h2>"));
    // An unreadable page fails here too, because its empty text gives -1.
    ASSERT_GE(section, 0);
    // The rest of the page begins with this section's own "<h2". The last check skips 10
    // characters to get past it, so any "<h2" it still finds belongs to a later section.
    const QString keys = html.mid(section);
    EXPECT_TRUE(keys.contains(QStringLiteral("<b>F1</b>")));
    // The last section of the page.
    EXPECT_FALSE(keys.mid(10).contains(QStringLiteral("<h2")));
  }
}

TEST_F(AppTest, EveryLinkOfTheContentsShowsAPageOrACzechNotice) {
  form->Npovdaprogramu1->trigger();
  HelpWindow* help = form->Help.Window();
  for (const QString& link : LinksOf(ResourceText(QStringLiteral(":/help/index.html")))) {
    SCOPED_TRACE(link.toStdString());
    help->Browser->setSource(QUrl(QStringLiteral("qrc:/help/") + link));
    // The notice for a missing page is text as well, so only a view left blank fails.
    EXPECT_FALSE(help->Browser->toPlainText().trimmed().isEmpty());
  }
  help->close();
}

TEST_F(AppTest, AMissingPageIsReportedInsideTheHelpWindow) {
  form->Npovdaprogramu1->trigger();
  HelpWindow* help = form->Help.Window();
  help->Browser->setSource(QUrl(QStringLiteral("qrc:/help/tato_stranka_neni.html")));
  const QString text = help->Browser->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("Stránka nápovědy chybí")));
  EXPECT_TRUE(text.contains(QStringLiteral("tato_stranka_neni.html")));
  EXPECT_TRUE(messages.boxes.empty());
  // Back to the contents, by the button and by the history.
  help->ContentsButton->click();
  EXPECT_EQ(help->Browser->source(), QUrl(QStringLiteral("qrc:/help/index.html")));
  EXPECT_TRUE(help->BackButton->isEnabled());
  // The history now holds the contents, the missing page and the contents again. One step back
  // asks for the missing page anew, and its notice must appear as it did the first time.
  help->BackButton->click();
  EXPECT_TRUE(help->Browser->toPlainText().contains(QStringLiteral("Stránka nápovědy chybí")));
  help->close();
}

// Needs no main window: the viewer works with any owner widget. Both errors must appear as text in
// the viewer's own window, which is therefore created even for a file it does not know.
TEST(HelpViewer, UnknownHelpFileOrContextIsReportedInCzech) {
  QWidget owner;
  HelpViewer viewer(&owner);
  viewer.HelpFile = QStringLiteral("JINY.hlp");
  viewer.HelpContext(kHelpContents);
  ASSERT_NE(viewer.Window(), nullptr);
  EXPECT_TRUE(viewer.Window()->Browser->toPlainText().contains(QStringLiteral("JINY.hlp")));

  viewer.HelpFile = kHelpFile;
  // The file name is valid again, so the notice can only come from the topic number, which has no
  // page.
  viewer.HelpContext(7);
  EXPECT_TRUE(viewer.Window()->Browser->toPlainText().contains(QStringLiteral("Téma číslo 7")));
  viewer.Window()->close();
}

// The help tests keep the remembered help place in a folder of their own.
class HelpPlaceTest : public AppTest {
 protected:
  void SetUp() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    // Where settings live in the registry (Windows) the folder does not
    // apply: nothing the help remembered in an earlier run may remain.
    QSettings().clear();
    // Comes last, so that whatever the base set-up creates already finds the redirected and
    // emptied settings.
    AppTest::SetUp();
  }
  // Created with the test object, so its path is ready in SetUp(), and deleted with its contents
  // when that object goes. Each test thus gets a fresh folder.
  QTemporaryDir settingsDir;
};

// Twelve windows open one after another: under Wine on a busy machine one
// activation may take longer than Qt's default five seconds.
constexpr int kActivationWaitMs = 20000;

// Gives the address in the Czech folder, so comparing a shown page with it makes sense only while
// the program speaks Czech.
QUrl PageUrl(const char* page) {
  return QUrl(QStringLiteral("qrc:/help/") + QString::fromLatin1(page));
}

TEST_F(HelpPlaceTest, F1InEveryExerciseOpensItsPageAndInTheMainWindowTheContents) {
  const struct {
    const char* window;
    const char* page;
  } cases[] = {
      {"Form5", "trigonometricky_tvar.html"},  {"Form6", "vzorove_impulsy.html"},
      {"Form8", "vzorove_impulsy.html"},       {"Form10", "fourierova_rada.html"},
      {"Form14", "exponencialni_tvar.html"},   {"Form3", "deleni_polynomu.html"},
      {"Form2", "spojite_systemy.html"},       {"Form4", "diferencni_rovnice.html"},
      {"Form7", "diskretni_periodicke.html"},  {"Form9", "dfr_dft.html"},
      {"Form11", "stabilita.html"},            {"Form13", "diskretni_neperiodicke.html"},
  };
  form->show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    // Windows are looked up by object name, so a renamed window stops the test at the next line
    // instead of being passed over.
    auto* window = form->findChild<ExerciseWindow*>(QString::fromLatin1(c.window));
    ASSERT_NE(window, nullptr);
    window->Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, kActivationWaitMs));
    // F1 wherever the focus is in the window.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    // The key goes to the control that has the focus, as a real key press would, so F1 must also
    // work from inside an input field or a scroll bar.
    QTest::keyClick(target, Qt::Key_F1);
    HelpWindow* help = form->Help.Window();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // Some windows open their page at a section, which adds a fragment to the address. Only the
    // page matters here; the sections have their own test.
    EXPECT_EQ(help->Browser->source().adjusted(QUrl::RemoveFragment), PageUrl(c.page));
    // The page exists: no notice in its place.
    EXPECT_FALSE(help->Browser->toPlainText().contains(QStringLiteral("Stránka nápovědy chybí")));
    window->Close();
  }
  form->activateWindow();
  // The main window must be active again first, since the exercises and the help have held the
  // activation in the meantime.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form, kActivationWaitMs));
  QTest::keyClick(form, Qt::Key_F1);
  EXPECT_EQ(form->Help.Window()->Browser->source(), PageUrl("index.html"));
  EXPECT_TRUE(messages.boxes.empty());
  form->close();
}

// A page that serves several exercises opens at the section of the one in
// front: its heading stands in the upper part of the window, the page's own
// title scrolled away.
TEST_F(HelpPlaceTest, F1OpensTheSectionOfTheExerciseInFront) {
  // A local copy of the pointer lets the lambdas capture it by value, without capturing the test
  // object.
  TForm1* f = form;
  // Each entry calls the handler of a menu command, because one window serves several exercises
  // and the command decides which one it shows.
  const struct {
    std::function<void()> open;
    ExerciseWindow* window;
    const char* section;
    const char* heading;
  } cases[] = {
      {[f] { f->Hydraulicksystm1Click(); }, program->Windows.Form2, "hydraulicky", "Hydraulický systém 1. řádu"},
      {[f] { f->Tepelnsystm1Click(); }, program->Windows.Form2, "tepelny", "Tepelný systém 1. řádu"},
      {[f] { f->Mechsystm1Click(); }, program->Windows.Form2, "mechanicky1", "Mechanický systém 1. řádu"},
      {[f] { f->Mechanicksystm2d1Click(); }, program->Windows.Form2, "mechanicky2", "Mechanický systém 2. řádu"},
      {[f] { f->Spoensrokem1Click(); }, program->Windows.Form4, "sporeni", "Spoření s úrokem."},
      {[f] { f->Skladvrobk1Click(); }, program->Windows.Form4, "populace", "Vývoj populace."},
      {[f] { f->Skladvrobk2Click(); }, program->Windows.Form4, "sklad", "Sklad výrobků."},
      {[f] { f->DiskrtnFourierovaadaDF1Click(); }, program->Windows.Form9, "dfr", "Diskrétní Fourierova řada – DFŘ"},
      {[f] { f->DiskrtnFourierovatransformaceDFT1Click(); }, program->Windows.Form9, "dft", "Diskrétní Fourierova transformace – DFT"},
      {[f] { f->RouthShurovokritstability1Click(); }, program->Windows.Form11, "routh", "Routh-Schurovo kritérium"},
      {[f] { f->Juryhoteststability2Click(); }, program->Windows.Form11, "jury", "Juryho test"},
  };
  // Makes showing an exercise a plain Open() that returns at once. With a modal loop c.open()
  // would not come back until the window closed, and F1 could not be sent from here.
  onShow = [](ExerciseWindow* w) { w->Open(); };
  form->show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    c.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(c.window));
    QTest::keyClick(c.window->focusWidget() ? c.window->focusWidget() : c.window, Qt::Key_F1);
    HelpWindow* help = form->Help.Window();
    ASSERT_NE(help, nullptr);
    // Pending layout and scrolling must be finished before positions in the view are measured.
    ProcessEvents();
    EXPECT_EQ(help->Browser->source().fragment(), QString::fromLatin1(c.section));
    QTextDocument* doc = help->Browser->document();
    // The heading itself, or else the list item it begins.
    const QString heading = QString::fromUtf8(c.heading);
    QTextBlock block = doc->firstBlock();
    while (block.isValid() && block.text() != heading) block = block.next();
    // The exact match is tried first, so that a longer paragraph starting with the same words is
    // not taken for the heading. Only when there is none does a block that begins with the heading
    // count.
    if (!block.isValid()) {
      block = doc->firstBlock();
      while (block.isValid() && !block.text().startsWith(heading)) block = block.next();
    }
    ASSERT_TRUE(block.isValid());
    const QTextCursor found(block);
    // The rectangle is relative to the visible area: 0 is its upper edge, and a negative value
    // lies above it, scrolled out of sight.
    const int top = help->Browser->cursorRect(found).top();
    const int height = help->Browser->viewport()->height();
    QScrollBar* bar = help->Browser->verticalScrollBar();
    EXPECT_GE(top, -2);
    // In a view 500 pixels high the heading must stand above 200. A section near the end of the
    // page cannot rise that far, so a bar at its maximum is accepted as well.
    EXPECT_TRUE(top < height * 2 / 5 || bar->value() == bar->maximum()) << top << " of " << height;
    const QTextCursor title(doc->firstBlock());
    EXPECT_LT(help->Browser->cursorRect(title).top(), 0) << "the page's title is scrolled away";
    c.window->Close();
  }
  form->close();
}

// Works as LinksOf() does, for the section anchors. A set hides repeated ids, so the check for
// F1's sections counts them in the text instead.
QSet<QString> IdsOf(const QString& html) {
  QSet<QString> ids;
  static const QRegularExpression id(QStringLiteral("id=\"([^\"]+)\""));
  for (auto it = id.globalMatch(html); it.hasNext();) ids.insert(it.next().captured(1));
  return ids;
}

// Each Czech page has its English page with the same sections (F1's anchors)
// and the same links, so either language's help reads and jumps alike.
TEST_F(AppTest, EveryPageHasAnEnglishPageWithTheSameSectionsAndLinks) {
  // Lists the resource folder itself, so a page that no link leads to is checked too. The listing
  // does not descend into the "en" folder.
  const QStringList pages = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")});
  ASSERT_GT(pages.size(), 10);
  for (const QString& page : pages) {
    SCOPED_TRACE(page.toStdString());
    const QString czech = ResourceText(QStringLiteral(":/help/") + page);
    const QString english = ResourceText(QStringLiteral(":/help/en/") + page);
    ASSERT_FALSE(english.isEmpty());
    EXPECT_EQ(IdsOf(english), IdsOf(czech));
    EXPECT_EQ(LinksOf(english), LinksOf(czech));
    // The id stays Czech in the English page as well, since links and F1 use the same anchor in
    // both languages.
    EXPECT_TRUE(english.contains(QStringLiteral("<h2 id=\"klavesnice\">Keyboard</h2>")));
  }
}

// Every section a window's F1 names stands in its page, in Czech and in the
// English page where there is one, so F1 lands there in either language.
TEST_F(AppTest, EverySectionF1NamesIsAnAnchorOfItsPage) {
  // The mode is written straight into the window, so every variant can be asked for its topic
  // without opening anything. The modes count from 1 up to the given number.
  const struct {
    ExerciseWindow* window;
    int* mode;
    int modes;
  } variants[] = {
      {program->Windows.Form2, &program->Windows.Form2->Mode, 4},
      {program->Windows.Form4, &program->Windows.Form4->Mode, 3},
      {program->Windows.Form9, &program->Windows.Form9->Mode, 2},
      {program->Windows.Form11, &program->Windows.Form11->Mode, 2},
  };
  for (const auto& v : variants) {
    for (int mode = 1; mode <= v.modes; ++mode) {
      *v.mode = mode;
      const QString topic = v.window->HelpTopic();
      SCOPED_TRACE(topic.toStdString());
      // A topic reads page#section: "spojite_systemy.html#tepelny" is split into
      // "spojite_systemy.html" and "tepelny".
      const QString page = topic.section(QLatin1Char('#'), 0, 0);
      const QString anchor = topic.section(QLatin1Char('#'), 1);
      ASSERT_FALSE(anchor.isEmpty());
      const QString id = QStringLiteral("id=\"%1\"").arg(anchor);
      // Exactly one, because a repeated id would leave it unclear where the page should open.
      EXPECT_EQ(ResourceText(QStringLiteral(":/help/") + page).count(id), 1);
      const QString english = QStringLiteral(":/help/en/") + page;
      if (QFile::exists(english)) EXPECT_EQ(ResourceText(english).count(id), 1);
    }
  }
}

// The menu command shows its shortcut, and brings the help back on the page
// and at the place the student left it, also in a later run of the program.
TEST_F(HelpPlaceTest, TheHelpReopensOnThePageAndAtTheScrollWhereItWasLeft) {
  EXPECT_EQ(form->Npovdaprogramu1->shortcut(), QKeySequence(Qt::Key_F1));
  form->show();
  form->Npovdaprogramu1->trigger();
  HelpWindow* help = form->Help.Window();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->Browser->source(), PageUrl("index.html")) << "the first time: the contents";
  help->ShowPage(QStringLiteral("spojite_systemy.html"));
  ProcessEvents();
  QScrollBar* bar = help->Browser->verticalScrollBar();
  // The page must be clearly longer than the window, or else half of the range could not be told
  // from the top of the page.
  ASSERT_GT(bar->maximum(), 100);
  bar->setValue(bar->maximum() / 2);
  const int left = bar->value();
  help->CloseButton->click();
  ASSERT_FALSE(help->isVisible());
  form->Npovdaprogramu1->trigger();
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->Browser->source(), PageUrl("spojite_systemy.html"));
  EXPECT_EQ(bar->value(), left);
  help->CloseButton->click();

  // The old program must be gone before the new one starts, so the place can only come from the
  // settings. From here form, help and bar point to deleted objects until they are fetched again.
  program.reset();
  program = CreateProgram();
  form = program->Form1.get();
  form->show();
  form->Npovdaprogramu1->trigger();
  ProcessEvents();
  help = form->Help.Window();
  EXPECT_EQ(help->Browser->source(), PageUrl("spojite_systemy.html"));
  EXPECT_EQ(help->Browser->verticalScrollBar()->value(), left);
  form->close();
}

TEST_F(HelpPlaceTest, HelpAcceptsInputWhileAnExerciseIsOpenModally) {
  ExerciseWindow::SetModalHook(nullptr);  // the real nested loop
  form->show();
  ExerciseWindow* exercise = program->Windows.Form3;
  bool checked = false;
  bool contentsShown = false;
  bool closedByItsButton = false;
  // Has to be queued before ShowModal(), which does not return until the window closes. The timer
  // then fires inside the nested loop, while the exercise is really modal.
  QTimer::singleShot(0, exercise, [&] {
    EXPECT_TRUE(exercise->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(exercise));
    QTest::keyClick(exercise, Qt::Key_F1);
    HelpWindow* help = form->Help.Window();
    // A failed ASSERT leaves only this lambda. The flag checked then stays false, which the test
    // sees after the loop.
    ASSERT_NE(help, nullptr);
    // Neither the exercise's modality nor the main window hold the help back.
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(help->parentWidget(), nullptr);
    EXPECT_FALSE(help->isModal());
    ProcessEvents();
    // Clicks through the window system, where a blocked window drops them.
    const auto click = [help](QWidget* button) {
      QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {},
                        button->mapTo(help, button->rect().center()));
    };
    click(help->ContentsButton);
    // F1 had opened the page of the exercise, so the contents can be showing only if the click got
    // through.
    contentsShown = help->Browser->source() == PageUrl("index.html");
    click(help->CloseButton);
    closedByItsButton = !help->isVisible();
    checked = true;
    exercise->Close();
  });
  // Never hang the suite: the loop ends in any case.
  QTimer::singleShot(10000, exercise, [exercise] { exercise->Close(); });
  exercise->ShowModal();
  EXPECT_TRUE(checked);
  EXPECT_TRUE(contentsShown);
  EXPECT_TRUE(closedByItsButton);
  form->close();
}

TEST_F(HelpPlaceTest, OpensCentredOnTheMainWindowThenWhereTheStudentLeftIt) {
  form->setGeometry(120, 90, 700, 560);
  form->show();
  ProcessEvents();
  form->Npovdaprogramu1->trigger();
  HelpWindow* help = form->Help.Window();
  ASSERT_NE(help, nullptr);
  ProcessEvents();
  const QPoint centre = help->frameGeometry().center();
  const QPoint mainCentre = form->frameGeometry().center();
  // Centres are whole pixels, so windows of odd and even size can differ by one in each direction:
  // (471, 371) against (470, 370) gives 2 and still passes.
  EXPECT_LE((centre - mainCentre).manhattanLength(), 2)
      << centre.x() << "," << centre.y() << " vs " << mainCentre.x() << "," << mainCentre.y();

  help->move(37, 41);
  help->resize(640, 500);
  ProcessEvents();
  // The position the window system actually granted is the reference, not the numbers asked for,
  // which it may adjust.
  const QRect left = help->geometry();
  help->CloseButton->click();

  // A later run of the program opens the help where it was left.
  program.reset();
  program = CreateProgram();
  form = program->Form1.get();
  // The main window now stands elsewhere, so a help window centred on it again would not match the
  // remembered place.
  form->setGeometry(300, 200, 700, 560);
  form->show();
  form->Npovdaprogramu1->trigger();
  ProcessEvents();
  EXPECT_EQ(form->Help.Window()->geometry(), left);
  form->close();
}

}  // namespace
}  // namespace orvel
