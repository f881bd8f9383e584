/*
 * Checks the look of the programs by measurement: contrast ratios of palette and drawn colours,
 * the pixels of the bundled pictures, and the style, palette and icon the application ends up
 * with. Small helpers supply a dark and a light desktop palette and measure where the ink of a
 * picture sits. The tests that apply a style change the application's palette and depend on a
 * stored setting, so they fix the desktop palette and that setting before applying. The tests that
 * open picture files by resource path call initResources first.
 */
#include "ui/Style.h"

#include "GuiTestMain.h"
#include "common/Settings.h"
#include "document/Colours.h"

#include <QFile>
#include <QImage>
#include <QStyle>
#include <QToolTip>
#include <cmath>

using fenmoor::contrastRatio;
using fenmoor::ui::Look;

namespace {

// A dark desktop as a desktop theme gives it: dark windows and grids, light text, a blue
// selection; and a light one, Qt's own default.
QPalette darkDesktop() {
    // The two-colour constructor takes the button colour, then the window colour, and derives the
    // other roles. The setColor calls after it name no colour group, so they override a role for
    // active, inactive and disabled widgets alike.
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2d, 0x2d, 0x2d));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

QPalette lightDesktop() {
    // White is the button colour and the light grey the window; with a window this light, Qt
    // derives black text on a white base.
    return QPalette(Qt::white, QColor(0xef, 0xef, 0xef));
}

// Where the opaque pixels of a picture sit, from 0 (top row) to 1 (bottom row); -1 if none.
double inkHeight(const QImage& image) {
    // Takes the mean of the row centres, weighted by alpha. In a picture 16 rows high with ink in
    // row 3 alone, the result is 3.5 / 16, about 0.22. The half keeps the result above 0 even for
    // ink in the top row, so a check for > 0 means that there is ink.
    double weighted = 0;
    double total = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            weighted += alpha * (y + 0.5) / image.height();
            total += alpha;
        }
    }
    // A null image has no rows to loop over, so it gives -1 just as a fully transparent one does;
    // callers that must tell them apart check the size too.
    return total > 0 ? weighted / total : -1;
}

// These names go into resource paths as they stand, so a name added here needs a 16-pixel and a
// 32-pixel drawing and the 64-pixel double of the latter.
const QStringList kToolbarPictures = {
    "new",    "open",   "preview", "income", "expense", "update", "calculator", "help", "save-as",
    "export", "backup", "restore", "about",  "edit",    "delete", "password",   "close"};

} // namespace

// The application object and the stored setting outlive a slot, so a test that depends on the
// palette or the setting has to put both in a known state itself.
class StyleTest : public QObject {
    Q_OBJECT
private slots:
    void textStaysReadable_data();
    void textStaysReadable();
    void drawnColoursStayReadable_data();
    void drawnColoursStayReadable();
    void applyStyleGivesFusionWithTheLook_data();
    void applyStyleGivesFusionWithTheLook();
    void desktopColoursFollowTheSetting_data();
    void desktopColoursFollowTheSetting();
    void picturesAreDrawnForTwiceTheSize();
    void everyPictureIsBundledInItsSizes();
    void picturesAreDrawnAsQtDrawsTheirFiles_data();
    void picturesAreDrawnAsQtDrawsTheirFiles();
    void sortIndicatorsPointTheRightWay();
};

