#pragma once

#include "RawLedger.h"
#include "engine/Clock.h"
#include "engine/ItemCommands.h"
#include "engine/Session.h"
#include "store/Store.h"

#include <QTemporaryDir>
#include <memory>

namespace fenmoor::bench {

// A store in a temporary folder holding one large budget: a six-year budget (the length of a new
// budget's presets) whose few hundred long-running incomes and expenses make exactly `entries`
// ledger entries, the beginning balance included. It is built through the engine, closed, and
// opened again with a new session that has rebuilt the budget once, as the main window leaves a
// budget it has just opened.
class LedgerFixture {
public:
    explicit LedgerFixture(int entries);
    ~LedgerFixture();

    Store& store() { return *store_; }
    Session& session() { return *session_; }
    sqlite::Database& db() { return store_->db(); }
    QString folder() const { return dir_.path(); }
    const QString& budgetId() const { return budgetId_; }
    Date begin() const { return begin_; }
    Date end() const { return end_; }
    int entries() const { return entries_; }
    double buildSeconds() const { return buildSeconds_; }

    // The number of the budget's ledger entries as stored now.
    int countEntries();
    // Reads the whole ledger and checks that every running balance is the sum of the amounts up
    // to it in ledger order (exactly, as a full rebuild computes it). Throws on the first entry
    // that is off.
    void checkRunningBalances();

    // The rows the engine writes when it adds this expense to the budget, worked out ahead with
    // keys from the session's own generator, for a baseline to write with the SQLite C API.
    RawItem rawItemFor(const ItemFields& fields);

private:
    void build();
    void reopen();

    QTemporaryDir dir_;
    SystemClock clock_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Session> session_;
    QString budgetId_;
    Date begin_;
    Date end_;
    int entries_;
    double buildSeconds_ = 0;
};

} // namespace fenmoor::bench
