#include "ui/Style.h"

#include "GuiTestMain.h"

#include <QFile>
#include <QImage>
#include <QStyle>
#include <QToolTip>
#include <cmath>

using fenmoor::ui::Look;

namespace {

double luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// Contrast ratio as the accessibility guidelines define it: 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b) {
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// Where the opaque pixels of a picture sit, from 0 (top row) to 1 (bottom row); -1 if none.
double inkHeight(const QImage& image) {
    double weighted = 0;
    double total = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            weighted += alpha * (y + 0.5) / image.height();
            total += alpha;
        }
    }
    return total > 0 ? weighted / total : -1;
}

const QStringList kToolbarPictures = {
    "new",    "open",   "preview", "income", "expense", "update", "calculator", "help", "save-as",
    "export", "backup", "restore", "about",  "edit",    "delete", "password",   "close"};

} // namespace

class StyleTest : public QObject {
    Q_OBJECT
private slots:
    void textStaysReadable_data();
    void textStaysReadable();
    void applyStyleGivesFusionWithTheLook_data();
    void applyStyleGivesFusionWithTheLook();
    void everyPictureIsBundledInItsSizes();
    void sortIndicatorsPointTheRightWay();
};

void StyleTest::textStaysReadable_data() {
    QTest::addColumn<Look>("look");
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
    for (Look look : {Look::Fenmoor, Look::Tidewell}) {
        for (const Pair& pair : pairs) {
            QTest::addRow("%s: %s", look == Look::Fenmoor ? "Fenmoor" : "Tidewell", pair.name)
                << look << pair.group << pair.text << pair.background << pair.minimum;
        }
    }
}

void StyleTest::textStaysReadable() {
    QFETCH(Look, look);
    QFETCH(QPalette::ColorGroup, group);
    QFETCH(QPalette::ColorRole, text);
    QFETCH(QPalette::ColorRole, background);
    QFETCH(double, minimum);

    const QPalette palette = fenmoor::ui::lookPalette(look);
    const double ratio = contrast(palette.color(group, text), palette.color(group, background));
    QVERIFY2(ratio >= minimum, qPrintable(QStringLiteral("contrast %1 between %2 and %3")
                                              .arg(ratio, 0, 'f', 2)
                                              .arg(palette.color(group, text).name(),
                                                   palette.color(group, background).name())));
}

void StyleTest::applyStyleGivesFusionWithTheLook_data() {
    QTest::addColumn<Look>("look");
    QTest::addColumn<Look>("other");
    QTest::newRow("Fenmoor") << Look::Fenmoor << Look::Tidewell;
    QTest::newRow("Tidewell") << Look::Tidewell << Look::Fenmoor;
}

void StyleTest::applyStyleGivesFusionWithTheLook() {
    QFETCH(Look, look);
    QFETCH(Look, other);
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());

    // Applied over the other look, so that nothing left from a first call passes for success.
    QVERIFY(fenmoor::ui::applyStyle(*app, other));
    QVERIFY(fenmoor::ui::applyStyle(*app, look));

    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
    const QPalette expected = fenmoor::ui::lookPalette(look);
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Highlight, QPalette::Button}) {
        QCOMPARE(QApplication::palette().color(QPalette::Active, role),
                 expected.color(QPalette::Active, role));
    }
    QCOMPARE(QApplication::palette().color(QPalette::Disabled, QPalette::WindowText),
             expected.color(QPalette::Disabled, QPalette::WindowText));
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase),
             expected.color(QPalette::ToolTipBase));
    QVERIFY(fenmoor::ui::lookPalette(look).color(QPalette::Window) !=
            fenmoor::ui::lookPalette(other).color(QPalette::Window));

    const QIcon programIcon = fenmoor::ui::icon(look == Look::Fenmoor ? QStringLiteral("fenmoor")
                                                                      : QStringLiteral("tidewell"));
    QCOMPARE(QApplication::windowIcon().pixmap(64).toImage(), programIcon.pixmap(64).toImage());
}

void StyleTest::everyPictureIsBundledInItsSizes() {
    fenmoor::ui::initResources();
    for (const QString& name : kToolbarPictures) {
        for (int size : {16, 32}) {
            const QString path = QStringLiteral(":/icons/%1/%2.png").arg(size).arg(name);
            const QImage image(path);
            QVERIFY2(image.size() == QSize(size, size), qPrintable(path));
            QVERIFY2(inkHeight(image) > 0, qPrintable(path + " is empty"));
        }
        QVERIFY2(!fenmoor::ui::icon(name).pixmap(32).isNull(), qPrintable(name));
    }
    for (const QString& name : {QStringLiteral("fenmoor"), QStringLiteral("tidewell")}) {
        const QList<QSize> sizes = fenmoor::ui::icon(name).availableSizes();
        QVERIFY2(sizes.contains(QSize(64, 64)) && sizes.contains(QSize(256, 256)),
                 qPrintable(name));
    }
    QVERIFY(fenmoor::ui::icon(QStringLiteral("no-such-picture")).isNull());
}

void StyleTest::sortIndicatorsPointTheRightWay() {
    const auto image = [](const char* name) {
        return fenmoor::ui::icon(QString::fromLatin1(name)).pixmap(16).toImage();
    };
    const QImage up = image("sort-up");
    const QImage down = image("sort-down");
    const QImage none = image("sort-none");
    QCOMPARE(up.size(), QSize(16, 16));
    QCOMPARE(none.size(), QSize(16, 16));
    // An arrow's head carries most of its ink: up's sits high, down's low.
    QVERIFY2(inkHeight(up) > 0 && inkHeight(up) < 0.5, qPrintable(QString::number(inkHeight(up))));
    QVERIFY2(inkHeight(down) > 0.5, qPrintable(QString::number(inkHeight(down))));
    QCOMPARE(inkHeight(none), -1.0);
}

FENMOOR_GUI_TEST_MAIN(StyleTest)
#include "StyleTest.moc"
