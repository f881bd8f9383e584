#pragma once

#include "engine/Session.h"
#include "store/DateFormat.h"
#include "store/ItemSort.h"
#include "store/Money.h"

#include <optional>
#include <vector>

namespace fenmoor {

// The roll-forward of a budget: the occurrences of its items up to an update date are listed,
// the user keeps those that happened (perhaps with the amount really paid or the day it really
// happened), and Finish starts the budget at the update date with a balance that includes them,
// moving every listed item past its last kept occurrence.

// Names in the lists are cut to this many characters.
inline constexpr int kUpdateRowNameLength = 30;

// One listed occurrence of an item.
struct UpdateRow {
    QString itemId; // the item's key; empty for a row that belongs to no item
    Date date;
    QString name;
    Money amount; // as entered: positive for expenses too
    // The date the item's schedule gives the occurrence, from which the item steps on past it;
    // a row whose date the user changed steps on from that date instead.
    Date planned = {};

    friend bool operator==(const UpdateRow&, const UpdateRow&) = default;
};

// The refusal of an update date after the budget's end, with the end shown in `format`; null
// when the date is accepted (the end date itself is, and nothing bounds it from below).
std::optional<QString> updateDateRefusal(const BudgetRow& budget, Date updateDate,
                                         const DateFormat& format,
                                         const QLocale& locale = QLocale());

// The occurrences of the current budget's items of one kind from each item's begin date up to
// and including `updateDate` (and never past the item's end), item after item in `order`, each
// item's in planned order. Each is listed as the ledger holds it: on the day its weekend rule or
// its change puts it, for its changed amount; a skipped one is not listed. "Disabled" items list
// nothing; a "Once" item lists its begin date only.
std::vector<UpdateRow> listUpdateRows(Session& session, ItemKind kind, Date updateDate,
                                      const ItemSort& order = {});

// What Finish works on: the update date, the balance entered, and the rows as they stand.
struct UpdatePlan {
    Date updateDate;
    Money balance;
    std::vector<UpdateRow> incomes;
    std::vector<UpdateRow> expenses;

    const std::vector<UpdateRow>& rows(ItemKind kind) const {
        return kind == ItemKind::Income ? incomes : expenses;
    }
};

// Finish, as one command on the current budget: it begins on the update date with the balance
// plus the listed incomes minus the listed expenses; each listed item begins at the occurrence
// after its last row (in list order), and a "Once" item, or one whose new begin is on or after
// its end, is deleted with its entries and changed occurrences; a moved item drops the changes of
// the occurrences it moved past. The moved items are posted again once each and the ledger is
// rebuilt. Returns the new beginning balance. A row whose item is gone, or belongs to another
// budget, counts into the balance and moves nothing.
Money finishUpdate(Session& session, const UpdatePlan& plan);

// What Finish will do with a plan, worked out before it runs: the budget's new begin and
// beginning balance, and the items it will delete because no occurrence of theirs is left.
struct UpdateOutcome {
    Date begin;
    Money balance;
    struct RemovedItem {
        ItemKind kind;
        QString name;
    };
    std::vector<RemovedItem> removed; // incomes first, each kind in the order of its rows
};
UpdateOutcome updateOutcome(Session& session, const UpdatePlan& plan);

// The wizard's account of an outcome, shown on its last page before Finish; money in the
// regional currency format, dates in `format`.
QString updateOutcomeText(const UpdateOutcome& outcome, const DateFormat& format,
                          const QLocale& locale = QLocale());

} // namespace fenmoor
