#pragma once

#include "sqlite/Sqlite.h"
#include "store/Rows.h"

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace fenmoor {

// The Budget table: the ledger entries of every budget. Ledger order is BudgetDate ascending,
// BudgetAmount descending, BudgetID ascending.
class LedgerTable {
public:
    // An entry as the running-balance pass sees it.
    struct Running {
        qint64 rowId;
        double amount;
        std::optional<double> total;
    };
    // The entry that carries a budget's beginning balance.
    struct Beginning {
        qint64 rowId;
        Date date;
        double amount;
    };

    explicit LedgerTable(sqlite::Database& db) : db_(db) {}

    void insert(const LedgerEntry& entry);
    // Removes every entry made from one origin; returns, per budget, the earliest date removed.
    std::map<QString, Date> removeByOrigin(QStringView originId);
    void removeForBudget(QStringView fileId);

    std::optional<Beginning> findBeginning(QStringView fileId);
    void replaceBeginning(qint64 rowId, QStringView newId, Date date, double amount);

    // The running balance after the last entry dated before `date`: null when there is none,
    // and also when that entry's balance was never written.
    struct Before {
        bool exists = false;
        std::optional<double> total;
    };
    Before runningTotalBefore(QStringView fileId, Date date);
    // The entries from `date` on (every entry when `date` is null), in ledger order.
    std::vector<Running> runningFrom(QStringView fileId, std::optional<Date> date);
    void setTotal(qint64 rowId, double total);
    // The running balance of the last entry in ledger order; null for an empty ledger.
    std::optional<double> lastTotal(QStringView fileId);

    // Every entry of one budget in ledger order, as the ledger grid reads them.
    void forEach(QStringView fileId, const std::function<void(const LedgerEntry&)>& visit);
    std::vector<LedgerEntry> all(QStringView fileId);
    // The date, amount and running balance of every entry of one budget in ledger order, without
    // the texts, for what is worked out from the balance alone.
    void forEachBalance(QStringView fileId,
                        const std::function<void(Date, double, std::optional<double>)>& visit);

    // An entry as a listing prints it: no keys, and the name as the store's UTF-8 text, valid
    // only during the visit. For a long ledger this is several times faster than LedgerEntry.
    struct Shown {
        Date date;
        std::string_view name;
        double amount;
        std::optional<double> total;
    };
    void forEachShown(QStringView fileId, const std::function<void(const Shown&)>& visit);

private:
    // Steps through one budget's entries in ledger order; `read` takes each row off the query.
    void stepInLedgerOrder(QStringView fileId, const std::function<void(sqlite::Statement&)>& read);

    sqlite::Database& db_;
};

} // namespace fenmoor
