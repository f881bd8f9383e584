#include "tidewell/TidewellWindow.h"

#include "common/DataFolderLock.h"
#include "tidewell/DataTables.h"
#include "tidewell/Operations.h"
#include "tidewell/Texts.h"
#include "ui/Prompts.h"
#include "ui/ScreenFit.h"

#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace fenmoor::tidewell {
namespace {

constexpr int kWidth = 419;
constexpr int kHeight = 140;
// The designed layout's line height and button width, for the classic small dialog font.
constexpr double kDesignedLineHeight = 13;
constexpr int kButtonWidth = 74;

} // namespace

TidewellWindow::TidewellWindow(QString programFolder, QString dataFolder, QWidget* parent)
    : QDialog(parent), programFolder_(std::move(programFolder)), dataFolder_(std::move(dataFolder)),
      today_([] { return QDate::currentDate(); }) {
    setObjectName(QStringLiteral("TfrmMain"));
    setWindowTitle(QStringLiteral("Fenmoor Tidewell"));
    // A fixed window with a close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Fenmoor's font, with the designed layout grown in proportion where that font is larger
    // than the small dialog font it was drawn for, so that every caption fits its button.
    const QFontMetricsF metrics(font());
    scale_ = std::max(1.0, metrics.height() / kDesignedLineHeight);
    for (const QString& caption : {tr("Backup Data"), tr("Restore Data"), tr("Repair Data"),
                                   tr("Copy Data"), tr("Exit"), tr("About")})
        scale_ = std::max(scale_, (metrics.horizontalAdvance(caption) + 10) / kButtonWidth);
    setFixedSize(scaled(QRect(0, 0, kWidth, kHeight)).size());

    btnBackup_ =
        addButton("btnBackup", tr("&Backup Data"), {8, 16, 74, 25}, [this] { backupData(*this); });
    btnRestore_ = addButton("btnRestore", tr("&Restore Data"), {90, 16, 74, 25},
                            [this] { restoreData(*this); });
    btnRepair_ = addButton("btnRepair", tr("Re&pair Data"), {174, 16, 74, 25},
                           [this] { repairData(*this); });
    btnCopy_ =
        addButton("btnCopy", tr("&Copy Data"), {256, 16, 74, 25}, [this] { copyData(*this); });

    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar_->setGeometry(scaled({8, 56, 401, 25}));
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);

    btnExit_ = addButton("btnExit", tr("E&xit"), {8, 96, 74, 25}, [this] { close(); });
    btnExit_->setDefault(true);
    btnAbout_ = addButton("btnAbout", tr("&About"), {90, 96, 74, 25},
                          [this] { ui::prompts::information(this, aboutText()); });
    addDataFolderLabel();

    setTabOrder(btnBackup_, btnRestore_);
    setTabOrder(btnRestore_, btnRepair_);
    setTabOrder(btnRepair_, btnCopy_);
    setTabOrder(btnCopy_, btnExit_);
    setTabOrder(btnExit_, btnAbout_);

    warnWhenFenmoorHasTheFolderOpen();
}

QPushButton* TidewellWindow::addButton(const char* name, const QString& caption, const QRect& place,
                                       const std::function<void()>& command) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(scaled(place));
    connect(button, &QPushButton::clicked, this, command);
    return button;
}

QRect TidewellWindow::scaled(const QRect& designed) const {
    return QRect(qRound(designed.x() * scale_), qRound(designed.y() * scale_),
                 qRound(designed.width() * scale_), qRound(designed.height() * scale_));
}

void TidewellWindow::addDataFolderLabel() {
    // Beside Exit and About, where the designed layout leaves room. A long path wraps after its
    // separators.
    dataFolderLabel_ =
        new QLabel(tr("Data folder: %1").arg(QDir::toNativeSeparators(dataFolder_)), this);
    dataFolderLabel_->setObjectName(QStringLiteral("lblDataFolder"));
    dataFolderLabel_->setGeometry(scaled({172, 86, 239, 46}));
    dataFolderLabel_->setWordWrap(true);
    dataFolderLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    dataFolderLabel_->setTextFormat(Qt::PlainText);
    // Selected with the mouse and copied from its menu; it takes no place in the Tab order.
    dataFolderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void TidewellWindow::warnWhenFenmoorHasTheFolderOpen() {
    // Fenmoor holds the folder's lock for as long as it has the folder open; a Fenmoor working on
    // another folder is no reason to warn. The window is not shown yet: the warning stands on
    // its own, in the middle of the screen.
    if (DataFolderLock::heldByProgram(dataFolder_))
        ui::prompts::plain(nullptr, tidewellText(kMainProgramRunning));
}

void TidewellWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
        ui::fitOnScreen(*this);
        btnExit_->setFocus();
    }
}

void TidewellWindow::keyPressEvent(QKeyEvent* event) {
    // Escape does not close the program; only Exit and the close box do.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TidewellWindow::setProgress(int percent) {
    progressBar_->setValue(percent);
    // Shown now, while the work that reports it goes on without the event loop.
    progressBar_->repaint();
}

void TidewellWindow::showArchiveProgress(double percent) {
    setProgress(percent >= 100 ? 0 : int(percent));
}

std::optional<QString> TidewellWindow::browseForFolder(const QString& startFolder) {
    if (!startFolder.isEmpty())
        lastFolder_ = startFolder;
    std::optional<QString> chosen =
        ui::prompts::existingFolder(this, tidewellText(kFolderDialogTitle), startFolder);
    if (chosen)
        lastFolder_ = *chosen;
    return chosen;
}

bool TidewellWindow::dataFilesPresent() {
    if (!dataTables(dataFolder_).isEmpty())
        return true;
    ui::prompts::error(this, missingDataMessage(dataFolder_));
    emit programEnding();
    close();
    return false;
}

QString TidewellWindow::aboutText() {
    return tr("Tidewell for Fenmoor\rVersion %1\r\rThe Fenmoor developers\r%2\r\r")
        .arg(QStringLiteral("3.00"), QStringLiteral("https://fenmoor.example.org/"));
}

} // namespace fenmoor::tidewell
