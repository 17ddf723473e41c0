/*
 * Checks that a save either replaces a file whole or leaves it untouched, that names made from
 * titles can be used as files, and that failures are explained in Czech. The save tests put known
 * old bytes in a temporary folder, save through a writer callback, then compare both the bytes and
 * the folder listing, so a stray temporary file fails a test too. Failures come from a substitute
 * device, a writer that gives up, a missing folder and, on Linux, a small file system mounted in a
 * child process.
 */
#include "safe_save.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QWidget>
#include <cerrno>
#include <cstring>
#include <string>

#include "message_box.h"

#if defined(__linux__)
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace orvel;

namespace {

// A file that cannot be opened gives a marker text, so a missing file is never mistaken for an
// empty one.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// QFile buffers what it is given, so the flush is needed for a full disk to show up in the result.
bool WriteRaw(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// 848 bytes of an older file that a failed save must leave alone.
QByteArray OldContent() {
  QByteArray old;
  for (int i = 0; old.size() < 848; ++i) old += QByteArray::number(i * 0.5, 'g', 6) + ",1.25\n";
  // The loop stops past 848 bytes, in the middle of a row, and the cut makes the length exact.
  // Each call gives the same bytes, so tests can compare against a fresh call.
  return old.left(848);
}

// The lambda holds its own copy of the bytes, so it may run after a temporary argument is gone. A
// short write returns false, which tells the save to give up.
ContentWriter Bytes(const QByteArray& bytes) {
  return [bytes](QIODevice& d) { return d.write(bytes) == bytes.size(); };
}

// Hidden entries are listed as well, so a leftover temporary file is seen even if its name starts
// with a dot. QDir sorts by name by default, which lets tests compare with a fixed list.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
}

// A device that takes `room` bytes and then fails as a full disk does.
class FullDevice : public QSaveFile {
 public:
  FullDevice(const QString& name, qint64 room) : QSaveFile(name), room_(room) {}

 protected:
  qint64 writeData(const char* data, qint64 len) override {
    // A chunk that would pass the limit is refused whole: with 100 bytes of room, a chunk of 30000
    // writes nothing. This device leaves errno as the only sign of the cause, so it must be set
    // before returning -1.
    if (taken_ + len > room_) {
      errno = ENOSPC;
      return -1;
    }
    taken_ += len;
    return QSaveFile::writeData(data, len);
  }

