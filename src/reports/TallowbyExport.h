#pragma once

#include "store/DateFormat.h"
#include "store/Rows.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <vector>

namespace fenmoor::report {

// The import file of the checkbook program Tallowby (".tlw"): a header line, then one
// transaction line per ledger entry in the given order. Fields are followed by BEL (code 7), the
// last one of a line too; lines end with CR LF; the text is in the Windows-1252 code page
// (characters it lacks become "?"). An entry of 0 or more is a deposit; one below 0 a withdrawal
// with the pay type "Import" and its amount without the sign. Dates in `format`, amounts in the
// locale's currency format with two decimals; every transaction is marked cleared ("þ").
QByteArray tallowbyBytes(const std::vector<LedgerEntry>& entries, const DateFormat& format,
                         const QLocale& locale = QLocale());

// Writes the file, replacing any file of that name; nothing is written when the lines cannot be
// made. A file that cannot be created or written is an Error with the file system's text.
void writeTallowby(const std::vector<LedgerEntry>& entries, const DateFormat& format,
                   const QString& path, const QLocale& locale = QLocale());

} // namespace fenmoor::report
