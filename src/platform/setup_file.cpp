/*
 * Writes an exercise's state as JSON text and reads it back with checks. SetupWriter gathers keys
 * and Json lays them out; in the other direction ReadSetupFile loads the bytes, ParseSetup checks
 * the header, and a SetupReader over the resulting root hands out checked values. A reader and the
 * readers it makes for nested objects share one problem text, and the first problem noted there
 * stops further lookups. Getters still return a value after a problem, so the caller has to ask
 * Ok() before applying anything. BarValue serves both directions, so a value written from a bar is
 * found again on its grid.
 */
#include "setup_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>

#include "entry_field.h"
#include "message_box.h"
#include "scroll_bar.h"

namespace orvel {
namespace {

// Numbers as a person writes them: 0.3, not 0.30000000000000004.
QByteArray NumberText(double v) {
  // Also true for -0.0, which would otherwise be written as -0.
  if (v == 0.0) return "0";
  return QByteArray::number(v, 'g', 15);
}

// Only a number passed directly gets the rounding of NumberText; numbers inside a list or an
// object are written by Qt as they are.
QByteArray ValueText(const QJsonValue& v) {
  switch (v.type()) {
    case QJsonValue::Double:
      return NumberText(v.toDouble());
    case QJsonValue::Array:
      return QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact);
    case QJsonValue::Object:
      return QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
    default: {
      // A scalar: written as the only element of an array, then unwrapped.
      const QByteArray wrapped = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
      return wrapped.mid(1, wrapped.size() - 2);
    }
  }
}

QString Shown(double v) { return QString::fromLatin1(NumberText(v)); }

// The bar's value rounded as the window shows it.
double BarValue(int position, double step, double offset) {
  // Going through the text removes the binary remainder: position 3 with step 0.1 gives
  // 0.30000000000000004, which comes back as 0.3.
  return QByteArray(NumberText(position * step + offset)).toDouble();
}

}  // namespace

void SetupWriter::SetBar(const QString& key, const ScrollBar* bar, double step, double offset) {
  Set(key, BarValue(bar->Position(), step, offset));
}

void SetupWriter::SetField(const QString& key, const EntryField* field) { Set(key, field->text()); }

// Put together by hand because QJsonObject would sort the keys. A key that was set twice is
// written twice, so a window should set each one once.
QByteArray SetupWriter::Json() const {
  QByteArray out = "{\n";
  auto line = [&](const QString& key, const QJsonValue& value, bool last) {
    out += "  " + ValueText(key) + ": " + ValueText(value) + (last ? "\n" : ",\n");
  };
  line(QStringLiteral("format"), QString::fromLatin1(kSetupFormat), false);
  line(QStringLiteral("version"), kSetupVersion, false);
  // Without any keys this is the last line and must have no comma after it.
  line(QStringLiteral("exercise"), exercise_, keys_.empty());
  for (size_t i = 0; i < keys_.size(); ++i) line(keys_[i].first, keys_[i].second, i + 1 == keys_.size());
  return out + "}\n";
}

void SetupReader::Refuse(const QString& problem) {
  // Later problems are dropped, as they may only follow from the first. An empty text would leave
  // Ok() true, so a caller has to pass a real sentence.
  if (problem_->isEmpty()) *problem_ = problem;
}

std::optional<QJsonValue> SetupReader::Value(const QString& key) {
  // After a problem nothing is looked up any more, in this reader or in one that shares its
  // problem text; the getters then fall back to their defaults.
  if (!Ok()) return std::nullopt;
  if (!root_.contains(key)) {
    Refuse(QCoreApplication::translate("SetupFile", "Chybí klíč „%1“.").arg(Name(key)));
    return std::nullopt;
  }
  return root_.value(key);
}

