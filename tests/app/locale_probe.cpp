// Starts the program's windows as a real run does and prints, one per line,
// the system locale's decimal point and the first numbers the program formats.
// startup_test runs it under a Czech locale.
#include <cstdio>

#include "application.h"
#include "number_format.h"
#include "startup.h"

int main(int argc, char** argv) {
  orvel::PrepareProcess();
  orvel::Application app(argc, argv);
  orvel::InitialiseApplication();
  std::unique_ptr<orvel::Program> program = orvel::CreateProgram();
  std::printf("%s\n", qPrintable(QLocale::system().decimalPoint()));
  std::printf("%s\n", orvel::FloatToStrF(2.5, 15, 1).c_str());
  std::printf("%s\n", orvel::FloatToStr(0.25).c_str());
  return 0;
}
