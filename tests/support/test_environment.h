#pragma once
// What every widget test process sets up before its application: the
// offscreen platform, a private runtime folder, settings kept apart from the
// program's own, and a message handler that drops the offscreen platform's
// notice about raising windows (it cannot, and says so each time a window
// opens; everything else Qt says is kept).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>

#include "application.h"

namespace orvel::testing_support {

inline QtMessageHandler& PreviousHandler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}

inline void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support raise()"))) return;
  if (PreviousHandler()) PreviousHandler()(type, context, message);
}

inline void PrepareTestEnvironment() {
  PreviousHandler() = qInstallMessageHandler(QuietHandler);
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  GiveOffscreenALargeScreen();
  // Windows keeps no settings at all for a program without an organisation.
  QCoreApplication::setOrganizationName(QStringLiteral("ORVEL tests"));
  if (qgetenv("XDG_RUNTIME_DIR").isEmpty()) {
    const QString dir = QDir::tempPath() + "/orvel-test-runtime";
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
  }
  // Settings of its own per test process: what one test remembers (the help's
  // page, a window's place) never reaches a test running beside it, nor the
  // developer's own settings.
  static QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
}

}  // namespace orvel::testing_support
