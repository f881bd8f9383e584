/*
 * Builds the format from the settings at each call, replacing it with the same setting's default
 * unless it shows a whole date.
 */
#include "engine/StoredDateFormat.h"

#include "common/Settings.h"

namespace fenmoor {

DateFormat storedDateFormat(const QSettings& settings) {
    const DateFormat stored(settings::text(settings, settings::kShortDateFormat));
    return stored.showsWholeDate() ? stored
                                   : DateFormat(settings::defaultValue(settings::kShortDateFormat));
}

} // namespace fenmoor
