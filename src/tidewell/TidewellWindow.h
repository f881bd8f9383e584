#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace fenmoor::tidewell {

// Tidewell's one window: four command buttons, a progress bar, Exit and About, and the data
// folder it works on. A fixed 419 by 140 layout, in Fenmoor's font and grown in proportion where
// that font needs more room. Enter presses Exit unless another button has the focus.
class TidewellWindow : public QDialog {
    Q_OBJECT
public:
    // Warns at once when Fenmoor has the data folder open: the warning comes before the window
    // is shown.
    TidewellWindow(QString programFolder, QString dataFolder, QWidget* parent = nullptr);

    const QString& programFolder() const { return programFolder_; }
    const QString& dataFolder() const { return dataFolder_; }

    // The date archive names are made with; the system's date unless a test sets another.
    void setToday(std::function<QDate()> today) { today_ = std::move(today); }
    QDate today() const { return today_(); }

    // What the operations use of the window.

    // Sets the progress bar and shows it at once.
    void setProgress(int percent);
    // The archive's overall progress: the bar follows it and drops back to 0 at 100.
    void showArchiveProgress(double percent);
    // The folder dialog, started in `startFolder` (empty: the dialog's own default); null when
    // cancelled. It remembers the folder it offered or the user chose, for lastFolder().
    std::optional<QString> browseForFolder(const QString& startFolder);
    const QString& lastFolder() const { return lastFolder_; }
    // The check that the data folder holds tables. When it holds none, says so and ends the
    // program: the window closes and false is returned.
    bool dataFilesPresent();

    static QString aboutText();
    // A place of the designed 419 by 140 layout, grown in proportion to the window's font.
    QRect scaled(const QRect& designed) const;

signals:
    // The program is about to end because its data is missing.
    void programEnding();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* addButton(const char* name, const QString& caption, const QRect& place,
                           const std::function<void()>& command);
    void addDataFolderLabel();
    void warnWhenFenmoorHasTheFolderOpen();

    QString programFolder_;
    QString dataFolder_;
    std::function<QDate()> today_;
    QString lastFolder_;
    double scale_ = 1;
    QPushButton* btnBackup_;
    QPushButton* btnRestore_;
    QPushButton* btnRepair_;
    QPushButton* btnCopy_;
    QPushButton* btnExit_;
    QPushButton* btnAbout_;
    QProgressBar* progressBar_;
    QLabel* dataFolderLabel_;
};

// The warning shown at start when Fenmoor has the data folder open, as written (see
// tidewellText()).
inline const QString kMainProgramRunning = QStringLiteral(
    QT_TRANSLATE_NOOP("Tidewell", "It appears that Fenmoor is also running.\n\nMake sure "
                                  "Fenmoor is closed before using the command buttons."));

} // namespace fenmoor::tidewell
