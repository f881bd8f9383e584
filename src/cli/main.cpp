/*
 * Runs one fenmoor-cli command from start to exit code. The arguments are decoded and parsed
 * first; help, version and usage mistakes are answered without an application object. For a
 * command to run, main then makes the application, the CliContext on the data folder and, for a
 * command that writes, the folder's lock, in that order. Usage mistakes give 2, other reported
 * errors 1, and otherwise the command's own code is returned.
 */
#include "cli/CliContext.h"
#include "cli/CommandLine.h"
#include "cli/ReportsModule.h"
#include "common/DataFolderLock.h"
#include "common/Folders.h"
#include "l10n/Translations.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <cstdio>
#include <memory>
#include <optional>

using namespace fenmoor;
using namespace fenmoor::cli;

namespace {

// Writes UTF-8 whatever the locale, and by byte count, so a null character in the text does not
// cut it short.
void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

void printError(const QString& text) {
    // A line break inside a message box is a line break here.
    QString message = text;
    message.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    print(stderr, message + QLatin1Char('\n'));
}

// Commands that only read the store (or write files elsewhere); every other one changes the data
// folder and refuses while Fenmoor has it open.
bool onlyReads(const cli::Command& command) {
    // Compared with the command's full name. A command left out of this list counts as writing,
    // and so is refused while the program has the folder open.
    static const QStringList kReaders{QStringLiteral("budget list"), QStringLiteral("item list"),
                                      QStringLiteral("ledger"),      QStringLiteral("export"),
                                      QStringLiteral("report"),      QStringLiteral("backup"),
                                      QStringLiteral("completion")};
    return kReaders.contains(command.name());
}

void printUsage(const QString& usage, const QString& detail) {
    if (!detail.isEmpty())
        print(stderr, QStringLiteral("fenmoor-cli: %1\n").arg(detail));
    print(stderr, usage + QLatin1Char('\n'));
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        // Text that is not valid in the locale's encoding would be stored with its bad bytes
        // silently replaced: refused instead.
        QStringDecoder decode(QStringDecoder::System, QStringDecoder::Flag::Stateless);
        // Appending converts the text, and only after that can hasError() tell whether it was
        // valid.
        arguments << decode(argv[i]);
        if (decode.hasError()) {
#ifdef Q_OS_WIN
            const QString encoding = QStringLiteral("in the system's code page");
#else
            const QString encoding = QStringLiteral("UTF-8"); // Qt's locale encoding here
#endif
            printError(QStringLiteral("The command line holds text that is not valid %1: %2")
                           .arg(encoding, arguments.last()));
            return 1;
        }
    }
    const Invocation invocation = parseCommandLine(arguments);
    switch (invocation.kind) {
    case Invocation::Help:
        print(stdout, invocation.text);
        return 0;
    case Invocation::Version:
        print(stdout, QStringLiteral("fenmoor-cli %1\n").arg(QStringLiteral(FENMOOR_VERSION)));
        return 0;
    case Invocation::Usage:
        printUsage(invocation.usage, invocation.text);
        return 2;
    case Invocation::Run:
        break;
    }
    for (const QString& warning : invocation.warnings)
        print(stderr, QStringLiteral("fenmoor-cli: warning: %1\n").arg(warning));

    // Stands outside the try block so that it outlives the context and the lock. For a command
    // from the reports module it stays null, and the module owns the application instead.
    std::unique_ptr<QCoreApplication> application;
    try {
        RunCommand run = invocation.command->run;
        std::optional<ReportsModule> module;
        // A null function in the table marks a command of the reports module. Only one application
        // may exist at a time, so either the module makes it or the other branch does.
        if (!run) {
            module = ReportsModule::load(argc, argv);
            run = module->run(*invocation.command);
        } else {
            application = std::make_unique<QCoreApplication>(argc, argv);
        }
        // The notes that count something ("1 item", "2 items").
        installEnglishPluralForms(*QCoreApplication::instance());
        // programFolder() asks the application for its path, so this cannot move above the
        // branches that make one.
        CliContext cli(dataFolder(invocation.dataFolder, programFolder()));
        // Constructing the lock takes no hold; holdForWriting() does, and the hold lasts until the
        // try block is left.
        DataFolderLock folderLock(cli.dataFolder());
        if (!onlyReads(*invocation.command))
            folderLock.holdForWriting();
        int code = 0;
        // Store errors are caught in here because explaining them needs cli, which is already
        // destroyed when the outer handlers run.
        try {
            code = run(cli, invocation.arguments);
        } catch (const sqlite::SqliteError& e) {
            throw cli.explained(e);
        }
        std::fflush(stdout);
        return code;
    } catch (const UsageError& e) {
        printUsage(usageLine(*invocation.command), e.message());
        return 2;
    } catch (const Error& e) {
        printError(e.message());
        return 1;
    }
}
