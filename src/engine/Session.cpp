#include "engine/Session.h"

#include "store/BudgetTable.h"

namespace fenmoor {

Session::Session(Store& store, const Clock& clock) : store_(store), clock_(clock), ids_(clock) {}

QString Session::newRecordId() {
    if (!idsSeeded_) {
        seedPastNewestKeys();
        idsSeeded_ = commandDepth_ > 0; // outside a command, another process may write any time
    }
    QString key = ids_.newRecordId();
    // A beginning-balance entry's key is the same key with "1" in front.
    while (store_.holdsRecordKey(key) || store_.holdsRecordKey(QLatin1Char('1') + key.mid(1)))
        key = ids_.newRecordId();
    return key;
}

void Session::commandBegun() {
    if (commandDepth_++ == 0)
        idsSeeded_ = false;
}

void Session::seedPastNewestKeys() {
    // Another process may have stored keys since this one last looked. Past the newest key known
    // here, keys differ from it in their last letter (whose alphabet is not in byte order) or
    // earlier: every newer key starts with the same first seven letters or greater ones.
    const QString last = ids_.lastKey();
    const QString since = last.mid(1, 6);
    const auto seed = [this](std::string_view key) { ids_.seedPast(key); };
    for (const char mark : {'1', 'z'}) {
        store_.forEachRecordKeyBetween(QLatin1Char(mark) + since, QChar(char16_t(mark + 1)), seed);
    }
}

std::optional<BudgetRow> Session::currentBudget() {
    if (currentBudgetId_.isEmpty())
        return std::nullopt;
    return BudgetTable(db()).find(currentBudgetId_);
}

void Session::ledgerChanged(const QString& fileId, Date from) {
    auto [it, added] = changedInCommand_.try_emplace(fileId, from);
    if (!added && from < it->second)
        it->second = from;
}

Session::RebuildStart Session::rebuildStart(const QString& fileId) const {
    const bool known = consistent_.contains(fileId) || rebuiltInCommand_.contains(fileId);
    if (!known)
        return {};
    const auto changed = changedInCommand_.find(fileId);
    if (changed == changedInCommand_.end())
        return {false, std::nullopt};
    return {false, changed->second};
}

void Session::ledgerRebuilt(const QString& fileId) {
    rebuiltInCommand_.insert(fileId);
    changedInCommand_.erase(fileId);
}

void Session::commandCommitted() {
    if (--commandDepth_ > 0)
        return;
    // A budget changed but not rebuilt by the command has stale balances from here on.
    for (const auto& [fileId, from] : changedInCommand_) {
        consistent_.erase(fileId);
        rebuiltInCommand_.erase(fileId);
    }
    consistent_.merge(rebuiltInCommand_);
    rebuiltInCommand_.clear();
    changedInCommand_.clear();
}

void Session::commandRolledBack() {
    // What a rolled-back rebuild wrote is gone. Changes marked so far stay marked when an outer
    // command goes on: rewriting a little more than needed is harmless.
    rebuiltInCommand_.clear();
    if (--commandDepth_ == 0)
        changedInCommand_.clear();
}

Command::Command(Session& session) : session_(session), transaction_(session.db()) {
    session_.commandBegun();
}

Command::~Command() {
    if (!committed_)
        session_.commandRolledBack();
}

void Command::commit() {
    transaction_.commit();
    committed_ = true;
    session_.commandCommitted();
}

} // namespace fenmoor