void StyleTest::textStaysReadable_data() {
    QTest::addColumn<QPalette::ColorGroup>("group");
    QTest::addColumn<QPalette::ColorRole>("text");
    QTest::addColumn<QPalette::ColorRole>("background");
    QTest::addColumn<double>("minimum");

    // Normal text needs 4.5:1; greyed-out text of disabled widgets must still be legible (3:1).
    struct Pair {
        const char* name;
        QPalette::ColorGroup group;
        QPalette::ColorRole text, background;
        double minimum;
    };
    // The group is part of a row because a palette holds separate colours for active, inactive and
    // disabled widgets: a selection that reads well in the focused window may not do so in
    // another.
    const Pair pairs[] = {
        {"window text", QPalette::Active, QPalette::WindowText, QPalette::Window, 4.5},
        {"text", QPalette::Active, QPalette::Text, QPalette::Base, 4.5},
        {"alternate rows", QPalette::Active, QPalette::Text, QPalette::AlternateBase, 4.5},
        {"buttons", QPalette::Active, QPalette::ButtonText, QPalette::Button, 4.5},
        {"selection", QPalette::Active, QPalette::HighlightedText, QPalette::Highlight, 4.5},
        {"selection, unfocused", QPalette::Inactive, QPalette::HighlightedText, QPalette::Highlight,
         4.5},
        {"tool tips", QPalette::Active, QPalette::ToolTipText, QPalette::ToolTipBase, 4.5},
        {"links", QPalette::Active, QPalette::Link, QPalette::Base, 4.5},
        {"visited links", QPalette::Active, QPalette::LinkVisited, QPalette::Base, 4.5},
        {"links on windows", QPalette::Active, QPalette::Link, QPalette::Window, 4.5},
        {"placeholder", QPalette::Active, QPalette::PlaceholderText, QPalette::Base, 3.0},
        {"disabled label", QPalette::Disabled, QPalette::WindowText, QPalette::Window, 3.0},
        {"disabled entry", QPalette::Disabled, QPalette::Text, QPalette::Base, 3.0},
        {"disabled button", QPalette::Disabled, QPalette::ButtonText, QPalette::Button, 3.0},
        {"disabled selection", QPalette::Disabled, QPalette::HighlightedText, QPalette::Highlight,
         3.0},
    };
    // addRow formats its first argument as printf does, so the name is passed through "%s" and a
    // percent sign in it would stay plain text.
    for (const Pair& pair : pairs)
        QTest::addRow("%s", pair.name)
            << pair.group << pair.text << pair.background << pair.minimum;
}

void StyleTest::textStaysReadable() {
    QFETCH(QPalette::ColorGroup, group);
    QFETCH(QPalette::ColorRole, text);
    QFETCH(QPalette::ColorRole, background);
    QFETCH(double, minimum);

    // The palette is taken straight from the look, so the result does not depend on what an
    // earlier test applied to the application.
    const QPalette palette = fenmoor::ui::lookPalette();
    const double ratio =
        contrastRatio(palette.color(group, text), palette.color(group, background));
    QVERIFY2(ratio >= minimum, qPrintable(QStringLiteral("contrast %1 between %2 and %3")
                                              .arg(ratio, 0, 'f', 2)
                                              .arg(palette.color(group, text).name(),
                                                   palette.color(group, background).name())));
}

// The colours the program draws itself on a palette it does not choose: the red of negative
// balances in the grids, and the grid font's stored colour (black by design, red or a pale
// grey by the user's choice), on the programs' own look and on light and dark desktops.
void StyleTest::drawnColoursStayReadable_data() {
    QTest::addColumn<QColor>("wanted");
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QPalette::ColorRole>("background");
    // Three palettes, two row backgrounds, and the negative balance plus three font colours on
    // each make 3 * 2 * 4 = 24 rows.
    const std::pair<const char*, QPalette> palettes[] = {{"own look", fenmoor::ui::lookPalette()},
                                                         {"light desktop", lightDesktop()},
                                                         {"dark desktop", darkDesktop()}};
    // On the white base of the light desktop, red has a contrast of about 4.0 and the pale grey
    // about 1.4, so both must change to reach 4.5, while black has 21 and must come back
    // untouched.
    const std::pair<const char*, QColor> fonts[] = {
        {"black font", Qt::black}, {"red font", Qt::red}, {"pale font", QColor(0xdd, 0xdd, 0xdd)}};
    for (const auto& [name, palette] : palettes) {
        for (const auto role : {QPalette::Base, QPalette::AlternateBase}) {
            const char* rows = role == QPalette::Base ? "rows" : "alternate rows";
            // The invalid QColor marks a negative balance: nobody chose a colour for it, and the
            // test branches on isValid.
            QTest::addRow("negative balance, %s, %s", name, rows) << QColor() << palette << role;
            for (const auto& [font, colour] : fonts)
                QTest::addRow("%s, %s, %s", font, name, rows) << colour << palette << role;
        }
    }
}

