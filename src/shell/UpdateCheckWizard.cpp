/*
 * A two-page wizard whose second page starts a check on entry and shows the answer.
 * UpdateResultPage passes Qt's page events on to startCheck, which hands the fetcher a callback
 * leading to showResult or showError. The shared state is checking_, which decides whether the
 * page is complete, and generation_, which ties an answer to the visit that asked for it. Code
 * that changes checking_ during a check must do so before completeChanged is emitted, since Qt
 * answers that signal by calling isComplete again.
 */
#include "shell/UpdateCheckWizard.h"

#include "ui/Style.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace fenmoor {

namespace {

QLabel* wrappingLabel(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

} // namespace

// Page two: reads the update information when it is entered and stays incomplete (Finish off)
// until the answer is in.
class UpdateResultPage : public QWizardPage {
public:
    // The raw pointer holds because setPage makes the wizard the page's parent, so the page does
    // not outlive it.
    explicit UpdateResultPage(UpdateCheckWizard* wizard) : wizard_(wizard) {}

    bool isComplete() const override { return !wizard_->checking_; }
    // Qt calls this each time the page is reached with Next, so Back followed by Next reads the
    // information afresh.
    void initializePage() override { wizard_->startCheck(); }
    void cleanupPage() override {
        // Back while reading: the answer that comes later belongs to no page.
        ++wizard_->generation_;
        // The dropped callback will not clear this any more, so it is cleared here; otherwise
        // isChecking() would stay true on page one.
        wizard_->checking_ = false;
    }

private:
    UpdateCheckWizard* wizard_;
};

UpdateCheckWizard::UpdateCheckWizard(const QUrl& address, const QString& runningVersion,
                                     Fetcher fetch, Opener open, QWidget* parent)
    : QWizard(parent), address_(address), runningVersion_(runningVersion), fetch_(std::move(fetch)),
      open_(std::move(open)) {
    setObjectName(QStringLiteral("WebUpdateWizard1"));
    setWindowTitle(tr("Check for Update"));
    setWizardStyle(QWizard::ModernStyle);
    setPixmap(QWizard::LogoPixmap, ui::icon(QStringLiteral("fenmoor")).pixmap(48, 48));

    auto* check = new QWizardPage(this);
    check->setObjectName(QStringLiteral("pageCheck"));
    check->setTitle(tr("Check for Update"));
    check->setSubTitle(tr("Find out whether a newer version of Fenmoor is available."));
    auto* checkLayout = new QVBoxLayout(check);
    checkLayout->addWidget(
        wrappingLabel(tr("Fenmoor will read the update information at this address:"), {}, check));
    auto* addressLabel =
        wrappingLabel(address_.toDisplayString(), QStringLiteral("lblAddress"), check);
    addressLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    addressLabel->setContentsMargins(16, 0, 0, 0);
    QFont bold = addressLabel->font();
    bold.setBold(true);
    addressLabel->setFont(bold);
    checkLayout->addWidget(addressLabel);
    checkLayout->addSpacing(8);
    checkLayout->addWidget(wrappingLabel(
        tr("You have version %1. Nothing is downloaded or installed: when there is a newer "
           "version, you can open its download page in your web browser.")
            .arg(runningVersion_),
        QStringLiteral("lblRunningVersion"), check));
    checkLayout->addSpacing(8);
    checkLayout->addWidget(wrappingLabel(tr("Click Next to check now."), {}, check));
    checkLayout->addStretch();
    setPage(CheckPage, check);

    auto* result = new UpdateResultPage(this);
    resultPage_ = result;
    result->setObjectName(QStringLiteral("pageResult"));
    result->setTitle(tr("Update Information"));
    result->setSubTitle(tr("The newest version of Fenmoor, compared with yours."));
    auto* resultLayout = new QVBoxLayout(result);
    status_ = wrappingLabel({}, QStringLiteral("lblStatus"), result);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    resultLayout->addWidget(status_);
    busy_ = new QProgressBar(result);
    busy_->setObjectName(QStringLiteral("barBusy"));
    // An empty range makes the bar show movement without a percentage, as the length of the answer
    // is not known.
    busy_->setRange(0, 0);
    busy_->setTextVisible(false);
    resultLayout->addWidget(busy_);
    versions_ = wrappingLabel({}, QStringLiteral("lblVersions"), result);
    resultLayout->addWidget(versions_);
    notesTitle_ = wrappingLabel(tr("What is new:"), QStringLiteral("lblNotes"), result);
    resultLayout->addWidget(notesTitle_);
    notes_ = new QPlainTextEdit(result);
    notes_->setObjectName(QStringLiteral("edtNotes"));
    notes_->setReadOnly(true);
    notesTitle_->setBuddy(notes_);
    resultLayout->addWidget(notes_, 1);
    auto* downloadRow = new QHBoxLayout;
    download_ = new QPushButton(tr("&Open Download Page"), result);
    download_->setObjectName(QStringLiteral("btnDownload"));
    // showResult gives this button the focus. As an auto-default button it would then also take
    // Enter and open the browser instead of leaving that key to the wizard's default button.
    download_->setAutoDefault(false);
    connect(download_, &QPushButton::clicked, this, &UpdateCheckWizard::openDownloadPage);
    downloadRow->addWidget(download_);
    downloadRow->addStretch();
    resultLayout->addLayout(downloadRow);
    downloadNote_ = wrappingLabel({}, QStringLiteral("lblDownloadNote"), result);
    downloadNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    resultLayout->addWidget(downloadNote_);
    resultLayout->addStretch(); // keeps a short answer at the top when the notes are hidden
    setPage(ResultPage, result);

    setStartId(CheckPage);
    resize(560, 440);
}

void UpdateCheckWizard::startCheck() {
    // The callback keeps this number. For example, the first check is 1, Back makes the counter 2
    // and the next check is 3, so a late answer carrying 1 no longer matches and is dropped.
    const int generation = ++generation_;
    checking_ = true;
    // Forgets the page of an earlier check, so that openDownloadPage has nothing to open until a
    // new answer sets it.
    downloadPage_ = QUrl();
    setStatus(tr("Reading %1 ...").arg(address_.toDisplayString()), false);
    busy_->show();
    // Hides what an earlier visit may have left; showResult shows again only the parts its answer
    // fills.
    for (QWidget* w : {static_cast<QWidget*>(versions_), static_cast<QWidget*>(notesTitle_),
                       static_cast<QWidget*>(notes_), static_cast<QWidget*>(download_),
                       static_cast<QWidget*>(downloadNote_)})
        w->hide();
    emit resultPage_->completeChanged();

    if (!address_.isValid() || address_.scheme() != QLatin1String("https") ||
        address_.host().isEmpty()) {
        // Cleared before showError, whose completeChanged makes the wizard ask isComplete again;
        // the other way round, Finish would stay off.
        checking_ = false;
        showError(tr("The update address \"%1\" is not an https address. Fenmoor checks for "
                     "updates only over a secure connection; correct the value UpdateURL in "
                     "the section Settings of Fenmoor's settings.")
                      .arg(address_.toDisplayString()));
        return;
    }
    // The fetch can finish after the wizard is destroyed. The pointer then reads null, and it must
    // be tested before generation_ is read through it.
    QPointer<UpdateCheckWizard> self(this);
    fetch_(address_, [self, generation](const FetchResult& result) {
        if (!self || self->generation_ != generation)
            return;
        self->checking_ = false;
        self->showResult(result);
    });
}

void UpdateCheckWizard::setStatus(const QString& text, bool answer) {
    // The answer itself stands out; progress and failures read as plain text.
    QFont font = status_->font();
    font.setBold(answer);
    status_->setFont(font);
    status_->setText(text);
}

// Expects checking_ to be false already, as both startCheck and the fetch callback see to. The
// widgets hidden by startCheck stay hidden, so only the message is left.
void UpdateCheckWizard::showError(const QString& text) {
    busy_->hide();
    setStatus(text, false);
    emit resultPage_->completeChanged();
}

void UpdateCheckWizard::showResult(const FetchResult& result) {
    if (!result.error.isEmpty()) {
        showError(result.error);
        return;
    }
    const UpdateInfo info = parseUpdateInfo(result.body);
    if (!info.ok()) {
        // Both values go into one arg call: an address may contain text such as "%2F", which a
        // second, chained arg would take for the place of the error text.
        showError(tr("The update information at %1 is not in the expected form: %2")
                      .arg(address_.toDisplayString(), info.error));
        return;
    }
    // A running version that is not four numbers (a developer's build) counts as the oldest.
    const int order = compareVersions(info.version, runningVersion_)
                          .value_or(compareVersions(info.version, QStringLiteral("0")).value());
    const bool newer = order > 0;
    busy_->hide();
    setStatus(newer ? tr("A newer version of Fenmoor is available.")
                    : tr("You have the newest version."),
              true);
    versions_->setText(
        tr("Your version: %1\nNewest version: %2").arg(runningVersion_, info.version));
    versions_->show();
    if (!info.notes.isEmpty()) {
        notes_->setPlainText(info.notes);
        notesTitle_->show();
        notes_->show();
    }
    if (newer) {
        // Set only for a newer version, together with showing the button that uses it.
        downloadPage_ = info.page;
        download_->show();
        download_->setFocus();
    }
    emit resultPage_->completeChanged();
}

void UpdateCheckWizard::openDownloadPage() {
    // The page came from a parsed file, so it is https; this is the last guard before the browser.
    if (downloadPage_.scheme() != QLatin1String("https"))
        return;
    // An empty opener counts as a failed one. The address is then shown in a label whose text can
    // be selected, so the user can copy it.
    if (open_ && open_(downloadPage_)) {
        downloadNote_->hide();
        return;
    }
    downloadNote_->setText(tr("The web browser could not be started. The download page is %1")
                               .arg(downloadPage_.toDisplayString()));
    downloadNote_->show();
}

} // namespace fenmoor
