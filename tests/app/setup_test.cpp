// Set-up files through the main window: opening (menu, command line, drop),
// the table of files that are refused, saving from an exercise (Ctrl+S) and
// a save that fails.
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cerrno>

#include "app_fixture.h"
#include "gallery.h"
#include "safe_save.h"
#include "setup_file.h"

namespace orvel {
namespace {

// Gives each test a scratch folder and helpers that write set-up files into it. Tests replace the
// file dialogs and the save device through free functions, so those replacements live outside the
// fixture and TearDown has to take them back.
struct SetupTest : AppTest {
  QTemporaryDir dir;
  void SetUp() override {
    // Switched on before the base fixture starts, so that whatever it asks QStandardPaths for lies
    // in the test locations and not in the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    AppTest::SetUp();
  }
  void TearDown() override {
    // The askers capture local variables of a test body by reference. Left in place, they would
    // point at variables that ended with the test.
    SetSaveFileAsker({});
    SetOpenFileAsker({});
    SetSaveDeviceMaker(nullptr);
    // A failed ASSERT leaves a test early, possibly with an exercise still open, so the windows
    // are closed here and not only in the test bodies.
    for (ExerciseWindow* w : program->Windows.Created) w->Close();
    AppTest::TearDown();
  }
  // Writing to a name again replaces the earlier content. The file is closed when f goes out of
  // scope, so the bytes are on disk before the caller opens the path. The check is an EXPECT
  // because ASSERT cannot be used in a function that returns a value.
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    return path;
  }
  // Leaves the JSON object open after the exercise name. The caller adds the remaining keys,
  // starting with a comma, and the closing brace; Header("dft") + "}" is the shortest complete
  // object.
  static QByteArray Header(const char* exercise) {
    return QByteArray(R"({"format": "orvel-setup", "version": 1, "exercise": ")") + exercise + "\"";
  }
};

const char* const kWarehouse =
    R"({"format": "orvel-setup", "version": 1, "exercise": "warehouse", "stage": 1,
        "y0": 100, "u": 50, "v": 30, "K": 6, "result": true})";

TEST_F(SetupTest, AFileOpensItsExerciseInTheSavedState) {
  const QString path = Write("sklad.orvel", kWarehouse);
  ASSERT_TRUE(form->OpenSetupFile(path));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].window, QStringLiteral("Form4"));
  EXPECT_EQ(shown[0].mode, 3);
  EXPECT_TRUE(messages.boxes.empty());
  TForm4& w = *program->Windows.Form4;
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.Stage, 1);
  EXPECT_EQ(w.Params.InitialState, 100);
  EXPECT_EQ(w.Params.InputPerStep, 50.0f);
  EXPECT_EQ(w.Params.OutputPerStep, 30.0f);
  // Six steps end at y(6) = 120. At k = 0 and 1 the input u(k-2) lies before the start and counts
  // as nothing: 100 - 30 = 70, 70 - 30 = 40. From k = 2 it arrives: 40 - 30 + 50 = 60, and each
  // later step adds 20.
  EXPECT_EQ(w.Params.StepCount, 6);
  // y(k+1) = y(k) - v + u(k-2): 100, 70, 40, 60, 80, 100, 120.
  EXPECT_TRUE(w.ResultLine.contains(QStringLiteral("120"))) << w.ResultLine.toStdString();
  // Saved again, it is the same set-up.
  SetupWriter out(w.SetupExercise());
  w.WriteSetup(out);
  const SetupFile again = ParseSetup(out.Json());
  ASSERT_TRUE(again.problem.isEmpty());
  // The values are compared after parsing, so the written text may differ from kWarehouse in
  // layout and in the order of its keys.
  for (const char* key : {"stage", "y0", "u", "v", "K", "result"})
    EXPECT_EQ(again.root.value(key), ParseSetup(kWarehouse).root.value(key)) << key;
}

// examples/ holds one set-up per exercise, each of which opens as it is.
TEST_F(SetupTest, EveryExampleOpensItsExerciseWithoutAMessage) {
  onShow = [](ExerciseWindow* w) { w->Open(); };
  const QDir examples(QStringLiteral(ORVEL_SOURCE_DIR "/examples"));
  QStringList covered;
  for (const QString& name : examples.entryList({QStringLiteral("*.orvel")}, QDir::Files)) {
    SCOPED_TRACE(name.toStdString());
    messages.boxes.clear();
    // The record of shown windows grows over the whole loop, so each file is judged by the one
    // entry it adds.
    const size_t before = shown.size();
    EXPECT_TRUE(form->OpenSetupFile(examples.filePath(name)));
    for (const auto& box : messages.boxes) ADD_FAILURE() << box.text.toStdString();
    ASSERT_EQ(shown.size(), before + 1);
    // Only a start value; the loop below replaces it with the window whose object name was
    // recorded last.
    ExerciseWindow* w = program->Windows.Created[0];
    for (ExerciseWindow* x : program->Windows.Created)
      if (x->objectName() == shown.back().window) w = x;
    // Ties the file name to the content: the example for the exercise "dft" has to be called
    // dft.orvel.
    EXPECT_EQ(w->SetupExercise() + QStringLiteral(".orvel"), name);
    covered << w->SetupExercise();
    // The next file would be refused while this exercise is still open.
    w->Close();
  }
  // Both lists are sorted because neither source promises the order of the other. Comparing them
  // whole catches an exercise that has no example.
  covered.sort();
  QStringList all = SetupExerciseNames();
  all.sort();
  EXPECT_EQ(covered, all);
}

