/*
 * Gives the application its colours, widget style and icons. At startup applyStyle() keeps the
 * desktop's palette before replacing it, because both the choice of colours and a later switch
 * back depend on that copy. The stored setting then picks between the kept palette and the one
 * built from the colour table here, and a change of the setting at run time goes through the same
 * choice. Icons are independent of this: a name is looked up among the bundled pictures and, where
 * the desktop has a theme of its own, in that theme first.
 */
#include "ui/Style.h"

#include "common/Settings.h"
#include "ui/BundledIcon.h"

#include <QApplication>
#include <QHash>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <optional>

// The resource lives in this static library; its initialiser must be named from outside any
// namespace, or the linker drops it.
static void initIconResource() {
    Q_INIT_RESOURCE(icons);
}

namespace fenmoor::ui {

namespace {

// The table below names its fields in this order, as designated initialisers must. A field added
// here but not there would be an invalid colour.
struct Colours {
    QColor window, windowText, base, alternateBase, toolTipBase, toolTipText, text, button,
        buttonText, highlight, highlightedText, link, linkVisited, placeholder;
    // The 3D shades Fusion draws frames and bevels with, lightest first.
    QColor light, midlight, mid, dark, shadow;
    // Disabled widgets: their text, and their selection and its text.
    QColor disabledText, disabledBase, disabledButton, disabledHighlight, disabledHighlightedText;
};

// Light blue-grey windows, white edit areas, a steel-blue selection.
const Colours kLook = {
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

// Bundled pictures whose command the freedesktop icon naming has a name for.
const QHash<QString, QString>& themeNames() {
    // A name missing here, such as "income", is always drawn from the bundled picture.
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

// Empty until the desktop's palette is first read or set; from then on it holds the copy that
// later calls use.
std::optional<QPalette>& desktop() {
    static std::optional<QPalette> palette;
    return palette;
}

// Tool tips keep a palette of their own, which the application's does not replace, so both are set
// together.
void usePalette(const QPalette& palette) {
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
}

// Whether the desktop chose an icon theme. Without one Qt names its fallback theme, which every
// theme builds on and holds the programs' own icons, not pictures of commands; looking there
// would only read its index.
bool desktopHasIconTheme() {
    const QString theme = QIcon::themeName();
    // Both tests are needed: the name may be empty, or be that of the fallback theme.
    return !theme.isEmpty() && theme != QIcon::fallbackThemeName();
}

} // namespace

QPalette lookPalette() {
    const Colours& c = kLook;
    QPalette palette;
    // Sets the active, inactive and disabled groups at once, so the disabled colours further down
    // must come after these calls or they would be overwritten.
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
    // Roles not listed here keep the shared colour when disabled: window text fades from 1e2a36 to
    // 727e8b, while the window behind it stays e4eaf1.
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

QPalette desktopPalette() {
    // Only the first call reads the application's palette. It has to come before usePalette() has
    // run, or the programs' own colours would be kept as the desktop's.
    if (!desktop())
        desktop() = QGuiApplication::palette();
    return *desktop();
}

void setDesktopPalette(const QPalette& palette) {
    // Replaces the kept copy only; the running application's colours change when a palette is next
    // chosen and applied.
    desktop() = palette;
}

bool isDark(const QPalette& palette) {
    // Both must be below half, so dark windows with white edit areas do not count as dark. The
    // programs' own window colour e4eaf1 has a lightness of (241 + 228) / 2 / 255, about 0.92.
    return palette.color(QPalette::Active, QPalette::Window).lightnessF() < 0.5 &&
           palette.color(QPalette::Active, QPalette::Base).lightnessF() < 0.5;
}

bool followsDesktopColours() {
    // Spaces around the value are ignored, so " 1 " counts as "1". Anything other than the two
    // digits, an empty value included, leaves the decision to the desktop's palette.
    const QString stored = settings::text(settings::kDesktopColours).trimmed();
    if (stored == QLatin1String("1"))
        return true;
    if (stored == QLatin1String("0"))
        return false;
    return isDark(desktopPalette());
}

QPalette chosenPalette(bool followDesktop) {
    return followDesktop ? desktopPalette() : lookPalette();
}

void setFollowDesktopColours(bool follow) {
    settings::setText(settings::kDesktopColours,
                      follow ? QStringLiteral("1") : QStringLiteral("0"));
    // Only the palette changes here; the widget style stays as it is.
    usePalette(chosenPalette(follow));
}

bool applyStyle(QApplication& app, Look look) {
    // Set before the style is tried, so the window has its icon even when the function returns
    // false.
    app.setWindowIcon(
        icon(look == Look::Fenmoor ? QStringLiteral("fenmoor") : QStringLiteral("tidewell")));
    desktopPalette(); // what the desktop gave, before the look replaces it
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!fusion)
        return false;
    QApplication::setStyle(fusion); // the application takes it over
    // The setting may be unset, in which case this asks whether the kept desktop palette is dark;
    // that is why the palette was kept above.
    usePalette(chosenPalette(followsDesktopColours()));
    return true;
}

void initResources() {
    // The initialiser returns nothing, so the comma supplies a value for the static, whose
    // initialisation the language runs just once, however often this is called.
    static const bool done = (initIconResource(), true);
    Q_UNUSED(done);
}

QString themeIconName(const QString& name) {
    // An unknown name yields an empty string, which icon() takes as "bundled only".
    return themeNames().value(name);
}

QIcon icon(const QString& name) {
    initResources();
    const QIcon bundled = bundledIcon(name);
    const QString themed = themeIconName(name);
    // With a desktop theme, "open" is looked up as "document-open", and the bundled picture steps
    // in if the theme has none.
    return themed.isEmpty() || !desktopHasIconTheme() ? bundled : QIcon::fromTheme(themed, bundled);
}

} // namespace fenmoor::ui
