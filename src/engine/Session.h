#pragma once

#include "engine/Clock.h"
#include "engine/RecordId.h"
#include "store/Rows.h"
#include "store/Store.h"

#include <map>
#include <optional>
#include <set>

namespace fenmoor {

// One front end's hold on an open store: the current budget, the key generator, and what the
// engine knows about the ledger between commands. Engine operations take the current budget
// from here; nothing here knows a widget.
class Session {
public:
    Session(Store& store, const Clock& clock);

    Store& store() { return store_; }
    sqlite::Database& db() { return store_.db(); }
    const Clock& clock() const { return clock_; }
    // A key no record of the store has. Made inside a command, whose transaction holds the
    // store's write lock: the command's first key moves the generator past the newest key any
    // process has stored (commands that make no keys do not pay for the look), and every key is
    // checked against every table before it is handed out.
    QString newRecordId();

    // The key of the current budget; empty when no budget is current.
    const QString& currentBudgetId() const { return currentBudgetId_; }
    void setCurrentBudget(const QString& fileId) { currentBudgetId_ = fileId; }
    // The current budget's row as stored now; null when none is current or it is gone.
    std::optional<BudgetRow> currentBudget();

    // --- Ledger bookkeeping, so that a rebuild rewrites only the running balances that a
    // command's changes can have moved. A budget counts as consistent once a rebuild in this
    // session has committed; until then its next rebuild is a full one.

    // Entries of a budget dated `from` or later were added, removed or changed.
    void ledgerChanged(const QString& fileId, Date from);
    // Where the next rebuild of a budget must start: null for a full rebuild, otherwise the
    // earliest changed date, or no pass at all when nothing changed (an empty optional inside).
    struct RebuildStart {
        bool full = true;
        std::optional<Date> from; // when not full: null means nothing to rewrite
    };
    RebuildStart rebuildStart(const QString& fileId) const;
    // The rebuild of a budget has brought its running balances up to date.
    void ledgerRebuilt(const QString& fileId);

    // Called by Command as commands begin and end; a command inside another is part of it.
    void commandBegun();
    void commandCommitted();
    void commandRolledBack();

private:
    void seedPastNewestKeys();

    Store& store_;
    const Clock& clock_;
    RecordIdGenerator ids_;
    bool idsSeeded_ = false; // since the outermost command began
    QString currentBudgetId_;
    std::set<QString> consistent_;       // as of the last commit
    std::set<QString> rebuiltInCommand_; // by the command under way
    std::map<QString, Date> changedInCommand_;
    int commandDepth_ = 0;
};

// One command: a transaction over the whole store that commits as a whole or not at all, and
// keeps the session's ledger bookkeeping in step with it. A command begun inside another becomes
// a savepoint of it.
class Command {
public:
    explicit Command(Session& session);
    ~Command();
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    void commit();

private:
    Session& session_;
    sqlite::Transaction transaction_;
    bool committed_ = false;
};

} // namespace fenmoor
