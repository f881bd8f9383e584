#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

// The update information file and version numbers, apart from fetching them, so that the parser
// builds on its own (its tests and its fuzzer need no network or window).
namespace fenmoor {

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

// True for an https address with a host: the only kind the update check fetches or offers.
bool isSecureUpdateAddress(const QUrl& url);

} // namespace fenmoor
