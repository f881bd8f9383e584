#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

class QWidget;

namespace fenmoor {

// The update information's address: settings::kUpdateUrl, or its default when it is blank.
QUrl updateUrl();

// The version of the running program, four numbers separated by points.
QString runningVersion();

// What the update information file says. Its form is a small INI text:
//   [Fenmoor]
//   Version=1.2.0.0
//   Page=https://fenmoor.example.org/download/
//   Notes=one line of notes (\n starts a new line)
// Other sections, other keys, blank lines and lines starting with ";" or "#" are ignored.
struct UpdateInfo {
    QString error; // empty when the file was understood; otherwise why it was not
    QString version;
    QUrl page; // always an https address when the file was understood
    QString notes;

    bool ok() const { return error.isEmpty(); }
};

UpdateInfo parseUpdateInfo(const QByteArray& text);

// Compares two versions of one to four numbers separated by points; missing numbers count as 0.
// Negative, zero or positive as `a` is older than, the same as or newer than `b`; nothing when
// either is not a version.
std::optional<int> compareVersions(const QString& a, const QString& b);

// Fetching the update information. A fetch calls `done` exactly once, later, from the event
// loop, with the body or with an error text meant for the user.
struct FetchResult {
    QByteArray body;
    QString error;
};
using FetchDone = std::function<void(const FetchResult&)>;
using Fetcher = std::function<void(const QUrl&, FetchDone)>;

// Fetches over HTTPS only (other addresses and redirects to a less safe address fail) and gives
// up when the server has not answered in full within `timeout`.
Fetcher networkFetcher(std::chrono::milliseconds timeout = std::chrono::seconds(15));

// The Check for Update command: runs the update wizard modally over the network.
void runUpdateCheck(QWidget* parent);

} // namespace fenmoor
