#include "safe_save.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QSaveFile>
#include <QSettings>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "message_box.h"
#include "view_scale.h"

namespace orvel {
namespace {

SaveDeviceMaker& Maker() {
  static SaveDeviceMaker maker;
  return maker;
}

// The error numbers we have a sentence for, in the order they are tried.
constexpr int kKnownErrors[] = {
    EACCES, EPERM, EROFS, ENOSPC,
#ifdef EDQUOT
    EDQUOT,
#endif
    ENOENT, ENOTDIR, EISDIR, ENAMETOOLONG, EFBIG, EIO, EMFILE};

// Qt's file engine reports through errno here and through GetLastError on
// Windows; both are read as errno's numbers.
void ClearSystemError() {
  errno = 0;
#ifdef Q_OS_WIN
  SetLastError(0);
#endif
}

bool Known(int e) {
  for (int k : kKnownErrors)
    if (k == e) return true;
  return false;
}

int SystemError() {
  if (Known(errno)) return errno;
#ifdef Q_OS_WIN
  switch (GetLastError()) {
    case ERROR_ACCESS_DENIED: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND: return ENOENT;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    default: break;
  }
#endif
  return errno;
}

// Qt reports some errors in its own English words, the rest in the system's.
int ErrorOfText(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return 0;
  static const struct {
    int error;
    const char* words;
  } qtWords[] = {{EACCES, "Permission denied"},
                 {ENOSPC, "No space left on device"},
                 {ENOENT, "No such file or directory"},
                 {EMFILE, "Too many open files"}};
  for (const auto& w : qtWords)
    if (t.compare(QLatin1String(w.words), Qt::CaseInsensitive) == 0) return w.error;
  for (int k : kKnownErrors)
    if (t.compare(QString::fromLocal8Bit(std::strerror(k)).trimmed(), Qt::CaseInsensitive) == 0) return k;
#ifdef Q_OS_WIN
  // Windows sets no errno for files: Qt gives the words of the system's own
  // error code, in the system's language.
  static const struct {
    int error;
    DWORD code;
  } windowsCodes[] = {{EACCES, ERROR_ACCESS_DENIED},
                      {EROFS, ERROR_WRITE_PROTECT},
                      {ENOSPC, ERROR_DISK_FULL},
                      {ENOSPC, ERROR_HANDLE_DISK_FULL},
                      {ENOENT, ERROR_PATH_NOT_FOUND},
                      {ENOENT, ERROR_FILE_NOT_FOUND},
                      {ENOENT, ERROR_INVALID_DRIVE},
                      {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE},
                      {EIO, ERROR_CRC},
                      {EIO, ERROR_GEN_FAILURE},
                      {EMFILE, ERROR_TOO_MANY_OPEN_FILES}};
  for (const auto& w : windowsCodes)
    if (t.compare(qt_error_string(static_cast<int>(w.code)).trimmed(), Qt::CaseInsensitive) == 0)
      return w.error;
#endif
  return 0;
}

}  // namespace

QString SaveErrorReason(int errorNumber, const QString& systemText) {
  // The number itself when it is one we know; else the one the words name.
  switch (Known(errorNumber) ? errorNumber : ErrorOfText(systemText)) {
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("SafeSave", "Přístup odepřen: na toto místo nemáte právo zapisovat.");
    case EROFS:
      return QCoreApplication::translate("SafeSave", "Systém souborů je jen pro čtení.");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return QCoreApplication::translate("SafeSave", "Na disku není dost místa.");
    case ENOENT:
    case ENOTDIR:
      return QCoreApplication::translate("SafeSave", "Složka, do které se ukládá, neexistuje.");
    case EISDIR:
      return QCoreApplication::translate("SafeSave", "Pod tímto názvem už je složka.");
    case ENAMETOOLONG:
      return QCoreApplication::translate("SafeSave", "Název souboru je příliš dlouhý.");
    case EFBIG:
      return QCoreApplication::translate("SafeSave", "Soubor je pro tento systém souborů příliš velký.");
    case EIO:
      return QCoreApplication::translate("SafeSave", "Zařízení hlásí chybu čtení nebo zápisu.");
    case EMFILE:
      return QCoreApplication::translate("SafeSave", "Program má otevřeno příliš mnoho souborů.");
    default:
      break;
  }
  if (!systemText.trimmed().isEmpty())
    return QCoreApplication::translate("SafeSave", "Zápis do souboru selhal (systém hlásí: %1).").arg(systemText.trimmed());
  return QCoreApplication::translate("SafeSave", "Zápis do souboru selhal.");
}

QString SaveFailureCaption() { return QCoreApplication::translate("SafeSave", "Chyba při ukládání"); }

QString SaveFailureText(const QString& fileName, const QString& reason) {
  return QCoreApplication::translate("SafeSave", "Soubor „%1“ se nepodařilo uložit.\n%2").arg(QDir::toNativeSeparators(fileName), reason);
}

void SetSaveDeviceMaker(SaveDeviceMaker maker) { Maker() = std::move(maker); }

namespace {
// Zoomed, Qt's own file dialog: a native one (Windows, a desktop's portal)
// follows only the system's scale and takes no font from the program, so a
// projector audience would see it small. At 100 % the native one stays.
QFileDialog::Options FileDialogOptions(const QWidget* owner) {
  return PopupScale(owner) > 1.0 ? QFileDialog::DontUseNativeDialog : QFileDialog::Options();
}

SaveFileAsker& Asker() {
  static SaveFileAsker asker;
  return asker;
}
}  // namespace

QString SafeFileName(const QString& title) {
  static const QString kRefused = QStringLiteral("/\\:*?\"<>|");
  QString name = title.trimmed();
  for (QChar& ch : name)
    if (kRefused.contains(ch) || ch.unicode() < 32 || ch.unicode() == 127) ch = QLatin1Char('_');
  // Cut between characters, never inside a surrogate pair.
  constexpr qsizetype kLongest = 100;
  if (name.size() > kLongest) name.truncate(name.at(kLongest - 1).isHighSurrogate() ? kLongest - 1 : kLongest);
  // Windows drops trailing dots and blanks, and a file named so could not be opened again.
  while (!name.isEmpty() && (name.back() == QLatin1Char('.') || name.back().isSpace())) name.chop(1);
  // A device name stays one before any suffix ("CON.png", "Nul. data"):
  // the "_" goes right after it.
  static const QRegularExpression kDevice(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9]) *(\\.|$)"),
                                          QRegularExpression::CaseInsensitiveOption);
  if (const QRegularExpressionMatch m = kDevice.match(name); m.hasMatch()) name.insert(m.capturedEnd(1), QLatin1Char('_'));
  return name;
}

