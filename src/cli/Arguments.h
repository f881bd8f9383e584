#pragma once

#include "common/Error.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace fenmoor::cli {

// A command line the program cannot make sense of; answered with a usage line and exit code 2.
// Its message says what is wrong, when more than the usage line is to be said.
class UsageError : public Error {
public:
    explicit UsageError(QString detail = {}) : Error(std::move(detail)) {}
};

// A command's parsed command line: the words after the command's name, and its options' values.
// The parser has checked them against the command's table entry: only its options, each at most
// once unless it repeats, the required ones given, and as many words as it takes.
class Arguments {
public:
    Arguments() = default;
    Arguments(QStringList arguments, QHash<QString, QStringList> options)
        : arguments_(std::move(arguments)), options_(std::move(options)) {}

    // The word at `index` after the command's name.
    const QString& argument(qsizetype index) const { return arguments_.at(index); }
    // The value of an option; null when absent.
    std::optional<QString> option(const QString& name) const;
    // Whether an option was given (--list).
    bool flag(const QString& name) const { return options_.contains(name); }
    // The value of an option that must be given.
    QString required(const QString& name) const;
    // Every value of a repeatable option, in order.
    QStringList values(const QString& name) const { return options_.value(name); }

private:
    QStringList arguments_;
    QHash<QString, QStringList> options_;
};

} // namespace fenmoor::cli
