#include "common/MoveFile.h"

#include <filesystem>

namespace fenmoor {

std::error_code moveReplacing(const QString& from, const QString& to) {
    // Paths from UTF-16, so that names outside the local code page survive on Windows too.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    return error;
}

} // namespace fenmoor
