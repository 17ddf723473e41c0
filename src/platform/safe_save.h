#pragma once
// Saving a file whole or not at all. Every file the program writes (chart
// pictures and data, set-ups) goes through here: the content goes into a
// temporary file beside the target, every byte is flushed and the device's
// error checked, and only then does it replace the old file. On any error the
// old file stays as it was, byte for byte, and the reason is said in words
// ("Na disku není dost místa.") with the file's name.
#include <QString>
#include <functional>
#include <memory>

class QIODevice;
class QSettings;
class QSaveFile;
class QWidget;

namespace orvel {

// Writes the content into the open device; false when it could not.
using ContentWriter = std::function<bool(QIODevice& device)>;

// Writes `fileName` atomically. Returns an empty string when the file was
// written, otherwise the reason in the user's language.
QString WriteFileAtomically(const QString& fileName, const ContentWriter& write);

// WriteFileAtomically, and a failure shown in an error box over `owner` that
// names the file and the reason. Returns whether the file was written.
bool SaveFileOrReport(QWidget* owner, const QString& fileName, const ContentWriter& write);

// The reason of a system error number in the user's language. Without a
// number we have a sentence for, the system's words (`systemText`) tell the
// error, and are quoted when they name none we know.
QString SaveErrorReason(int errorNumber, const QString& systemText);

// The text of the failure box: the file and the reason.
QString SaveFailureText(const QString& fileName, const QString& reason);
QString SaveFailureCaption();

// The device a file is written through: a QSaveFile on that name, unless a
// test put a maker of failing devices in place (nullptr restores it).
using SaveDeviceMaker = std::function<std::unique_ptr<QSaveFile>(const QString& fileName)>;
void SetSaveDeviceMaker(SaveDeviceMaker maker);

// A title made a file name (without its suffix) that Linux and Windows both
// take: the characters Windows refuses (/ \ : * ? " < > | and control
// characters) become "_", trailing dots and blanks go, a device name of
// Windows (CON, PRN, AUX, NUL, COM1–9, LPT1–9, also before a dot) gets a
// "_" after it, and
// the name is cut to 100 characters. Empty when nothing of the title is left.
QString SafeFileName(const QString& title);

// Asks for the name of a file to save; an empty answer means cancelled.
using SaveFileAsker = std::function<QString(QWidget* owner, const QString& caption,
                                            const QString& proposed, const QString& filter)>;
// The asker in force: the platform's file dialog unless a test replaced it.
QString AskSaveFileName(QWidget* owner, const QString& caption, const QString& proposed,
                        const QString& filter);
// Replaces the asker; an empty function puts the platform's dialog back.
void SetSaveFileAsker(SaveFileAsker asker);

// The same for the name of a file to open.
QString AskOpenFileName(QWidget* owner, const QString& caption, const QString& folder, const QString& filter);
void SetOpenFileAsker(SaveFileAsker asker);

// The program's settings (where it remembers folders), also where the
// application has not named itself.
std::unique_ptr<QSettings> ProgramSettings();

}  // namespace orvel
