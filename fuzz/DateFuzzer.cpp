// Typed dates in the program's date formats, and the ISO dates of the command line. A date read
// back from its own formatting must be the same date.
#include "store/DateFormat.h"

#include <QLocale>
#include <cstdint>
#include <cstdlib>

using fenmoor::Date;
using fenmoor::DateFormat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German),
                                      QLocale(QLocale::English, QLocale::UnitedKingdom)};
    static const DateFormat formats[] = {DateFormat(DateFormat::kMonthDayYear),
                                         DateFormat(DateFormat::kDayMonthYear),
                                         DateFormat(DateFormat::kDayMonthNameYear)};
    for (const QLocale& locale : locales) {
        for (const DateFormat& format : formats) {
            const std::optional<Date> date = format.parse(text, locale);
            if (date && format.pattern() != DateFormat::kDayMonthNameYear &&
                format.parse(format.format(*date, locale), locale) != date)
                std::abort(); // four-digit years read back as they were shown
        }
    }
    // A pattern of the user's own: the text up to the first line break, the rest the date.
    const qsizetype cut = text.indexOf(QLatin1Char('\n'));
    if (cut >= 0) {
        const DateFormat own(text.left(cut));
        const std::optional<Date> date = own.parse(QStringView(text).mid(cut + 1), locales[0]);
        if (date)
            own.format(*date, locales[0]);
        own.showsWholeDate();
    }
    const std::optional<Date> iso = Date::fromIso(text);
    if (iso && Date::fromIso(iso->toIso()) != iso)
        std::abort();
    return 0;
}