// One refused file. The label goes into the failure trace, and the bytes are written exactly as
// given, so that text which is no JSON at all can be a case too.
struct BadFile {
  const char* what;
  QByteArray bytes;
  QString expected;  // part of the message
};

TEST_F(SetupTest, ABadFileIsRefusedNamingTheFileAndTheFirstProblemAndNothingOpens) {
  // The message a student gets for 5000 in a coefficient field of the Routh-Schur window.
  TForm11& routh = *program->Windows.Form11;
  EntryField* field = routh.FieldOfPower(0);
  QString studentMessage;
  {
    // Takes over the messages for this block only, so the student's message is counted apart from
    // those of the files. The text comes from the real field, which lets the table demand the same
    // wording for a file without repeating it.
    ScopedRecordingMessages student;
    field->setText(QStringLiteral("5000"));
    field->ExitCheck();
    ASSERT_EQ(student.boxes.size(), 1u);
    studentMessage = student.boxes[0].text;
    // Takes the refused 5000 out of the window again before the files are tried.
    field->setText(QStringLiteral("0"));
  }
  // The cases below count the boxes of the fixture's recorder, so it has to be the one that
  // receives messages again.
  SetMessageService(&messages);
  // Stops just before the value of a0; a case supplies that value and the closing brace.
  const QByteArray routhStage1 = Header("routh-schur") + R"(, "stage": 1, "n": 1, "a1": "1", "a0": )";
  // Several files have more than one problem, and the expected text fixes which is named first.
  // The file with "stage" as text also lacks y0, u, v, K and result, yet the message must be about
  // "stage". The oversized file holds only spaces, which is no JSON either, yet its size must be
  // reported. For the component list, sin 2 and cos 0 call for 2 + 0 = 2 entries, and the file has
  // one.
  const BadFile cases[] = {
      {"not JSON", "dobrý den", QStringLiteral("není platný JSON")},
      {"a list", "[1, 2]", QStringLiteral("neobsahuje objekt JSON")},
      {"another format", R"({"format": "csv", "version": 1, "exercise": "dft"})",
       QStringLiteral("není nastavení programu ORVEL")},
      {"a newer version", R"({"format": "orvel-setup", "version": 2, "exercise": "dft"})",
       QStringLiteral("novější verze programu (verze formátu 2")},
      {"a version as text", R"({"format": "orvel-setup", "version": "1", "exercise": "dft"})",
       QStringLiteral("„version“ musí být kladné celé číslo")},
      {"no exercise", R"({"format": "orvel-setup", "version": 1})", QStringLiteral("Chybí klíč „exercise“")},
      {"an unknown exercise", Header("kvantova-fyzika") + "}", QStringLiteral("Cvičení „kvantova-fyzika“ program nezná")},
      {"a missing key", Header("warehouse") + R"(, "stage": 1, "y0": 100, "v": 30, "K": 6, "result": true})",
       QStringLiteral("Chybí klíč „u“")},
      {"a number as text", Header("warehouse") + R"(, "stage": "1"})", QStringLiteral("Klíč „stage“ musí být číslo")},
      {"a stage that is no whole number", Header("dft") + R"(, "stage": 1.5, "N": 3})",
       QStringLiteral("„stage“ musí být celé číslo (je 1.5)")},
      {"a value beyond the bar", Header("savings") + R"(, "stage": 1, "y0": 100, "u": 0, "P": 1, "K": 500, "result": true})",
       QStringLiteral("Hodnota 500 klíče „K“ neleží v rozsahu posuvníku")},
      {"a value between the bar's steps", Header("savings") + R"(, "stage": 1, "y0": 150, "u": 0, "P": 1, "K": 5, "result": true})",
       QStringLiteral("Hodnotu 150 klíče „y0“ posuvník nenastaví: jeho krok je 100")},
      {"a flag as a number", Header("savings") + R"(, "stage": 1, "y0": 100, "u": 0, "P": 1, "K": 5, "result": 1})",
       QStringLiteral("„result“ musí být true nebo false")},
      {"an unknown waveform", Header("fourier-series") + R"(, "waveform": "square", "harmonics": 3})",
       QStringLiteral("„waveform“ musí být jedno z: \"none\", \"sawtooth\"")},
      {"a coefficient out of its field's limits", routhStage1 + R"("5000"})",
       QStringLiteral("Klíč „a0“: ") + studentMessage},
      {"a character the field does not take", routhStage1 + R"("1e3"})",
       QStringLiteral("Znak „e“ klíče „a0“ do tohoto pole napsat nelze")},
      {"too few components", Header("trigonometric-form") + R"(, "stage": 2, "sin": 2, "cos": 0, "c0": 0,
        "components": [{"C": 1, "omega": 1, "phi": 0}]})",
       QStringLiteral("Seznam „components“ má 1 položek, patří do něj 2 až 2")},
      {"a component's key", Header("trigonometric-form") + R"(, "stage": 2, "sin": 1, "cos": 0, "c0": 0,
        "components": [{"C": 1, "omega": 1, "phi": 7}]})",
       QStringLiteral("Hodnotu 7 klíče „components[0].phi“ posuvník nenastaví")},
      {"degrees that do not go together", Header("polynomial-division") + R"(, "stage": 1, "n": 2, "m": 1,
        "a2": "1", "a1": "0", "a0": "0", "b1": "1", "b0": "0"})",
       QStringLiteral("stupeň čitatele n nesmí být větší než stupeň jmenovatele m")},
      {"a file over 1 MB", QByteArray(kSetupMaxBytes + 10, ' '), QStringLiteral("větší než 1 MB")},
  };
  const int before = static_cast<int>(shown.size());
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.what);
    messages.boxes.clear();
    const QString path = Write(QStringLiteral("spatny.orvel"), c.bytes);
    EXPECT_FALSE(form->OpenSetupFile(path));
    // Exactly one box, however many problems the file has. The lines below index the first box, so
    // a wrong count must stop the test here.
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].caption, QStringLiteral("Nastavení nelze otevřít"));
    EXPECT_TRUE(messages.boxes[0].text.startsWith(
        QStringLiteral("Soubor „%1“ nelze otevřít jako nastavení.\n").arg(QDir::toNativeSeparators(path))))
        << messages.boxes[0].text.toStdString();
    EXPECT_TRUE(messages.boxes[0].text.contains(c.expected))
        << messages.boxes[0].text.toStdString() << "\nexpected: " << c.expected.toStdString();
    // Goes through every created window and not just the one the file names, since a refused file
    // must not open another exercise either.
    for (ExerciseWindow* w : program->Windows.Created) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  }
  EXPECT_EQ(static_cast<int>(shown.size()), before);
  // A file that cannot be read.
  messages.boxes.clear();
  EXPECT_FALSE(form->OpenSetupFile(dir.filePath("neni.orvel")));
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_TRUE(messages.boxes[0].text.contains(QStringLiteral("Soubor nelze přečíst")));
}

