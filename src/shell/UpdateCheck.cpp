#include "shell/UpdateCheck.h"

#include "common/Settings.h"
#include "shell/UpdateCheckWizard.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <QTimer>
#include <array>
#include <memory>

namespace fenmoor {

namespace {

// The information file is a few lines; anything much larger is not one.
constexpr qint64 kMaxInfoSize = 64 * 1024;

std::optional<std::array<quint32, 4>> parseVersion(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() > 4)
        return std::nullopt;
    std::array<quint32, 4> numbers{};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty() || part.size() > 9)
            return std::nullopt;
        for (QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        numbers[size_t(i)] = part.toUInt();
    }
    return numbers;
}

// "\n" in a notes line starts a new line and "\\" is one backslash; any other backslash stays.
QString unescapeNotes(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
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

bool isSecureAddress(const QUrl& url) {
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

UpdateInfo failed(const QString& why) {
    UpdateInfo info;
    info.error = why;
    return info;
}

QString describeFailure(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString text;
    if (status >= 400) {
        const QString reason =
            reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
        return QCoreApplication::translate("UpdateCheck",
                                           "The update server answered with an error: HTTP %1 %2.")
            .arg(status)
            .arg(reason)
            .trimmed();
    }
    switch (reply.error()) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        text = QCoreApplication::translate(
            "UpdateCheck", "Fenmoor could not reach the update server. Check that this computer "
                           "is connected to the internet, then try again.");
        break;
    case QNetworkReply::SslHandshakeFailedError:
        text = QCoreApplication::translate(
            "UpdateCheck", "A secure connection to the update server could not be made, so its "
                           "answer was not read.");
        break;
    case QNetworkReply::InsecureRedirectError:
        text = QCoreApplication::translate(
            "UpdateCheck", "The update server sent Fenmoor on to an address that is not secure; "
                           "it was not followed.");
        break;
    default:
        text =
            QCoreApplication::translate("UpdateCheck", "The update information could not be read.");
        break;
    }
    return text + QStringLiteral("\n\n") +
           QCoreApplication::translate("UpdateCheck", "Details: %1").arg(reply.errorString());
}

} // namespace

QUrl updateUrl() {
    const QString text = settings::text(settings::kUpdateUrl).trimmed();
    return QUrl(text.isEmpty() ? settings::defaultValue(settings::kUpdateUrl) : text);
}

QString runningVersion() {
#ifdef FENMOOR_VERSION
    return QStringLiteral(FENMOOR_VERSION);
#else
    return QCoreApplication::applicationVersion();
#endif
}

UpdateInfo parseUpdateInfo(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    if (text.trimmed().isEmpty())
        return failed(QCoreApplication::translate("UpdateCheck", "the file is empty."));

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
    if (!parseVersion(*version)) {
        return failed(QCoreApplication::translate("UpdateCheck",
                                                  "\"%1\" is not a version number such as 1.2.0.0.")
                          .arg(*version));
    }
    if (!page)
        return failed(QCoreApplication::translate("UpdateCheck", "it names no download page."));
    const QUrl pageUrl(*page, QUrl::StrictMode);
    if (!isSecureAddress(pageUrl)) {
        return failed(QCoreApplication::translate(
                          "UpdateCheck", "the download page \"%1\" is not an https address.")
                          .arg(*page));
    }

    UpdateInfo info;
    info.version = *version;
    info.page = pageUrl;
    info.notes = unescapeNotes(notes.value_or(QString()));
    return info;
}

std::optional<int> compareVersions(const QString& a, const QString& b) {
    const auto left = parseVersion(a);
    const auto right = parseVersion(b);
    if (!left || !right)
        return std::nullopt;
    for (size_t i = 0; i < 4; ++i) {
        if ((*left)[i] != (*right)[i])
            return (*left)[i] < (*right)[i] ? -1 : 1;
    }
    return 0;
}

Fetcher networkFetcher(std::chrono::milliseconds timeout) {
    return [timeout](const QUrl& url, FetchDone done) {
        if (!isSecureAddress(url)) {
            const QString text =
                QCoreApplication::translate("UpdateCheck",
                                            "\"%1\" is not an https address; Fenmoor reads update "
                                            "information only over a secure connection.")
                    .arg(url.toDisplayString());
            QTimer::singleShot(0, [done, text] { done({QByteArray(), text}); });
            return;
        }
        auto* manager = new QNetworkAccessManager;
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply* reply = manager->get(request);

        // One deadline for the whole answer, however slowly it trickles in.
        auto timedOut = std::make_shared<bool>(false);
        auto tooLarge = std::make_shared<bool>(false);
        auto* deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        QObject::connect(deadline, &QTimer::timeout, reply, [reply, timedOut] {
            *timedOut = true;
            reply->abort();
        });
        deadline->start(timeout);
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                         [reply, tooLarge](qint64 received, qint64) {
                             if (received > kMaxInfoSize) {
                                 *tooLarge = true;
                                 reply->abort();
                             }
                         });
        QObject::connect(
            reply, &QNetworkReply::finished, manager,
            [manager, reply, done, timedOut, tooLarge, timeout] {
                FetchResult result;
                if (*timedOut) {
                    const auto seconds =
                        std::chrono::duration_cast<std::chrono::seconds>(timeout).count();
                    const QString within =
                        seconds > 1
                            ? QCoreApplication::translate("UpdateCheck", "%1 seconds").arg(seconds)
                            : QCoreApplication::translate("UpdateCheck", "a second");
                    result.error = QCoreApplication::translate(
                                       "UpdateCheck", "The update server did not answer within "
                                                      "%1. Try again later.")
                                       .arg(within);
                } else if (*tooLarge) {
                    result.error = QCoreApplication::translate(
                        "UpdateCheck",
                        "The update server sent far more than update information; it was not "
                        "read.");
                } else if (reply->error() != QNetworkReply::NoError) {
                    result.error = describeFailure(*reply);
                } else {
                    result.body = reply->readAll();
                }
                reply->deleteLater();
                manager->deleteLater();
                done(result);
            });
    };
}

void runUpdateCheck(QWidget* parent) {
    UpdateCheckWizard wizard(
        updateUrl(), runningVersion(), networkFetcher(),
        [](const QUrl& page) { return QDesktopServices::openUrl(page); }, parent);
    wizard.exec();
}

} // namespace fenmoor
