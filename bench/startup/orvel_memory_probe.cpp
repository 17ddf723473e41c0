// ORVEL as it starts, then every menu command's window opened and closed
// once, as a student who tries each exercise would. Prints the resident
// memory after start and after the round, in kB, and exits.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <cstdio>
#include <fstream>
#include <string>

#include "application.h"
#include "gallery.h"
#include "message_box.h"
#include "language.h"
#include "startup.h"

namespace {
long ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}
}  // namespace

int main(int argc, char** argv) {
  orvel::PrepareProcess();
  orvel::Application app(argc, argv);
  orvel::InitialiseApplication();
  orvel::SetLanguage(orvel::StartupLanguage());
  auto program = orvel::CreateProgram();
  program->Form1->ShowMaximisedAtStart();
  orvel::ProcessEvents();
  const long atStart = ResidentKb();
  orvel::ScopedRecordingMessages boxes;
  orvel::ExerciseWindow::SetModalHook([](orvel::ExerciseWindow* w) {
    w->Open();
    orvel::ProcessEvents();
    w->Close();
    orvel::ProcessEvents();
  });
  for (QAction* top : program->Form1->menuBar()->actions()) {
    // The help menu opens no exercise (and its set-up command asks for a file).
    if (!top->menu() || top->menu() == program->Form1->Npovda1) continue;
    for (QAction* a : top->menu()->actions()) {
      if (a->menu()) {
        for (QAction* b : a->menu()->actions())
          if (!b->isSeparator()) b->trigger();
      } else if (!a->isSeparator() && a != program->Form1->Npovdaprogramu1 &&
                 a != program->Form1->Otevtnastaven1) {
        a->trigger();
      }
    }
  }
  orvel::ProcessEvents();
  std::printf("rss_start_kb %ld\nrss_all_windows_kb %ld\n", atStart, ResidentKb());
  return 0;
}
