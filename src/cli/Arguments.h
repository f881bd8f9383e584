#pragma once

#include "common/Error.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

namespace fenmoor::cli {

// A command line the program cannot make sense of; answered with a usage line and exit code 2.
// Its message says what is wrong, when more than the usage line is to be said.
class UsageError : public Error {
public:
    explicit UsageError(QString detail = {}) : Error(std::move(detail)) {}
};

// Words and "--name value" options, in the order given.
class Arguments {
public:
    static Arguments parse(const QStringList& arguments);

    const QStringList& words() const { return words_; }
    // The value of an option given once at most; null when absent.
    std::optional<QString> option(const QString& name) const;
    // Whether an option that takes no value (--list) was given.
    bool flag(const QString& name) const;
    // The value of an option that must be given.
    QString required(const QString& name) const;
    // Every value of a repeatable option, in order.
    QStringList values(const QString& name) const;
    // Refuses any option not named here (--data is always allowed).
    void allowOnly(std::initializer_list<QString> names) const;
    // Refuses more or fewer words than the command takes.
    void expectWords(qsizetype count) const;

private:
    QStringList words_;
    QList<QPair<QString, QString>> options_;
};

} // namespace fenmoor::cli
