#pragma once
// Stands in for an exercise window that is not built yet: it has the window's
// design caption, size, colour and placement, keeps the Mode the main window
// stores, and says in Czech that the exercise is being prepared.
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

#include "colors.h"
#include "exercise_window.h"

class QPushButton;

namespace orvel {

struct WindowDesign {
  QString Caption;
  QSize OuterSize{908, 634};
  TColor Color = clBlack;
  // Set: opens where it was laid out; unset: centred on the screen.
  std::optional<QPoint> DesignedPos;
  // Only the system-menu and minimise buttons.
  bool FixedFrame = false;
  // The captions the set-up gives for Mode 1, 2, ...; empty: the main window
  // sets the caption itself, or the window keeps its own.
  QStringList ModeCaptions;
};

inline const QString kPreparedNote = QStringLiteral("Toto cvičení se připravuje.");

class PlaceholderWindow : public ExerciseWindow {
  Q_OBJECT
 public:
  explicit PlaceholderWindow(const WindowDesign& design, QWidget* parent = nullptr);

  // The variant number the main window stores before showing the window.
  int Mode = 0;
  // The set-up of a window with variants: stores Mode, then sets the caption.
  void SetUpForMode(int mode);

  QPushButton* Button1;  // "Zavřít"

 protected:
  void FormPaint() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QStringList modeCaptions_;
};

}  // namespace orvel
