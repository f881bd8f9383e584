#pragma once

#include "engine/Clock.h"

#include <QString>
#include <optional>
#include <string_view>

namespace fenmoor {

// Record keys: eight letters and digits that spell the local date and time down to a
// 20-millisecond slot, "z" first ("1" first for a beginning-balance entry).

// The key of the slot a local time falls in.
QString encodeRecordId(const LocalDateTime& time);

// The slot a key names, as a number that grows with time; null for a text that is not a key.
std::optional<qint64> recordSlot(std::string_view key);

// Makes new keys. It never returns a slot at or before the last one it returned: when the clock
// has not moved past that slot, it takes the next slot instead of waiting for the clock.
class RecordIdGenerator {
public:
    explicit RecordIdGenerator(const Clock& clock) : clock_(clock) {}

    QString newRecordId();
    // Keeps every later key past the slot of this one (keys already in the store).
    void seedPast(std::string_view key);
    // The key of the latest slot returned or seeded ("z" first); empty when there is none yet.
    QString lastKey() const;

private:
    const Clock& clock_;
    std::optional<qint64> last_;
};

} // namespace fenmoor