 private:
  qint64 room_;
  qint64 taken_ = 0;
};

// The device maker outlives a single test, so it is reset even after a failed assertion; otherwise
// later saves would still get the failing device. The folder is removed along with the fixture.
struct SafeSave : ::testing::Test {
  QTemporaryDir dir;
  void TearDown() override { SetSaveDeviceMaker(nullptr); }
};

TEST_F(SafeSave, AWholeFileReplacesTheOldOneAndLeavesNothingBeside) {
  const QString path = dir.filePath("graf.csv");
  ASSERT_TRUE(WriteRaw(path, OldContent()));
  QByteArray big(100000, 'x');
  EXPECT_EQ(WriteFileAtomically(path, Bytes(big)), QString());
  EXPECT_EQ(ReadAll(path), big);
  EXPECT_EQ(Entries(dir.path()), QStringList{"graf.csv"});
}

TEST_F(SafeSave, AFailingDeviceLeavesTheOldFileByteForByteAndSaysWhy) {
  const QString path = dir.filePath("graf.csv");
  ASSERT_TRUE(WriteRaw(path, OldContent()));
  for (qint64 room : {0, 100, 20000}) {
    SetSaveDeviceMaker([room](const QString& name) { return std::make_unique<FullDevice>(name, room); });
    // A new recorder for each round keeps the count below at one box per failed save.
    ScopedRecordingMessages messages;
    QWidget owner;
    EXPECT_FALSE(SaveFileOrReport(&owner, path, Bytes(QByteArray(30000, 'y')))) << room;
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, BoxIcon::Error);
    EXPECT_EQ(messages.boxes[0].owner, &owner);
    EXPECT_EQ(messages.boxes[0].caption, QStringLiteral("Chyba při ukládání"));
    EXPECT_EQ(messages.boxes[0].text,
              QStringLiteral("Soubor „%1“ se nepodařilo uložit.\nNa disku není dost místa.")
                  .arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(ReadAll(path), OldContent()) << room;
    EXPECT_EQ(Entries(dir.path()), QStringList{"graf.csv"}) << room;
  }
}

TEST_F(SafeSave, AWriterThatGivesUpCancelsTheSave) {
  const QString path = dir.filePath("obrazek.png");
  ASSERT_TRUE(WriteRaw(path, OldContent()));
  const QString reason = WriteFileAtomically(path, [](QIODevice& d) {
    d.write("half");
    // With errno cleared there is no system number to explain the failure, yet the reason must
    // still not be empty. The four bytes already written must not reach the old file.
    errno = 0;
    return false;
  });
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_EQ(ReadAll(path), OldContent());
  EXPECT_EQ(Entries(dir.path()), QStringList{"obrazek.png"});
}

TEST_F(SafeSave, AMissingFolderIsNamedAsTheReason) {
  const QString path = dir.filePath("neni/graf.csv");
  EXPECT_EQ(WriteFileAtomically(path, Bytes("1,2\n")), QStringLiteral("Složka, do které se ukládá, neexistuje."));
  // The save must report the missing folder, not create it.
  EXPECT_FALSE(QFile::exists(dir.filePath("neni")));
}

// Chart titles made file names: the system the test runs on takes each as a
// file, written and read back, and none breaks a rule of either system.
TEST(SafeFileName, EveryTitleGivesANameBothSystemsTake) {
  // A refused or control character becomes one underscore, and outer spaces and trailing dots are
  // dropped. A Windows device name gets an underscore at the end of its base, before any dot:
  // "Nul. data" becomes "Nul_. data". "Console" and "COM0" only resemble device names and stay as
  // they are.
  struct Case {
    const char* title;
    const char* name;
  } cases[] = {
      {"Přechodová charakteristika", "Přechodová charakteristika"},
      {"Step response", "Step response"},
      {"|X(m)|", "_X(m)_"},
      {"a/b\\c:d*e?f\"g<h>i", "a_b_c_d_e_f_g_h_i"},
      {"  f(t) = sin ωt  ", "f(t) = sin ωt"},
      {"Tab\there\nline", "Tab_here_line"},
      {"Konec...", "Konec"},
      {"Konec . . ", "Konec"},
      {"CON", "CON_"},
      {"lpt1", "lpt1_"},
      {"Nul. data", "Nul_. data"},
      {"com9 .x", "com9_ .x"},
      {"Console", "Console"},
      {"COM0", "COM0"},
      {"...", ""},
      {"", ""},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString refused = QStringLiteral("/\\:*?\"<>|");
  for (const Case& c : cases) {
    const QString name = SafeFileName(QString::fromUtf8(c.title));
    EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.title;
    // A title of dots alone leaves no name, so there is no file to create.
    if (name.isEmpty()) continue;
    for (QChar ch : name) EXPECT_FALSE(refused.contains(ch) || ch.unicode() < 32) << c.title;
    EXPECT_FALSE(name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))) << c.title;
    // Windows looks for a device name before the first dot, ignoring case and trailing spaces, so
    // "com9 .x" would count as COM9. The check reduces the name in the same way.
    const QString base = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "COM1", "COM9", "LPT1", "LPT9"})
      EXPECT_NE(base, QLatin1String(device)) << c.title;
    // The file itself, with the suffix an export gives it.
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.title << ": " << f.errorString().toStdString();
    f.write("x");
    f.close();
    // Opening can succeed under an altered name, so the listing must show exactly the name that
    // was asked for.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).contains(name + QStringLiteral(".png"))) << c.title;
    EXPECT_TRUE(QFile::remove(path)) << c.title;
  }
  // A long title is cut, never inside a character.
  const QString longTitle = QString(99, QLatin1Char('a')) + QString::fromUtf8("𝜔𝜔");
  // The title has 99 letters and two characters of two UTF-16 units each, 103 units in all. A cut
  // at 100 would split the first pair, so the result stops at 99; the next check, with single-unit
  // letters, reaches the full 100.
  const QString cut = SafeFileName(longTitle);
  EXPECT_EQ(cut, QString(99, QLatin1Char('a')));
  EXPECT_EQ(SafeFileName(QString(300, QChar(0x10D))).size(), 100);
}

TEST(SaveErrorReason, NamesWhatTheSystemSaysInCzech) {
  const struct {
    int error;
    const char* systemText;
    const char* expected;
  } cases[] = {
      {EACCES, "", "Přístup odepřen: na toto místo nemáte právo zapisovat."},
      {EPERM, "", "Přístup odepřen: na toto místo nemáte právo zapisovat."},
      {EROFS, "", "Systém souborů je jen pro čtení."},
      {ENOSPC, "", "Na disku není dost místa."},
      {EISDIR, "", "Pod tímto názvem už je složka."},
      {ENOENT, "", "Složka, do které se ukládá, neexistuje."},
      // Qt's own English words when no number is at hand.
      {0, "Permission denied", "Přístup odepřen: na toto místo nemáte právo zapisovat."},
      {0, "No space left on device", "Na disku není dost místa."},
      {0, std::strerror(EROFS), "Systém souborů je jen pro čtení."},
      {0, "Device not ready", "Zápis do souboru selhal (systém hlásí: Device not ready)."},
      {0, "", "Zápis do souboru selhal."},
  };
  // Rows with an error number carry no text and rows with 0 rely on the text alone, so the two
  // ways to a reason are tested apart. Unknown text is quoted inside the general sentence.
  for (const auto& c : cases) {
    EXPECT_EQ(SaveErrorReason(c.error, QString::fromLocal8Bit(c.systemText)), QString::fromUtf8(c.expected))
        << c.error << " " << c.systemText;
  }
}

