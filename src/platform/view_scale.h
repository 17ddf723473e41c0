#pragma once
// The view scale (zoom): every design coordinate a window uses, times its
// scale, is a logical pixel on the screen. Windows keep laying out and
// drawing in design coordinates; this is the one place that multiplies them.
// Surfaces draw into pictures whose device-pixel ratio carries the scale, so
// every line and text is drawn at the final size, never an enlarged bitmap.
#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QScreen;
class QWidget;

namespace orvel {

// The zoom levels offered, in per cent; 0 stands for "fit the screen".
inline constexpr int kZoomFit = 0;
const std::vector<int>& ZoomLevels();

class ViewScale : public QObject {
  Q_OBJECT
 public:
  static ViewScale& Instance();

  // The level chosen (a per cent of ZoomLevels() or kZoomFit); remembered.
  int Chosen() const { return chosen_; }
  void Choose(int percent);
  // One level up (+1) or down (-1) from the scale shown now; 0 back to 100 %.
  void Step(int direction);
  // The scale the chosen level means on `screen` (fit resolved there).
  double Scale(const QScreen* screen = nullptr) const;
  // The largest design client size a window has: "fit the screen" makes
  // the main window and the largest exercise window fit.
  void NoteDesignSize(QSize client);

  // Reads the remembered level (and remembers each choice from then on); the
  // program calls it once at start-up, before windows show.
  void Load();

 signals:
  // Every window takes the new scale at once (their state is kept).
  void Changed();

 private:
  // Also makes Qt's own dialogs and popups follow the scale of their window.
  ViewScale();
  int chosen_ = 100;
  bool remembered_ = false;
  QSize largest_{881, 795};  // the main window's
};

// The largest scale not above `wanted` at which a window of `designClient`
// fits `area` with its frame.
double FitScale(QSize designClient, QRect area, double wanted);

// The scale a widget's window is shown at (1 when none was applied).
double ScaleOf(const QWidget* w);
// The scale of Qt's own dialogs and popups that `owner` opens (the program's
// chosen one when none): its window's, never below 100 %, since a window
// shown smaller to fit its screen does not make its messages harder to read.
double PopupScale(const QWidget* owner);
// Shows a top-level window and everything in it at `scale`: its size, its
// children's geometry and fonts, its pictures. Geometry and fonts set by the
// window's own code in between are taken as the new design values.
void ApplyScale(QWidget* window, double scale);
// A widget's place in design coordinates (its geometry divided by the scale).
QRect DesignGeometry(const QWidget* w);
// Places a child at a design rectangle under the scale its window shows.
void SetDesignGeometry(QWidget* w, const QRect& design);
// Places a child at a rectangle on the screen that follows its parent (a
// window's client surface); its design rectangle is that divided by the scale.
void SetShownGeometry(QWidget* w, const QRect& shown);
// A design length at `scale`, rounded as edges are.
int Scaled(int design, double scale);

// Ctrl++, Ctrl+- and Ctrl+0 in `window`: one zoom level up, down, 100 %.
void AddZoomKeys(QWidget* window);

// Moves a top-level window so that its frame lies fully on the screen it is
// on (or the primary one), its title bar first when it cannot fit.
void KeepOnScreen(QWidget* window);

}  // namespace orvel
