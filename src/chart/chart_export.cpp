/*
 * Turns a chart into a picture or CSV text and hands it to a file or the clipboard. Both save
 * commands ask for a name, build the content in memory, write it through the shared save routine
 * and remember the folder on success. The CSV takes its columns from the curves shown and its
 * numbers from the chart's Units, falling back to scaled samples where no true values are
 * declared.
 */
#include "chart_export.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <memory>
#include <vector>

#include "graf_geometry.h"
#include "message_box.h"
#include "safe_save.h"
#include "tgraf.h"

namespace orvel {
namespace {

const QString kFolderKey = QStringLiteral("chart/exportFolder");

// A file name from the chart's title as it shows it, one every system takes.
QString ProposedName(const TGraf& chart, const QString& suffix) {
  QString name = SafeFileName(TGraf::Shown(chart.NazevGrafu()));
  // Without this fallback an empty name would propose a bare ".png" or ".csv".
  if (name.isEmpty()) name = QCoreApplication::translate("orvel::TGraf", "graf");
  return QDir(ChartExportFolder()).filePath(name + suffix);
}

QString CsvField(const QString& text) {
  if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
    return text;
  QString quoted = text;
  // Inner quotes are doubled before the outer ones are added, or those would be doubled too: a
  // "b", c becomes "a ""b"", c".
  quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Locale-free, the shortest text that reads back as the same double; an
// empty field where the model has no value.
QString CsvNumber(double v) {
  // NaN and infinity would otherwise be written as words; the empty field keeps the later columns
  // in place.
  if (!std::isfinite(v)) return QString();
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  // to_chars writes no terminating zero, so the length comes from the end pointer.
  return ec == std::errc() ? QString::fromLatin1(buf, static_cast<int>(end - buf)) : QString();
}

// Saves whole or not at all; only a folder that took a file is remembered.
bool WriteFile(TGraf& chart, const QString& fileName, const ContentWriter& write) {
  if (!SaveFileOrReport(chart.window(), fileName, write)) return false;
  RememberChartExportFolder(fileName);
  return true;
}

}  // namespace

QString ChartExportFolder() {
  const QString stored = ProgramSettings()->value(kFolderKey).toString();
  // The remembered folder may have been removed since; then the pictures folder is used, or the
  // home folder if there is none.
  if (!stored.isEmpty() && QFileInfo(stored).isDir()) return stored;
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return pictures.isEmpty() ? QDir::homePath() : pictures;
}

void RememberChartExportFolder(const QString& fileName) {
  ProgramSettings()->setValue(kFolderKey, QFileInfo(fileName).absolutePath());
}

QImage ChartPicture(TGraf& chart) { return chart.RenderImage(2.0); }

QString ChartCsv(const TGraf& chart) {
  const graf::ChartUnits& units = chart.Units;
  const bool stems = chart.CarovyGraf();
  std::vector<int> curves;
  if (stems) {
    // A stem chart exports curve 0 whatever its ShowLine flags say.
    curves = {0};
  } else {
    const bool shown[3] = {chart.ShowLine1, chart.ShowLine2, chart.ShowLine3};
    for (int c = 0; c < 3; ++c)
      if (shown[c]) curves.push_back(c);
  }
  auto named = [](const std::string& name, const QString& caption) {
    return name.empty() ? caption : QString::fromStdString(name);
  };
  QStringList header = {CsvField(named(units.xName, chart.XAxisName()))};
  for (int c : curves) {
    QString name = chart.YAxisName();
    // Tells columns that share the axis caption apart: curves 0 and 2 get the numbers 1 and 3. A
    // name declared in curveNames replaces the whole text.
    if (curves.size() > 1) name += QCoreApplication::translate("orvel::TGraf", " (křivka %1)").arg(c + 1);
    header << CsvField(named(units.curveNames[c], name));
  }
  QString out = header.join(QLatin1Char(',')) + QLatin1Char('\n');
  // The model's values where it declares them, else what the samples stand for.
  auto value = [&](int c, int index) {
    if (units.Declared()) return units.trueValue(c, index);
    // The curves share one Data array, each from its own base. A sample of 200 at 0.05 per sample
    // gives 10.
    return static_cast<double>(chart.Data[graf::kCurveBase[c] + index]) * units.yPerSample[c];
  };
  // Walks curves in the same order as the header, so values stay under their names.
  auto row = [&](int index, double x) {
    QStringList fields = {CsvNumber(x)};
    for (int c : curves) fields << CsvNumber(value(c, index));
    out += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
  };
  if (units.points.empty()) {
    for (int i = 0; i <= graf::kLastIndex; ++i) row(i, units.Abscissa(i));
  } else {
    // Declared points keep their order and their own x. An index outside the curve is skipped, as
    // it would read beyond that curve's samples.
    for (const graf::ChartUnits::Point& p : units.points)
      if (p.index >= 0 && p.index <= graf::kLastIndex) row(p.index, p.x);
  }
  return out;
}

bool SaveChartPicture(TGraf& chart) {
  const QString fileName = AskSaveFileName(chart.window(), TGraf::Shown(kSavePictureText), ProposedName(chart, ".png"),
                                           QCoreApplication::translate("orvel::TGraf", "Obrázek PNG (*.png)"));
  // An empty name means no file was chosen, so nothing is rendered or written.
  if (fileName.isEmpty()) return false;
  const QImage picture = ChartPicture(chart);
  return WriteFile(chart, fileName, [&](QIODevice& file) { return picture.save(&file, "PNG"); });
}

void CopyChartPicture(TGraf& chart) { QGuiApplication::clipboard()->setImage(ChartPicture(chart)); }

bool SaveChartCsv(TGraf& chart) {
  const QString fileName = AskSaveFileName(chart.window(), TGraf::Shown(kSaveCsvText), ProposedName(chart, ".csv"),
                                           QCoreApplication::translate("orvel::TGraf", "Data CSV (*.csv)"));
  if (fileName.isEmpty()) return false;
  const QByteArray text = ChartCsv(chart).toUtf8();
  // The count is in UTF-8 bytes, where a Czech accented letter takes two; a short write or -1
  // counts as failure.
  return WriteFile(chart, fileName, [&](QIODevice& file) { return file.write(text) == text.size(); });
}

}  // namespace orvel
