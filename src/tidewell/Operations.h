#pragma once

#include <QString>

namespace fenmoor {
class DataFolderLock;
}

namespace fenmoor::tidewell {

class TidewellWindow;

// Tidewell's four operations on the data folder, each run to its end from its button. They talk
// to the user through the prompt seam and report progress through the window.
void backupData(TidewellWindow& window);
void restoreData(TidewellWindow& window);
void repairData(TidewellWindow& window);
void copyData(TidewellWindow& window);

// Holds the data folder for an operation that writes to it. False, after telling the user why,
// when Fenmoor has the folder open.
bool holdForWriting(TidewellWindow& window, DataFolderLock& lock);

// The texts they ask and say, as written; tidewellText() gives them in the user's language.
inline const QString kRestoreQuestion = QStringLiteral(QT_TRANSLATE_NOOP(
    "Tidewell",
    "Restoring will overwrite your entire database with your backup Database.  Continue?"));
inline const QString kCopyQuestion = QStringLiteral(
    QT_TRANSLATE_NOOP("Tidewell", "This copies files from the directory that you select\r\rto "
                                  "your existing data folder.\r\rThis can replace your existing "
                                  "data.  Continue?"));
inline const QString kFinishedRepairing =
    QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Finished Repairing Data Files."));
inline const QString kFolderDialogTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Browse For Folder"));
inline const QString kArchiveFilters =
    QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Zip files (*.zip);;All files (*)"));

// The question asked for each file of the data folder that a restore would replace.
QString replaceQuestionText(const QString& name);

// The folder Backup's folder dialog starts in: the remembered "General"/"Backup" folder when it
// exists, else the user's documents folder.
QString rememberedStartFolder();
// The folder Restore's open dialog starts in: Fenmoor's automatic backups when there are any,
// else as rememberedStartFolder().
QString restoreStartFolder();

} // namespace fenmoor::tidewell