std::optional<double> SetupReader::Number(const QString& key) {
  const std::optional<QJsonValue> v = Value(key);
  if (!v) return std::nullopt;
  if (!v->isDouble() || !std::isfinite(v->toDouble())) {
    Refuse(QCoreApplication::translate("SetupFile", "Klíč „%1“ musí být číslo.").arg(Name(key)));
    return std::nullopt;
  }
  return v->toDouble();
}

int SetupReader::Whole(const QString& key, int min, int max) {
  const std::optional<double> v = Number(key);
  if (!v) return min;
  // The test is on the value, not on how it is written: 3.0 passes as 3, while 3.5 is refused.
  if (*v != std::floor(*v)) {
    Refuse(QCoreApplication::translate("SetupFile", "Klíč „%1“ musí být celé číslo (je %2).").arg(Name(key), Shown(*v)));
    return min;
  }
  // Has to come before the cast below, since converting a double outside the range of int is
  // undefined.
  if (*v < min || *v > max) {
    Refuse(QCoreApplication::translate("SetupFile", "Hodnota %2 klíče „%1“ neleží v rozsahu %3 až %4.").arg(Name(key), Shown(*v)).arg(min).arg(max));
    return min;
  }
  return static_cast<int>(*v);
}

bool SetupReader::Flag(const QString& key) {
  const std::optional<QJsonValue> v = Value(key);
  if (!v) return false;
  if (!v->isBool()) {
    Refuse(QCoreApplication::translate("SetupFile", "Klíč „%1“ musí být true nebo false.").arg(Name(key)));
    return false;
  }
  return v->toBool();
}

int SetupReader::Choice(const QString& key, const QStringList& names) {
  const std::optional<QJsonValue> v = Value(key);
  if (!v) return 0;
  // An empty name holds a place that no value stands for.
  const qsizetype i = v->isString() && !v->toString().isEmpty() ? names.indexOf(v->toString()) : -1;
  if (i < 0) {
    QStringList quoted;
    for (const QString& n : names)
      if (!n.isEmpty()) quoted << QStringLiteral("\"%1\"").arg(n);
    Refuse(QCoreApplication::translate("SetupFile", "Klíč „%1“ musí být jedno z: %2.").arg(Name(key), quoted.join(QStringLiteral(", "))));
    return 0;
  }
  return static_cast<int>(i);
}

int SetupReader::GridPosition(const QString& key, int minPos, int maxPos, double step, double offset) {
  const std::optional<double> v = Number(key);
  if (!v) return minPos;
  // A negative step makes the first position the highest value, so the ends are put in order by
  // min and max wherever they are used.
  const double lowest = BarValue(minPos, step, offset), highest = BarValue(maxPos, step, offset);
  if (*v < std::min(lowest, highest) - 1e-9 || *v > std::max(lowest, highest) + 1e-9) {
    Refuse(QCoreApplication::translate("SetupFile", "Hodnota %2 klíče „%1“ neleží v rozsahu posuvníku %3 až %4.")
               .arg(Name(key), Shown(*v), Shown(std::min(lowest, highest)), Shown(std::max(lowest, highest))));
    return minPos;
  }
  // Turns the value back into a position, then checks that this position really shows it. With
  // step 0.1, 0.3 gives 2.9999999999999996, rounds to 3 and is accepted; 0.32 also rounds to 3,
  // but that shows 0.3, so it is refused. The step must not be zero.
  const double exact = (*v - offset) / step;
  const long long position = std::llround(exact);
  if (std::abs(BarValue(static_cast<int>(position), step, offset) - *v) > 1e-9 * std::max(1.0, std::abs(*v))) {
    Refuse(QCoreApplication::translate("SetupFile", "Hodnotu %2 klíče „%1“ posuvník nenastaví: jeho krok je %3.").arg(Name(key), Shown(*v), Shown(step)));
    return minPos;
  }
  // The range check lets a value lie 1e-9 beyond an end, which with a very fine step can be more
  // than one position.
  return static_cast<int>(std::clamp<long long>(position, minPos, maxPos));
}