TEST_F(SetupTest, AnOpenExerciseIsNotDisturbed) {
  onShow = [](ExerciseWindow* w) { w->Open(); };
  form->Spoensrokem1->trigger();
  ASSERT_TRUE(program->Windows.Form4->isVisible());
  // Moves the exercise on first, so that it has a state to lose: Stage and Mode are checked after
  // the refusal.
  program->Windows.Form4->Button1Click();
  // A complete set-up for a different exercise, so the open window is the reason for the refusal
  // and not the content.
  const QString path = Write("fourier.orvel", Header("fourier-series") + R"(, "waveform": "sawtooth", "harmonics": 3})");
  EXPECT_FALSE(form->OpenSetupFile(path));
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_TRUE(messages.boxes[0].text.contains(QStringLiteral("Nejprve zavřete otevřené cvičení")));
  EXPECT_FALSE(program->Windows.Form10->isVisible());
  EXPECT_EQ(program->Windows.Form4->Stage, 1);
  EXPECT_EQ(program->Windows.Form4->Mode, 1);
}

TEST_F(SetupTest, TheMenuTheCommandLineAndADropOpenAFile) {
  const QString path = Write("dft.orvel", Header("dft") + R"json(, "stage": 2, "N": 2, "f(0)": 1, "f(1)": -0.5})json");
  // The menu asks for a file (in the folder of the last set-up).
  QString offered;
  // Stands in for the file dialog: it notes the folder the dialog would start in and answers with
  // the path at once.
  SetOpenFileAsker([&](QWidget*, const QString&, const QString& folder, const QString&) {
    offered = folder;
    return path;
  });
  form->Otevtnastaven1->trigger();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].window, QStringLiteral("Form9"));
  EXPECT_EQ(shown[0].mode, 2);
  EXPECT_EQ(program->Windows.Form9->Stage, 2);
  EXPECT_FLOAT_EQ(program->Windows.Form9->Samples[1], -0.5f);
  EXPECT_FALSE(offered.isEmpty());
  // Has to be closed before the drop below, which would otherwise be refused because an exercise
  // is open.
  program->Windows.Form9->Close();

  // The command line: the first argument that is no option.
  EXPECT_EQ(SetupFileArgument({"orvel"}), QString());
  EXPECT_EQ(SetupFileArgument({"orvel", path}), path);
  // The option in front is skipped and the second file name is ignored.
  EXPECT_EQ(SetupFileArgument({"orvel", "--verbose", path, "druhy.orvel"}), path);

  // A drop of one local file on the main window.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // Sent directly to the window, so Qt does not hold back the drop when the enter event is
  // refused; acceptance is therefore checked on its own.
  QCoreApplication::sendEvent(form, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(form, &drop);
  ProcessEvents();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].window, QStringLiteral("Form9"));
  // Two files, or none that is local, are not taken.
  QMimeData two;
  // The same valid file twice, so it is the number of files that decides.
  two.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
  QDragEnterEvent enterTwo(QPoint(50, 50), Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(form, &enterTwo);
  EXPECT_FALSE(enterTwo.isAccepted());
}

