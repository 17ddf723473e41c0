#include "application.h"

#include "fonts.h"
#include "message_box.h"
#include "number_format.h"

namespace orvel {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

QString CurrentExceptionMessage() {
  try {
    throw;
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QString();
  }
}

void ShowException(const QString& message) {
  // A thrown object without a message still deserves a sentence.
  const QString text = message.isEmpty() ? QStringLiteral("Nastala neočekávaná chyba.") : message;
  Messages().Show(QApplication::activeWindow(), BoxIcon::Error, QStringLiteral("ORVEL"), text);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowException(CurrentExceptionMessage());
  }
  return false;
}

void PrepareProcess() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void InitialiseApplication() {
  RegisterCarriedFonts();
  // One separator for the whole session, whatever the system locale says: the
  // entry fields accept only ".", so every number shown uses it from the start.
  SetDecimalSeparator(".");
}

}  // namespace orvel
