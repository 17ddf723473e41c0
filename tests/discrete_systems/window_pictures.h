#pragma once
// Pictures of a whole exercise window for the repaint tests of this folder.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include "exercise_window.h"
#include "gallery.h"
#include "tgraf.h"

namespace orvel {

// The window as the student sees it, charts included.
inline QImage Picture(QWidget& window) {
  ProcessEvents();
  return window.grab().toImage();
}

// How many pixels of `area` are not black.
inline int Ink(const QImage& picture, const QRect& area) {
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ink += picture.pixel(x, y) != qRgb(0, 0, 0);
  return ink;
}

// A full repaint, a resize and back, and a minimise and restore leave the
// picture as it was.
inline void ExpectRepaintsKeep(ExerciseWindow& form, TGraf& chart, const char* state) {
  SCOPED_TRACE(state);
  // A chart's very first paint has smaller captions; that is its only allowed difference.
  ProcessEvents();
  chart.Repaint();
  const QImage before = Picture(form);
  form.Repaint();
  EXPECT_EQ(Picture(form), before) << "full repaint";
  const QSize size = form.size();
  form.resize(size + QSize(100, 60));
  ProcessEvents();
  form.resize(size);
  EXPECT_EQ(Picture(form), before) << "resize and back";
  form.showMinimized();
  ProcessEvents();
  form.showNormal();
  EXPECT_EQ(Picture(form), before) << "minimise and restore";
}

}  // namespace orvel