int SetupReader::BarPosition(const QString& key, const ScrollBar* bar, double step, double offset) {
  return GridPosition(key, bar->Min(), bar->Max(), step, offset);
}

QString SetupReader::FieldText(const QString& key, const EntryField* field) {
  const std::optional<QJsonValue> v = Value(key);
  if (!v) return {};
  QString text;
  if (v->isString())
    text = v->toString();
  else if (v->isDouble())
    text = Shown(v->toDouble());
  else {
    Refuse(QCoreApplication::translate("SetupFile", "Klíč „%1“ musí být text pole (nebo číslo).").arg(Name(key)));
    return {};
  }
  // The probe below gets only the filter and the rule, so the length is measured against the real
  // field here.
  if (text.size() > field->maxLength()) {
    Refuse(QCoreApplication::translate("SetupFile", "Text klíče „%1“ je delší, než pole pojme.").arg(Name(key)));
    return {};
  }
  for (QChar c : text)
    if (!KeyAllowed(field->Filter(), c)) {
      Refuse(QCoreApplication::translate("SetupFile", "Znak „%2“ klíče „%1“ do tohoto pole napsat nelze.").arg(Name(key), QString(c)));
      return {};
    }
  // The field's own check, on a field of the same kind that nobody sees,
  // with its message kept instead of shown.
  EntryField probe(field->Filter(), field->Rule());
  probe.setText(text);
  // The service in force is put back before any return: `kept` lives on this stack frame and must
  // not stay installed after it.
  MessageService& shown = Messages();
  RecordingMessages kept;
  SetMessageService(&kept);
  const bool passed = probe.ExitCheck();
  SetMessageService(&shown);
  if (!passed) {
    // The check can fail without showing a box; a general sentence then stands in for its message.
    const QString message = kept.boxes.empty() ? QCoreApplication::translate("SetupFile", "Pole tuto hodnotu nepřijme.") : kept.boxes.front().text;
    Refuse(QCoreApplication::translate("SetupFile", "Klíč „%1“: %2").arg(Name(key), message));
    return {};
  }
  // Taken from the probe and not from the file, so that any change the check made to the text is
  // kept.
  return probe.text();
}

// An empty result can mean a refused list or, where `min` is 0, a valid empty one; only Ok() tells
// them apart.
std::vector<SetupReader> SetupReader::Items(const QString& key, int min, int max) {
  const std::optional<QJsonValue> v = Value(key);
  if (!v) return {};
  if (!v->isArray()) {
    Refuse(QCoreApplication::translate("SetupFile", "Klíč „%1“ musí být seznam.").arg(Name(key)));
    return {};
  }
  const QJsonArray list = v->toArray();
  if (list.size() < min || list.size() > max) {
    Refuse(QCoreApplication::translate("SetupFile", "Seznam „%1“ má %2 položek, patří do něj %3 až %4.").arg(Name(key)).arg(list.size()).arg(min).arg(max));
    return {};
  }
  std::vector<SetupReader> items;
  for (qsizetype i = 0; i < list.size(); ++i) {
    // The prefix ends in a dot so that Name() can simply append: item 2 of "rows" reports its key
    // "x" as "rows[2].x". The message about the item itself chops the dot off.
    const QString name = QStringLiteral("%1[%2].").arg(Name(key)).arg(i);
    if (!list[i].isObject()) {
      Refuse(QCoreApplication::translate("SetupFile", "Položka „%1“ musí být objekt.").arg(name.chopped(1)));
      return {};
    }
    // The constructor that shares problem_ is private, so the reader is built here and then moved
    // in; emplace_back could not reach it.
    items.push_back(SetupReader(list[i].toObject(), name, problem_));
  }
  return items;
}

void SetFieldText(EntryField* field, const QString& text) {
  if (field->text() != text) field->setText(text);
}

