/*
 * Reads a short text over HTTPS and turns the outcome into either a body or a sentence for the
 * user. runUpdateCheck gives the wizard an address, the running version, a Fetcher and a browser
 * opener, so the wizard itself uses no network class. Each request has its own manager, reply and
 * deadline timer. The deadline and the size limit both end a request by setting a shared flag and
 * aborting; the finished handler then reads the flags, cleans up and passes the result on.
 */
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

QString describeFailure(QNetworkReply& reply) {
    // Without an HTTP answer the attribute is empty and status is 0, so the transport error below
    // decides the text. A connection lost after a 200 also gets there.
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
    // Qt's own error text follows the plain sentence, for the switch cases only; an HTTP error has
    // returned above with its status.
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

Fetcher networkFetcher(std::chrono::milliseconds timeout) {
    return [timeout](const QUrl& url, FetchDone done) {
        if (!isSecureUpdateAddress(url)) {
            const QString text =
                QCoreApplication::translate("UpdateCheck",
                                            "\"%1\" is not an https address; Fenmoor reads update "
                                            "information only over a secure connection.")
                    .arg(url.toDisplayString());
            // Even this immediate refusal goes through the event loop, so a caller never has done
            // run inside its own call to the fetcher.
            QTimer::singleShot(0, [done, text] { done({QByteArray(), text}); });
            return;
        }
        // The manager has no parent, so a fetch can outlive the window that asked for it; the
        // finished handler must therefore delete it.
        auto* manager = new QNetworkAccessManager;
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply* reply = manager->get(request);

        // One deadline for the whole answer, however slowly it trickles in.
        auto timedOut = std::make_shared<bool>(false);
        auto tooLarge = std::make_shared<bool>(false);
        // As a child of the reply the timer goes away with it and cannot fire on a deleted reply.
        auto* deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        QObject::connect(deadline, &QTimer::timeout, reply, [reply, timedOut] {
            *timedOut = true;
            // abort() emits finished before it returns, so the flag has to be set first or the
            // handler would miss it.
            reply->abort();
        });
        deadline->start(timeout);
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                         [reply, tooLarge](qint64 received, qint64) {
                             // 65536 bytes received are still accepted, 65537 end the fetch.
                             if (received > kMaxInfoSize) {
                                 *tooLarge = true;
                                 reply->abort();
                             }
                         });
        QObject::connect(
            reply, &QNetworkReply::finished, manager,
            [manager, reply, done, timedOut, tooLarge, timeout] {
                FetchResult result;
                // The flags come before reply->error(), because abort() leaves a cancelled error
                // there that describeFailure would report as a general read failure.
                if (*timedOut) {
                    // Whole seconds, rounded down: 15000 ms gives "15 seconds", while 1500 ms
                    // gives 1 and so reads "a second".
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
                // Deletion is deferred because this code runs inside a signal of the reply. The
                // body is already copied into result, so done does not depend on the reply.
                reply->deleteLater();
                manager->deleteLater();
                done(result);
            });
    };
}

void runUpdateCheck(QWidget* parent) {
    // The wizard lives on this stack frame and is gone when exec() returns, possibly with a fetch
    // still running; its callback has to allow for that.
    UpdateCheckWizard wizard(
        updateUrl(), runningVersion(), networkFetcher(),
        [](const QUrl& page) { return QDesktopServices::openUrl(page); }, parent);
    wizard.exec();
}

} // namespace fenmoor