void StyleTest::drawnColoursStayReadable() {
    QFETCH(QColor, wanted);
    QFETCH(QPalette, palette);
    QFETCH(QPalette::ColorRole, background);
    const QColor ground = palette.color(QPalette::Active, background);
    // A chosen colour is adapted to the ground by readableOn; for a negative balance the colour is
    // worked out from the ground alone. Both results then have to meet the same 4.5.
    const QColor drawn = wanted.isValid() ? fenmoor::readableOn(wanted, ground)
                                          : fenmoor::negativeAmountColour(ground);
    const double ratio = contrastRatio(drawn, ground);
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("contrast %1 between %2 and %3")
                                          .arg(ratio, 0, 'f', 2)
                                          .arg(drawn.name(), ground.name())));
    // A colour changed to be read keeps its hue: red stays red.
    const QColor reference = wanted.isValid() ? wanted : QColor(Qt::red);
    // hslHue is -1 for black and greys, which have no hue to keep, and 0 for pure red, so the
    // comparison has to be >= 0 for red to be checked.
    if (reference.hslHue() >= 0)
        QCOMPARE(drawn.hslHue(), reference.hslHue());
    // One that reads already is left as chosen.
    if (wanted.isValid() && contrastRatio(wanted, ground) >= 4.5)
        QCOMPARE(drawn, wanted);
}

void StyleTest::applyStyleGivesFusionWithTheLook_data() {
    QTest::addColumn<Look>("program");
    QTest::addColumn<Look>("other");
    QTest::newRow("Fenmoor") << Look::Fenmoor << Look::Tidewell;
    QTest::newRow("Tidewell") << Look::Tidewell << Look::Fenmoor;
}

// Both programs wear the same look; only their icons differ.
void StyleTest::applyStyleGivesFusionWithTheLook() {
    QFETCH(Look, program);
    QFETCH(Look, other);
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // With a light desktop and no stored choice the programs wear their own look. A dark desktop
    // or a leftover "1" would bring in the desktop's colours, and the comparisons with lookPalette
    // would fail.
    fenmoor::ui::setDesktopPalette(lightDesktop());
    fenmoor::openSettings()->remove(fenmoor::settings::path(fenmoor::settings::kDesktopColours));

    // Applied over the other program's, so that nothing left from a first call passes.
    QVERIFY(fenmoor::ui::applyStyle(*app, other));
    QVERIFY(fenmoor::ui::applyStyle(*app, program));

    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
    const QPalette expected = fenmoor::ui::lookPalette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Highlight, QPalette::Button}) {
        QCOMPARE(QApplication::palette().color(QPalette::Active, role),
                 expected.color(QPalette::Active, role));
    }
    // Disabled colours sit in a group of their own, so the active ones being right says nothing
    // about them.
    QCOMPARE(QApplication::palette().color(QPalette::Disabled, QPalette::WindowText),
             expected.color(QPalette::Disabled, QPalette::WindowText));
    // QToolTip keeps a palette apart from the application's, so it is checked separately.
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase),
             expected.color(QPalette::ToolTipBase));

    // QIcon has no equality operator, so the window icon is compared with the expected one by the
    // pixels both draw at 64.
    const QIcon programIcon = fenmoor::ui::icon(
        program == Look::Fenmoor ? QStringLiteral("fenmoor") : QStringLiteral("tidewell"));
    QCOMPARE(QApplication::windowIcon().pixmap(64).toImage(), programIcon.pixmap(64).toImage());
}

