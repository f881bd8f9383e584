/*
 * Converts text to Windows-1252 and puts finished bytes on disk for the export writers.
 * cp1252Byte() is the one mapping behind both inCp1252() and toCp1252(), so the test and the
 * conversion agree on which characters fit. writeExportFile() reports each failed step as an
 * Error.
 */
#include "reports/ExportFile.h"

#include "common/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <array>

namespace fenmoor::report {
namespace {

// The code points of bytes 0x80 to 0x9F; the rest of the code page is Latin-1. Zero marks the
// five bytes the code page leaves unassigned.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Returns -1 for no match, since 0 is a valid byte. U+2019 is at index 18 of the table and becomes
// 0x80 + 18 = 0x92; U+0080 to U+009F have no entry and give -1.
int cp1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == c)
            return int(0x80 + i);
    return -1;
}

} // namespace

bool inCp1252(char32_t c) {
    return cp1252Byte(c) >= 0;
}

QByteArray toCp1252(QStringView text, char replacement) {
    QByteArray bytes;
    bytes.reserve(text.size());
    // Goes by whole code points, so a surrogate pair gives one replacement character, not two.
    for (char32_t c : text.toUcs4()) {
        const int byte = cp1252Byte(c);
        bytes.append(byte >= 0 ? char(byte) : replacement);
    }
    return bytes;
}

void writeExportFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Error(QCoreApplication::translate("ExportFile", "Cannot create file \"%1\". %2")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
    // QFile buffers, so a full disk may show only at the flush.
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw Error(QCoreApplication::translate("ExportFile", "Cannot write file \"%1\". %2")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
    file.close();
    // close() returns nothing; its failure can be read only from error().
    if (file.error() != QFileDevice::NoError)
        throw Error(QCoreApplication::translate("ExportFile", "Cannot write file \"%1\". %2")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
}

} // namespace fenmoor::report
