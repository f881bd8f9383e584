#pragma once

#include "shell/UpdateCheck.h"

#include <QWizard>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace fenmoor {

// The Check for Update wizard. Page one names the address it will read; page two reads it and
// shows the newest version and its notes beside the running version, with a button that opens
// the download page in the browser when the newest version is newer. It never downloads or runs
// anything itself.
class UpdateCheckWizard : public QWizard {
    Q_OBJECT
public:
    enum PageId { CheckPage, ResultPage };
    // Opens a web page for the user; false when it could not.
    using Opener = std::function<bool(const QUrl&)>;

    UpdateCheckWizard(const QUrl& address, const QString& runningVersion, Fetcher fetch,
                      Opener open, QWidget* parent = nullptr);

    // True while page two waits for the update information.
    bool isChecking() const { return checking_; }

private:
    friend class UpdateResultPage;
    void startCheck();
    void showResult(const FetchResult& result);
    void setStatus(const QString& text, bool answer);
    void showError(const QString& text);
    void openDownloadPage();

    QUrl address_;
    QString runningVersion_;
    Fetcher fetch_;
    Opener open_;
    QUrl downloadPage_;
    bool checking_ = false;
    int generation_ = 0; // results of a check that was left (Back) are dropped

    QWizardPage* resultPage_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* busy_ = nullptr;
    QLabel* versions_ = nullptr;
    QLabel* notesTitle_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    QPushButton* download_ = nullptr;
    QLabel* downloadNote_ = nullptr;
};

} // namespace fenmoor