SetupReader SetupReader::Object(const QString& key) {
  const std::optional<QJsonValue> v = Value(key);
  if (v && !v->isObject()) Refuse(QCoreApplication::translate("SetupFile", "Klíč „%1“ musí být objekt.").arg(Name(key)));
  // On a problem the caller still gets a usable reader, over an empty object, whose getters return
  // their defaults because the problem is shared.
  return SetupReader(v && v->isObject() ? v->toObject() : QJsonObject(), Name(key) + QLatin1Char('.'), problem_);
}

// The checks run from the outside in and stop at the first failure. `root` is filled only at the
// very end, so a result with a problem has an empty root.
SetupFile ParseSetup(const QByteArray& bytes) {
  SetupFile file;
  if (bytes.size() > kSetupMaxBytes) {
    file.problem = QCoreApplication::translate("SetupFile", "Soubor je větší než 1 MB; nastavení je vždy mnohem menší.");
    return file;
  }
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    // Qt counts the offset from 0, the message from 1.
    file.problem = QCoreApplication::translate("SetupFile", "Soubor není platný JSON (chyba u znaku %1).").arg(error.offset + 1);
    return file;
  }
  if (!doc.isObject()) {
    file.problem = QCoreApplication::translate("SetupFile", "Soubor neobsahuje objekt JSON.");
    return file;
  }
  const QJsonObject root = doc.object();
  // A missing key or one that is not a string reads as an empty string here and is refused as
  // well.
  if (root.value(QStringLiteral("format")).toString() != QLatin1String(kSetupFormat)) {
    file.problem = QCoreApplication::translate("SetupFile", "Soubor není nastavení programu ORVEL (klíč „format“ nemá hodnotu „%1“).")
                       .arg(QLatin1String(kSetupFormat));
    return file;
  }
  const QJsonValue version = root.value(QStringLiteral("version"));
  const double v = version.toDouble(-1);
  if (!version.isDouble() || v != std::floor(v) || v < 1) {
    file.problem = QCoreApplication::translate("SetupFile", "Klíč „version“ musí být kladné celé číslo.");
    return file;
  }
  // Compared as a double, so a huge number needs no cast. It comes before the exercise check, so a
  // file of a newer format is reported as such even if its other keys differ.
  if (v > kSetupVersion) {
    file.problem = QCoreApplication::translate("SetupFile", "Soubor je z novější verze programu (verze formátu %1; tato verze programu zná verzi %2).")
                       .arg(Shown(v))
                       .arg(kSetupVersion);
    return file;
  }
  // Only the type is checked; an empty or unknown name passes and is left to the caller.
  if (!root.value(QStringLiteral("exercise")).isString()) {
    file.problem = QCoreApplication::translate("SetupFile", "Chybí klíč „exercise“ s názvem cvičení.");
    return file;
  }
  file.root = root;
  return file;
}

SetupFile ReadSetupFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    SetupFile out;
    out.problem = QCoreApplication::translate("SetupFile", "Soubor nelze přečíst (%1).").arg(file.errorString());
    return out;
  }
  // One byte more than allowed tells a file that is too large without reading it all.
  const QByteArray bytes = file.read(kSetupMaxBytes + 1);
  // A failed read can return part of the bytes or none, which ParseSetup would report as broken
  // JSON instead of a read error.
  if (file.error() != QFileDevice::NoError) {
    SetupFile out;
    out.problem = QCoreApplication::translate("SetupFile", "Soubor nelze přečíst (%1).").arg(file.errorString());
    return out;
  }
  return ParseSetup(bytes);
}

QString SetupOpenFailureCaption() { return QCoreApplication::translate("SetupFile", "Nastavení nelze otevřít"); }

QString SetupOpenFailureText(const QString& fileName, const QString& problem) {
  // Both places are filled by one arg call, so a "%2" within the file name is not replaced by the
  // problem.
  return QCoreApplication::translate("SetupFile", "Soubor „%1“ nelze otevřít jako nastavení.\n%2").arg(QDir::toNativeSeparators(fileName), problem);
}

}  // namespace orvel
