#include "engine/BalanceLine.h"

#include <algorithm>
#include <cmath>

namespace fenmoor {
namespace {

// The lowest and highest balance of one pixel column, each where it first occurs.
class ColumnExtremes {
public:
    // A column that enters with the balance `entering` (none for the first), reached on a level
    // line from `levelSince` when that lies in an earlier column.
    void start(int column, std::optional<Money> entering, std::optional<double> levelEnd) {
        column_ = column;
        values_ = 0;
        entering_ = entering;
        levelEnd_ = levelEnd;
    }
    int column() const { return column_; }

    void add(double x, Money balance) {
        if (values_ == 0 || balance < low_.balance)
            low_ = {x, balance, values_};
        if (values_ == 0 || balance > high_.balance)
            high_ = {x, balance, values_};
        ++values_;
    }

    // Appends the column's points in the order they occur; returns the balance of the last.
    Money appendTo(std::vector<BalancePoint>& points) const {
        const Extreme& first = low_.order <= high_.order ? low_ : high_;
        const Extreme& second = low_.order <= high_.order ? high_ : low_;
        // A level line that ran up to this column ends just before it, so that the line does not
        // slope from where the level began to this column's first extreme.
        if (levelEnd_ && entering_ && first.balance != *entering_)
            points.push_back({*levelEnd_, *entering_});
        points.push_back({first.x, first.balance});
        if (second.balance == first.balance)
            return first.balance;
        points.push_back({second.x, second.balance});
        return second.balance;
    }

private:
    struct Extreme {
        double x = 0;
        Money balance;
        int order = 0;
    };
    int column_ = -1;
    int values_ = 0;
    std::optional<Money> entering_;
    std::optional<double> levelEnd_;
    Extreme low_;
    Extreme high_;
};

} // namespace

std::vector<BalancePoint> balanceLine(std::span<const BalanceDay> days, double from, double to,
                                      int columns) {
    std::vector<BalancePoint> points;
    if (days.empty() || columns < 1 || !(to > from))
        return points;
    const double width = (to - from) / columns;
    const auto columnOf = [&](double x) {
        return std::clamp(static_cast<int>(std::floor((x - from) / width)), 0, columns - 1);
    };
    const auto columnStart = [&](int column) { return from + column * width; };

    ColumnExtremes current;
    Money held; // the balance the line holds: the last day's close
    for (const BalanceDay& day : days) {
        const double x = day.date.days();
        const int column = columnOf(x);
        if (column != current.column()) {
            const int previous = current.column();
            if (previous < 0) {
                current.start(column, std::nullopt, std::nullopt);
            } else {
                const Money last = current.appendTo(points);
                std::optional<double> levelEnd;
                if (previous + 1 < column) {
                    // Columns without entries lie between: the line comes back to the balance
                    // the previous column left with at once, and runs level through them.
                    // Both points keep a hundredth of a column off the columns' edges, so that
                    // rounding never puts them into a neighbour.
                    if (last != held)
                        points.push_back({columnStart(previous + 1) + width / 100, held});
                    levelEnd = columnStart(column) - width / 100;
                }
                current.start(column, held, levelEnd);
                current.add(x, held);
            }
        }
        // A day's running balances rise through its incomes and then fall through its expenses
        // (ledger order puts the larger amounts first): the low comes last when the day closes
        // on it, and first otherwise.
        if (day.close == day.low) {
            current.add(x, day.high);
            current.add(x, day.low);
        } else {
            current.add(x, day.low);
            current.add(x, day.high);
        }
        held = day.close;
    }
    current.appendTo(points);
    points.push_back({to, held});
    return points;
}

} // namespace fenmoor
