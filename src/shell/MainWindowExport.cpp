// The main window's Export command: the current budget's ledger as a Tallowby import file or as
// the HTML table of the ledger grid.

#include "common/Error.h"
#include "common/Folders.h"
#include "common/Settings.h"
#include "reports/BudgetExport.h"
#include "shell/MainWindow.h"
#include "ui/Prompts.h"
#include "ui/ShowError.h"
#include "ui/WaitCursor.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>

namespace fenmoor {
namespace {

struct ExportFileType {
    BudgetExportType type;
    QString filter;
    QString extension;
};

const ExportFileType kFileTypes[] = {
    {BudgetExportType::Tallowby, QStringLiteral("Tallowby Files (*.tlw)"), QStringLiteral("tlw")},
    {BudgetExportType::Html, QStringLiteral("HTML Files (*.htm)"), QStringLiteral("htm")},
};

QString replaceQuestionText(const QString& path) {
    return QStringLiteral("%1 already exists.\rDo you want to replace it?")
        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

} // namespace

void MainWindow::exportBudget() {
    ui::showingError(this, [this] {
        // No open store (it failed to open) has no budget either.
        const std::optional<BudgetRow> budget = document_->currentBudget();
        if (!budget) {
            ui::prompts::error(this, QStringLiteral("You must create a Budget first!"));
            return;
        }

        const QString startFolder = dialogStartFolder(settings::text(settings::kExportFolder));
        QStringList filters;
        for (const ExportFileType& fileType : kFileTypes)
            filters += fileType.filter;
        QString chosenFilter = kFileTypes[0].filter;
        std::optional<QString> chosen =
            ui::prompts::saveFileName(this, QStringLiteral("Export Budget"), startFolder,
                                      filters.join(QStringLiteral(";;")), &chosenFilter);
        if (!chosen || chosen->isEmpty())
            return;

        // The file type chosen decides the form; a name typed without an extension gets the
        // chosen type's.
        const ExportFileType* fileType = &kFileTypes[0];
        for (const ExportFileType& candidate : kFileTypes)
            if (candidate.filter == chosenFilter)
                fileType = &candidate;
        QString path = *chosen;
        if (QFileInfo(path).suffix().isEmpty() && !path.endsWith(QLatin1Char('.'))) {
            path += QLatin1Char('.') + fileType->extension;
            // The dialog asked about the name as typed; the file actually written is asked
            // about here, so no export replaces a file unasked.
            if (QFileInfo::exists(path) && !ui::prompts::confirm(this, replaceQuestionText(path)))
                return;
        }
        const QFileInfo file(path);

        settings::setText(settings::kExportFolder,
                          QDir::toNativeSeparators(withTrailingDelimiter(file.absolutePath())));

        if (fileType->type == BudgetExportType::Tallowby) {
            {
                ui::WaitCursor wait;
                fenmoor::exportBudget(*document_->session(), budget->id, BudgetExportType::Tallowby,
                                      document_->dateFormat(), {}, path);
            }
            // The export walked the ledger to its end, and the grid shows where it stopped.
            standOnLastEntry();
            ui::prompts::plain(this, QStringLiteral("Export to ") +
                                         QDir::toNativeSeparators(file.absoluteFilePath()) +
                                         QStringLiteral(" is complete."));
            return;
        }

        // The grid's columns as the user sees them now: moved, hidden or not.
        const QHeaderView* header = budgetGrid_->horizontalHeader();
        QList<int> columns;
        for (int visual = 0; visual < header->count(); ++visual) {
            const int column = header->logicalIndex(visual);
            if (column >= 0 && !header->isSectionHidden(column))
                columns.append(column);
        }
        ui::WaitCursor wait;
        fenmoor::exportBudget(*document_->session(), budget->id, BudgetExportType::Html,
                              document_->dateFormat(), columns, path);
    });
}

} // namespace fenmoor