QString AskSaveFileName(QWidget* owner, const QString& caption, const QString& proposed, const QString& filter) {
  if (Asker()) return Asker()(owner, caption, proposed, filter);
  return QFileDialog::getSaveFileName(owner, caption, proposed, filter, nullptr,
                                      FileDialogOptions(owner));
}

void SetSaveFileAsker(SaveFileAsker asker) { Asker() = std::move(asker); }

namespace {
SaveFileAsker& OpenAsker() {
  static SaveFileAsker asker;
  return asker;
}
}  // namespace

QString AskOpenFileName(QWidget* owner, const QString& caption, const QString& folder, const QString& filter) {
  if (OpenAsker()) return OpenAsker()(owner, caption, folder, filter);
  return QFileDialog::getOpenFileName(owner, caption, folder, filter, nullptr,
                                      FileDialogOptions(owner));
}

void SetOpenFileAsker(SaveFileAsker asker) { OpenAsker() = std::move(asker); }

std::unique_ptr<QSettings> ProgramSettings() {
  auto name = [](const QString& given) { return given.isEmpty() ? QStringLiteral("ORVEL") : given; };
  return std::make_unique<QSettings>(name(QCoreApplication::organizationName()),
                                     name(QCoreApplication::applicationName()));
}

QString WriteFileAtomically(const QString& fileName, const ContentWriter& write) {
  std::unique_ptr<QSaveFile> file = Maker() ? Maker()(fileName) : std::make_unique<QSaveFile>(fileName);
  ClearSystemError();
  if (!file->open(QIODevice::WriteOnly)) {
    const int error = SystemError();
    // A folder that is not there is told as such on every system.
    if (!QFileInfo(QFileInfo(fileName).absolutePath()).isDir()) return SaveErrorReason(ENOENT, {});
    return SaveErrorReason(error, file->errorString());
  }
  // The device buffers: a full disk may show only when the rest is flushed,
  // and QSaveFile would then still put the short file in place. So every
  // byte is flushed and the device asked before the old file is replaced.
  ClearSystemError();
  bool written = write(*file);
  int error = SystemError();
  if (written) {
    ClearSystemError();
    written = file->flush();
    error = SystemError();
  }
  if (written && file->error() != QFileDevice::NoError) written = false;
  if (!written) {
    const QString systemText = file->error() != QFileDevice::NoError ? file->errorString() : QString();
    file->cancelWriting();
    if (systemText.isEmpty() && !Known(error)) return QCoreApplication::translate("SafeSave", "Obsah souboru se nepodařilo připravit.");
    return SaveErrorReason(error, systemText);
  }
  ClearSystemError();
  if (!file->commit()) return SaveErrorReason(SystemError(), file->errorString());
  return {};
}

bool SaveFileOrReport(QWidget* owner, const QString& fileName, const ContentWriter& write) {
  const QString reason = WriteFileAtomically(fileName, write);
  if (reason.isEmpty()) return true;
  Messages().Show(owner, BoxIcon::Error, SaveFailureCaption(), SaveFailureText(fileName, reason));
  return false;
}

}  // namespace orvel
