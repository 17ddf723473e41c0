#pragma once
// What a screen reader and the keyboard get from the platform's controls: the
// accessible interfaces of surfaces (each line they paint a static text
// object of its own, what their owner says of the drawing) and of scroll bars (the value as the window shows it),
// names taken from the captions painted beside controls, the focus mark, and
// pictures that are chosen from the keyboard.
#include <QAccessibleWidget>
#include <QString>
#include <functional>

class QPainter;
class QWidget;

namespace orvel {

class Surface;

// Installs the interfaces once; every surface does it when it is made.
void InstallPlatformAccessibility();

// Whether a reader (a bridge to one, or a test) has asked for any interface
// or accessibility is on: only then are names looked up from painted texts.
bool ReaderListening();

// Tells a reader that a surface shows something new (its painted lines that
// changed, came or went; DescriptionChanged where its description changed),
// at most a few times a second and only while a reader is listening (a
// bridge, or an update handler a test installed).
void NoteSurfaceChanged(Surface* surface);

// The texts painted on the window's own surface beside a control: its caption
// (left of it in its row, else just above it) and its value (right of it).
QString CaptionBeside(const QWidget* control);
QString ValueBeside(const QWidget* control);

// Gives every control of `window` that has no name of its own the caption
// painted beside it; a control named by its window keeps its name.
void NameControlsFromCaptions(QWidget* window);

// A frame that shows on any background, drawn by a focused widget over
// whatever it painted.
void PaintFocusMark(QPainter& p, const QWidget* w);

// Makes a picture a choice: it takes the focus (in reading order among its
// sibling choices), Enter and Space choose it as its click does, and the
// arrow keys move to the choice before or after it.
void MakeChoice(QWidget* picture, std::function<void()> choose);

// The accessible side of a widget that may be a choice picture: a shown
// choice offers the press action (read "Vybrat"), which chooses it exactly as
// Enter and Space do, so a reader chooses without the keyboard focus on it.
class ChoosableAccessible : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
  QStringList actionNames() const override;
  void doAction(const QString& name) override;
  QString localizedActionName(const QString& name) const override;
  QString localizedActionDescription(const QString& name) const override;
};

}  // namespace orvel
