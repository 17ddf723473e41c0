#pragma once
// The application object: an exception that escapes an event handler is shown
// in a message box with its message and the program goes on.
#include <QApplication>
#include <exception>

namespace orvel {

class Application : public QApplication {
  Q_OBJECT
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Sets up what every run needs before the first window: the rounding policy
// for crisp HiDPI output, the faces the program carries, and "." as the
// decimal separator in any locale.
// Call PrepareProcess before constructing the application, InitialiseApplication after.
void PrepareProcess();
// Headless runs (tests, the gallery) on the offscreen platform get a
// 3840 x 2160 screen, so that every window opens at its design size and at
// the zooms; call before constructing the application.
void GiveOffscreenALargeScreen();
void InitialiseApplication();

// The application's exception display (a Czech sentence when the message is empty).
void ShowException(const QString& message);
// The message of the exception in flight (an empty one for anything that is
// not a std::exception).
QString CurrentExceptionMessage();

}  // namespace orvel
