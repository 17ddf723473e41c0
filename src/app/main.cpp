/*
 * Prepares the process before the application object exists, then runs the program.
 */
#include "application.h"
#include "startup.h"

int main(int argc, char** argv) {
  orvel::PrepareProcess();
  orvel::Application app(argc, argv);
  orvel::NameProgram();
  return orvel::RunProgram(app);
}
