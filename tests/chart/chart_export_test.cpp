/*
 * Checks that a chart can be saved or copied as a picture, saved as CSV, and read through its
 * context menu and tooltip. The fixture shows one chart with known samples, scales and units, so
 * the expected pixels, columns and numbers can be worked out by hand. A replaced file dialog
 * answers from the fixture and records the proposed names, and recorded message boxes or a failing
 * save device stand in for the outside world where a test needs them. The decimal separator,
 * language, dialog, save device and clipboard are shared by the whole process, so what a test
 * changes there can reach the next one.
 */
#include "chart_export.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLocale>
#include <QMenu>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <cerrno>
#include <charconv>
#include <cmath>

#include "language.h"
#include "message_box.h"
#include "number_format.h"
#include "safe_save.h"
#include "tgraf.h"

using namespace orvel;

namespace {

// A shown 455 x 281 chart with two curves and declared units, and a file
// dialog that answers with a chosen name and notes what it was offered.
struct ExportFixture : ::testing::Test {
  QWidget window;
  // Owned by the window through Qt's parent link, so the fixture never deletes it.
  TGraf* chart = nullptr;
  QTemporaryDir dir;
  // The path the dialog returns; an empty string means the user cancelled.
  QString answer;
  // The proposed paths in the order the dialogs were asked for, cancelled ones included.
  QStringList offered;

  void SetUp() override {
    // QStandardPaths now answers with test locations instead of the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    // The tooltip texts are compared with a decimal point, whatever separator was in force before.
    SetDecimalSeparator(".");
    window.resize(600, 400);
    chart = new TGraf(&window);
    // This size sets the expected export: 2 x 455 by 2 x 281 gives 910 x 562.
    chart->setGeometry(20, 20, 455, 281);
    chart->NastavTypOs(1);
    chart->NastavBarvuPozadi(cl3DLight);
    chart->NastavPopisX("t [s]");
    chart->NastavPopisY("y(t)");
    // The scales agree with the units declared below: 420 steps of 0.01 make 4.2, and 400 samples
    // of 0.005 make 2.0.
    chart->NastavMeritkoX(4.2f);
    chart->NastavMeritkoY(2.0f);
    chart->NastavYMaxChange(400);
    for (int i = 0; i <= 420; ++i) {
      // The three curves start at offsets 0, 500 and 1000. Curve 1 jumps about within -400..400
      // without repeating a value: index 0 gives -400, index 1 gives -363, index 22 gives 814 %
      // 801 - 400 = -387. A row shifted or swapped in the CSV therefore shows.
      chart->Data[i] = (i * 37) % 801 - 400;
      chart->Data[500 + i] = 7 * i - 1500;
      chart->Data[1000 + i] = 400 - i;
    }
    chart->ShowLine1 = chart->ShowLine3 = true;
    chart->Units.yPerSample[0] = 0.005;
    // Curve 2 has a unit of its own, so a column converted with another curve's factor gives a
    // wrong number.
    chart->Units.yPerSample[1] = 0.25;
    chart->Units.yPerSample[2] = 0.005;
    chart->Units.x0 = 0.0;
    chart->Units.dx = 0.01;
    window.show();
    chart->Repaint();
    // A chart's very first paint has smaller captions, so the picture compared with the export has
    // to come from a later one.
    chart->Repaint();
    // The dialog hook reads the answer at the moment it is called, so a test can change it between
    // two saves.
    SetSaveFileAsker([this](QWidget*, const QString&, const QString& proposed, const QString&) {
      offered << proposed;
      return answer;
    });
  }
  // The hook holds a pointer to this fixture and must be gone before the fixture is destroyed.
  void TearDown() override { SetSaveFileAsker({}); }
};

// Reads a UTF-8 file as lines. A file that cannot be opened gives an empty list, which a count
// check then catches.
QStringList Lines(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  // The split leaves an empty piece after the final newline: "a\nb\n" gives three pieces and must
  // count as two lines. Only that one piece is dropped, so a stray blank line still shows.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
  return lines;
}

}  // namespace

