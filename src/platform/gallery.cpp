/*
 * Runs pending events, then hands the live widget to the visitor or writes its picture as a PNG,
 * counting just visits and successful writes.
 */
#include "gallery.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <cstdio>

namespace orvel {

void ProcessEvents() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void Gallery::Save(QWidget* widget, const QString& name) {
  ProcessEvents();
  if (visit_) {
    visit_(widget, name + suffix_);
    ++count_;
    return;
  }
  Save(widget->grab().toImage(), name);
}

void Gallery::Save(const QImage& image, const QString& name) {
  // With a visitor set, a bare image is dropped and not counted.
  if (visit_) return;
  const QString path = dir_.filePath(name + suffix_ + ".png");
  if (!image.save(path)) {
    std::fprintf(stderr, "gallery: could not write %s\n", qPrintable(path));
    return;
  }
  ++count_;
}

}  // namespace orvel
