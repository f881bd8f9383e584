#pragma once

#include "common/Error.h"

namespace fenmoor::tidewell {

// A failure of one of Tidewell's operations, with the text the user is shown.
class Failure : public Error {
public:
    using Error::Error;
};

} // namespace fenmoor::tidewell
