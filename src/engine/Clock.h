#pragma once

#include "store/Date.h"

namespace fenmoor {

// A local date and time to the millisecond.
struct LocalDateTime {
    int year = 0;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    Date date() const { return Date::fromYmd(year, month, day); }
};

// The local clock, behind an interface so that tests can set it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
    Date today() const { return now().date(); }
};

class SystemClock final : public Clock {
public:
    LocalDateTime now() const override;
};

} // namespace fenmoor
