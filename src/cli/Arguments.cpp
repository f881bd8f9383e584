/*
 * Answers look-ups in a parsed command line; the strict look-up builds on the optional one and
 * turns its null into a usage error.
 */
#include "cli/Arguments.h"

namespace fenmoor::cli {

std::optional<QString> Arguments::option(const QString& name) const {
    const auto found = options_.constFind(name);
    if (found == options_.constEnd() || found->isEmpty())
        return std::nullopt;
    return found->last();
}

QString Arguments::required(const QString& name) const {
    const std::optional<QString> value = option(name);
    if (!value)
        throw UsageError(QStringLiteral("--%1 is missing").arg(name));
    return *value;
}

} // namespace fenmoor::cli
