#include "reports/CompoundFile.h"

#include <QtEndian>
#include <algorithm>
#include <vector>

namespace fenmoor::report {
namespace {

constexpr int kSectorSize = 512;
constexpr quint32 kMiniStreamCutoff = 4096;
constexpr quint32 kFreeSect = 0xFFFFFFFF;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFatSect = 0xFFFFFFFD;
constexpr quint32 kDifSect = 0xFFFFFFFC;
constexpr quint32 kNoStream = 0xFFFFFFFF;
constexpr int kEntriesPerSector = kSectorSize / 4; // FAT entries in one sector
constexpr int kHeaderDifatEntries = 109;           // FAT sector numbers in the header

void put16(QByteArray& bytes, int at, quint16 value) {
    qToLittleEndian(value, bytes.data() + at);
}
void put32(QByteArray& bytes, int at, quint32 value) {
    qToLittleEndian(value, bytes.data() + at);
}

// One 128-byte directory entry.
QByteArray directoryEntry(const QString& name, quint8 type, quint32 child, quint32 start,
                          quint32 size) {
    QByteArray entry(128, '\0');
    const QString shortName = name.left(31);
    for (int i = 0; i < shortName.size(); ++i)
        put16(entry, i * 2, shortName[i].unicode());
    put16(entry, 64, quint16(name.isEmpty() ? 0 : (shortName.size() + 1) * 2));
    entry[66] = char(type);
    entry[67] = 1;               // black: a tree of one node per level is a valid red-black tree
    put32(entry, 68, kNoStream); // left sibling
    put32(entry, 72, kNoStream); // right sibling
    put32(entry, 76, child);
    put32(entry, 116, start);
    put32(entry, 120, size);
    return entry;
}

} // namespace

QByteArray compoundFileWithStream(const QString& streamName, const QByteArray& stream) {
    QByteArray data = stream;
    if (quint32(data.size()) < kMiniStreamCutoff)
        data.append(QByteArray(int(kMiniStreamCutoff) - int(data.size()), '\0'));
    const int streamSize = int(data.size());
    const int streamSectors = (streamSize + kSectorSize - 1) / kSectorSize;
    data.append(QByteArray(streamSectors * kSectorSize - streamSize, '\0'));

    // Sectors: the stream, one directory sector, then the FAT and, for large files, the DIFAT
    // sectors that list FAT sectors beyond the header's 109. Their counts depend on each other.
    const int dirSectors = 1;
    int fatSectors = 1;
    int difatSectors = 0;
    for (;;) {
        const int total = streamSectors + dirSectors + fatSectors + difatSectors;
        const int neededFat = (total + kEntriesPerSector - 1) / kEntriesPerSector;
        const int neededDifat = std::max(
            0, (neededFat - kHeaderDifatEntries + kEntriesPerSector - 2) / (kEntriesPerSector - 1));
        if (neededFat == fatSectors && neededDifat == difatSectors)
            break;
        fatSectors = std::max(fatSectors, neededFat);
        difatSectors = std::max(difatSectors, neededDifat);
    }
    const int dirStart = streamSectors;
    const int fatStart = dirStart + dirSectors;
    const int difatStart = fatStart + fatSectors;

    // The FAT.
    std::vector<quint32> fat(size_t(fatSectors) * kEntriesPerSector, kFreeSect);
    for (int i = 0; i < streamSectors; ++i)
        fat[size_t(i)] = i + 1 == streamSectors ? kEndOfChain : quint32(i + 1);
    fat[size_t(dirStart)] = kEndOfChain;
    for (int i = 0; i < fatSectors; ++i)
        fat[size_t(fatStart + i)] = kFatSect;
    for (int i = 0; i < difatSectors; ++i)
        fat[size_t(difatStart + i)] = kDifSect;

    // The header.
    QByteArray header(kSectorSize, '\0');
    const char signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    std::copy(signature, signature + 8, header.data());
    put16(header, 24, 0x003E); // minor version
    put16(header, 26, 0x0003); // major version 3: 512-byte sectors
    put16(header, 28, 0xFFFE); // little-endian
    put16(header, 30, 9);      // sector size 2^9
    put16(header, 32, 6);      // mini sector size 2^6
    put32(header, 44, quint32(fatSectors));
    put32(header, 48, quint32(dirStart));
    put32(header, 56, kMiniStreamCutoff);
    put32(header, 60, kEndOfChain); // no mini FAT
    put32(header, 64, 0);
    put32(header, 68, difatSectors ? quint32(difatStart) : kEndOfChain);
    put32(header, 72, quint32(difatSectors));
    for (int i = 0; i < kHeaderDifatEntries; ++i)
        put32(header, 76 + i * 4, i < fatSectors ? quint32(fatStart + i) : kFreeSect);

    // The directory: the root storage, the stream as its only child, and unused entries.
    QByteArray directory;
    directory += directoryEntry(QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    directory += directoryEntry(streamName, 2, kNoStream, 0, quint32(streamSize));
    while (directory.size() < kSectorSize * dirSectors)
        directory += directoryEntry(QString(), 0, kNoStream, 0, 0);

    QByteArray fatBytes(int(fat.size()) * 4, '\0');
    for (size_t i = 0; i < fat.size(); ++i)
        put32(fatBytes, int(i) * 4, fat[i]);

    // DIFAT sectors: 127 FAT sector numbers each, then the next DIFAT sector.
    QByteArray difatBytes(difatSectors * kSectorSize, '\0');
    int listed = kHeaderDifatEntries;
    for (int d = 0; d < difatSectors; ++d) {
        const int base = d * kSectorSize;
        for (int i = 0; i < kEntriesPerSector - 1; ++i, ++listed)
            put32(difatBytes, base + i * 4,
                  listed < fatSectors ? quint32(fatStart + listed) : kFreeSect);
        put32(difatBytes, base + (kEntriesPerSector - 1) * 4,
              d + 1 < difatSectors ? quint32(difatStart + d + 1) : kEndOfChain);
    }

    return header + data + directory + fatBytes + difatBytes;
}

} // namespace fenmoor::report
