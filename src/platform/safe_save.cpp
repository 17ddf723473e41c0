#include "safe_save.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "message_box.h"

namespace orvel {
namespace {

SaveDeviceMaker& Maker() {
  static SaveDeviceMaker maker;
  return maker;
}

QString Tr(const char* text) { return QCoreApplication::translate("SafeSave", text); }

// The error numbers we have a sentence for, in the order they are tried.
constexpr int kKnownErrors[] = {
    EACCES, EPERM, EROFS, ENOSPC,
#ifdef EDQUOT
    EDQUOT,
#endif
    ENOENT, ENOTDIR, EISDIR, ENAMETOOLONG, EFBIG, EIO, EMFILE};

bool Known(int e) {
  for (int k : kKnownErrors)
    if (k == e) return true;
  return false;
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
      return Tr("Přístup odepřen: na toto místo nemáte právo zapisovat.");
    case EROFS:
      return Tr("Systém souborů je jen pro čtení.");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return Tr("Na disku není dost místa.");
    case ENOENT:
    case ENOTDIR:
      return Tr("Složka, do které se ukládá, neexistuje.");
    case EISDIR:
      return Tr("Pod tímto názvem už je složka.");
    case ENAMETOOLONG:
      return Tr("Název souboru je příliš dlouhý.");
    case EFBIG:
      return Tr("Soubor je pro tento systém souborů příliš velký.");
    case EIO:
      return Tr("Zařízení hlásí chybu čtení nebo zápisu.");
    case EMFILE:
      return Tr("Program má otevřeno příliš mnoho souborů.");
    default:
      break;
  }
  if (!systemText.trimmed().isEmpty())
    return Tr("Zápis do souboru selhal (systém hlásí: %1).").arg(systemText.trimmed());
  return Tr("Zápis do souboru selhal.");
}

QString SaveFailureCaption() { return Tr("Chyba při ukládání"); }

QString SaveFailureText(const QString& fileName, const QString& reason) {
  return Tr("Soubor „%1“ se nepodařilo uložit.\n%2").arg(QDir::toNativeSeparators(fileName), reason);
}

void SetSaveDeviceMaker(SaveDeviceMaker maker) { Maker() = std::move(maker); }

QString WriteFileAtomically(const QString& fileName, const ContentWriter& write) {
  std::unique_ptr<QSaveFile> file = Maker() ? Maker()(fileName) : std::make_unique<QSaveFile>(fileName);
  errno = 0;
  if (!file->open(QIODevice::WriteOnly)) return SaveErrorReason(errno, file->errorString());
  // The device buffers: a full disk may show only when the rest is flushed,
  // and QSaveFile would then still put the short file in place. So every
  // byte is flushed and the device asked before the old file is replaced.
  errno = 0;
  bool written = write(*file);
  int error = errno;
  if (written) {
    errno = 0;
    written = file->flush();
    error = errno;
  }
  if (written && file->error() != QFileDevice::NoError) written = false;
  if (!written) {
    const QString systemText = file->error() != QFileDevice::NoError ? file->errorString() : QString();
    file->cancelWriting();
    if (systemText.isEmpty() && !Known(error)) return Tr("Obsah souboru se nepodařilo připravit.");
    return SaveErrorReason(error, systemText);
  }
  errno = 0;
  if (!file->commit()) return SaveErrorReason(errno, file->errorString());
  return {};
}

bool SaveFileOrReport(QWidget* owner, const QString& fileName, const ContentWriter& write) {
  const QString reason = WriteFileAtomically(fileName, write);
  if (reason.isEmpty()) return true;
  Messages().Show(owner, BoxIcon::Error, SaveFailureCaption(), SaveFailureText(fileName, reason));
  return false;
}

}  // namespace orvel
