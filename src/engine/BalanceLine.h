#pragma once

#include "engine/BalanceSummary.h"

#include <span>
#include <vector>

namespace fenmoor {

// A corner of the balance line as a chart draws it: `x` in days since 30 December 1899 (a day
// starts at its whole number), `balance` the running balance from there on.
struct BalancePoint {
    double x = 0;
    Money balance;

    friend bool operator==(const BalancePoint&, const BalancePoint&) = default;
};

// The balance as a step line over [from, to) for a plot `columns` pixels wide: the balance holds
// between days, and drops or rises at a day's start through that day's running balances.
//
// However long the ledger, each pixel column gets at most two points: the lowest and the highest
// balance the column holds (the one it holds on entering, and every running balance of its days),
// exact, in the order they occur. A column as wide as a day or narrower thus keeps that day's
// lowest and highest balance; a wider one keeps the extremes of its days. Where a column's last
// point is not the balance it leaves with, the next column gets that balance, so the line runs
// level until the next change; one last point carries the line to `to`.
std::vector<BalancePoint> balanceLine(std::span<const BalanceDay> days, double from, double to,
                                      int columns);

} // namespace fenmoor
