/*
 * Converts local times to eight-character keys and keys to slot numbers. Parts stands in the
 * middle: keyOf spells it as text, slotOf packs it into one number and partsOf unpacks it again.
 * The generator keeps only the last number, because "later" and "next" are then a comparison and
 * an addition, with carries handled by the unpacking.
 */
#include "engine/RecordId.h"

namespace fenmoor {
namespace {

// The seven encoded parts of a key after its kind mark, each with the number of values it has.
constexpr int kYears = 20, kMonths = 12, kDays = 31, kHours = 24, kMinutes = 60, kSeconds = 60,
              kSlots = 50;
// A character's position is its value ('2' is 0, 'A' is 8), so changing the order would change the
// slots that stored keys name.
constexpr std::string_view kSixty = "23456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kFifty = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";

struct Parts {
    int year, month, day, hour, minute, second, slot; // each counted from 0
};

// Years without a code of their own share the end codes: 2012 and earlier give 0, 2013 gives 1,
// 2030 gives 18, 2031 and later give 19.
int yearCode(int year) {
    if (year < 2013)
        return 0;
    if (year > 2030)
        return kYears - 1;
    return year - 2012;
}

char yearChar(int code) {
    return code == 0 ? 'Z' : static_cast<char>('a' + code - 1);
}

// Days 1 to 5 take V to Z and days 6 to 31 take a to z, which uses up exactly 31 letters.
char dayChar(int day0) {
    return day0 < 5 ? static_cast<char>('V' + day0) : static_cast<char>('a' + day0 - 5);
}

// Packs from the year down, so that a later time gives a greater number. Minute 1, second 2, slot
// 3 with zeros before them give (1 * 60 + 2) * 50 + 3 = 3103. The full range is about 32 billion,
// too large for 32 bits.
qint64 slotOf(const Parts& p) {
    qint64 v = p.year;
    v = v * kMonths + p.month;
    v = v * kDays + p.day;
    v = v * kHours + p.hour;
    v = v * kMinutes + p.minute;
    v = v * kSeconds + p.second;
    return v * kSlots + p.slot;
}

// Undoes slotOf from the smallest part up. Every month counts 31 days here, so one slot past the
// end of 30 April is day 31 of April, not 1 May; the key still sorts between the two.
Parts partsOf(qint64 v) {
    Parts p{};
    p.slot = static_cast<int>(v % kSlots);
    v /= kSlots;
    p.second = static_cast<int>(v % kSeconds);
    v /= kSeconds;
    p.minute = static_cast<int>(v % kMinutes);
    v /= kMinutes;
    p.hour = static_cast<int>(v % kHours);
    v /= kHours;
    p.day = static_cast<int>(v % kDays);
    v /= kDays;
    p.month = static_cast<int>(v % kMonths);
    p.year = static_cast<int>(v / kMonths);
    return p;
}

QString keyOf(const Parts& p) {
    const char key[8] = {'z',
                         yearChar(p.year),
                         static_cast<char>('O' + p.month),
                         dayChar(p.day),
                         static_cast<char>('c' + p.hour),
                         kSixty[static_cast<size_t>(p.minute)],
                         kSixty[static_cast<size_t>(p.second)],
                         kFifty[static_cast<size_t>(p.slot)]};
    return QString::fromLatin1(key, 8);
}

// Month and day become zero-based, and 0 to 999 milliseconds fall into slots 0 to 49.
Parts partsOf(const LocalDateTime& t) {
    return {yearCode(t.year), t.month - 1, t.day - 1,         t.hour,
            t.minute,         t.second,    t.millisecond / 20};
}

int indexIn(std::string_view alphabet, char c) {
    const size_t i = alphabet.find(c);
    return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

} // namespace

QString encodeRecordId(const LocalDateTime& time) {
    return keyOf(partsOf(time));
}

std::optional<qint64> recordSlot(std::string_view key) {
    // Both marks are accepted and neither enters the number, so a "1" key and a "z" key of the
    // same time give the same slot.
    if (key.size() != 8 || (key[0] != 'z' && key[0] != '1'))
        return std::nullopt;
    Parts p{};
    const char y = key[1];
    if (y == 'Z')
        p.year = 0;
    else if (y >= 'a' && y <= 's')
        p.year = y - 'a' + 1;
    else
        return std::nullopt;
    if (key[2] < 'O' || key[2] > 'Z')
        return std::nullopt;
    p.month = key[2] - 'O';
    if (key[3] >= 'V' && key[3] <= 'Z')
        p.day = key[3] - 'V';
    else if (key[3] >= 'a' && key[3] <= 'z')
        p.day = key[3] - 'a' + 5;
    else
        return std::nullopt;
    if (key[4] < 'c' || key[4] > 'z')
        return std::nullopt;
    p.hour = key[4] - 'c';
    p.minute = indexIn(kSixty, key[5]);
    p.second = indexIn(kSixty, key[6]);
    p.slot = indexIn(kFifty, key[7]);
    if (p.minute < 0 || p.second < 0 || p.slot < 0)
        return std::nullopt;
    return slotOf(p);
}

QString RecordIdGenerator::newRecordId() {
    qint64 slot = slotOf(partsOf(clock_.now()));
    // Also covers a clock that was set back: with last_ at 3103 and the clock at 3100, the key is
    // that of 3104.
    if (last_ && slot <= *last_)
        slot = *last_ + 1;
    last_ = slot;
    return keyOf(partsOf(slot));
}

void RecordIdGenerator::seedPast(std::string_view key) {
    const std::optional<qint64> slot = recordSlot(key);
    // A text that is no key is ignored and an older key never moves last_ back, so keys can be
    // seeded in any order.
    if (slot && (!last_ || *slot > *last_))
        last_ = slot;
}

QString RecordIdGenerator::lastKey() const {
    return last_ ? keyOf(partsOf(*last_)) : QString();
}

} // namespace fenmoor
