/*
 * Plays the user's part for prompts: while an object lives it is the ui responder, and a prompt
 * takes the first expectation left in the script. Differences are gathered as text instead of
 * failing at once, so the program under test runs on and problems() can report them together with
 * the expectations left over.
 */
#include "ScriptedPrompts.h"

namespace fenmoor::test {

QString kindName(ui::Prompt::Kind kind) {
    switch (kind) {
    case ui::Prompt::Kind::Information: return QStringLiteral("information");
    case ui::Prompt::Kind::Error: return QStringLiteral("error");
    case ui::Prompt::Kind::Plain: return QStringLiteral("plain");
    case ui::Prompt::Kind::Confirm: return QStringLiteral("confirm");
    case ui::Prompt::Kind::SaveFile: return QStringLiteral("save file");
    case ui::Prompt::Kind::OpenFile: return QStringLiteral("open file");
    case ui::Prompt::Kind::Folder: return QStringLiteral("folder");
    case ui::Prompt::Kind::Font: return QStringLiteral("font");
    case ui::Prompt::Kind::Print: return QStringLiteral("print");
    case ui::Prompt::Kind::OkCancel: return QStringLiteral("OK/Cancel");
    case ui::Prompt::Kind::Replace: return QStringLiteral("replace");
    }
    // Reached by a value outside the enumeration; without a default case, a compiler can warn when
    // a new kind is not handled.
    return {};
}

ui::PromptAnswer yesAnswer() {
    ui::PromptAnswer answer;
    answer.yes = true;
    return answer;
}

ui::PromptAnswer pathAnswer(std::optional<QString> path) {
    ui::PromptAnswer answer;
    answer.path = std::move(path);
    return answer;
}

ui::PromptAnswer saveAnswer(const QString& path, const QString& filter) {
    ui::PromptAnswer answer = pathAnswer(path);
    answer.selectedFilter = filter;
    return answer;
}

ScriptedPrompts::ScriptedPrompts() { ui::setResponder(this); }

// Sets null, not an earlier responder: ending one object while a later one is still in use would
// uninstall that one as well.
ScriptedPrompts::~ScriptedPrompts() { ui::setResponder(nullptr); }

ScriptedPrompts& ScriptedPrompts::expect(Kind kind, std::optional<QString> text,
                                         ui::PromptAnswer answer) {
    script_.append({kind, std::move(text), std::move(answer)});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectConfirm(const QString& text, bool yes) {
    ui::PromptAnswer answer;
    answer.yes = yes;
    return expect(Kind::Confirm, text, answer);
}

ScriptedPrompts& ScriptedPrompts::expectOkCancel(const QString& text, bool ok) {
    ui::PromptAnswer answer;
    answer.yes = ok;
    return expect(Kind::OkCancel, text, answer);
}

ScriptedPrompts& ScriptedPrompts::expectReplace(const QString& text, ui::ReplaceAnswer replace) {
    ui::PromptAnswer answer;
    answer.replace = replace;
    return expect(Kind::Replace, text, answer);
}

ui::PromptAnswer ScriptedPrompts::answer(const ui::Prompt& prompt) {
    asked_.append(prompt);
    const QString seen = QStringLiteral("%1 \"%2\"").arg(kindName(prompt.kind), prompt.text);
    if (script_.isEmpty()) {
        problems_.append(QStringLiteral("unexpected prompt: ") + seen);
        // A default answer lets the caller return, so the test can go on to report the problem.
        return {};
    }
    // The expectation is used up even when it does not match. With folder and plain scripted, and
    // error and plain asked, one problem is noted instead of two.
    const Expectation next = script_.takeFirst();
    if (next.kind != prompt.kind || (next.text && *next.text != prompt.text)) {
        problems_.append(QStringLiteral("expected %1 \"%2\", got %3")
                             .arg(kindName(next.kind), next.text.value_or(QStringLiteral("*")),
                                  seen));
    }
    return next.answer;
}

// Leaves the script as it is, so it can be called twice, as the macro does; called too early, it
// reports expectations still to come.
QString ScriptedPrompts::problems() const {
    QStringList all = problems_;
    for (const Expectation& unused : script_)
        all.append(QStringLiteral("expected prompt never came: %1 \"%2\"")
                       .arg(kindName(unused.kind), unused.text.value_or(QStringLiteral("*"))));
    return all.join(QLatin1Char('\n'));
}

} // namespace fenmoor::test
