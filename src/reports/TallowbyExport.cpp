/*
 * Converts ledger entries to the lines of an import file, held as one string and converted to the
 * code page at the end. writeTallowby makes all the bytes before it hands them to the file writer.
 */
#include "reports/TallowbyExport.h"

#include "reports/ExportFile.h"
#include "store/Money.h"
#include "store/MoneyFormat.h"

#include <QStringList>

namespace fenmoor::report {
namespace {

const QChar kFieldEnd(0x07);
const QString kLineEnd = QStringLiteral("\r\n");

// Ends, rather than separates, the fields, so an empty last field still has its mark.
QString line(const QStringList& fields) {
    QString text;
    for (const QString& field : fields)
        text += field + kFieldEnd;
    return text + kLineEnd;
}

} // namespace

QByteArray tallowbyBytes(const std::vector<LedgerEntry>& entries, const DateFormat& format,
                         const QLocale& locale) {
    QString text =
        line({QStringLiteral("Date"), QStringLiteral("Pay Type"), QStringLiteral("Payee"),
              QStringLiteral("Memo"), QStringLiteral("Deposit"), QStringLiteral("Withdraw"),
              QStringLiteral("Balance"), QStringLiteral("Cleared")});
    const QString cleared(QChar(0x00FE));
    for (const LedgerEntry& entry : entries) {
        // The sign as the amount is kept: in ten-thousandths, so that a stored -0.00001 is 0.
        const Money amount = Money::fromDouble(entry.amount);
        const bool withdrawal = amount < Money();
        const QString money = formatMoney(withdrawal ? -amount : amount, locale);
        // The eight fields follow the header line's order. Memo and Balance stay empty, and the
        // amount goes in just one of Deposit and Withdraw: -12.50 leaves Deposit empty and puts
        // 12.50 under Withdraw.
        text += line({format.format(entry.date, locale),
                      withdrawal ? QStringLiteral("Import") : QString(), entry.name, QString(),
                      withdrawal ? QString() : money, withdrawal ? money : QString(), QString(),
                      cleared});
    }
    return toCp1252(text);
}

void writeTallowby(const std::vector<LedgerEntry>& entries, const DateFormat& format,
                   const QString& path, const QLocale& locale) {
    writeExportFile(path, tallowbyBytes(entries, format, locale));
}

} // namespace fenmoor::report
