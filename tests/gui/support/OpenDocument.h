#pragma once

#include "document/BudgetDocument.h"
#include "support/TempStore.h"

#include <memory>

namespace fenmoor::test {

// A budget document over a test's store, standing on the store's current budget, as the
// program's windows get it. It has a connection of its own beside the test's.
inline std::unique_ptr<BudgetDocument> openDocument(const TempStore& data) {
    auto document = std::make_unique<BudgetDocument>(data.folder(), data.clock);
    document->openStore(data.session->currentBudgetId());
    return document;
}

} // namespace fenmoor::test
