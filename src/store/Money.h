#pragma once

#include <QString>
#include <QtGlobal>
#include <compare>
#include <optional>

namespace fenmoor {

// A money amount in fixed point: a signed count of ten-thousandths. The store keeps money as
// doubles; this is the one place that converts between the two.
class Money {
public:
    static constexpr qint64 kScale = 10000;

    constexpr Money() = default;
    static constexpr Money fromTenThousandths(qint64 value) { return Money(value); }
    static constexpr Money fromCents(qint64 cents) { return Money(cents * 100); }
    // The stored double rounded to the nearest ten-thousandth, ties to even.
    static Money fromDouble(double stored);
    // Plain decimal text as typed: optional sign, digits, optional '.' and decimals, blanks
    // around it ignored. More than four decimals round to the nearest ten-thousandth, ties to
    // even. Null for anything else.
    static std::optional<Money> parse(QStringView text);

    // The exact decimal text that parse() reads back: "-1234.5", "0.0001", "850".
    QString toString() const;

    constexpr qint64 tenThousandths() const { return value_; }
    double toDouble() const { return static_cast<double>(value_) / kScale; }

    constexpr Money operator+(Money other) const { return Money(value_ + other.value_); }
    constexpr Money operator-(Money other) const { return Money(value_ - other.value_); }
    constexpr Money operator-() const { return Money(-value_); }
    constexpr Money& operator+=(Money other) {
        value_ += other.value_;
        return *this;
    }
    friend constexpr auto operator<=>(Money, Money) = default;
    friend constexpr bool operator==(Money, Money) = default;

private:
    constexpr explicit Money(qint64 value) : value_(value) {}
    qint64 value_ = 0;
};

} // namespace fenmoor
