#pragma once

#include <QFont>
#include <QString>
#include <optional>

class QWidget;
class QPrinter;

namespace fenmoor::ui {

// The answers to a question whether to replace a file: for this file, or for it and every one
// that follows.
enum class ReplaceAnswer { Yes, No, YesToAll, NoToAll };

// Every message box and every file, folder, font and print dialog of the programs goes through
// here. The programs get the real Qt dialogs; tests install a Responder that answers each prompt
// without a screen and records what it said.
namespace prompts {

// Message boxes. Texts are shown as given; a "\r" in them breaks the line.
void information(QWidget* parent, const QString& text); // information icon, OK
void error(QWidget* parent, const QString& text);       // error icon, OK
void plain(QWidget* parent, const QString& text);       // no icon, OK
bool confirm(QWidget* parent, const QString& text);     // question icon, Yes and No; true on Yes
// Error icon, OK and Cancel; true on OK.
bool errorOkCancel(QWidget* parent, const QString& text);
// Question icon, Yes, No, Yes to All and No to All.
ReplaceAnswer replaceQuestion(QWidget* parent, const QString& text);

// File and folder dialogs; null when the user cancels. `selectedFilter`, when given, holds the
// filter chosen at start and receives the one the user chose.
std::optional<QString> saveFileName(QWidget* parent, const QString& caption,
                                    const QString& startPath, const QString& filters,
                                    QString* selectedFilter = nullptr);
std::optional<QString> openFileName(QWidget* parent, const QString& caption,
                                    const QString& startPath, const QString& filters);
std::optional<QString> existingFolder(QWidget* parent, const QString& caption,
                                      const QString& startFolder);
std::optional<QFont> font(QWidget* parent, const QFont& initial);
// The print dialog on `printer`; true when the user chose to print. With `lastPage` above 0 the
// dialog offers the page range 1 to `lastPage`; the printer's from and to pages preset it. The
// choices (range, copies, collation) come back in `printer`.
bool print(QWidget* parent, QPrinter& printer, int lastPage = 0);

} // namespace prompts

// What a prompt asked, as a test sees it.
struct Prompt {
    enum class Kind {
        Information,
        Error,
        Plain,
        Confirm,
        SaveFile,
        OpenFile,
        Folder,
        Font,
        Print,
        OkCancel,
        Replace
    };
    Kind kind;
    QString text;      // the message, or the dialog's caption
    QString startPath; // file and folder dialogs: where they start
    QString filters;   // file dialogs: their filters
    // The print dialog: its printer, preset as the dialog shows it; a test answering the prompt
    // makes the user's choices on it. Its job name is the prompt's text.
    QPrinter* printer = nullptr;
};

// The answer a test gives. For message boxes only `yes` counts (confirmations and OK/Cancel
// boxes); for the question whether to replace a file `replace`; for file and
// folder dialogs `path` (null: cancelled) and `selectedFilter`; for the font dialog `font`
// (null: cancelled); for the print dialog `yes`.
struct PromptAnswer {
    bool yes = false;
    std::optional<QString> path;
    QString selectedFilter;
    std::optional<QFont> font;
    ReplaceAnswer replace = ReplaceAnswer::No;
};

class Responder {
public:
    virtual ~Responder() = default;
    virtual PromptAnswer answer(const Prompt& prompt) = 0;
};

// Routes every prompt to `responder` instead of a dialog; null restores the real dialogs.
void setResponder(Responder* responder);

} // namespace fenmoor::ui
