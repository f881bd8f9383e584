#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace fenmoor {

// Installs into `app` the English forms of the texts that hold a count ("1 day", "2 days"): their
// source texts name both forms at once ("%n day(s)"). The command line, which prints English
// only, calls this alone.
void installEnglishPluralForms(QCoreApplication& app);

// Installs into `app` the English plural forms, then the programs' own translation for the first of
// the locale's user-interface languages that has one, and Qt's translation of its own texts
// (standard buttons, file dialogs) for that same language when the system has it. English is the
// language the texts are written in: a locale whose languages reach English first, the C locale and
// a language without a translation leave every text as written. Returns the language installed
// ("de"), or an empty string when none was. Fenmoor and Tidewell call it once at start.
QString installTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());

} // namespace fenmoor
