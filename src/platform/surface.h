#pragma once
// A widget that owns a persistent image and its canvas. Its own paint only
// shows the image; "repaint" means: fill with the owner's colour (unless the
// owner draws its own background), run the owner's paint handler, show.
#include <QImage>
#include <QWidget>
#include <functional>

#include "canvas.h"
#include "colors.h"

namespace orvel {

class Surface : public QWidget {
  Q_OBJECT
 public:
  explicit Surface(QWidget* parent = nullptr);

  Canvas* GetCanvas() {
    if (image_.isNull()) EnsureImage();
    return &canvas_;
  }
  const QImage& Image();  // flushed

  // The owner's colour, filled before each paint when Erase is true.
  TColor Color = clBtnFace;
  bool Erase = true;
  // Which of the palette's tables the surface draws through.
  SurfaceKind Kind = SurfaceKind::Window;
  // The owner's paint handler.
  std::function<void()> OnPaint;
  std::function<void()> OnClick;
  // Runs after every paint into the image, and once a handler's drawing
  // outside the paint is shown.
  std::function<void()> OnChanged;

  // What a reader learns of the surface: the texts it shows now, and what its
  // owner says of the drawing itself (a tank's level, a picture's subject),
  // asked for only when a reader wants it.
  const PaintedTexts& Texts() const { return texts_; }
  std::function<QString()> Describe;
  // A picture (a choice, a plant) rather than a window's painted page.
  bool Picture = false;
  // The drawing changed outside a paint (a curve drawn on at once): a reader
  // is told, at most a few times a second.
  void NoteChanged();
  // Counts the paints and changes a reader was told about.
  quint64 ChangeCount() const { return changes_; }

  // Paints into the image now and shows it; while the widget is hidden the
  // paint waits for the widget to be shown.
  void Repaint();
  // Schedules a paint: it runs when the widget next needs painting.
  void Invalidate();
  bool PaintPending() const { return pending_; }
  int PaintCount() const { return paints_; }

  // Gives the picture's memory back while the widget is hidden; the next
  // drawing or showing makes a new one and paints it whole.
  void ReleaseImage();
  bool HoldsImage() const { return !image_.isNull(); }

  // A surface speaks design pixels, as its owner does: these hide QWidget's
  // own, which keep the widget's size on the screen (the design size times
  // the view scale). Qt and code holding a QWidget* see the screen size.
  QSize size() const;
  int width() const { return size().width(); }
  int height() const { return size().height(); }
  QRect rect() const { return QRect(QPoint(0, 0), size()); }
  void resize(int w, int h) { resize(QSize(w, h)); }
  void resize(const QSize& s);
  void setGeometry(int x, int y, int w, int h) { setGeometry(QRect(x, y, w, h)); }
  void setGeometry(const QRect& r);
  void move(int x, int y);

  int ClientWidth() const { return width(); }
  int ClientHeight() const { return height(); }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  // Runs the paint into the image; subclasses with their own paint override.
  virtual void Paint();

 private:
  void EnsureImage();
  void PaintNow();
  void FillWithColor(QImage& image);

  QImage image_;
  Canvas canvas_;
  PaintedTexts texts_;
  quint64 shownTexts_ = 0;
  quint64 changes_ = 0;
  bool pending_ = true;
  bool painting_ = false;
  int paints_ = 0;
};

}  // namespace orvel
