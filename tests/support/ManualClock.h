#pragma once

#include "engine/Clock.h"

namespace fenmoor::test {

// A clock that shows whatever the test sets, and moves only when told.
class ManualClock final : public Clock {
public:
    LocalDateTime time{2024, 3, 5, 14, 7, 9, 125};
    LocalDateTime now() const override { return time; }
    void setDate(int year, int month, int day) { time = {year, month, day, 12, 0, 0, 0}; }
};

} // namespace fenmoor::test
