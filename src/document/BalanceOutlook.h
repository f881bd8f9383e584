#pragma once

#include "engine/BalanceSummary.h"

#include <QObject>
#include <optional>
#include <vector>

namespace fenmoor {

class BudgetDocument;

// What the balance of the budget on show does, worked out once each time the document reads the
// ledger again or changes the date format: the days with entries, the summary and its line. The
// chart, the summary lines and the notice on opening are drawn from it. It knows no widget.
class BalanceOutlook : public QObject {
    Q_OBJECT
public:
    explicit BalanceOutlook(BudgetDocument& document, QObject* parent = nullptr);

    const BudgetDocument& document() const { return document_; }
    // The days with entries, in date order; empty when no budget is shown.
    const std::vector<BalanceDay>& days() const { return days_; }
    // Null when no budget is shown.
    const std::optional<BalanceSummary>& summary() const { return summary_; }
    // The summary in words; empty when no budget is shown.
    QString summaryLine() const;

    // The ledger row a day leads to: the day's first entry, or, on a day without entries, the
    // last entry before it (whose balance holds that day); -1 before the first entry.
    int entryRowFor(Date day) const;
    // The date, the balance at the end of the day and the day's entries, one a line; empty outside
    // the days the summary counts.
    QString describeDay(Date day) const;

signals:
    // The days and the summary were worked out anew.
    void changed();
    // A budget was opened, and its ledger read: `notice` names the first date its balance falls
    // below zero or below its keep-at-least amount, or is empty when it never does.
    void budgetOpened(const QString& notice);

private:
    void refresh();

    BudgetDocument& document_;
    std::vector<BalanceDay> days_;
    std::optional<BalanceSummary> summary_;
    bool opening_ = false;
};

} // namespace fenmoor
