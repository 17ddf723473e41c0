// Widget tests share one offscreen application.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include "application.h"

namespace {
// The offscreen platform cannot raise windows and says so each time a window
// opens; everything else Qt says is kept.
QtMessageHandler previousHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support raise()"))) return;
  if (previousHandler) previousHandler(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
  previousHandler = qInstallMessageHandler(QuietHandler);
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  if (qgetenv("XDG_RUNTIME_DIR").isEmpty()) {
    const QString dir = QDir::tempPath() + "/orvel-test-runtime";
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
  }
  ::testing::InitGoogleTest(&argc, argv);
  orvel::PrepareProcess();
  orvel::Application app(argc, argv);
  orvel::InitialiseApplication();
  return RUN_ALL_TESTS();
}
