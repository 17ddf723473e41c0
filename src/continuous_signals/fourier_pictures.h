#pragma once
// The six small pictures of the Fourier-approximation chooser, drawn in code:
// a grey field, black axes labelled y and x, three periods in red.
#include <QImage>
#include <QWidget>
#include <functional>

namespace orvel {

// The picture of waveform 1..6: 215 x 132 for the first two, 215 x 172 for
// the others, drawn at `devicePixelRatio` in the palette in force.
QImage DrawFourierPicture(int selection, qreal devicePixelRatio = 1.0);

// A picture control: shows its image unscaled from its top-left corner and
// reports a double click.
class FourierPicture : public QWidget {
  Q_OBJECT
 public:
  explicit FourierPicture(QWidget* parent = nullptr);

  // The picture is drawn by `draw` when it is first needed (shown or asked
  // for), so a window that is never opened does not draw it.
  void SetPicture(std::function<QImage(qreal devicePixelRatio)> draw);
  const QImage& Picture() const;
  std::function<void()> OnDblClick;

 protected:
  void changeEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  std::function<QImage(qreal)> draw_;
  mutable QImage picture_;
  // The picture as the screen shows it: at its device-pixel ratio and zoom.
  QImage shown_;
  int palette_ = -1;
};

}  // namespace orvel
