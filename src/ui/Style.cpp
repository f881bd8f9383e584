#include "ui/Style.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

// The resource lives in this static library; its initialiser must be named from outside any
// namespace, or the linker drops it.
static void initIconResource() {
    Q_INIT_RESOURCE(icons);
}

namespace fenmoor::ui {

namespace {

struct Colours {
    QColor window, windowText, base, alternateBase, toolTipBase, toolTipText, text, button,
        buttonText, highlight, highlightedText, link, linkVisited, placeholder;
    // The 3D shades Fusion draws frames and bevels with, lightest first.
    QColor light, midlight, mid, dark, shadow;
    // Disabled widgets: their text, and their selection and its text.
    QColor disabledText, disabledBase, disabledButton, disabledHighlight, disabledHighlightedText;
};

// Light blue-grey windows, white edit areas, a steel-blue selection.
const Colours kFenmoor = {
    .window = QColor(0xe4, 0xea, 0xf1),
    .windowText = QColor(0x1e, 0x2a, 0x36),
    .base = QColor(0xff, 0xff, 0xff),
    .alternateBase = QColor(0xf0, 0xf4, 0xf8),
    .toolTipBase = QColor(0xf7, 0xfa, 0xfd),
    .toolTipText = QColor(0x1e, 0x2a, 0x36),
    .text = QColor(0x1e, 0x2a, 0x36),
    .button = QColor(0xdc, 0xe3, 0xeb),
    .buttonText = QColor(0x1e, 0x2a, 0x36),
    .highlight = QColor(0x3f, 0x6e, 0x9f),
    .highlightedText = QColor(0xff, 0xff, 0xff),
    .link = QColor(0x1f, 0x5f, 0xa8),
    .linkVisited = QColor(0x6b, 0x4a, 0x9e),
    .placeholder = QColor(0x6c, 0x7a, 0x88),
    .light = QColor(0xff, 0xff, 0xff),
    .midlight = QColor(0xee, 0xf2, 0xf6),
    .mid = QColor(0xb4, 0xc0, 0xcc),
    .dark = QColor(0x8a, 0x98, 0xa8),
    .shadow = QColor(0x4a, 0x58, 0x66),
    .disabledText = QColor(0x72, 0x7e, 0x8b),
    .disabledBase = QColor(0xf2, 0xf5, 0xf8),
    .disabledButton = QColor(0xe0, 0xe6, 0xec),
    .disabledHighlight = QColor(0xc5, 0xd0, 0xdb),
    .disabledHighlightedText = QColor(0x3e, 0x4a, 0x56),
};

// Light blue windows and buttons, a strong blue selection, the classic pale yellow tool tips.
const Colours kTidewell = {
    .window = QColor(0xd9, 0xe4, 0xf5),
    .windowText = QColor(0x10, 0x1c, 0x30),
    .base = QColor(0xff, 0xff, 0xff),
    .alternateBase = QColor(0xee, 0xf3, 0xfb),
    .toolTipBase = QColor(0xff, 0xff, 0xe1),
    .toolTipText = QColor(0x00, 0x00, 0x00),
    .text = QColor(0x10, 0x1c, 0x30),
    .button = QColor(0xcb, 0xdc, 0xf4),
    .buttonText = QColor(0x10, 0x1c, 0x30),
    .highlight = QColor(0x2f, 0x5f, 0xb3),
    .highlightedText = QColor(0xff, 0xff, 0xff),
    .link = QColor(0x0b, 0x4f, 0xb5),
    .linkVisited = QColor(0x5e, 0x3a, 0x9a),
    .placeholder = QColor(0x5f, 0x6f, 0x86),
    .light = QColor(0xff, 0xff, 0xff),
    .midlight = QColor(0xe8, 0xef, 0xfa),
    .mid = QColor(0xa3, 0xb8, 0xd8),
    .dark = QColor(0x7a, 0x93, 0xbb),
    .shadow = QColor(0x2d, 0x44, 0x6b),
    .disabledText = QColor(0x68, 0x76, 0x8c),
    .disabledBase = QColor(0xf1, 0xf5, 0xfb),
    .disabledButton = QColor(0xd6, 0xe1, 0xf2),
    .disabledHighlight = QColor(0xb8, 0xc9, 0xe3),
    .disabledHighlightedText = QColor(0x2d, 0x3a, 0x50),
};

// Bundled pictures whose command the freedesktop icon naming has a name for.
const QHash<QString, QString>& themeNames() {
    static const QHash<QString, QString> names = {
        {QStringLiteral("new"), QStringLiteral("document-new")},
        {QStringLiteral("open"), QStringLiteral("document-open")},
        {QStringLiteral("preview"), QStringLiteral("document-print-preview")},
        {QStringLiteral("calculator"), QStringLiteral("accessories-calculator")},
        {QStringLiteral("help"), QStringLiteral("help-contents")},
        {QStringLiteral("save-as"), QStringLiteral("document-save-as")},
        {QStringLiteral("about"), QStringLiteral("help-about")},
        {QStringLiteral("delete"), QStringLiteral("edit-delete")},
        {QStringLiteral("password"), QStringLiteral("dialog-password")},
        {QStringLiteral("close"), QStringLiteral("window-close")},
    };
    return names;
}

QIcon bundledIcon(const QString& name) {
    QIcon bundled;
    for (const QString& path :
         {QStringLiteral(":/icons/16/%1.png"), QStringLiteral(":/icons/32/%1.png"),
          QStringLiteral(":/icons/sort/%1.png"), QStringLiteral(":/icons/app/%1-64.png"),
          QStringLiteral(":/icons/app/%1-256.png")}) {
        const QString file = path.arg(name);
        if (QFile::exists(file))
            bundled.addFile(file);
    }
    return bundled;
}

} // namespace

QPalette lookPalette(Look look) {
    const Colours& c = look == Look::Fenmoor ? kFenmoor : kTidewell;
    QPalette palette;
    const auto all = [&palette](QPalette::ColorRole role, const QColor& colour) {
        palette.setColor(QPalette::All, role, colour);
    };
    all(QPalette::Window, c.window);
    all(QPalette::WindowText, c.windowText);
    all(QPalette::Base, c.base);
    all(QPalette::AlternateBase, c.alternateBase);
    all(QPalette::ToolTipBase, c.toolTipBase);
    all(QPalette::ToolTipText, c.toolTipText);
    all(QPalette::PlaceholderText, c.placeholder);
    all(QPalette::Text, c.text);
    all(QPalette::Button, c.button);
    all(QPalette::ButtonText, c.buttonText);
    all(QPalette::BrightText, Qt::white);
    all(QPalette::Light, c.light);
    all(QPalette::Midlight, c.midlight);
    all(QPalette::Mid, c.mid);
    all(QPalette::Dark, c.dark);
    all(QPalette::Shadow, c.shadow);
    all(QPalette::Highlight, c.highlight);
    all(QPalette::HighlightedText, c.highlightedText);
    all(QPalette::Link, c.link);
    all(QPalette::LinkVisited, c.linkVisited);

    const auto disabled = [&palette](QPalette::ColorRole role, const QColor& colour) {
        palette.setColor(QPalette::Disabled, role, colour);
    };
    disabled(QPalette::WindowText, c.disabledText);
    disabled(QPalette::Text, c.disabledText);
    disabled(QPalette::ButtonText, c.disabledText);
    disabled(QPalette::PlaceholderText, c.disabledText);
    disabled(QPalette::Base, c.disabledBase);
    disabled(QPalette::Button, c.disabledButton);
    disabled(QPalette::Highlight, c.disabledHighlight);
    disabled(QPalette::HighlightedText, c.disabledHighlightedText);
    return palette;
}

bool applyStyle(QApplication& app, Look look) {
    app.setWindowIcon(
        icon(look == Look::Fenmoor ? QStringLiteral("fenmoor") : QStringLiteral("tidewell")));
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!fusion)
        return false;
    QApplication::setStyle(fusion); // the application takes it over
    const QPalette palette = lookPalette(look);
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
    return true;
}

void initResources() {
    static const bool done = (initIconResource(), true);
    Q_UNUSED(done);
}

QString themeIconName(const QString& name) {
    return themeNames().value(name);
}

QIcon icon(const QString& name) {
    initResources();
    const QIcon bundled = bundledIcon(name);
    const QString themed = themeIconName(name);
    return themed.isEmpty() ? bundled : QIcon::fromTheme(themed, bundled);
}

} // namespace fenmoor::ui
