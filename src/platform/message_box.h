#pragma once
// Message boxes behind one interface, so tests can replace them and never block.
#include <QString>
#include <QtGlobal>
#include <vector>

class QWidget;

namespace orvel {

enum class BoxIcon { Warning, Error, Information };

class MessageService {
 public:
  virtual ~MessageService() = default;
  // A modal box with one OK button; returns when it is confirmed.
  virtual void Show(QWidget* owner, BoxIcon icon, const QString& caption, const QString& text) = 0;
};

// The service in force (the real message boxes unless a test replaced them).
MessageService& Messages();
// Replaces the service; nullptr puts the real one back.
void SetMessageService(MessageService* service);

// As written; InputWarningText()/InputWarningCaption() give them in the current language.
inline const QString kInputWarningText =
    QStringLiteral(QT_TRANSLATE_NOOP("orvel::MessageBox", "Zadané číslo neodpovídá omezujícím kritériím"));
inline const QString kInputWarningCaption =
    QStringLiteral(QT_TRANSLATE_NOOP("orvel::MessageBox", "Chybné zadání"));
QString InputWarningText();
QString InputWarningCaption();

// The warning of the entry fields.
void ShowInputWarning(QWidget* owner);

// A typed text as a message quotes it: at most kQuotedInputLength characters,
// then "…", so that no box grows wider than the screen.
inline constexpr int kQuotedInputLength = 40;
QString QuotedInput(const QString& text);

// Records every box instead of showing it, and can run a step when a box
// would be on screen (to check what the user saw then).
class RecordingMessages : public MessageService {
 public:
  struct Box {
    BoxIcon icon;
    QString caption;
    QString text;
    QWidget* owner;
  };
  std::vector<Box> boxes;
  void Show(QWidget* owner, BoxIcon icon, const QString& caption, const QString& text) override {
    boxes.push_back({icon, caption, text, owner});
  }
};

// Installs a RecordingMessages for the lifetime of the object.
class ScopedRecordingMessages : public RecordingMessages {
 public:
  ScopedRecordingMessages() { SetMessageService(this); }
  ~ScopedRecordingMessages() override { SetMessageService(nullptr); }
};

}  // namespace orvel
