/*
 * Converts the grids' font between its one-line settings value and a QFont with a character set
 * number and a colour. Reading changes an existing font part by part, so parts that are missing or
 * malformed leave what was there. The designed font is made by the same parser from the setting's
 * default value, and writing puts the five parts out in the order in which the parser takes them.
 */
#include "shell/GridFont.h"

#include "common/Settings.h"

#include <QSettings>

namespace fenmoor {
namespace {

// Powers of two, so styles add up: bold and underlined is 1 + 4 = 5.
enum StyleBit { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

int styleOf(const QFont& font) {
    return (font.bold() ? Bold : 0) | (font.italic() ? Italic : 0) |
           (font.underline() ? Underline : 0) | (font.strikeOut() ? StrikeOut : 0);
}

void setStyle(QFont& font, int style) {
    // Each setter also clears: style 0 makes the font plain, and bits above 8 have no effect.
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    font.setStrikeOut(style & StrikeOut);
}

std::optional<int> number(const QString& text) {
    bool ok = false;
    // Base 10 only; text that is empty, not a number or beyond the range of int gives nullopt.
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

GridFont GridFont::designed() {
    GridFont designed;
    designed.apply(settings::defaultValue(settings::kGridFont));
    return designed;
}

QColor GridFont::textColor() const {
    // Negative numbers name system colours; the grid's own text colour stands for them.
    if (color < 0)
        return {};
    // 255 is pure red, and 16711680 (255 shifted left by 16) is pure blue.
    return QColor(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
}

QString GridFont::toValue() const {
    // A font sized in pixels has -1 for both sizes; apply() passes over such a size, since it
    // takes sizes above zero.
    const int points = font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF());
    // In one pass: a family name holding "%1" must not take the numbers' places.
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(font.family(), QString::number(charset), QString::number(color),
             QString::number(points), QString::number(styleOf(font)));
}

void GridFont::apply(const QString& value) {
    QString rest = value;
    // Cuts the text before the next comma off `rest`. With "Tahoma,1,0,10,0", four calls give
    // "Tahoma", "1", "0" and "10" and leave "0", the style, in `rest`. Without a comma nothing is
    // cut and apply() stops there.
    const auto takePart = [&rest]() -> std::optional<QString> {
        const qsizetype comma = rest.indexOf(QLatin1Char(','));
        if (comma < 0)
            return std::nullopt;
        const QString part = rest.left(comma).trimmed();
        rest = rest.mid(comma + 1);
        return part;
    };

    const std::optional<QString> name = takePart();
    if (!name)
        return;
    if (!name->isEmpty())
        font.setFamily(*name);

    const std::optional<QString> charsetPart = takePart();
    if (!charsetPart)
        return;
    if (const std::optional<int> value = number(*charsetPart))
        charset = *value;

    const std::optional<QString> colorPart = takePart();
    if (!colorPart)
        return;
    if (const std::optional<int> value = number(*colorPart))
        color = *value;

    const std::optional<QString> sizePart = takePart();
    if (!sizePart)
        return;
    if (const std::optional<int> value = number(*sizePart); value && *value > 0)
        font.setPointSize(*value);

    // Everything after the fourth comma is read as one number, so a further comma there makes it
    // invalid and the style stays.
    if (const std::optional<int> value = number(rest.trimmed()); value && *value >= 0)
        setStyle(font, *value);
}

void saveGridFont(QSettings& settings, const GridFont& font) {
    settings::setText(settings, settings::kGridFont, font.toValue());
}

void loadGridFont(QSettings& settings, GridFont& font) {
    font.apply(settings::text(settings, settings::kGridFont));
}

} // namespace fenmoor
