#pragma once

#include <QString>
#include <system_error>

namespace fenmoor {

// Renames `from` to `to` in one step, replacing a file already at `to`: a reader sees the old file
// or the new one, never neither. Both must lie on the same file system. Returns what went wrong,
// or no error.
std::error_code moveReplacing(const QString& from, const QString& to);

} // namespace fenmoor