// A disk that fills up as soon as anything is written.
class FullDisk : public QSaveFile {
 public:
  explicit FullDisk(const QString& name) : QSaveFile(name) {}

 protected:
  // Replaces QSaveFile's own writing, so nothing reaches the disk and QSaveFile records no error
  // of its own. The cause is left in errno, as a failing system call would leave it, and the
  // message about the full disk depends on it.
  qint64 writeData(const char*, qint64) override {
    errno = ENOSPC;
    return -1;
  }
};

TEST_F(SetupTest, CtrlSSavesTheExerciseAndAFailedSaveKeepsTheOldFile) {
  onShow = [](ExerciseWindow* w) { w->Open(); };
  const QString source = Write("zdroj.orvel", kWarehouse);
  ASSERT_TRUE(form->OpenSetupFile(source));
  TForm4& w = *program->Windows.Form4;
  // A folder other than that of the opened file, so that the check of the remembered folder can
  // tell the two apart.
  QTemporaryDir other;
  const QString target = other.filePath("kopie");  // the suffix is added
  QString proposed;
  SetSaveFileAsker([&](QWidget*, const QString&, const QString& name, const QString&) {
    proposed = name;
    return target;
  });
  QApplication::setActiveWindow(&w);
  // A shortcut is only delivered to the active window, so the key press has to wait for the
  // activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(QFileInfo(proposed).fileName(), QStringLiteral("warehouse.orvel"));
  QFile saved(target + ".orvel");
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const SetupFile read = ParseSetup(saved.readAll());
  ASSERT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
  // The whole object is compared, so a key that is added or lost in saving fails here as well.
  EXPECT_EQ(read.root, ParseSetup(kWarehouse).root);
  EXPECT_EQ(QFileInfo(ExerciseWindow::SetupFolder()).absoluteFilePath(), QFileInfo(other.path()).absoluteFilePath());

  // The chart's menu offers the same.
  std::unique_ptr<QMenu> menu(w.Graf1->CreateContextMenu(nullptr));
  EXPECT_EQ(menu->actions().back()->text(), QStringLiteral("Uložit nastavení…"));

  // Onto a full disk: the message says why, the old file stays, the folder is not remembered.
  QTemporaryDir full;
  const QString old = Write("stary.orvel", "{\"stary\": true}");
  // Lies in a third folder; if the failed save were remembered, the last check would find this
  // folder in place of the earlier one.
  const QString onFull = full.filePath("stary.orvel");
  ASSERT_TRUE(QFile::copy(old, onFull));
  // Set only now, because the save with Ctrl+S above needs a device that really writes.
  SetSaveDeviceMaker([](const QString& name) { return std::make_unique<FullDisk>(name); });
  SetSaveFileAsker([&](QWidget*, const QString&, const QString&, const QString&) { return onFull; });
  messages.boxes.clear();
  EXPECT_FALSE(w.SaveSetup());
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_EQ(messages.boxes[0].text, QStringLiteral("Soubor „%1“ se nepodařilo uložit.\nNa disku není dost místa.")
                                        .arg(QDir::toNativeSeparators(onFull)));
  QFile kept(onFull);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("{\"stary\": true}"));
  EXPECT_EQ(QFileInfo(ExerciseWindow::SetupFolder()).absoluteFilePath(), QFileInfo(other.path()).absoluteFilePath());
}

}  // namespace
}  // namespace orvel
