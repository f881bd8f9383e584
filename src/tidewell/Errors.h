#pragma once

#include "common/Error.h"

// Tidewell's own failures, each with the whole text the user is shown.
namespace fenmoor::tidewell {

// A file Copy cannot open, create or make a folder for.
class CopyError : public Error {
public:
    using Error::Error;
};

// A table file that Repair cannot mend, or whose mended file cannot take its place.
class RepairError : public Error {
public:
    using Error::Error;
};

// A table's definition file that cannot be read, or is no definition of a table.
class DefinitionError : public Error {
public:
    using Error::Error;
};

} // namespace fenmoor::tidewell
