#include "cli/Arguments.h"
#include "cli/CliContext.h"
#include "cli/Commands.h"
#include "common/Error.h"
#include "common/Folders.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

using namespace fenmoor;
using namespace fenmoor::cli;

namespace {

struct CommandEntry {
    QStringList words; // the words that name the command
    const char* usage;
    int (*run)(CliContext&, const Arguments&);
};

const CommandEntry kCommands[] = {
    {{"init"}, "init", runInit},
    {{"budget", "add"},
     "budget add --name NAME --begin DATE --end DATE --balance AMOUNT",
     runBudgetAdd},
    {{"budget", "list"}, "budget list", runBudgetList},
    {{"budget", "edit"},
     "budget edit KEY [--name NAME] [--begin DATE] [--end DATE] [--balance AMOUNT] "
     "[--password PW]",
     runBudgetEdit},
    {{"budget", "delete"}, "budget delete KEY [--password PW]", runBudgetDelete},
    {{"budget", "password"}, "budget password KEY [--old PW] [--new PW]", runBudgetPassword},
    {{"item", "add"},
     "item add income|expense --budget KEY --name NAME --begin DATE --end DATE --interval NAME "
     "--amount AMOUNT [--password PW]",
     runItemAdd},
    {{"item", "edit"},
     "item edit KEY [--name NAME] [--begin DATE] [--end DATE] [--interval NAME] "
     "[--amount AMOUNT] [--password PW]",
     runItemEdit},
    {{"item", "delete"}, "item delete KEY [--password PW]", runItemDelete},
    {{"item", "list"}, "item list --budget KEY [--password PW]", runItemList},
    {{"ledger"}, "ledger --budget KEY [--password PW]", runLedger},
    {{"update"},
     "update --budget KEY --date DATE [--balance AMOUNT] [--list] [--skip KIND:ITEMKEY:DATE ...] "
     "[--password PW]",
     runUpdate},
    {{"save-as"},
     "save-as --budget KEY --name NAME [--begin DATE] [--end DATE] [--balance AMOUNT] "
     "[--password PW]",
     runSaveAs},
    {{"backup"}, "backup [--to FOLDER|FILE]", runBackup},
    {{"restore"}, "restore ARCHIVE", runRestore},
    {{"export"}, "export --budget KEY --format tlw|html FILE [--password PW]", runExport},
    {{"report"},
     "report --budget KEY --format pdf|xml|xls|htm|wmf|csv|txt|rtf FILE [--password PW]",
     runReport},
};

void printError(const QString& text) {
    // A line break inside a message box is a line break here.
    QString message = text;
    message.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

void printUsage(const CommandEntry* command, const QString& detail) {
    if (!detail.isEmpty())
        std::fprintf(stderr, "fenmoor-cli: %s\n", detail.toUtf8().constData());
    if (command) {
        std::fprintf(stderr, "usage: fenmoor-cli [--data DIR] %s\n", command->usage);
        return;
    }
    for (const CommandEntry& entry : kCommands)
        std::fprintf(stderr, "usage: fenmoor-cli [--data DIR] %s\n", entry.usage);
}

const CommandEntry* commandFor(const QStringList& words) {
    for (const CommandEntry& entry : kCommands) {
        if (words.size() >= entry.words.size() && words.mid(0, entry.words.size()) == entry.words)
            return &entry;
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    // Painting a report needs the fonts of a GUI application; the command line shows no window,
    // so it asks for no display either.
    std::unique_ptr<QCoreApplication> application;
    if (std::any_of(argv + 1, argv + argc,
                    [](const char* a) { return !std::strcmp(a, "report"); })) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication& app = *application;
    const CommandEntry* command = nullptr;
    try {
        const Arguments args = Arguments::parse(app.arguments().mid(1));
        command = commandFor(args.words());
        if (!command)
            throw UsageError();
        CliContext cli(
            dataFolder(args.option(QStringLiteral("data")).value_or(QString()), programFolder()));
        const int code = command->run(cli, args);
        std::fflush(stdout);
        return code;
    } catch (const UsageError& e) {
        printUsage(command, e.message());
        return 2;
    } catch (const Error& e) {
        printError(e.message());
        return 1;
    }
}
