#pragma once
// What the long student sessions share: the controls a student can use now,
// the scroll actions of a bar, and every menu command that opens a window.
#include <QAbstractSlider>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <vector>

#include "main_window.h"

namespace orvel {

template <class T>
std::vector<T*> Usable(QWidget* window) {
  std::vector<T*> out;
  for (T* w : window->findChildren<T*>())
    if (w->isVisible() && w->isEnabled()) out.push_back(w);
  return out;
}

inline constexpr QAbstractSlider::SliderAction kScrollActions[] = {
    QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
    QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
    QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};

// Every menu command that opens an exercise window, in menu order.
inline std::vector<QAction*> ExerciseCommands(TForm1* form) {
  std::vector<QAction*> commands;
  for (QAction* top : form->menuBar()->actions()) {
    // The help and view menus open no exercise (help, language, zoom, palette).
    if (!top->menu() || top->menu() == form->Npovda1 || top->menu() == form->Zobrazeni1) continue;
    for (QAction* a : top->menu()->actions()) {
      if (a->menu()) {
        for (QAction* b : a->menu()->actions())
          if (!b->isSeparator()) commands.push_back(b);
      } else if (!a->isSeparator() && a != form->Npovdaprogramu1 && a != form->Otevtnastaven1) {
        commands.push_back(a);
      }
    }
  }
  return commands;
}

}  // namespace orvel
