// Widget benchmarks share one offscreen application, set up as the program sets itself up.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include "application.h"
#include "goals.h"
#include "view_palette.h"
#include "view_scale.h"

namespace {

// The offscreen platform cannot raise a window; every opened form says so.
QtMessageHandler defaultHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support raise()"))) return;
  if (defaultHandler) defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  defaultHandler = qInstallMessageHandler(QuietHandler);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QString dir = QDir::tempPath() + "/orvel-bench-runtime";
    QDir().mkpath(dir);
    QFile::setPermissions(dir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
  }
  orvel::GiveOffscreenALargeScreen();
  orvel::PrepareProcess();
  orvel::Application app(argc, argv);
  orvel::InitialiseApplication();
  // "--zoom=200" and "--palette=projector": every window opens so.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const QByteArray a(argv[i]);
    if (a.startsWith("--zoom="))
      orvel::ViewScale::Instance().Choose(a.mid(7).toInt());
    else if (a == "--palette=projector")
      orvel::ViewPalette::Instance().Choose(orvel::ViewPalette::Kind::Projector);
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  orvel::bench::RunAndReportGoals();
  benchmark::Shutdown();
  return 0;
}
