/*
 * Parses the update information, an INI-like text with a [Fenmoor] section, and compares version
 * numbers. parseUpdateInfo works line by line, collects the known values, and checks them only
 * after the last line; the first problem found ends the parse with an error text. parseVersion is
 * the single rule for what a version is, used for both parsing and comparing, so a version
 * accepted from the file can also be compared.
 */
#include "shell/UpdateInfo.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVersionNumber>

namespace fenmoor {

namespace {

// A version of one to four numbers of one to nine digits each, separated by points, and nothing
// else: no sign, no blank inside, no suffix such as "-beta".
std::optional<QVersionNumber> parseVersion(const QString& text) {
    const QString trimmed = text.trimmed();
    // Empty parts are kept by split, so "1..2", "1." and an empty text each yield one and are
    // refused below.
    const QStringList parts = trimmed.split(QLatin1Char('.'));
    if (parts.size() > 4)
        return std::nullopt;
    for (const QString& part : parts) {
        // Nine digits reach at most 999999999, which fits in the int that holds each number; ten
        // digits could overflow it.
        if (part.isEmpty() || part.size() > 9)
            return std::nullopt;
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
    }
    return QVersionNumber::fromString(trimmed);
}

// "\n" in a notes line starts a new line and "\\" is one backslash; any other backslash stays.
QString unescapeNotes(const QString& text) {
    QString out;
    out.reserve(text.size());
    // One pass from left to right, so each backslash is used once: two backslashes followed by n
    // give a backslash and an n, not a new line. Two separate replacements would get this wrong.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash at the very end has no partner and is copied as it is.
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            if (text[i + 1] == QLatin1Char('n')) {
                out += QLatin1Char('\n');
                ++i;
                continue;
            }
            if (text[i + 1] == QLatin1Char('\\')) {
                out += QLatin1Char('\\');
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace

bool isSecureUpdateAddress(const QUrl& url) {
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

namespace {

UpdateInfo failed(const QString& why) {
    UpdateInfo info;
    info.error = why;
    return info;
}

} // namespace

UpdateInfo parseUpdateInfo(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    if (text.trimmed().isEmpty())
        return failed(QCoreApplication::translate("UpdateCheck", "the file is empty."));

    // inSection follows the latest header, while sawSection remembers for the final check that the
    // section occurred at all. A repeated section continues to fill the same values.
    bool inSection = false;
    bool sawSection = false;
    std::optional<QString> version, page, notes;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed(); // also drops the "\r" of CR LF endings
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inSection = line.mid(1, line.size() - 2)
                            .trimmed()
                            .compare(QLatin1String("Fenmoor"), Qt::CaseInsensitive) == 0;
            sawSection = sawSection || inSection;
            continue;
        }
        if (!inSection)
            continue;
        // Only the first equals sign divides the line, so a page address ending in "?a=b" stays
        // whole. The test below refuses both a missing sign (-1) and a missing name (0).
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            return failed(
                QCoreApplication::translate("UpdateCheck", "line %1 is not of the form Name=Value.")
                    .arg(n + 1));
        }
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        std::optional<QString>* slot = nullptr;
        if (key.compare(QLatin1String("Version"), Qt::CaseInsensitive) == 0)
            slot = &version;
        else if (key.compare(QLatin1String("Page"), Qt::CaseInsensitive) == 0)
            slot = &page;
        else if (key.compare(QLatin1String("Notes"), Qt::CaseInsensitive) == 0)
            slot = &notes;
        if (!slot)
            continue; // a later version of the file may say more
        // A value that is present but empty counts as given, so a second "Notes=" fails even if
        // the first was blank.
        if (slot->has_value()) {
            return failed(
                QCoreApplication::translate("UpdateCheck", "%1 is given twice.").arg(key));
        }
        *slot = value;
    }

    if (!sawSection)
        return failed(QCoreApplication::translate("UpdateCheck", "it has no [Fenmoor] section."));
    if (!version)
        return failed(QCoreApplication::translate("UpdateCheck", "it names no version."));
    // UpdateCheckWizard::showResult relies on this check when it takes the comparison with "0"
    // without testing for a missing result.
    if (!parseVersion(*version)) {
        return failed(QCoreApplication::translate("UpdateCheck",
                                                  "\"%1\" is not a version number such as 1.2.0.0.")
                          .arg(*version));
    }
    if (!page)
        return failed(QCoreApplication::translate("UpdateCheck", "it names no download page."));
    // Strict mode makes an address with characters not allowed in a URL, such as a blank, invalid
    // instead of having Qt correct it.
    const QUrl pageUrl(*page, QUrl::StrictMode);
    if (!isSecureUpdateAddress(pageUrl)) {
        return failed(QCoreApplication::translate(
                          "UpdateCheck", "the download page \"%1\" is not an https address.")
                          .arg(*page));
    }

    UpdateInfo info;
    info.version = *version;
    info.page = pageUrl;
    // Notes are optional; without them the text is empty and the wizard leaves its notes box
    // hidden.
    info.notes = unescapeNotes(notes.value_or(QString()));
    return info;
}

std::optional<int> compareVersions(const QString& a, const QString& b) {
    // If either text is not a version there is no result, which callers must keep apart from 0,
    // the result for equal versions. Otherwise only the sign matters: above 0 means a is the
    // newer.
    const std::optional<QVersionNumber> left = parseVersion(a);
    const std::optional<QVersionNumber> right = parseVersion(b);
    if (!left || !right)
        return std::nullopt;
    // Normalised, so that missing numbers count as 0: 1.2 is 1.2.0.0.
    return QVersionNumber::compare(left->normalized(), right->normalized());
}

} // namespace fenmoor
