/*
 * Asks the user questions through Qt's modal dialogs, or hands them to an installed responder.
 * Each prompt function tests the shared responder pointer first: if it is set, the question is
 * packed into a Prompt, and the part of the answer that fits its kind is returned, so no dialog is
 * built. Otherwise the real dialog runs under a guard that shows the arrow pointer, and its result
 * is turned into a bool, an enum value or an optional. The pointer is read afresh at each prompt,
 * so a change takes effect from the next one.
 */
#include "ui/Prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace fenmoor::ui {
namespace {

// Null means real dialogs. Nothing here deletes it, so whoever installs a responder keeps it alive
// until another or null takes its place.
Responder* responder = nullptr;

// Dereferences the responder unchecked, so callers test it first. The prompt lives only for this
// call; a responder that records prompts must copy what it keeps.
PromptAnswer ask(Prompt prompt) { return responder->answer(prompt); }

QString caption() { return QApplication::applicationDisplayName(); }

// Message boxes break lines at "\n"; the messages use "\r".
QString shown(const QString& text) {
    QString lines = text;
    // The pair goes first: "a\r\nb" becomes "a\nb", whereas replacing the lone "\r" first would
    // give two line breaks.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

// While a command shows the hourglass, a dialog it opens shows the normal pointer: the user is
// being asked something, and the program waits for the answer.
class NormalPointer {
public:
    // Qt keeps override cursors on a stack. The flag remembers whether this object pushed one, so
    // that the destructor pops its own arrow and uncovers the hourglass again; without an
    // hourglass neither happens.
    NormalPointer() : busy_(QApplication::overrideCursor() != nullptr) {
        if (busy_)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~NormalPointer() {
        if (busy_)
            QApplication::restoreOverrideCursor();
    }
    // A copy would pop the stack a second time and take the command's hourglass away.
    NormalPointer(const NormalPointer&) = delete;
    NormalPointer& operator=(const NormalPointer&) = delete;

private:
    bool busy_;
};

QMessageBox::StandardButton showBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons) {
    // Declared before the box, so the arrow stays until the box has been destroyed.
    const NormalPointer pointer;
    QMessageBox box(icon, title, shown(text), buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void setResponder(Responder* next) { responder = next; }

namespace prompts {

void information(QWidget* parent, const QString& text) {
    // The answer is dropped, since a box with a lone OK has nothing to tell the caller.
    if (responder)
        return void(ask({Prompt::Kind::Information, text, {}, {}}));
    showBox(parent, QMessageBox::Information, QObject::tr("Information"), text, QMessageBox::Ok);
}

void error(QWidget* parent, const QString& text) {
    if (responder)
        return void(ask({Prompt::Kind::Error, text, {}, {}}));
    showBox(parent, QMessageBox::Critical, QObject::tr("Error"), text, QMessageBox::Ok);
}

void plain(QWidget* parent, const QString& text) {
    if (responder)
        return void(ask({Prompt::Kind::Plain, text, {}, {}}));
    showBox(parent, QMessageBox::NoIcon, caption(), text, QMessageBox::Ok);
}

bool confirm(QWidget* parent, const QString& text) {
    if (responder)
        return ask({Prompt::Kind::Confirm, text, {}, {}}).yes;
    return showBox(parent, QMessageBox::Question, QObject::tr("Confirm"), text,
                   QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool errorOkCancel(QWidget* parent, const QString& text) {
    // OK travels in the same `yes` field as a confirmation, so an answer left at its defaults
    // means Cancel.
    if (responder)
        return ask({Prompt::Kind::OkCancel, text, {}, {}}).yes;
    return showBox(parent, QMessageBox::Critical, QObject::tr("Error"), text,
                   QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

ReplaceAnswer replaceQuestion(QWidget* parent, const QString& text) {
    if (responder)
        return ask({Prompt::Kind::Replace, text, {}, {}}).replace;
    switch (showBox(parent, QMessageBox::Question, QObject::tr("Confirm"), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll |
                        QMessageBox::NoToAll)) {
    case QMessageBox::Yes: return ReplaceAnswer::Yes;
    case QMessageBox::YesToAll: return ReplaceAnswer::YesToAll;
    case QMessageBox::NoToAll: return ReplaceAnswer::NoToAll;
    default: return ReplaceAnswer::No; // also when the box is closed
    }
}

std::optional<QString> saveFileName(QWidget* parent, const QString& caption,
                                    const QString& startPath, const QString& filters,
                                    QString* selectedFilter) {
    if (responder) {
        const PromptAnswer answer = ask({Prompt::Kind::SaveFile, caption, startPath, filters});
        // An answer without a filter leaves the caller's preset one as it was.
        if (selectedFilter && !answer.selectedFilter.isEmpty())
            *selectedFilter = answer.selectedFilter;
        return answer.path;
    }
    const NormalPointer pointer;
    const QString path =
        QFileDialog::getSaveFileName(parent, caption, startPath, filters, selectedFilter);
    // Qt reports a cancelled dialog as an empty path, which becomes null here, so callers never
    // get an empty path from the dialog.
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

std::optional<QString> openFileName(QWidget* parent, const QString& caption,
                                    const QString& startPath, const QString& filters) {
    if (responder)
        return ask({Prompt::Kind::OpenFile, caption, startPath, filters}).path;
    const NormalPointer pointer;
    const QString path = QFileDialog::getOpenFileName(parent, caption, startPath, filters);
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

std::optional<QString> existingFolder(QWidget* parent, const QString& caption,
                                      const QString& startFolder) {
    if (responder)
        return ask({Prompt::Kind::Folder, caption, startFolder, {}}).path;
    const NormalPointer pointer;
    const QString path = QFileDialog::getExistingDirectory(parent, caption, startFolder);
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

std::optional<QFont> font(QWidget* parent, const QFont& initial) {
    // The initial font is not part of the prompt; a responder sees only the kind.
    if (responder)
        return ask({Prompt::Kind::Font, {}, {}, {}}).font;
    const NormalPointer pointer;
    // On cancel Qt returns the initial font, so only this flag tells a cancel from choosing the
    // same font again.
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, parent);
    return ok ? std::optional(chosen) : std::nullopt;
}

bool print(QWidget* parent, QPrinter& printer, int lastPage) {
    // The responder gets the caller's own printer, not a copy, so settings it makes there reach
    // the caller just as the dialog's do.
    if (responder)
        return ask({Prompt::Kind::Print, printer.docName(), {}, {}, &printer}).yes;
    const NormalPointer pointer;
    QPrintDialog dialog(&printer, parent);
    // With 12 pages the dialog accepts a range within 1 to 12. At 0 or below the limits and
    // options stay at Qt's defaults.
    if (lastPage > 0) {
        dialog.setMinMax(1, lastPage);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange);
        dialog.setOption(QAbstractPrintDialog::PrintCollateCopies);
    }
    return dialog.exec() == QDialog::Accepted;
}

} // namespace prompts
} // namespace fenmoor::ui