#if defined(__linux__)
// Runs `body` in a child with a mount namespace of its own, in which a 64 KiB
// tmpfs is mounted on `folder`; the child says what failed (or "skip: ...")
// on a pipe. Nothing mounted outlives the child.
std::string InSmallTmpfs(const QString& folder, const std::function<std::string()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return "skip: no pipe";
  const pid_t pid = fork();
  if (pid < 0) return "skip: no fork";
  if (pid == 0) {
    close(fds[0]);
    std::string out;
    const QByteArray where = QFile::encodeName(folder);
    // A new mount namespace needs privileges, so a refusal is a skip and not a failure. The mounts
    // are made private before the tmpfs is added, or it could spread to the parent's namespace.
    if (unshare(CLONE_NEWNS) != 0)
      out = std::string("skip: no mount namespace (") + std::strerror(errno) + ")";
    else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
             mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") != 0)
      out = std::string("skip: cannot mount a tmpfs (") + std::strerror(errno) + ")";
    else
      out = body();
    if (write(fds[1], out.data(), out.size()) < 0) _exit(2);
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // process.
    _exit(0);
  }
  // The parent must close its writing end, or the read loop below would never see the end of the
  // pipe.
  close(fds[1]);
  std::string said;
  char buffer[512];
  // Reading comes before waitpid, since a child with more to say than the pipe holds would block
  // and never exit.
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A crash adds text even when the child said nothing, so the caller's comparison with an empty
  // string fails.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) said += " (the child did not end cleanly)";
  return said;
}

// Fills the file system of `folder` to its last byte.
bool Fill(const QString& folder) {
  QFile fill(QDir(folder).filePath("fill"));
  // Unbuffered writes reach the system at once, so the loop ends as soon as the disk takes no
  // more. The file stays behind and keeps the space occupied.
  if (!fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const QByteArray block(1024, 'f');
  while (fill.write(block) > 0) {
  }
  return true;
}

// Gives an empty string on success, so the joined results are empty only if every check held. The
// child reports this way because gtest failures recorded there would not reach the parent.
std::string Check(bool ok, const std::string& what) { return ok ? std::string() : what + "; "; }

TEST_F(SafeSave, OnARealFullDiskTheOldFileStaysAndTheReasonIsTheFullDisk) {
  const QString folder = dir.path();
  const std::string said = InSmallTmpfs(folder, [&] {
    const QString path = QDir(folder).filePath("sklad.csv");
    // The old file has to be written before the disk is filled, or there would be no room for it.
    if (!WriteRaw(path, OldContent())) return std::string("could not write the old file");
    if (!Fill(folder)) return std::string("could not fill the disk");
    std::string failures;
    // A small file lies in the device's buffer until the flush; a large one fails on the way.
    for (int size : {2000, 40000}) {
      const QString reason = WriteFileAtomically(path, Bytes(QByteArray(size, 'z')));
      failures += Check(reason == QStringLiteral("Na disku není dost místa."),
                        "size " + std::to_string(size) + ": reason \"" + reason.toStdString() + "\"");
      failures += Check(ReadAll(path) == OldContent(), "size " + std::to_string(size) + ": the old file changed");
      const QStringList left = Entries(folder);
      failures += Check(left == (QStringList{"fill", "sklad.csv"}),
                        "left in the folder: " + left.join(' ').toStdString());
    }
    // The same folder read-only.
    if (mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
      return failures + "could not remount read-only";
    // The disk is still full as well, but the reason must now be that it is read-only.
    const QString reason = WriteFileAtomically(path, Bytes("1,2\n"));
    failures += Check(reason == QStringLiteral("Systém souborů je jen pro čtení."),
                      "read-only: reason \"" + reason.toStdString() + "\"");
    failures += Check(ReadAll(path) == OldContent(), "read-only: the old file changed");
    return failures;
  });
  if (said.rfind("skip:", 0) == 0) GTEST_SKIP() << said.substr(6);
  EXPECT_EQ(said, "");
}
#endif

}  // namespace
