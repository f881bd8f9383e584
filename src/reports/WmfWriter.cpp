/*
 * Draws each report page as a separate Windows metafile. pageBytes gathers the drawing records in
 * a Records object: the coordinate setup, the fonts and pen, the texts, the rules, then the
 * clean-up. The two headers are put in front only afterwards, since they hold the total size, the
 * object count and the largest record. Fonts and the pen are referred to by number, so the order
 * in which they are created has to match the numbers given out.
 */
#include "reports/WmfWriter.h"

#include "reports/ExportFile.h"

#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace fenmoor::report {
namespace {

constexpr int kUnitsPerMm = 10;
// The same scale as kUnitsPerMm, 25.4 times 10; the two must change together.
constexpr int kUnitsPerInch = 254;

// Record functions.
constexpr quint16 kEof = 0x0000;
constexpr quint16 kSetBkMode = 0x0102;
constexpr quint16 kSetMapMode = 0x0103;
constexpr quint16 kSelectObject = 0x012D;
constexpr quint16 kSetTextAlign = 0x012E;
constexpr quint16 kDeleteObject = 0x01F0;
constexpr quint16 kSetTextColor = 0x0209;
constexpr quint16 kSetWindowOrg = 0x020B;
constexpr quint16 kSetWindowExt = 0x020C;
constexpr quint16 kLineTo = 0x0213;
constexpr quint16 kMoveTo = 0x0214;
constexpr quint16 kCreatePenIndirect = 0x02FA;
constexpr quint16 kCreateFontIndirect = 0x02FB;
constexpr quint16 kTextOut = 0x0521;
constexpr quint16 kExtTextOut = 0x0A32;
constexpr quint16 kExtTextOutClipped = 0x0004;

constexpr quint16 kTransparent = 1;
constexpr quint16 kAnisotropic = 8;
constexpr quint16 kTextAlignLeftTop = 0;
constexpr quint16 kTextAlignRightTop = 2;

// Coordinates are 16-bit, so anything beyond 3276.7 mm is held at the limit instead of wrapping
// round to the other side.
qint16 units(double mm) {
    return qint16(std::clamp<long>(std::lround(mm * kUnitsPerMm), -32768, 32767));
}

// Collects records and remembers the size of the largest one, which the file header needs.
class Records {
public:
    void add(quint16 function, const QByteArray& params) {
        // Sizes count 16-bit words: two for the size, one for the function, then the parameters
        // rounded up. Five bytes of parameters give 3 + 3 = 6 words, the last byte being padding.
        const quint32 words = 3 + quint32(params.size() + 1) / 2;
        put32(words);
        put16(function);
        data_ += params;
        if (params.size() % 2)
            data_ += '\0';
        maxRecord_ = std::max(maxRecord_, words);
    }
    const QByteArray& data() const { return data_; }
    quint32 maxRecord() const { return maxRecord_; }

