#pragma once
// Writes windows and images to PNG files for scripts/gallery.
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

namespace orvel {

class Gallery {
 public:
  explicit Gallery(const QString& folder) : dir_(folder) { dir_.mkpath("."); }
  // Instead of writing files, hands every state to `visit` (whole-program
  // checks walk the gallery states this way).
  using Visitor = std::function<void(QWidget* widget, const QString& name)>;
  explicit Gallery(Visitor visit) : visit_(std::move(visit)) {}
  // Lays the widget out, lets pending paints run, and writes it as NAME.png
  // (or visits it).
  void Save(QWidget* widget, const QString& name);
  void Save(const QImage& image, const QString& name);
  int Count() const { return count_; }
  // Appended to every name written from now on ("-en" for the English pictures).
  void SetNameSuffix(const QString& suffix) { suffix_ = suffix; }

 private:
  QDir dir_;
  Visitor visit_;
  int count_ = 0;
  QString suffix_;
};

// Lets queued events (paints, timers due now) run.
void ProcessEvents();

}  // namespace orvel
