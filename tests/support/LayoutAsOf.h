#pragma once

#include "store/StoreLayout.h"

namespace fenmoor::test {

// This program's layout as it was at `version` (a version of one of its steps), by what each table
// and field says of the version that added it.
inline StoreLayout layoutAsOf(int version) {
    const StoreLayout& current = StoreLayout::current();
    StoreLayout layout;
    for (StoreTable table : current.tables) {
        if (table.addedIn > version)
            continue;
        table.columns = table.columnsIn(version);
        layout.tables.push_back(table);
    }
    for (const StoreStep& step : current.steps) {
        if (step.version <= version)
            layout.steps.push_back(step);
    }
    return layout;
}

} // namespace fenmoor::test