    // Keeps the low 16 bits of each value, so negative numbers are stored in two's complement.
    static QByteArray words(std::initializer_list<qint32> values) {
        QByteArray out;
        for (qint32 v : values) {
            char b[2];
            qToLittleEndian(quint16(v), b);
            out.append(b, 2);
        }
        return out;
    }

private:
    void put16(quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        data_.append(b, 2);
    }
    void put32(quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        data_.append(b, 4);
    }
    QByteArray data_;
    quint32 maxRecord_ = 3;
};

// A negative height asks for the em height rather than the cell height: 10 points are 3.53 mm,
// stored as -35. The face name is cut to 31 bytes to leave room for the closing zero in its 32.
QByteArray fontParams(const ReportFont& font) {
    QByteArray params = Records::words({
        -std::max(1, int(std::lround(font.pointSize * 25.4 / 72 * kUnitsPerMm))), // em height
        0, // width: the face's own
        0,
        0, // no escapement or orientation
        font.bold ? 700 : 400,
    });
    params += char(0); // italic
    params += char(0); // underline
    params += char(0); // strike-out
    params += char(0); // ANSI character set
    params += char(0); // default output precision
    params += char(0); // default clip precision
    params += char(0); // default quality
    params += char(0); // default pitch and family
    QByteArray face = toCp1252(font.family.isEmpty() ? QStringLiteral("Arial") : font.family);
    params += face.left(31);
    params += '\0';
    return params;
}

QByteArray pageBytes(const ReportDocument& document, const ReportPage& page) {
    // The object table: every font of the page, then the pen; made once, deleted at the end.
    std::map<std::tuple<QString, double, bool>, int> fonts;
    for (const TextBox& box : page.texts)
        fonts.emplace(std::tuple(box.font.family, box.font.pointSize, box.font.bold), 0);
    int objects = 0;
    Records records;
    records.add(kSetMapMode, Records::words({kAnisotropic}));
    records.add(kSetWindowOrg, Records::words({0, 0}));
    const qint16 width = units(document.paperWidth);
    const qint16 height = units(document.paperHeight);
    // Metafile records hold parameters in the reverse of the drawing call's order, hence height
    // before width here and y before x below.
    records.add(kSetWindowExt, Records::words({height, width}));
    records.add(kSetBkMode, Records::words({kTransparent}));
    records.add(kSetTextColor, Records::words({0, 0}));
    // Numbers follow the order of creation, as a player puts each new object in the lowest free
    // slot. With three fonts they are 0 to 2 and the pen is 3.
    for (auto& [key, index] : fonts) {
        index = objects++;
        ReportFont font{std::get<0>(key), std::get<1>(key), std::get<2>(key)};
        records.add(kCreateFontIndirect, fontParams(font));
    }
    const int pen = objects++;
    records.add(kCreatePenIndirect, Records::words({0, 3, 0, 0, 0})); // solid, 0.3 mm, black

    // Neither starting value matches a real one, so the first text drawn selects its font and sets
    // its alignment; later texts do so only on a change.
    int selectedFont = -1;
    quint16 align = 0xFFFF;
    for (const TextBox& box : page.texts) {
        if (box.text.isEmpty())
            continue;
        // Cannot fail: the first loop entered the font of every text on the page.
        const int font = fonts.at(std::tuple(box.font.family, box.font.pointSize, box.font.bold));
        if (font != selectedFont) {
            records.add(kSelectObject, Records::words({font}));
            selectedFont = font;
        }
        const bool right = box.align == Align::Right;
        const quint16 wanted = right ? kTextAlignRightTop : kTextAlignLeftTop;
        if (wanted != align) {
            records.add(kSetTextAlign, Records::words({wanted}));
            align = wanted;
        }
        const QByteArray text = toCp1252(box.text).left(32767);
        // With right alignment the given point is the text's right end: a box at 150 mm that is 30
        // mm wide gives 1800.
        const qint16 x = units(right ? box.left + box.width : box.left);
        const qint16 y = units(box.top);
        QByteArray params;
        if (box.clip) {
            // Cut off at the box: position, length, options, then the box (left, top, right,
            // bottom) before the text.
            params = Records::words({y, x, qint32(text.size()), kExtTextOutClipped, units(box.left),
                                     y, units(box.left + box.width), units(box.top + box.height)});
            params += text;
            if (text.size() % 2)
                params += '\0';
            records.add(kExtTextOut, params);
            continue;
        }
        params = Records::words({qint32(text.size())});
        params += text;
        if (text.size() % 2)
            params += '\0';
        // In this record the position follows the text, so the padding above is needed to keep it
        // on a word boundary.
        params += Records::words({y, x});
        records.add(kTextOut, params);
    }
    if (!page.rules.empty()) {
        records.add(kSelectObject, Records::words({pen}));
        for (const RuleLine& rule : page.rules) {
            // The line runs through the middle of the rule; its thickness is the pen's, not the
            // rule's height.
            const qint16 y = units(rule.top + rule.height / 2);
            records.add(kMoveTo, Records::words({y, units(rule.left)}));
            records.add(kLineTo, Records::words({y, units(rule.right)}));
        }
    }
    for (int i = 0; i < objects; ++i)
        records.add(kDeleteObject, Records::words({i}));
    records.add(kEof, {});

    // The header, then the placeable header in front of it.
    QByteArray out;
    auto put16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    auto put32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    put32(0x9AC6CDD7);
    put16(0);
    put16(0);
    put16(0);
    put16(quint16(width));
    put16(quint16(height));
    put16(kUnitsPerInch);
    put32(0);
    quint16 checksum = 0;
    // The checksum is the XOR of the ten words written so far, so it must be worked out before
    // anything else is added to `out`.
    for (int i = 0; i < 20; i += 2)
        checksum ^= qFromLittleEndian<quint16>(out.constData() + i);
    put16(checksum);

    constexpr quint32 kHeaderWords = 9;
    put16(1); // in memory, not on disk
    put16(quint16(kHeaderWords));
    put16(0x0300);
    // The size in words of this header and the records; the placeable header in front is not
    // counted.
    put32(kHeaderWords + quint32(records.data().size() / 2));
    put16(quint16(objects));
    put32(records.maxRecord());
    put16(0);
    out += records.data();
    return out;
}

} // namespace

std::vector<QByteArray> wmfPages(const ReportDocument& document) {
    std::vector<QByteArray> pages;
    for (const ReportPage& page : document.pages)
        pages.push_back(pageBytes(document, page));
    return pages;
}

QString wmfPagePath(const QString& path, int index) {
    if (index == 0)
        return path;
    const QFileInfo info(path);
    const QString number = QStringLiteral("_%1").arg(index + 1);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the file name is searched for a dot, so "out.d/budget" becomes "out.d/budget_2". A dot
    // at the very start is no extension: ".wmf" becomes ".wmf_2".
    const QString named = dot > 0 ? name.left(dot) + number + name.mid(dot) : name + number;
    return path.left(path.size() - name.size()) + named;
}

} // namespace fenmoor::report
