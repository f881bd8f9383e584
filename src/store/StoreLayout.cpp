#include "store/StoreLayout.h"

#include "store/StoreUpgrade.h"

namespace fenmoor {

const StoreTable* StoreLayout::table(QStringView name) const {
    return namedIn(tables, name);
}

QString StoreLayout::schemaOf(const StoreTable& table) const {
    return table.name == tables.front().name ? QStringLiteral("main") : table.stem;
}

const StoreLayout& StoreLayout::current() {
    // A feature that needs a new field adds it to its table in storeTables(), with the version of
    // its step as the field's addedIn, and a step here:
    //     {2, [](StoreUpgrade& store) { store.addColumn(u"Income", u"IncomeNote"); }},
    // one that needs a new kind of record adds the table to the end of storeTables(), with the
    // version of its step as the table's addedIn, and:
    //     {3, [](StoreUpgrade& store) { store.addTable(u"Goal"); }},
    // (A restore reads addedIn to know what the backup of an older store may lack.) Versions need
    // not follow each other: one given to a feature still under way may be missing.
    // A step may also fill the new field of existing rows through store.db().
    static const StoreLayout layout{
        storeTables(),
        {
            // The four tables as every store made before versions were recorded has them.
            {1, {}},
            // Items gain a rule for occurrences that fall on a weekend.
            {2,
             [](StoreUpgrade& store) {
                 store.addColumn(u"Income", u"IncomeWeekend");
                 store.addColumn(u"Expense", u"ExpenseWeekend");
             }},
            // Occurrences can be changed or skipped one at a time.
            {3, [](StoreUpgrade& store) { store.addTable(u"Occurrence"); }},
            // The amount a budget's balance should stay at or above.
            {4, [](StoreUpgrade& store) { store.addColumn(u"File", u"FileKeepAtLeast"); }},
            // Ledger entries found by their keys.
            {5, [](StoreUpgrade& store) { store.addIndex(u"Budget", u"BudgetKey"); }},
        },
    };
    return layout;
}

} // namespace fenmoor
