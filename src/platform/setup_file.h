#pragma once
// Set-up files (.orvel): an exercise's state as a teacher hands it out, in
// versioned JSON with the values in the units the window shows:
//   {"format": "orvel-setup", "version": 1, "exercise": "<id>", ...keys}
// This is the one place that reads and checks such a file: the header, the
// size, the types, and a window's values against its own bars and fields, so
// that a refused value gets the message a student would get, naming its key.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orvel {

class EntryField;
class ScrollBar;

inline constexpr char kSetupFormat[] = "orvel-setup";
inline constexpr int kSetupVersion = 1;
inline constexpr qint64 kSetupMaxBytes = 1024 * 1024;
inline constexpr char kSetupSuffix[] = "orvel";

// What a window writes: its keys in the order it gives them.
class SetupWriter {
 public:
  explicit SetupWriter(QString exercise) : exercise_(std::move(exercise)) {}
  void Set(const QString& key, const QJsonValue& value) { keys_.emplace_back(key, value); }
  // A bar's value as the window shows it: its position times `step` plus `offset`.
  void SetBar(const QString& key, const ScrollBar* bar, double step, double offset = 0.0);
  void SetField(const QString& key, const EntryField* field);
  const QString& Exercise() const { return exercise_; }
  // The file's text: the header first, then the keys, one a line.
  QByteArray Json() const;

 private:
  QString exercise_;
  std::vector<std::pair<QString, QJsonValue>> keys_;
};

// Reads a window's keys. Every getter notes the first problem (naming the key)
// and, after it, returns a harmless value; a window reads all it needs, then
// applies it only when Ok().
class SetupReader {
 public:
  explicit SetupReader(QJsonObject root)
      : root_(std::move(root)), problem_(std::make_shared<QString>()) {}

  QString Exercise() const { return root_.value(QStringLiteral("exercise")).toString(); }
  bool Ok() const { return problem_->isEmpty(); }
  const QString& Problem() const { return *problem_; }
  // Notes a problem of the window's own (a pair of values that do not go together).
  void Refuse(const QString& problem);

  bool Has(const QString& key) const { return root_.contains(key); }
  // A whole number in [min, max].
  int Whole(const QString& key, int min, int max);
  bool Flag(const QString& key);
  // One of `names` (its index; an empty name is none); refused naming them all.
  int Choice(const QString& key, const QStringList& names);
  // The position of `bar` that shows the value of the key (position times
  // `step` plus `offset`): within the bar's range and on its grid.
  int BarPosition(const QString& key, const ScrollBar* bar, double step, double offset = 0.0);
  // A value for a bar the window sets up itself: within [minPos, maxPos] positions.
  int GridPosition(const QString& key, int minPos, int maxPos, double step, double offset = 0.0);
  // A field's text, refused as the field's own check refuses it (with its message).
  QString FieldText(const QString& key, const EntryField* field);
  // A list of `min`..`max` objects, each read by a reader of its own whose
  // problems name "key[i].name" and count as this reader's.
  std::vector<SetupReader> Items(const QString& key, int min, int max);
  // An object, read the same way ("key.name").
  SetupReader Object(const QString& key);

 private:
  SetupReader(QJsonObject root, QString prefix, std::shared_ptr<QString> problem)
      : root_(std::move(root)), prefix_(std::move(prefix)), problem_(std::move(problem)) {}
  QString Name(const QString& key) const { return prefix_ + key; }
  std::optional<QJsonValue> Value(const QString& key);
  std::optional<double> Number(const QString& key);

  QJsonObject root_;
  QString prefix_;
  std::shared_ptr<QString> problem_;
};

// Gives a field the text a set-up holds, as typing it would: a field that
// already reads so keeps its selection.
void SetFieldText(EntryField* field, const QString& text);

// Reads a set-up file: size, JSON, format, version. On success `root` holds
// the object; otherwise the first problem in the user's language.
struct SetupFile {
  QJsonObject root;
  QString problem;
};
SetupFile ReadSetupFile(const QString& fileName);
// The same checks on bytes already read (the fuzz target's way in).
SetupFile ParseSetup(const QByteArray& bytes);

// The texts of the box that refuses a file.
QString SetupOpenFailureCaption();
QString SetupOpenFailureText(const QString& fileName, const QString& problem);

}  // namespace orvel
