// The exception display around start-up.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <stdexcept>

#include "message_box.h"
#include "startup.h"

namespace orvel {
namespace {

TEST(StartUp, AnExceptionAtStartUpIsShownAndTheProgramExitsNonZero) {
  ScopedRecordingMessages messages;
  const int code = RunGuarded([]() -> int { throw std::runtime_error("Nelze vytvořit okno."); });
  EXPECT_NE(code, 0);
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_EQ(messages.boxes[0].text, QStringLiteral("Nelze vytvořit okno."));
}

TEST(StartUp, AThrownObjectThatIsNoExceptionStillGetsACzechMessage) {
  ScopedRecordingMessages messages;
  EXPECT_NE(RunGuarded([]() -> int { throw 42; }), 0);
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_FALSE(messages.boxes[0].text.isEmpty());
  EXPECT_TRUE(messages.boxes[0].text.contains(QStringLiteral("chyba")));
}

QString PackagingFile(const QString& name) {
  QFile file(QStringLiteral(ORVEL_SOURCE_DIR "/packaging/") + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The running program names the desktop entry that is installed, whose icon
// and AppStream data carry the same name, so the window system shows the
// program's own icon and name for its windows.
TEST(StartUp, TheProgramNamesTheDesktopEntryThatIsInstalled) {
  const QString organisation = QCoreApplication::organizationName();
  const QString application = QCoreApplication::applicationName();
  const QString desktop = QGuiApplication::desktopFileName();
  NameProgram();
  const QString id = QGuiApplication::desktopFileName();
  EXPECT_FALSE(id.isEmpty());
  const QString entry = PackagingFile(id + QStringLiteral(".desktop"));
  ASSERT_FALSE(entry.isEmpty()) << id.toStdString();
  EXPECT_TRUE(entry.contains(QStringLiteral("\nIcon=") + id + QStringLiteral("\n")));
  const QString metainfo = PackagingFile(id + QStringLiteral(".metainfo.xml"));
  EXPECT_TRUE(metainfo.contains(QStringLiteral("<id>") + id + QStringLiteral("</id>")));
  EXPECT_TRUE(metainfo.contains(QStringLiteral("<launchable type=\"desktop-id\">") + id +
                                QStringLiteral(".desktop</launchable>")));
  // What the program remembers is kept under its own name.
  EXPECT_FALSE(QCoreApplication::organizationName().isEmpty());
  EXPECT_FALSE(QCoreApplication::applicationName().isEmpty());
  QCoreApplication::setOrganizationName(organisation);
  QCoreApplication::setApplicationName(application);
  QGuiApplication::setDesktopFileName(desktop);
}

TEST(StartUp, ANormalRunReturnsItsExitCodeQuietly) {
  ScopedRecordingMessages messages;
  EXPECT_EQ(RunGuarded([] { return 0; }), 0);
  EXPECT_TRUE(messages.boxes.empty());
}

// Under a Czech locale the system's decimal point is ","; the program still
// shows "." from its very first number, not only after an entry field's check.
TEST(StartUp, NumbersUseThePointFromStartUpUnderACzechLocale) {
#ifdef Q_OS_WIN
  // Windows takes the locale from the user's settings, not from the
  // environment: the probe runs in this program's locale (the suite under Wine
  // starts this program under a Czech one).
  if (QLocale::system().decimalPoint() != QStringLiteral(","))
    GTEST_SKIP() << "the user's locale is not Czech";
#endif
  QProcess probe;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
    env.insert(QString::fromLatin1(name), QStringLiteral("cs_CZ.UTF-8"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  probe.setProcessEnvironment(env);
  probe.start(QStringLiteral(ORVEL_LOCALE_PROBE), {});
  ASSERT_TRUE(probe.waitForFinished(60000));
  ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
  const QStringList lines =
      QString::fromUtf8(probe.readAllStandardOutput())
          .split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], QStringLiteral(","));  // the locale really is Czech
  EXPECT_EQ(lines[1], QStringLiteral("2.5"));
  EXPECT_EQ(lines[2], QStringLiteral("0.25"));
}

}  // namespace
}  // namespace orvel
