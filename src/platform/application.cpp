#include "application.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "fonts.h"
#include "message_box.h"
#include "number_format.h"

namespace orvel {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

QString CurrentExceptionMessage() {
  try {
    throw;
  } catch (const EConvertError& e) {
    // The converter's sentence in the language shown.
    return QCoreApplication::translate("orvel::NumberFormat", e.Sentence()).arg(QString::fromUtf8(e.Input()));
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QString();
  }
}

void ShowException(const QString& message) {
  // A thrown object without a message still deserves a sentence.
  const QString text = message.isEmpty()
                           ? QCoreApplication::translate("orvel::Application", "Nastala neočekávaná chyba.")
                           : message;
  Messages().Show(QApplication::activeWindow(), BoxIcon::Error, QStringLiteral("ORVEL"), text);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowException(CurrentExceptionMessage());
  }
  return false;
}

namespace {

// Qt cuts the platform's arguments at every ':', so a path given there can
// carry no drive letter: on Windows it names the file from the root of the
// current drive. The temporary folder serves when it is on that drive, else
// the current folder.
QString Drive(const QString& path) {
  return path.size() > 1 && path.at(1) == QLatin1Char(':') ? path.left(2).toUpper() : QString();
}

QString WithoutDrive(const QString& path) {
  return path.mid(Drive(path).size());
}

QDir OffscreenConfigFolder() {
  const QDir temp = QDir::temp();
  return Drive(temp.absolutePath()) == Drive(QDir::currentPath()) ? temp : QDir::current();
}

}  // namespace

void GiveOffscreenALargeScreen() {
  // The bare offscreen platform's 800 x 800 screen is smaller than the
  // windows' design; a window larger than its screen opens scaled down.
  if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return;
  const QString path =
      OffscreenConfigFolder().filePath(QStringLiteral("orvel-offscreen-3840x2160.json"));
  const QByteArray screens = R"({"screens":[{"name":"OffscreenScreen","x":0,"y":0,"width":3840,)"
                             R"("height":2160,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
  // Written once: test processes running side by side read it as it is.
  QFile existing(path);
  if (!existing.open(QIODevice::ReadOnly) || existing.readAll() != screens) {
    existing.close();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(screens);
    if (!file.commit()) return;
  }
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + WithoutDrive(path)).toLocal8Bit());
}

void PrepareProcess() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
#if defined(Q_OS_WIN) && defined(Q_CC_MINGW)
  // With MinGW's thread-local storage, the per-thread stack of Qt's compiled
  // regular expressions is freed after its storage is gone, now and then a
  // crash as the program ends; our few expressions are as fast interpreted.
  if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT")) qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif
}

void InitialiseApplication() {
  RegisterCarriedFonts();
  // One separator for the whole session, whatever the system locale says: the
  // entry fields accept only ".", so every number shown uses it from the start.
  SetDecimalSeparator(".");
}

}  // namespace orvel
