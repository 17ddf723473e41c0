#include "exercise_windows.h"

#include <type_traits>

namespace orvel {
namespace {

template <class T>
T* Create(QWidget* owner, const char* name, ExerciseWindows& windows) {
  T* window;
  if constexpr (std::is_base_of_v<PlaceholderWindow, T>) {
    window = new T(PlaceholderDesign(QString::fromLatin1(name)), owner);
  } else if constexpr (std::is_constructible_v<T, QWidget*>) {
    window = new T(owner);
  } else {
    window = new T();
    window->setParent(owner, window->windowFlags());
  }
  window->setObjectName(QString::fromLatin1(name));
  window->hide();
  windows.Created.push_back(window);
  return window;
}

}  // namespace

WindowDesign PlaceholderDesign(const QString& name) {
  WindowDesign d;
  if (name == u"Form5") {
    d.Caption = QStringLiteral(
        "Teorie pro skládání signálů v trigonometrickém tvaru + zadání počtu zpracovávaných "
        "signálů");
    d.FixedFrame = true;
  } else if (name == u"Form6") {
    d.Caption = QStringLiteral("Volba vzorového signálu");
    d.FixedFrame = true;
  } else if (name == u"Form8") {
    d.Caption =
        QStringLiteral("Vykreslení vzorového signálu a jeho spektra podle zadaných parametrů");
    d.OuterSize = {908, 734};
  } else if (name == u"Form10") {
    d.Caption = QStringLiteral("Výběr signálu pro aproximaci");
    d.FixedFrame = true;
  } else if (name == u"Form14") {
    d.Caption = QStringLiteral("Vytvoření signálu zadáváním složek v exponenciálním tvaru");
    d.Color = clBtnFace;
    d.DesignedPos = QPoint(192, 112);
  } else if (name == u"Form3") {
    d.Caption = QStringLiteral("Dělení polynomů");
  } else if (name == u"Form2") {
    d.Caption = QStringLiteral("Spojité systémy 1. řádu");
    d.Color = cl3DLight;
    d.DesignedPos = QPoint(190, 149);
    d.ModeCaptions = {QStringLiteral("Spojité systémy 1. řádu - Hydraulický systém"),
                      QStringLiteral("Spojité systémy 1. řádu - Tepelný systém"),
                      QStringLiteral("Spojité systémy 1. řádu - Mechanický systém"),
                      QStringLiteral("Spojité systémy 2. řádu - Mechanický systém")};
  } else if (name == u"Form4") {
    d.Caption = QStringLiteral("Diskrétní systémy");
  } else if (name == u"Form7") {
    d.Caption = QStringLiteral("Diskrétní signály - periodické");
  } else if (name == u"Form9") {
    d.Caption = QStringLiteral("Diskrétní Fourierova řada - DFŘ");
    d.OuterSize = {908, 651};
  } else if (name == u"Form11") {
    d.Caption = QStringLiteral("Routh - Shurovo algebraické kritérium stability");
    d.ModeCaptions = {QStringLiteral("Test stability spojitých systémů - Routh-Shurovo kritérium"),
                      QStringLiteral("Test stability diskrétních systémů - Juryho test")};
  } else if (name == u"Form13") {
    d.Caption = QStringLiteral("Diskrétní signály - neperiodické");
  }
  return d;
}

ExerciseWindows CreateExerciseWindows(QWidget* mainWindow) {
  ExerciseWindows w;
  w.Form5 = Create<Form5Class>(mainWindow, "Form5", w);
  w.Form6 = Create<Form6Class>(mainWindow, "Form6", w);
  w.Form8 = Create<Form8Class>(mainWindow, "Form8", w);
  w.Form10 = Create<Form10Class>(mainWindow, "Form10", w);
  w.Form14 = Create<Form14Class>(mainWindow, "Form14", w);
  w.Form3 = Create<Form3Class>(mainWindow, "Form3", w);
  w.Form2 = Create<Form2Class>(mainWindow, "Form2", w);
  w.Form4 = Create<Form4Class>(mainWindow, "Form4", w);
  w.Form7 = Create<Form7Class>(mainWindow, "Form7", w);
  w.Form9 = Create<Form9Class>(mainWindow, "Form9", w);
  w.Form11 = Create<Form11Class>(mainWindow, "Form11", w);
  w.Form13 = Create<Form13Class>(mainWindow, "Form13", w);
  return w;
}

}  // namespace orvel
