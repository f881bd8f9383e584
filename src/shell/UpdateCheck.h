#pragma once

#include "shell/UpdateInfo.h"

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
