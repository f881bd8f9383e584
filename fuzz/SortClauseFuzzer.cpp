// Sort clauses from the settings: only the closed set is taken, and each reads back as itself.
#include "store/ItemSort.h"

#include <cstdint>
#include <cstdlib>

using fenmoor::ItemKind;
using fenmoor::ItemSort;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
        const std::optional<ItemSort> sort = ItemSort::fromClause(kind, text);
        if (sort && ItemSort::fromClause(kind, sort->clause(kind)) != sort)
            std::abort();
        if (sort)
            sort->sql(kind);
    }
    return 0;
}
