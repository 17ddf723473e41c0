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
#include <memory>
#include <vector>

#include "graf_geometry.h"
#include "message_box.h"
#include "safe_save.h"
#include "tgraf.h"

namespace orvel {
namespace {

const QString kFolderKey = QStringLiteral("chart/exportFolder");

// A file name from the chart's title, without characters file systems refuse.
QString ProposedName(const TGraf& chart, const QString& suffix) {
  QString name = chart.NazevGrafu().trimmed();
  static const QString kRefused = QStringLiteral("/\\:*?\"<>|");
  for (QChar& ch : name)
    if (kRefused.contains(ch) || ch.unicode() < 32) ch = QLatin1Char('_');
  if (name.isEmpty()) name = QStringLiteral("graf");
  return QDir(ChartExportFolder()).filePath(name + suffix);
}

QString CsvField(const QString& text) {
  if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
    return text;
  QString quoted = text;
  quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Locale-free and exact enough to read back every sample.
QString CsvNumber(double v) { return QString::number(v, 'g', 12); }

// Saves whole or not at all; only a folder that took a file is remembered.
bool WriteFile(TGraf& chart, const QString& fileName, const ContentWriter& write) {
  if (!SaveFileOrReport(chart.window(), fileName, write)) return false;
  RememberChartExportFolder(fileName);
  return true;
}

}  // namespace

QString ChartExportFolder() {
  const QString stored = ProgramSettings()->value(kFolderKey).toString();
  if (!stored.isEmpty() && QFileInfo(stored).isDir()) return stored;
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return pictures.isEmpty() ? QDir::homePath() : pictures;
}

void RememberChartExportFolder(const QString& fileName) {
  ProgramSettings()->setValue(kFolderKey, QFileInfo(fileName).absolutePath());
}

QImage ChartPicture(TGraf& chart) { return chart.RenderImage(2.0); }

QString ChartCsv(const TGraf& chart) {
  const bool stems = chart.CarovyGraf();
  std::vector<int> curves;
  if (stems) {
    curves = {0};
  } else {
    const bool shown[3] = {chart.ShowLine1, chart.ShowLine2, chart.ShowLine3};
    for (int c = 0; c < 3; ++c)
      if (shown[c]) curves.push_back(c);
  }
  QStringList header = {CsvField(chart.XAxisName())};
  for (int c : curves) {
    QString name = chart.YAxisName();
    if (curves.size() > 1) name += QCoreApplication::translate("orvel::TGraf", " (křivka %1)").arg(c + 1);
    header << CsvField(name);
  }
  QString out = header.join(QLatin1Char(',')) + QLatin1Char('\n');
  for (int i = 0; i <= graf::kLastIndex; ++i) {
    QStringList row = {CsvNumber(chart.Units.Abscissa(i))};
    for (int c : curves)
      row << CsvNumber(static_cast<double>(chart.Data[graf::kCurveBase[c] + i]) * chart.Units.yPerSample[c]);
    out += row.join(QLatin1Char(',')) + QLatin1Char('\n');
  }
  return out;
}

bool SaveChartPicture(TGraf& chart) {
  const QString fileName = AskSaveFileName(chart.window(), TGraf::Shown(kSavePictureText), ProposedName(chart, ".png"),
                                           QCoreApplication::translate("orvel::TGraf", "Obrázek PNG (*.png)"));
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
  return WriteFile(chart, fileName, [&](QIODevice& file) { return file.write(text) == text.size(); });
}

}  // namespace orvel