void StyleTest::desktopColoursFollowTheSetting_data() {
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<QString>("stored"); // "Settings"/"DesktopColours"; null: never set
    QTest::addColumn<bool>("follows");
    // With nothing stored the desktop decides: a light one leaves the programs' own look in place,
    // a dark one is followed. A stored "0" or "1" overrules that either way.
    QTest::newRow("unset, light desktop") << lightDesktop() << QString() << false;
    QTest::newRow("unset, dark desktop") << darkDesktop() << QString() << true;
    QTest::newRow("off on a dark desktop") << darkDesktop() << "0" << false;
    QTest::newRow("on on a light desktop") << lightDesktop() << "1" << true;
    // Text that is neither "0" nor "1" counts as unset, so the dark desktop is followed here.
    QTest::newRow("not a choice: the desktop decides") << darkDesktop() << "maybe" << true;
}

void StyleTest::desktopColoursFollowTheSetting() {
    QFETCH(QPalette, desktop);
    QFETCH(QString, stored);
    QFETCH(bool, follows);
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // The desktop palette has to be set before the choice is asked for, since the answer depends
    // on it when nothing valid is stored.
    fenmoor::ui::setDesktopPalette(desktop);
    {
        // The block lets go of the settings object before the choice is read back. A null text
        // removes the entry, which is a different case from storing an empty one.
        auto settings = fenmoor::openSettings();
        if (stored.isNull())
            settings->remove(fenmoor::settings::path(fenmoor::settings::kDesktopColours));
        else
            fenmoor::settings::setText(*settings, fenmoor::settings::kDesktopColours, stored);
    }
    QCOMPARE(fenmoor::ui::followsDesktopColours(), follows);
    QVERIFY(fenmoor::ui::applyStyle(*app, Look::Fenmoor));
    const QPalette expected = follows ? desktop : fenmoor::ui::lookPalette();
    QCOMPARE(QApplication::palette().color(QPalette::Base), expected.color(QPalette::Base));
    QCOMPARE(QApplication::palette().color(QPalette::Window), expected.color(QPalette::Window));

    // Switching it is remembered for both programs and takes effect at once.
    fenmoor::ui::setFollowDesktopColours(!follows);
    QCOMPARE(fenmoor::ui::followsDesktopColours(), !follows);
    const QPalette switched = !follows ? desktop : fenmoor::ui::lookPalette();
    // applyStyle is not called again, so the switch itself must have changed the palette of the
    // application and of the tool tips. For the unset dark desktop that means going from the
    // desktop's colours to the look's.
    QCOMPARE(QApplication::palette().color(QPalette::Base), switched.color(QPalette::Base));
    QCOMPARE(QToolTip::palette().color(QPalette::Window), switched.color(QPalette::Window));
    // The choice would outlast this row. A failed check returns before reaching this line, so rows
    // still need their own set-up at the start.
    fenmoor::openSettings()->remove(fenmoor::settings::path(fenmoor::settings::kDesktopColours));
}

// At 200 % a toolbar picture is drawn from pixels made for that size, not blown up: the 64-pixel
// drawing for 32, the 32-pixel one for 16, and the sort arrows' own doubles.
void StyleTest::picturesAreDrawnForTwiceTheSize() {
    // The drawings are opened by resource path below, which works once the resources are
    // registered.
    fenmoor::ui::initResources();
    for (const QString& name : kToolbarPictures) {
        const QIcon icon = fenmoor::ui::icon(name);
        const QImage drawn64(QStringLiteral(":/icons/32/%1@2x.png").arg(name));
        // QImage::size counts device pixels: 32 units at a ratio of 2 are 64 pixels.
        QCOMPARE(drawn64.size(), QSize(64, 64));
        QVERIFY2(inkHeight(drawn64) > 0, qPrintable(name));
        if (!fenmoor::ui::themeIconName(name).isEmpty())
            continue; // a desktop theme may draw this one
        // The pixmap's image may come in another pixel format, and images of different formats
        // never compare equal, so it is converted to the format of the file first.
        QCOMPARE(icon.pixmap(QSize(32, 32), 2.0).toImage().convertToFormat(drawn64.format()),
                 drawn64);
        QImage drawn32(QStringLiteral(":/icons/32/%1.png").arg(name));
        drawn32.setDevicePixelRatio(2.0); // the 32-pixel drawing, shown as 16 at 200 %
        const QImage shown16 =
            icon.pixmap(QSize(16, 16), 2.0).toImage().convertToFormat(drawn32.format());
        QVERIFY2(shown16 == drawn32, qPrintable(name));
    }
    // The arrows are drawn for 16 units, so their doubles measure 16 * 2 = 32 pixels.
    for (const char* arrow : {"sort-up", "sort-down"}) {
        const QImage drawn(QStringLiteral(":/icons/sort/%1@2x.png").arg(QLatin1String(arrow)));
        QCOMPARE(drawn.size(), QSize(32, 32));
        QCOMPARE(fenmoor::ui::icon(QLatin1String(arrow))
                     .pixmap(QSize(16, 16), 2.0)
                     .toImage()
                     .convertToFormat(drawn.format()),
                 drawn);
    }
}

