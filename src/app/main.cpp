#include <QMainWindow>

#include "application.h"

int main(int argc, char** argv) {
  orvel::PrepareProcess();
  orvel::Application app(argc, argv);
  orvel::InitialiseApplication();
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("ORVEL - Virtual lab"));
  window.showMaximized();
  return app.exec();
}
