#include "startup.h"

#include <QGuiApplication>
#include <QIcon>
#include <QTimer>

#include "application.h"
#include "language.h"
#include "view_palette.h"
#include "view_scale.h"

namespace orvel {

std::unique_ptr<Program> CreateProgram() {
  auto program = std::make_unique<Program>();
  program->Form1 = std::make_unique<TForm1>();
  program->Windows = CreateExerciseWindows(program->Form1.get());
  program->Form1->SetExerciseWindows(&program->Windows);
  return program;
}

void NameProgram() {
  QCoreApplication::setOrganizationName(QStringLiteral("ORVEL"));
  QCoreApplication::setApplicationName(QStringLiteral("orvel"));
  const QString id = QString::fromLatin1(kDesktopId);
  QGuiApplication::setDesktopFileName(id);
  // Run from the build tree the theme has no such icon and Qt keeps its own.
  if (QIcon::hasThemeIcon(id)) QGuiApplication::setWindowIcon(QIcon::fromTheme(id));
}

int RunGuarded(const std::function<int()>& body) {
  try {
    return body();
  } catch (...) {
    QString message = CurrentExceptionMessage();
    // A thrown object without a message still deserves a sentence.
    if (message.isEmpty())
      message = QCoreApplication::translate("orvel::Startup",
                                            "Program nelze spustit: nastala neznámá chyba.");
    ShowException(message);
  }
  return 1;
}

QString SetupFileArgument(const QStringList& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i)
    if (!arguments[i].startsWith(QLatin1Char('-'))) return arguments[i];
  return {};
}

int RunProgram(QApplication& app) {
  return RunGuarded([&app] {
    InitialiseApplication();
    // Before the windows exist and before the event loop runs: they are built
    // in the language at once, and Qt posts no change of its own.
    SetLanguage(StartupLanguage());
    ViewScale::Instance().Load();
    ViewPalette::Instance().Load();
    std::unique_ptr<Program> program = CreateProgram();
    // Closing the main window ends the program, whatever else is open.
    QObject::connect(program->Form1.get(), &TForm1::Closed, &app, &QCoreApplication::quit);
    program->Form1->ShowMaximisedAtStart();
    // Once the loop runs: the exercise may open modally over the main window.
    if (const QString file = SetupFileArgument(QApplication::arguments()); !file.isEmpty()) {
      TForm1* form = program->Form1.get();
      QTimer::singleShot(0, form, [form, file] { form->OpenSetupFile(file); });
    }
    return app.exec();
  });
}

}  // namespace orvel