void StyleTest::everyPictureIsBundledInItsSizes() {
    fenmoor::ui::initResources();
    for (const QString& name : kToolbarPictures) {
        for (int size : {16, 32}) {
            const QString path = QStringLiteral(":/icons/%1/%2.png").arg(size).arg(name);
            const QImage image(path);
            // A file that is missing or cannot be read gives a null image of size 0 by 0, so this
            // check catches that as well as a wrong size.
            QVERIFY2(image.size() == QSize(size, size), qPrintable(path));
            // A fully transparent picture has the right size but measures -1 here.
            QVERIFY2(inkHeight(image) > 0, qPrintable(path + " is empty"));
        }
        QVERIFY2(!fenmoor::ui::icon(name).pixmap(32).isNull(), qPrintable(name));
    }
    for (const QString& name : {QStringLiteral("fenmoor"), QStringLiteral("tidewell")}) {
        const QList<QSize> sizes = fenmoor::ui::icon(name).availableSizes();
        QVERIFY2(sizes.contains(QSize(64, 64)) && sizes.contains(QSize(128, 128)) &&
                     sizes.contains(QSize(256, 256)),
                 qPrintable(name));
    }
    // An unknown name must give a null icon, which callers can test for, and not an icon that
    // draws nothing.
    QVERIFY(fenmoor::ui::icon(QStringLiteral("no-such-picture")).isNull());
}

// The icons read their files only when drawn, and draw what Qt's own icon of the same drawings
// draws: the drawing made for the ratio of device pixels, the nearest in size, made smaller but
// never larger, disabled and selected as the style makes them.
void StyleTest::picturesAreDrawnAsQtDrawsTheirFiles_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::newRow("a drawing's own size") << "income" << 32 << 1.0 << QIcon::Normal;
    QTest::newRow("between two drawings") << "income" << 24 << 1.0 << QIcon::Normal;
    QTest::newRow("the large drawing, smaller") << "update" << 48 << 1.0 << QIcon::Normal;
    QTest::newRow("larger than any drawing") << "income" << 128 << 1.0 << QIcon::Normal;
    // The sizes are in units and the ratio multiplies them: 16 at 1.5 asks for 24 pixels, between
    // the 16-pixel and 32-pixel drawings.
    QTest::newRow("at 150 %") << "edit" << 16 << 1.5 << QIcon::Normal;
    QTest::newRow("at 200 %") << "expense" << 32 << 2.0 << QIcon::Normal;
    QTest::newRow("disabled, made smaller") << "income" << 20 << 1.0 << QIcon::Disabled;
    QTest::newRow("disabled at 200 %") << "backup" << 16 << 2.0 << QIcon::Disabled;
    // 48 * 2 asks for 96 pixels, more than the 64 of the largest toolbar drawing.
    QTest::newRow("at 200 %, larger than any drawing") << "update" << 48 << 2.0 << QIcon::Normal;
    QTest::newRow("at 300 %") << "income" << 16 << 3.0 << QIcon::Normal;
    QTest::newRow("a sort arrow at 200 %") << "sort-down" << 16 << 2.0 << QIcon::Normal;
    QTest::newRow("selected") << "expense" << 32 << 1.0 << QIcon::Selected;
    QTest::newRow("a disabled sort arrow") << "sort-up" << 16 << 1.0 << QIcon::Disabled;
    QTest::newRow("the program's icon") << "fenmoor" << 100 << 1.0 << QIcon::Normal;
    // 300 is above the largest program drawing, 256, just as 100 in the row before lies between
    // the 64 and 128 ones.
    QTest::newRow("the program's largest") << "tidewell" << 300 << 1.0 << QIcon::Normal;
}

