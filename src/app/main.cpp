#include "application.h"
#include "startup.h"

int main(int argc, char** argv) {
  orvel::PrepareProcess();
  orvel::Application app(argc, argv);
  // Where QSettings keeps what the program remembers (the help window's place).
  QCoreApplication::setOrganizationName(QStringLiteral("ORVEL"));
  QCoreApplication::setApplicationName(QStringLiteral("orvel"));
  return orvel::RunProgram(app);
}
