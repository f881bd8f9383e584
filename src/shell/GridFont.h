#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QSettings;

namespace fenmoor {

// The font of the main window's grids as the settings keep it: the face name, a character set
// number, a colour, a size in points and a style, written "name,charset,colour,size,style"
// ("Tahoma,1,0,10,0"). The colour is a signed 32-bit number with red in the lowest byte; the
// style adds 1 bold, 2 italic, 4 underline, 8 strike-out.
struct GridFont {
    QFont font;
    int charset = 1;
    qint32 color = 0;

    // The font a missing settings value stands for: Tahoma, the default character set, black, 10
    // points, plain.
    static GridFont designed();

    // The colour the grid's text is drawn in.
    QColor textColor() const;

    // The settings value of this font.
    QString toValue() const;
    // Changes what a settings value sets and keeps the rest: a part takes effect only when a
    // comma follows it (the style, which is last, when four commas precede it), a blank part
    // changes nothing, and a number part that is not a number keeps its current value.
    void apply(const QString& value);
};

// Writes and reads the grids' font of the settings (settings::kGridFont).
void saveGridFont(QSettings& settings, const GridFont& font);
void loadGridFont(QSettings& settings, GridFont& font);

} // namespace fenmoor
