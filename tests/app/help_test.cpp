// "Nápověda programu": the built-in help at its start page, its contents and
// the notices that stand in for missing pages.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include "app_fixture.h"

namespace orvel {
namespace {

QString ResourceText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QSet<QString> LinksOf(const QString& html) {
  QSet<QString> links;
  static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
  for (auto it = href.globalMatch(html); it.hasNext();) links.insert(it.next().captured(1));
  return links;
}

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
    EXPECT_TRUE(links.contains(QString::fromLatin1(page))) << page;
  }
}

TEST_F(AppTest, ContentsNamesEveryExerciseAsTheMenuDoes) {
  form->Npovdaprogramu1->trigger();
  const QString text = Simplified(form->Help.Window()->Browser->toPlainText());
  for (QAction* a : form->findChildren<QAction*>()) {
    if (a->isSeparator() || a->menu() || a->text().isEmpty()) continue;
    const QString caption = Simplified(a->text());
    EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
  }
  form->Help.Window()->close();
}

TEST_F(AppTest, UsagePageExplainsTheControlsAndTheWarning) {
  const QString text = ResourceText(QStringLiteral(":/help/ovladani.html"));
  for (const QString& s :
       {QStringLiteral("Zpět"), QStringLiteral("Zavřít"), QStringLiteral("Posuvníky"),
        QStringLiteral("Vstupní pole"), kInputWarningCaption, kInputWarningText}) {
    EXPECT_TRUE(text.contains(s)) << s.toStdString();
  }
}

TEST_F(AppTest, EveryLinkOfTheContentsShowsAPageOrACzechNotice) {
  form->Npovdaprogramu1->trigger();
  HelpWindow* help = form->Help.Window();
  for (const QString& link : LinksOf(ResourceText(QStringLiteral(":/help/index.html")))) {
    SCOPED_TRACE(link.toStdString());
    help->Browser->setSource(QUrl(QStringLiteral("qrc:/help/") + link));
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
  help->BackButton->click();
  EXPECT_TRUE(help->Browser->toPlainText().contains(QStringLiteral("Stránka nápovědy chybí")));
  help->close();
}

TEST(HelpViewer, UnknownHelpFileOrContextIsReportedInCzech) {
  QWidget owner;
  HelpViewer viewer(&owner);
  viewer.HelpFile = QStringLiteral("JINY.hlp");
  viewer.HelpContext(kHelpContents);
  ASSERT_NE(viewer.Window(), nullptr);
  EXPECT_TRUE(viewer.Window()->Browser->toPlainText().contains(QStringLiteral("JINY.hlp")));

  viewer.HelpFile = kHelpFile;
  viewer.HelpContext(7);
  EXPECT_TRUE(viewer.Window()->Browser->toPlainText().contains(QStringLiteral("Téma číslo 7")));
  viewer.Window()->close();
}

}  // namespace
}  // namespace orvel