TEST_F(ExportFixture, ThePictureIsTheChartAtTwiceItsResolution) {
  // A deep copy taken before saving, for the later check that the export left the shown picture
  // alone.
  const QImage shown = chart->Image().copy();
  answer = dir.filePath("graf.png");
  ASSERT_TRUE(SaveChartPicture(*chart));
  const QImage saved(answer);
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.size(), QSize(910, 562));
  // The same drawing: wherever the shown picture is flat in colour, the
  // saved one has that colour at the doubled place.
  int same = 0, compared = 0;
  // The grid has 40 rows by 65 columns, 2600 points. Starting at 2 and ending at 275 and 450 keeps
  // the neighbours read below inside the picture.
  for (int y = 2; y < 281; y += 7)
    for (int x = 2; x < 455; x += 7) {
      const QRgb a = shown.pixel(x, y);
      // Only where the shown picture is flat around the point.
      bool flat = true;
      for (int dy = -1; dy <= 1 && flat; ++dy)
        for (int dx = -1; dx <= 1 && flat; ++dx) flat = shown.pixel(x + dx, y + dy) == a;
      // Next to an edge the finer drawing may rightly differ, so such points are not counted.
      if (!flat) continue;
      ++compared;
      // The mask drops the alpha byte, which may differ between the two image formats.
      same += (saved.pixel(2 * x, 2 * y) & 0xFFFFFF) == (a & 0xFFFFFF);
    }
  // Text is drawn afresh at the finer resolution, so a glyph's edge may
  // differ here and there; everything else is the same.
  EXPECT_GT(compared, 1000);
  // One point in a hundred may differ: of 2600 compared points at least 2574 must agree.
  EXPECT_GE(same, compared - compared / 100);
  // The frame's top line and the Y axis, at both of their device rows/columns.
  for (int x : {80, 81}) EXPECT_EQ(saved.pixel(2 * 100 + (x - 80), 2 * 20) & 0xFFFFFF, shown.pixel(100, 20) & 0xFFFFFF);
  // The Y axis stands at column 40, so it is black at column 80 of the saved picture.
  EXPECT_EQ(saved.pixel(2 * 40, 2 * 100) & 0xFFFFFF, 0u);
  // The chart on screen is untouched.
  EXPECT_TRUE(chart->Image() == shown);
  // Drawing at double size must not leave an enlarged font behind on the chart's own canvas.
  EXPECT_EQ(chart->GetCanvas()->Font.Size(), 10);
}

TEST_F(ExportFixture, CopyPutsThePictureOnTheClipboard) {
  // A picture left by an earlier copy would otherwise let the test pass.
  QGuiApplication::clipboard()->clear();
  CopyChartPicture(*chart);
  const QImage copied = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull());
  EXPECT_EQ(copied.size(), QSize(910, 562));
  // Images of different formats never compare equal, and the clipboard may hand back another one,
  // so both sides are brought to RGB32 first.
  EXPECT_TRUE(copied.convertToFormat(QImage::Format_RGB32) ==
              ChartPicture(*chart).convertToFormat(QImage::Format_RGB32));
}

TEST_F(ExportFixture, CsvHoldsTheShownCurvesInTheWindowsUnits) {
  // A Czech locale and separator change nothing in the file.
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  // A decimal comma in the file would split a number into two columns.
  SetDecimalSeparator(",");
  answer = dir.filePath("data.csv");
  ASSERT_TRUE(SaveChartCsv(*chart));
  SetDecimalSeparator(".");
  QLocale::setDefault(QLocale::c());
  const QStringList lines = Lines(answer);
  // One header line and the samples 0 to 420.
  ASSERT_EQ(lines.size(), 1 + 421);
  // Both curves share the Y caption, so the curve number tells the columns apart. Curve 2 is not
  // shown and gets no column, but curve 3 keeps its number.
  EXPECT_EQ(lines[0], QStringLiteral("t [s],y(t) (křivka 1),y(t) (křivka 3)"));
  for (int i = 0; i <= 420; ++i) {
    const QStringList f = lines[1 + i].split(QLatin1Char(','));
    ASSERT_EQ(f.size(), 3) << i;
    bool ok[3];
    const double t = f[0].toDouble(&ok[0]), y1 = f[1].toDouble(&ok[1]), y3 = f[2].toDouble(&ok[2]);
    ASSERT_TRUE(ok[0] && ok[1] && ok[2]) << lines[1 + i].toStdString();
    EXPECT_NEAR(t, i / 100.0, 1e-12) << i;
    // Dividing by 200 is the declared 0.005 per sample: index 1 holds -363 and must read -1.815.
    EXPECT_NEAR(y1, ((i * 37) % 801 - 400) / 200.0, 1e-12) << i;
    EXPECT_NEAR(y3, (400 - i) / 200.0, 1e-12) << i;
  }
}

