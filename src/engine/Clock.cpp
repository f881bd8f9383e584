/*
 * Reads the system clock once and splits that single reading, so date and time agree even around
 * midnight.
 */
#include "engine/Clock.h"

#include <QDateTime>

namespace fenmoor {

LocalDateTime SystemClock::now() const {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

} // namespace fenmoor
