#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace fenmoor {

// Installs into `app` the programs' own translation for the first of the locale's user-interface
// languages that has one, and Qt's translation of its own texts (standard buttons, file dialogs)
// for that same language when the system has it. English is the language the texts are written
// in: a locale whose languages reach English first, the C locale and a language without a
// translation leave every text as written. Returns the language installed ("de"), or an empty
// string when none was. Fenmoor and Tidewell call it once at start.
QString installTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());

} // namespace fenmoor