TEST_F(ExportFixture, CsvOfStemsAndOfCaptionsThatNeedQuoting) {
  struct Case {
    const char* what;
    std::function<void(TGraf&)> set;
    QString header;
    int columns;
  } cases[] = {
      {"stems: curve 1 alone, flags aside",
       [](TGraf& g) {
         g.NastavCarovyGraf(true);
         g.ShowLine1 = false;
         g.ShowLine2 = true;
       },
       QStringLiteral("t [s],y(t)"), 2},
      {"Greek captions of a spectrum",
       [](TGraf& g) {
         g.NastavTypOs(2);
         g.NastavSpecOsaX(true);
         g.NastavSpecOsaY(true);
         g.ShowLine3 = false;
       },
       QStringLiteral("ω [rad/s],φ [°]"), 2},
      {"a comma in a caption",
       [](TGraf& g) {
         g.NastavPopisY("a, b");
         g.ShowLine3 = false;
       },
       QStringLiteral("t [s],\"a, b\""), 2},
      {"no captions",
       [](TGraf& g) {
         g.NastavPopisX("");
         g.NastavPopisY("");
         g.ShowLine1 = false;
         g.ShowLine2 = true;
         g.ShowLine3 = false;
       },
       QStringLiteral("x,y"), 2},
  };
  for (const Case& c : cases) {
    // Undoes what the previous case set, so each case starts from the same chart and changes only
    // what it names.
    chart->NastavTypOs(1);
    chart->NastavCarovyGraf(false);
    chart->NastavSpecOsaX(false);
    chart->NastavSpecOsaY(false);
    chart->NastavPopisX("t [s]");
    chart->NastavPopisY("y(t)");
    chart->ShowLine1 = chart->ShowLine3 = true;
    chart->ShowLine2 = false;
    c.set(*chart);
    // Skipping empty parts removes the piece after the final newline, leaving the header and 421
    // rows.
    const QStringList lines = ChartCsv(*chart).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 422) << c.what;
    EXPECT_EQ(lines[0], c.header) << c.what;
    // Columns are counted in a data row, because a quoted caption may itself contain a comma.
    EXPECT_EQ(lines[5].count(QLatin1Char(',')) + 1, c.columns) << c.what;
  }
  // The last case shows curve 2 in its own units.
  const QStringList lines = ChartCsv(*chart).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Row 301 is sample 300, which holds 2100 - 1500 = 600 and reads 150 at 0.25 a sample.
  EXPECT_EQ(lines[1 + 300].split(QLatin1Char(','))[1].toDouble(), (7 * 300 - 1500) * 0.25);
}

// A window's declared points are the rows, at their true abscissas; the
// values are the model's, in the shortest text that reads back exactly; the
// columns bear the names the window gives them.
TEST_F(ExportFixture, DeclaredPointsAreTheRowsWithTheModelsValuesInFull) {
  chart->NastavCarovyGraf(true);
  // Values that a fixed number of digits would spoil: a fraction without an exact binary form, a
  // tiny negative, one with 17 digits, and a plain zero.
  const std::vector<double> values = {0.1, 2.0 / 3.0, -1e-7, 12345.678901234567, 0.0};
  chart->Units = {};
  chart->Units.dx = 1.0 / 7.0;
  // Each point pairs a sample index with its abscissa: index 14 stands for week 2.
  for (int k = 0; k < static_cast<int>(values.size()); ++k) chart->Units.points.push_back({7 * k, double(k)});
  // Only curve 1 at multiples of 7 has a model value: index 7 gives 2/3, index 8 gives NaN. The
  // samples set up by the fixture must not appear in the file.
  chart->Units.trueValue = [&values](int curve, int index) {
    return curve == 0 && index % 7 == 0 && index / 7 < static_cast<int>(values.size())
               ? values[index / 7]
               : std::nan("");
  };
  chart->Units.xName = "týden";
  chart->Units.curveNames[0] = "stav skladu [ks]";
  const QStringList lines = ChartCsv(*chart).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1 + static_cast<int>(values.size()));
  EXPECT_EQ(lines[0], QStringLiteral("týden,stav skladu [ks]"));
  for (size_t k = 0; k < values.size(); ++k) {
    const QStringList f = lines[1 + k].split(QLatin1Char(','));
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0], QString::number(k)) << "the week itself, not 7k/7";
    bool ok = false;
    EXPECT_EQ(f[1].toDouble(&ok), values[k]) << "read back exactly";
    EXPECT_TRUE(ok);
    char shortest[64];
    // Without a precision, to_chars writes the shortest text that reads back to the same double.
    // It adds no terminating zero, so the length comes from the returned end.
    const auto end = std::to_chars(shortest, shortest + 64, values[k]).ptr;
    EXPECT_EQ(f[1], QString::fromLatin1(shortest, end - shortest));
  }
  EXPECT_EQ(lines[1].split(QLatin1Char(','))[1], QStringLiteral("0.1"));
}

