#include "l10n/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace fenmoor {
namespace {

// Where the build embeds the translations (see src/l10n/CMakeLists.txt).
const QString kOwnFolder = QStringLiteral(":/translations");
const QString kOwnName = QStringLiteral("fenmoor");

// A translator of `name` for `language` ("de_DE", falling back to "de") from `folder`, installed
// into `app`; null when there is none.
QTranslator* install(QCoreApplication& app, const QString& name, const QString& language,
                     const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(name + QLatin1Char('_') + language, folder) || translator->isEmpty()) {
        delete translator;
        return nullptr;
    }
    app.installTranslator(translator);
    return translator;
}

} // namespace

void installEnglishPluralForms(QCoreApplication& app) {
    install(app, kOwnName, QStringLiteral("en"), kOwnFolder);
}

QString installTranslations(QCoreApplication& app, const QLocale& locale) {
    // Underneath any other language: a text that language lacks shows its English forms.
    installEnglishPluralForms(app);
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QLocale::Language spoken = QLocale(language).language();
        // The texts are written in English; the C locale means "as written" too.
        if (spoken == QLocale::English || spoken == QLocale::C)
            return {};
        QTranslator* own = install(app, kOwnName, language, kOwnFolder);
        if (!own)
            continue;
        // Qt's own texts in the same language, so that a dialog does not mix two languages.
        const QString found = own->language();
        install(app, QStringLiteral("qtbase"), found,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return found;
    }
    return {};
}

} // namespace fenmoor
