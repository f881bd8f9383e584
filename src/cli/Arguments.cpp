#include "cli/Arguments.h"

namespace fenmoor::cli {
namespace {

// The options that stand alone, without a value.
const QStringList kFlags = {QStringLiteral("list")};

} // namespace

Arguments Arguments::parse(const QStringList& arguments) {
    Arguments parsed;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& token = arguments[i];
        if (!token.startsWith(QStringLiteral("--")) || token.size() == 2) {
            parsed.words_ << token;
            continue;
        }
        QString name = token.mid(2);
        QString value;
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        if (equals >= 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        } else if (!kFlags.contains(name)) {
            if (i + 1 >= arguments.size())
                throw UsageError(QStringLiteral("--%1 needs a value").arg(name));
            value = arguments[++i];
        }
        parsed.options_.append({name, value});
    }
    return parsed;
}

std::optional<QString> Arguments::option(const QString& name) const {
    const QStringList all = values(name);
    if (all.size() > 1)
        throw UsageError(QStringLiteral("--%1 is given more than once").arg(name));
    if (all.isEmpty())
        return std::nullopt;
    return all.first();
}

bool Arguments::flag(const QString& name) const {
    return !values(name).isEmpty();
}

QString Arguments::required(const QString& name) const {
    const std::optional<QString> value = option(name);
    if (!value)
        throw UsageError(QStringLiteral("--%1 is missing").arg(name));
    return *value;
}

QStringList Arguments::values(const QString& name) const {
    QStringList all;
    for (const auto& [key, value] : options_) {
        if (key == name)
            all << value;
    }
    return all;
}

void Arguments::allowOnly(std::initializer_list<QString> names) const {
    for (const auto& option : options_) {
        if (option.first == QLatin1String("data"))
            continue;
        if (std::find(names.begin(), names.end(), option.first) == names.end())
            throw UsageError(QStringLiteral("unknown option --%1").arg(option.first));
    }
}

void Arguments::expectWords(qsizetype count) const {
    if (words_.size() != count)
        throw UsageError();
}

} // namespace fenmoor::cli