TEST_F(ExportFixture, AFailedWriteIsReportedInCzechAndACancelWritesNothing) {
  ScopedRecordingMessages messages;
  answer = dir.filePath("no-such-folder/graf.png");
  EXPECT_FALSE(SaveChartPicture(*chart));
  answer = dir.filePath("no-such-folder/data.csv");
  EXPECT_FALSE(SaveChartCsv(*chart));
  ASSERT_EQ(messages.boxes.size(), 2u);
  for (const auto& box : messages.boxes) {
    EXPECT_EQ(box.icon, BoxIcon::Error);
    EXPECT_EQ(box.caption, QStringLiteral("Chyba při ukládání"));
    EXPECT_TRUE(box.text.contains(QStringLiteral("se nepodařilo uložit"))) << box.text.toStdString();
    // The box belongs to the window that holds the chart, not to the chart itself.
    EXPECT_TRUE(box.owner == &window);
  }
  EXPECT_TRUE(messages.boxes[0].text.contains(QDir::toNativeSeparators(dir.filePath("no-such-folder/graf.png"))));
  // A failed save must not create the folder that was lacking.
  EXPECT_FALSE(QFile::exists(dir.filePath("no-such-folder")));

  answer.clear();  // cancelled
  EXPECT_FALSE(SaveChartPicture(*chart));
  EXPECT_FALSE(SaveChartCsv(*chart));
  // A cancel also returns false but shows no box, so false alone does not mean an error.
  EXPECT_EQ(messages.boxes.size(), 2u);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
}

TEST_F(ExportFixture, TheFolderOfTheLastSaveIsOfferedNext) {
  QTemporaryDir other;
  answer = other.filePath("first.csv");
  ASSERT_TRUE(SaveChartCsv(*chart));
  chart->NastavNazevGrafu(QStringLiteral("Přechodová charakteristika"));
  answer = dir.filePath("second.png");
  ASSERT_TRUE(SaveChartPicture(*chart));
  ASSERT_EQ(offered.size(), 2);
  // The picture is offered in the folder where the CSV went: both kinds of export share one
  // remembered folder.
  EXPECT_EQ(QFileInfo(offered[1]).absolutePath(), QFileInfo(other.path()).absoluteFilePath());
  EXPECT_EQ(QFileInfo(offered[1]).fileName(), QStringLiteral("Přechodová charakteristika.png"));
  // The folder remembered is the one the user chose, even where another was proposed.
  EXPECT_EQ(ChartExportFolder(), QFileInfo(dir.path()).absoluteFilePath());
}

// The name offered is the title as the chart shows it, in either language.
TEST_F(ExportFixture, TheNameOfferedIsTheTitleAsShown) {
  struct Case {
    Language language;
    const char* title;
    const char* png;
    const char* csv;
  } cases[] = {
      {Language::Czech, "Přechodová charakteristika", "Přechodová charakteristika.png", "Přechodová charakteristika.csv"},
      {Language::English, "Přechodová charakteristika", "Step response.png", "Step response.csv"},
      {Language::Czech, "", "graf.png", "graf.csv"},
      {Language::English, "", "chart.png", "chart.csv"},
      {Language::English, "U/I: poměr?", "U_I_ poměr_.png", "U_I_ poměr_.csv"},
  };
  answer.clear();  // every dialog cancelled
  for (const Case& c : cases) {
    SetLanguage(c.language);
    chart->NastavNazevGrafu(QString::fromUtf8(c.title));
    // Keeps entries 0 and 1 those of the current case: picture first, then CSV.
    offered.clear();
    EXPECT_FALSE(SaveChartPicture(*chart));
    EXPECT_FALSE(SaveChartCsv(*chart));
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(QFileInfo(offered[0]).fileName(), QString::fromUtf8(c.png)) << c.title;
    EXPECT_EQ(QFileInfo(offered[1]).fileName(), QString::fromUtf8(c.csv)) << c.title;
  }
  // The language outlives the test, and SetUp does not set it, while other tests here expect Czech
  // texts.
  SetLanguage(Language::Czech);
}

