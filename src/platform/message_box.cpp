/*
 * Sends each message through one replaceable pointer, looked up at the moment of the call, with a
 * real Qt box as the fallback. The texts are translated on request, so they follow a language
 * switch.
 */
#include "message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace orvel {
namespace {

class RealMessages : public MessageService {
 public:
  void Show(QWidget* owner, BoxIcon icon, const QString& caption, const QString& text) override {
    QMessageBox box(icon == BoxIcon::Warning  ? QMessageBox::Warning
                    : icon == BoxIcon::Error  ? QMessageBox::Critical
                                              : QMessageBox::Information,
                    caption, text, QMessageBox::Ok, owner);
    // The nearest a desktop offers to system-modal: no window of the program
    // takes input until the box is confirmed.
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.exec();
  }
};

RealMessages& Real() {
  static RealMessages real;
  return real;
}

// Not owned: whoever installs a service must reset the pointer before that service dies.
MessageService* current = nullptr;

}  // namespace

MessageService& Messages() { return current ? *current : Real(); }

void SetMessageService(MessageService* service) { current = service; }

QString InputWarningText() {
  return QCoreApplication::translate("orvel::MessageBox", kInputWarningText.toUtf8().constData());
}

QString InputWarningCaption() {
  return QCoreApplication::translate("orvel::MessageBox", kInputWarningCaption.toUtf8().constData());
}

void ShowInputWarning(QWidget* owner) {
  Messages().Show(owner, BoxIcon::Warning, InputWarningCaption(), InputWarningText());
}

// A text of 40 characters comes back unchanged; one of 41 becomes its first 40 plus the ellipsis.
QString QuotedInput(const QString& text) {
  if (text.size() <= kQuotedInputLength) return text;
  return text.left(kQuotedInputLength) + QChar(0x2026);
}

}  // namespace orvel