void StyleTest::picturesAreDrawnAsQtDrawsTheirFiles() {
    QFETCH(QString, picture);
    QFETCH(int, size);
    QFETCH(double, ratio);
    QFETCH(QIcon::Mode, mode);
    fenmoor::ui::initResources();
    // Each drawing added as a file, and the 32-pixel one again as the 16's double.
    QIcon qts;
    // The list covers toolbar pictures, sort arrows and program icons together; the check for
    // existence leaves the files that belong to the picture of this row.
    for (const char* path :
         {":/icons/16/%1.png", ":/icons/32/%1.png", ":/icons/32/%1@2x.png", ":/icons/sort/%1.png",
          ":/icons/sort/%1@2x.png", ":/icons/app/%1-64.png", ":/icons/app/%1-128.png",
          ":/icons/app/%1-256.png"}) {
        const QString file = QString::fromLatin1(path).arg(picture);
        if (QFile::exists(file))
            qts.addFile(file);
    }
    // The 32-pixel drawing has no "@2x" in its name, so Qt would not take it for a double by
    // itself. At a ratio of 2 its 32 pixels count as 16 units.
    if (QFile::exists(QStringLiteral(":/icons/16/%1.png").arg(picture))) {
        QPixmap doubled(QStringLiteral(":/icons/32/%1.png").arg(picture));
        doubled.setDevicePixelRatio(2.0);
        qts.addPixmap(doubled);
    }
    const QIcon ours = fenmoor::ui::icon(picture);
    // Lists are equal only in the same order, so the sizes must be reported in the order Qt gives
    // them too.
    QCOMPARE(ours.availableSizes(), qts.availableSizes());
    QCOMPARE(ours.actualSize(QSize(size, size)), qts.actualSize(QSize(size, size)));
    const QPixmap expected = qts.pixmap(QSize(size, size), ratio, mode);
    const QPixmap drawn = ours.pixmap(QSize(size, size), ratio, mode);
    // The ratio may come out lower than the one asked for when no drawing is dense enough. It
    // decides how large the picture appears, which equal pixels alone would not show.
    QCOMPARE(drawn.devicePixelRatio(), expected.devicePixelRatio());
    // Both sides go to one format, so that a difference in storage does not fail pictures that
    // look the same.
    QCOMPARE(drawn.toImage().convertToFormat(QImage::Format_ARGB32),
             expected.toImage().convertToFormat(QImage::Format_ARGB32));
}

void StyleTest::sortIndicatorsPointTheRightWay() {
    const auto image = [](const char* name) {
        return fenmoor::ui::icon(QString::fromLatin1(name)).pixmap(16).toImage();
    };
    const QImage up = image("sort-up");
    const QImage down = image("sort-down");
    const QImage none = image("sort-none");
    QCOMPARE(up.size(), QSize(16, 16));
    // The empty picture must still have its full size; this also tells it from a missing one,
    // which would measure -1 below as well.
    QCOMPARE(none.size(), QSize(16, 16));
    // An arrow's head carries most of its ink: up's sits high, down's low.
    QVERIFY2(inkHeight(up) > 0 && inkHeight(up) < 0.5, qPrintable(QString::number(inkHeight(up))));
    // Being above 0.5 already rules out the -1 of an empty picture, whereas the check on the up
    // arrow needs its extra > 0 for that.
    QVERIFY2(inkHeight(down) > 0.5, qPrintable(QString::number(inkHeight(down))));
    QCOMPARE(inkHeight(none), -1.0);
}

FENMOOR_GUI_TEST_MAIN(StyleTest)
#include "StyleTest.moc"
