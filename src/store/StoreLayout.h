#pragma once

#include "tables/StoreTables.h"

#include <QString>
#include <functional>
#include <vector>

namespace fenmoor {

class StoreUpgrade;

// One step of the store's growth: what turns a store of the version before into one of
// `version`. It runs inside the one transaction that brings a store up to date.
struct StoreStep {
    int version;
    std::function<void(StoreUpgrade&)> apply; // none: only the version is recorded
};

// How a store is laid out: its tables, and the steps that bring a store laid out by an older
// version up to date. The last step's version is the layout's own; it is recorded in
// PRAGMA user_version of the first table's file (0 there means a store from before versions
// were recorded, laid out as version 1).
struct StoreLayout {
    std::vector<StoreTable> tables;
    std::vector<StoreStep> steps;

    int version() const { return steps.back().version; }
    // Null when the layout has no table of that name (ignoring case).
    const StoreTable* table(QStringView name) const;
    // The name the table's file goes by on the store's one connection: the first table's file is
    // the main database, every other one is attached under its stem.
    QString schemaOf(const StoreTable& table) const;

    // This program's layout: the tables of storeTables() and the steps below them.
    static const StoreLayout& current();
};

} // namespace fenmoor