// A disk that fills up while the file is written.
class FullDiskDevice : public QSaveFile {
 public:
  explicit FullDiskDevice(const QString& name) : QSaveFile(name) {}

 protected:
  // Opening still succeeds and only the writing fails. The -1 reports the failure, and errno
  // carries the reason the message is expected to name.
  qint64 writeData(const char*, qint64) override {
    errno = ENOSPC;
    return -1;
  }
};

TEST_F(ExportFixture, ASaveOntoAFullDiskKeepsTheOldFileSaysWhyAndIsNotRemembered) {
  QTemporaryDir full;
  const QString before = ChartExportFolder();
  // If the two folders were the same, the last check could not tell a remembered folder from an
  // unchanged one.
  ASSERT_NE(QFileInfo(before).absoluteFilePath(), QFileInfo(full.path()).absoluteFilePath());
  SetSaveDeviceMaker([](const QString& name) { return std::make_unique<FullDiskDevice>(name); });
  const QByteArray old(848, 'o');
  for (const char* name : {"graf.png", "data.csv"}) {
    answer = full.filePath(QString::fromLatin1(name));
    // The old contents go through a plain QFile, which the failing device does not affect.
    QFile f(answer);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
    f.close();
  }
  ScopedRecordingMessages messages;
  answer = full.filePath("graf.png");
  EXPECT_FALSE(SaveChartPicture(*chart));
  answer = full.filePath("data.csv");
  EXPECT_FALSE(SaveChartCsv(*chart));
  // Restored ahead of the assertions, so that one ending the test early does not leave the failing
  // device to later tests.
  SetSaveDeviceMaker(nullptr);
  ASSERT_EQ(messages.boxes.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const QString file = full.filePath(i == 0 ? "graf.png" : "data.csv");
    EXPECT_EQ(messages.boxes[i].text,
              QStringLiteral("Soubor „%1“ se nepodařilo uložit.\nNa disku není dost místa.")
                  .arg(QDir::toNativeSeparators(file)));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
  }
  // Hidden entries count too, so a temporary file left beside the two old ones would be found.
  EXPECT_EQ(QDir(full.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).size(), 2);
  EXPECT_EQ(ChartExportFolder(), before);
}

TEST_F(ExportFixture, TheRightButtonOpensTheMenuAndTheLeftOneStillClicks) {
  // The menu has no parent here, so the test owns it, and the search among the chart's children
  // further down cannot find it.
  std::unique_ptr<QMenu> menu(chart->CreateContextMenu(nullptr));
  const auto actions = menu->actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0]->text(), QStringLiteral("Uložit graf jako obrázek…"));
  EXPECT_EQ(actions[1]->text(), QStringLiteral("Kopírovat graf"));
  EXPECT_EQ(actions[2]->text(), QStringLiteral("Uložit data jako CSV…"));
  QGuiApplication::clipboard()->clear();
  // Triggering runs the action directly, without opening the menu.
  actions[1]->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(910, 562));
  answer = dir.filePath("menu.csv");
  actions[2]->trigger();
  EXPECT_EQ(Lines(answer).size(), 422);

  int clicks = 0;
  chart->OnClick = [&] { ++clicks; };
  QTest::mouseClick(chart, Qt::RightButton, {}, QPoint(100, 100));
  EXPECT_EQ(clicks, 0);
  QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_EQ(clicks, 1);

  // The menu event shows the menu without waiting for it.
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 100), chart->mapToGlobal(QPoint(100, 100)));
  // The call returns only when the event has been handled; a menu that waited for a choice would
  // block the test here.
  QCoreApplication::sendEvent(chart, &event);
  QMenu* shown = chart->findChild<QMenu*>();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->actions().size(), 3);
  shown->close();
}

