#pragma once

#include "engine/Session.h"
#include "store/Store.h"
#include "support/ManualClock.h"

#include <QTemporaryDir>
#include <memory>

namespace fenmoor::test {

// A new, empty store in a temporary folder, opened with a session on a clock the test sets.
struct TempStore {
    QTemporaryDir dir;
    ManualClock clock;
    std::unique_ptr<Store> store;
    std::unique_ptr<Session> session;

    TempStore() {
        Store::create(dir.path());
        reopen();
    }
    // Closes the store, as a program that ends would, so that another (a window) can open the
    // folder on its own.
    void close() {
        session.reset();
        store.reset();
    }
    // Closes and opens the store again, as a new run of a program would.
    void reopen() {
        close();
        store = Store::open(dir.path());
        session = std::make_unique<Session>(*store, clock);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // The folder with a trailing separator, as the programs are handed their data folder.
    QString folder() const { return dir.path() + QLatin1Char('/'); }
};

} // namespace fenmoor::test
