#pragma once
// Writes windows and images to PNG files for scripts/gallery.
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

namespace orvel {

class Gallery {
 public:
  explicit Gallery(const QString& folder) : dir_(folder) { dir_.mkpath("."); }
  // Lays the widget out, lets pending paints run, and writes it as NAME.png.
  void Save(QWidget* widget, const QString& name);
  void Save(const QImage& image, const QString& name);
  int Count() const { return count_; }

 private:
  QDir dir_;
  int count_ = 0;
};

// Lets queued events (paints, timers due now) run.
void ProcessEvents();

}  // namespace orvel
