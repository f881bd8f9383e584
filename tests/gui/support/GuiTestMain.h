#pragma once

#include "l10n/Translations.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

// The main of a Qt Test program for windows and dialogs: settings, user data and the runtime
// folder of a test run live in a temporary folder, and the locale is fixed to en_US, with the
// English forms of the texts that count something, as the programs install them.
#define FENMOOR_GUI_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char** argv) {                                                              \
        QTemporaryDir home;                                                                        \
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());              \
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());                  \
        qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());                                          \
        QApplication app(argc, argv);                                                              \
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));                     \
        fenmoor::installEnglishPluralForms(app);                                                   \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
