#include "language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <QWidget>
#include <memory>

namespace orvel {

namespace {

const QString kLanguageKey = QStringLiteral("language");

// One translator stays installed and asks the catalogues of the current
// language: a switch is then one LanguageChange, sent by us, also before the
// event loop runs (Qt sends none from installTranslator then). Install it
// before the event loop runs, or Qt posts a change of its own.
class ProgramTranslator : public QTranslator {
 public:
  std::unique_ptr<QTranslator> ours;  // the program's texts
  std::unique_ptr<QTranslator> qts;   // Qt's dialogs

  QString translate(const char* context, const char* source, const char* disambiguation,
                    int n) const override {
    for (const auto* t : {ours.get(), qts.get()}) {
      if (!t) continue;
      QString s = t->translate(context, source, disambiguation, n);
      if (!s.isNull()) return s;
    }
    return QString();
  }
  bool isEmpty() const override { return !ours && !qts; }
};

Language current = Language::Czech;
ProgramTranslator* installed = nullptr;

// Loads `name` from the first folder that has it; nullptr if none has.
std::unique_ptr<QTranslator> Load(const QString& name, const QStringList& folders) {
  auto t = std::make_unique<QTranslator>();
  for (const QString& folder : folders)
    if (t->load(name, folder)) return t;
  return nullptr;
}

}  // namespace

Language CurrentLanguage() { return current; }

QString LanguageCode(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("cs");
}

QStringList QtCatalogueFolders() {
  const QString here = QCoreApplication::applicationDirPath();
  return {QStringLiteral(":/i18n"), here + QStringLiteral("/translations"), here,
          QDir(here).filePath(QStringLiteral("../share/qt6/translations")),
          QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

void SetLanguage(Language language) {
  if (!installed) {
    installed = new ProgramTranslator;
    installed->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(installed);
  }
  current = language;
  // Qt's dialogs speak English without a catalogue; our texts are written in Czech.
  installed->ours = language == Language::English
                        ? Load(QStringLiteral("orvel_en"), {QStringLiteral(":/i18n")})
                        : nullptr;
  installed->qts =
      language == Language::Czech ? Load(QStringLiteral("qtbase_cs"), QtCatalogueFolders()) : nullptr;
  // Qt would post the change to the windows for later; send it now, so that
  // every window has its new texts and pictures when the switch returns.
  QEvent change(QEvent::LanguageChange);
  for (QWidget* w : QApplication::topLevelWidgets()) QCoreApplication::sendEvent(w, &change);
}

Language StartupLanguage() {
  const QString saved = QSettings().value(kLanguageKey).toString();
  if (saved == u"cs") return Language::Czech;
  if (saved == u"en") return Language::English;
  return QLocale::system().language() == QLocale::Czech ? Language::Czech : Language::English;
}

void RememberLanguage(Language language) {
  QSettings().setValue(kLanguageKey, LanguageCode(language));
}

}  // namespace orvel
