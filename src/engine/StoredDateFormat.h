#pragma once

#include "store/DateFormat.h"

class QSettings;

namespace fenmoor {

// The short date format the settings keep. A stored format that cannot show a whole date is no
// format at all and gives way to the default, so the window and the command line write the same
// dates.
DateFormat storedDateFormat(const QSettings& settings);

} // namespace fenmoor