TEST_F(ExportFixture, TheTooltipReadsTheAxesUnderTheCursor) {
  struct Case {
    int layout;
    QSize size;
    float mx, my;
    QPoint at;
    QString expected;
  } cases[] = {
      // Layout 1, 500 x 345: tick 1 of X at x 124 (MeritkoX / 5), tick 1 of Y at row 96.
      {1, {500, 345}, 20.0f, 10.0f, {124, 96}, QStringLiteral("t [s] = 4.00\ny(t) = 5.00")},
      // Half way to the second tick, and below the axis: one pixel is 4/84 and 5/76.
      {1, {500, 345}, 20.0f, 10.0f, {166, 248}, QStringLiteral("t [s] = 6.00\ny(t) = -5.00")},
      // On the origin.
      {1, {455, 281}, 4.2f, 2.0f, {40, 140}, QStringLiteral("t [s] = 0.00\ny(t) = 0.00")},
      // Ten million prints plainly; a number too long for that as a power of ten.
      {1, {500, 345}, 20.0f, 2e7f, {124, 96}, QStringLiteral("t [s] = 4.00\ny(t) = 10000000")},
      {1, {500, 345}, 20.0f, 4e13f, {124, 96}, QStringLiteral("t [s] = 4.00\ny(t) = 2·10¹³")},
      // Layout 2, 350 x 225: ticks 1 left and right at the columns of indices
      // 105 and 315 (x 108 and 243), tick 2 up at row 20.
      {2, {350, 225}, 10.0f, 2.0f, {243, 20}, QStringLiteral("t [s] = 5.00\ny(t) = 2.00")},
      {2, {350, 225}, 10.0f, 2.0f, {108, 158}, QStringLiteral("t [s] = -5.00\ny(t) = -1.00")},
  };
  for (const Case& c : cases) {
    chart->setGeometry(20, 20, c.size.width(), c.size.height());
    chart->NastavTypOs(c.layout);
    chart->NastavMeritkoX(c.mx);
    chart->NastavMeritkoY(c.my);
    chart->Repaint();
    // The position is in the chart's own pixels, not the window's.
    EXPECT_EQ(chart->AxisToolTip(c.at), c.expected) << c.at.x() << "," << c.at.y();
  }
  // Outside the frame there is nothing to read.
  EXPECT_TRUE(chart->AxisToolTip(QPoint(10, 10)).isEmpty());
  // The last case left the chart at 350 x 225, where the frame ends at row 205, so row 218 lies
  // below it.
  EXPECT_TRUE(chart->AxisToolTip(QPoint(200, 218)).isEmpty());
  // A spectrum names its axes by their Greek letters.
  chart->NastavSpecOsaX(true);
  // The scales 10 and 2 of the last case still hold, so only the names differ from its reading at
  // this point.
  chart->NastavSpecOsaY(true);
  EXPECT_EQ(chart->AxisToolTip(QPoint(243, 20)), QStringLiteral("ω [rad/s] = 5.00\nφ [°] = 2.00"));
  // Stems stand at x = 40 + i: their ticks are 67 pixels from the axis at 175.
  chart->NastavCarovyGraf(true);
  // 67 pixels right of the axis is half the X scale of 10, hence 5.00 at column 175 + 67 = 242.
  EXPECT_EQ(chart->AxisToolTip(QPoint(242, 20)), QStringLiteral("ω [rad/s] = 5.00\nφ [°] = 2.00"));
  // Back to lines, where the same tick stands at column 243, the position used below.
  chart->NastavCarovyGraf(false);

  // The tooltip event shows it, after a tip the window gave the chart.
  chart->setToolTip(QStringLiteral("Klepnutím zvolíte tento signál"));
  QHelpEvent help(QEvent::ToolTip, QPoint(243, 20), chart->mapToGlobal(QPoint(243, 20)));
  QCoreApplication::sendEvent(chart, &help);
  // The window's own tip comes first and the readings follow on new lines, so neither replaces the
  // other.
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Klepnutím zvolíte tento signál\nω [rad/s] = 5.00\nφ [°] = 2.00"));
  // The tooltip belongs to the application, not to the chart, and would otherwise stay up after
  // the test.
  QToolTip::hideText();
}
