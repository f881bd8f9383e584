/*
 * Writes a report as a BIFF8 workbook, the binary Excel format. xlsBytes takes the rows and
 * columns from tabulate, without rules, and numbers the fonts and cell formats in use. It then
 * builds each worksheet's stream, and after them the globals, which list where every sheet begins.
 * Cells refer to formats, and formats to fonts, by position alone, so the globals must write both
 * in the order of the numbers given out. The finished stream goes into a compound file.
 */
#include "reports/XlsWriter.h"

#include "reports/CompoundFile.h"
#include "reports/ReportTable.h"
#include "reports/SheetNames.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace fenmoor::report {
namespace {

// Record types.
constexpr quint16 kBof = 0x0809;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kCodePage = 0x0042;
constexpr quint16 kWindow1 = 0x003D;
constexpr quint16 kDateMode = 0x0022;
constexpr quint16 kFont = 0x0031;
constexpr quint16 kXf = 0x00E0;
constexpr quint16 kStyle = 0x0293;
constexpr quint16 kBoundSheet = 0x0085;
constexpr quint16 kDimensions = 0x0200;
constexpr quint16 kColInfo = 0x007D;
constexpr quint16 kLabel = 0x0204;
constexpr quint16 kWindow2 = 0x023E;

// Longer texts are cut to this length by labelText.
constexpr int kMaxLabelChars = 255;
constexpr int kStyleXfs = 15; // XF 0 to 14 are the built-in cell styles' records
constexpr int kDefaultCellXf = 15;
constexpr int kFirstOwnFont = 5;   // font index 4 does not exist in BIFF
constexpr double kMmPerChar = 1.9; // the width of a digit of 10-point Arial

// A growing buffer that stores numbers in little-endian order; record bodies and whole streams are
// both built in it.
class Bytes {
public:
    void u8(quint8 v) { data_.append(char(v)); }
    void u16(quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        data_.append(b, 2);
    }
    void u32(quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        data_.append(b, 4);
    }
    void raw(const QByteArray& bytes) { data_.append(bytes); }
    // The character data of a BIFF8 string: a flags byte, then one byte a character when every
    // character fits in one, otherwise UTF-16LE.
    void chars(const QString& text) {
        const bool wide =
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
        u8(wide ? 0x01 : 0x00);
        for (QChar c : text) {
            if (wide)
                u16(c.unicode());
            else
                u8(quint8(c.unicode()));
        }
    }
    const QByteArray& data() const { return data_; }
    int size() const { return int(data_.size()); }

private:
    QByteArray data_;
};

// The length field has 16 bits, so a body must stay below 65536 bytes. The longest label has 8 + 1
// + 2 * 255 = 519.
void record(Bytes& out, quint16 type, const Bytes& body) {
    out.u16(type);
    out.u16(quint16(body.size()));
    out.raw(body.data());
}

void bof(Bytes& out, quint16 kind) {
    Bytes b;
    b.u16(0x0600); // BIFF8
    b.u16(kind);   // 0x0005 workbook globals, 0x0010 worksheet
    b.u16(0x0DBB);
    b.u16(0x07CC);
    b.u32(0);
    b.u32(0x06);
    record(out, kBof, b);
}

void eof(Bytes& out) {
    record(out, kEof, Bytes());
}

// Identifies a font in the maps below. Fonts that differ in family, size or weight get records of
// their own; an empty family and "Arial" are different keys, though both are written as Arial.
struct FontKey {
    QString family;
    double size;
    bool bold;
    friend bool operator<(const FontKey& a, const FontKey& b) {
        return std::tie(a.family, a.size, a.bold) < std::tie(b.family, b.size, b.bold);
    }
};

void font(Bytes& out, const FontKey& key) {
    Bytes b;
    b.u16(quint16(std::lround(key.size * 20))); // twips
    b.u16(0);                                   // not italic, not struck out
    b.u16(0x7FFF);                              // the window text colour
    b.u16(key.bold ? 700 : 400);
    b.u16(0); // no super- or subscript
    b.u8(0);  // no underline
    b.u8(0);  // family
    b.u8(0);  // character set
    b.u8(0);
    // Cut to 31 characters, which also keeps the length within its single byte.
    const QString name = (key.family.isEmpty() ? QStringLiteral("Arial") : key.family).left(31);
    b.u8(quint8(name.size()));
    b.chars(name);
    record(out, kFont, b);
}

// With `ownAttributes` the record marks its font and alignment as the cell's own instead of taking
// them from the parent style. Texts that are not right-aligned get the general alignment, which
// places text at the left.
void xf(Bytes& out, quint16 fontIndex, bool style, bool right, bool ownAttributes) {
    Bytes b;
    b.u16(fontIndex);
    b.u16(0);                             // number format General
    b.u16(style ? 0xFFF5 : 0x0001);       // locked; a style's record has no parent
    b.u8(quint8((right ? 3 : 0) | 0x20)); // horizontal alignment, bottom
    b.u8(0);                              // no rotation
    b.u8(0);                              // no indent
    b.u8(style ? 0xF4 : (ownAttributes ? 0x18 : 0x00));
    b.u32(0); // no borders
    b.u32(0);
    b.u16(0x20C0); // pattern colours: automatic
    record(out, kXf, b);
}

// Cuts by UTF-16 code unit. When the cut falls inside a surrogate pair, the first half is dropped
// too, leaving 254 units rather than a broken character.
QString labelText(const QString& text) {
    QString clipped = text.left(kMaxLabelChars);
    if (clipped.size() == kMaxLabelChars && clipped.back().isHighSurrogate())
        clipped.chop(1);
    return clipped;
}

} // namespace

