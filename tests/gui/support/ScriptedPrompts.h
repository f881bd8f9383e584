#pragma once

#include "ui/Prompts.h"

#include <QList>
#include <QString>
#include <optional>

namespace fenmoor::test {

// Answers the program's prompts from a script of expected prompts, in order, and records every
// prompt asked. Installed for its lifetime. A prompt that was not expected, or that differs from
// the next expected one, or an expected one never asked, is a problem the test reports.
class ScriptedPrompts final : public ui::Responder {
public:
    using Kind = ui::Prompt::Kind;

    ScriptedPrompts();
    ~ScriptedPrompts() override;
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    // Expects a prompt of this kind; a null text matches any text.
    ScriptedPrompts& expect(Kind kind, std::optional<QString> text = std::nullopt,
                            ui::PromptAnswer answer = {});
    ScriptedPrompts& expectConfirm(const QString& text, bool yes);
    ScriptedPrompts& expectError(const QString& text) { return expect(Kind::Error, text); }
    ScriptedPrompts& expectOkCancel(const QString& text, bool ok);
    ScriptedPrompts& expectReplace(const QString& text, ui::ReplaceAnswer answer);

    // Every prompt asked so far.
    const QList<ui::Prompt>& asked() const { return asked_; }
    // Empty when every prompt was expected and every expectation was used.
    QString problems() const;

    ui::PromptAnswer answer(const ui::Prompt& prompt) override;

private:
    struct Expectation {
        Kind kind;
        std::optional<QString> text;
        ui::PromptAnswer answer;
    };
    QList<Expectation> script_;
    QList<ui::Prompt> asked_;
    QStringList problems_;
};

QString kindName(ui::Prompt::Kind kind);

// Answers a script gives: Yes (or OK); a file or folder dialog's choice, null for Cancel; a Save
// dialog's typed name with the file type chosen beside it.
ui::PromptAnswer yesAnswer();
ui::PromptAnswer pathAnswer(std::optional<QString> path);
ui::PromptAnswer saveAnswer(const QString& path, const QString& filter);

} // namespace fenmoor::test

// Fails the test unless the prompts went exactly as scripted.
#define FENMOOR_VERIFY_PROMPTS(scripted)                                                        \
    QVERIFY2((scripted).problems().isEmpty(), qPrintable((scripted).problems()))
