#pragma once
// The program's language: Czech (the source texts) or English (our catalogue),
// with Qt's own dialogs in the same language. Installing a language sends
// QEvent::LanguageChange to every widget; windows then set their widget texts
// again and repaint from their state.
#include <QString>
#include <QStringList>

namespace orvel {

enum class Language { Czech, English };

// The language the texts are shown in now.
Language CurrentLanguage();
// Installs the translators for `language` (none for Czech texts, Qt's Czech
// catalogue for its dialogs; our English catalogue for English).
void SetLanguage(Language language);
// The language a start-up shows: the one chosen last (QSettings), else the
// system's: Czech for a Czech locale, English for any other.
Language StartupLanguage();
// Remembers the student's choice for the next start.
void RememberLanguage(Language language);
// "cs" or "en".
QString LanguageCode(Language language);
// Where Qt's own catalogues (qtbase_cs.qm) are looked for, in this order:
// our resources, a "translations" folder beside the program, the program's
// folder, Qt's installed translations.
QStringList QtCatalogueFolders();

}  // namespace orvel