QByteArray xlsBytes(const ReportDocument& document) {
    const ReportTable table = tabulate(document);

    // Fonts: the body font (the one most texts use) is font 0; others follow from index 5.
    std::map<FontKey, int> fontUse;
    for (const TableRow& row : table.rows)
        for (const TableCell& cell : row.cells)
            ++fontUse[{cell.font.family, cell.font.pointSize, cell.font.bold}];
    // Stays the body font when the report has no texts.
    FontKey body{QStringLiteral("Arial"), 10, false};
    int bodyUse = 0;
    // The comparison is strict, so on a tie the font that sorts first wins.
    for (const auto& [key, use] : fontUse)
        if (use > bodyUse) {
            body = key;
            bodyUse = use;
        }
    std::map<FontKey, int> fontIndex{{body, 0}};
    // The map already holds the body font, hence the - 1: the first other font gets 5 + 1 - 1 = 5,
    // the next one 6.
    for (const auto& [key, use] : fontUse)
        if (!fontIndex.contains(key))
            fontIndex.emplace(key, kFirstOwnFont + int(fontIndex.size()) - 1);

    // Cell formats: font and alignment; the plain body text uses the default cell XF.
    std::map<std::pair<int, bool>, int> xfIndex{{{0, false}, kDefaultCellXf}};
    for (const TableRow& row : table.rows)
        for (const TableCell& cell : row.cells) {
            const int f = fontIndex.at({cell.font.family, cell.font.pointSize, cell.font.bold});
            const std::pair key{f, cell.align == Align::Right};
            // Each new pair of font and alignment takes the next number after the default: 16, 17
            // and so on.
            if (!xfIndex.contains(key))
                xfIndex.emplace(key, kDefaultCellXf + int(xfIndex.size()));
        }

    const int rowCount = int(table.rows.size());
    // Rounds up, so 65537 rows need two sheets; a report without rows still gets one, as a
    // workbook needs a sheet.
    const int sheetCount = std::max(1, (rowCount + kMaxSheetRows - 1) / kMaxSheetRows);

    // The worksheets' streams first: the globals record where each begins.
    std::vector<Bytes> sheets;
    for (int s = 0; s < sheetCount; ++s) {
        const int first = s * kMaxSheetRows;
        const int last = std::min(rowCount, first + kMaxSheetRows);
        Bytes sheet;
        bof(sheet, 0x0010);
        Bytes dims;
        dims.u32(0);
        // The end of the used range, one past the last row, counted within this sheet.
        dims.u32(quint32(last - first));
        dims.u16(0);
        dims.u16(quint16(table.columns.size()));
        dims.u16(0);
        record(sheet, kDimensions, dims);
        for (size_t c = 0; c < table.columns.size(); ++c) {
            Bytes info;
            info.u16(quint16(c));
            info.u16(quint16(c));
            // Widths are stored in 1/256 of a character: 38 mm are 20 characters, or 5120. The
            // limits keep a column at least one character wide and the value within 16 bits.
            const double chars = std::max(1.0, table.columns[c].width()) / kMmPerChar;
            info.u16(quint16(std::clamp(std::lround(chars * 256), 256L, 65535L)));
            info.u16(kDefaultCellXf);
            info.u16(0);
            info.u16(0);
            record(sheet, kColInfo, info);
        }
        for (int r = first; r < last; ++r) {
            for (const TableCell& cell : table.rows[size_t(r)].cells) {
                if (cell.text.isEmpty())
                    continue;
                // The lookups here cannot fail, since the loops above entered the font and
                // alignment of every cell, empty ones included.
                const int f = fontIndex.at({cell.font.family, cell.font.pointSize, cell.font.bold});
                const QString text = labelText(cell.text);
                Bytes label;
                // Row numbers start again on each sheet: row 65536 of the table is row 0 of the
                // second.
                label.u16(quint16(r - first));
                label.u16(quint16(cell.column));
                label.u16(quint16(xfIndex.at({f, cell.align == Align::Right})));
                label.u16(quint16(text.size()));
                label.chars(text);
                record(sheet, kLabel, label);
            }
        }
        Bytes window;
        window.u16(s == 0 ? 0x06B6 : 0x04B6); // grid, headers, zeros; the first sheet selected
        window.u16(0);
        window.u16(0);
        window.u32(64); // header colour: automatic
        window.u16(0);
        window.u16(0);
        window.u32(0);
        record(sheet, kWindow2, window);
        eof(sheet);
        sheets.push_back(sheet);
    }

    // The workbook globals, written twice: the first time to learn their size.
    auto globals = [&](quint32 firstSheetAt) {
        Bytes out;
        bof(out, 0x0005);
        Bytes codePage;
        codePage.u16(1200); // strings in UTF-16
        record(out, kCodePage, codePage);
        Bytes window;
        window.u16(0);
        window.u16(0);
        window.u16(0x4000);
        window.u16(0x2000);
        window.u16(0x0038);
        window.u16(0);
        window.u16(0);
        window.u16(1);
        window.u16(0x0258);
        record(out, kWindow1, window);
        Bytes dateMode;
        dateMode.u16(0);
        record(out, kDateMode, dateMode);
        // Four copies of the body font fill indexes 0 to 3. As 4 is skipped, the next record
        // written counts as 5, which is kFirstOwnFont.
        for (int i = 0; i < 4; ++i)
            font(out, body);
        std::vector<std::pair<int, FontKey>> own;
        for (const auto& [key, index] : fontIndex)
            if (index >= kFirstOwnFont)
                own.emplace_back(index, key);
        // The map is ordered by font, not by number, and a record's place is its index, so the
        // fonts are sorted by number before they are written. The cell formats below are sorted
        // for the same reason.
        std::sort(own.begin(), own.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& entry : own)
            font(out, entry.second);
        // These fill indexes 0 to 14, so the first cell format lands on 15, kDefaultCellXf.
        for (int i = 0; i < kStyleXfs; ++i)
            xf(out, 0, true, false, false);
        std::vector<std::pair<int, std::pair<int, bool>>> cells;
        for (const auto& [key, index] : xfIndex)
            cells.emplace_back(index, key);
        std::sort(cells.begin(), cells.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [index, key] : cells)
            xf(out, quint16(key.first), false, key.second, index != kDefaultCellXf);
        Bytes style;
        style.u16(0x8000); // the built-in style of XF 0
        style.u8(0);       // Normal
        style.u8(0xFF);
        record(out, kStyle, style);
        // Each sheet begins where the one before it ends: with globals of 1000 bytes and a first
        // sheet of 4000, the offsets are 1000 and 5000.
        quint32 at = firstSheetAt;
        for (int s = 0; s < sheetCount; ++s) {
            const QString name = sheetName(document.title, s);
            Bytes bound;
            bound.u32(at);
            bound.u8(0); // visible
            bound.u8(0); // worksheet
            bound.u8(quint8(name.size()));
            bound.chars(name);
            record(out, kBoundSheet, bound);
            at += quint32(sheets[size_t(s)].size());
        }
        eof(out);
        return out;
    };
    // The offsets take four bytes whatever their value, so this trial run with 0 has the same
    // length as the real one, and the first sheet begins right after it.
    const quint32 globalsSize = quint32(globals(0).size());
    Bytes workbook = globals(globalsSize);
    // The sheets must follow in the order in which their offsets were added up.
    for (const Bytes& sheet : sheets)
        workbook.raw(sheet.data());
    // Excel looks for BIFF8 data under this stream name; the offsets above count from the start of
    // the stream, not of the file.
    return compoundFileWithStream(QStringLiteral("Workbook"), workbook.data());
}

} // namespace fenmoor::report
