#pragma once
// Keeping a chart: its picture as a PNG or on the clipboard, its curves as
// CSV, and the file dialog behind one replaceable hook so tests never block.
#include <QString>
#include <functional>

#include "safe_save.h"

class QImage;
class QWidget;

namespace orvel {

class TGraf;

// The folder the last chart file went to (remembered between sessions), or
// the user's pictures folder.
QString ChartExportFolder();
void RememberChartExportFolder(const QString& fileName);

// The chart's picture at twice its screen resolution.
QImage ChartPicture(TGraf& chart);
// The data the chart shows, in the window's own units: a header naming each
// column by its meaning, then one row per real point of the model (the
// window's declared points, else each index 0..420) at its true abscissa,
// first, and the model's values at full precision in their shortest exact
// form; "." as the decimal separator whatever the locale.
QString ChartCsv(const TGraf& chart);

// What the chart's menu does. Saving asks for a file name, writes the file
// and reports a failure in Czech; they return whether a file was written.
bool SaveChartPicture(TGraf& chart);
void CopyChartPicture(TGraf& chart);
bool SaveChartCsv(TGraf& chart);

// As written; the menu shows them through TGraf::Shown.
inline const QString kSavePictureText =
    QStringLiteral(QT_TRANSLATE_NOOP("orvel::TGraf", "Uložit graf jako obrázek…"));
inline const QString kCopyPictureText = QStringLiteral(QT_TRANSLATE_NOOP("orvel::TGraf", "Kopírovat graf"));
inline const QString kSaveCsvText = QStringLiteral(QT_TRANSLATE_NOOP("orvel::TGraf", "Uložit data jako CSV…"));

}  // namespace orvel
