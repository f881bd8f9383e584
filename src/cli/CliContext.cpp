#include "cli/CliContext.h"

#include "common/Settings.h"
#include "engine/BudgetCommands.h"
#include "engine/Password.h"
#include "engine/StoredDateFormat.h"
#include "store/MoneyFormat.h"

#include <QDir>
#include <cstdio>

namespace fenmoor::cli {

CliContext::CliContext(QString dataFolder)
    : dataFolder_(std::move(dataFolder)), dateFormat_(storedDateFormat(*openSettings())) {}

CliContext::~CliContext() = default;

Session& CliContext::session() {
    if (!session_) {
        if (!Store::holdsAnyTableFile(dataFolder_))
            throw Error(QStringLiteral("The data folder \"%1\" holds no budgets yet; "
                                       "\"fenmoor-cli init\" creates an empty store there.")
                            .arg(QDir::toNativeSeparators(dataFolder_)));
        store_ = Store::open(dataFolder_);
        store_->ensureBudgetIndex();
        session_ = std::make_unique<Session>(*store_, clock_);
    }
    return *session_;
}

BudgetRow CliContext::openBudget(const QString& fileId, const std::optional<QString>& password) {
    const BudgetRow budget = storedBudget(session(), fileId);
    if (isProtected(budget.password) && !(password && passwordMatches(budget.password, *password)))
        throw Error(kPasswordIncorrect);
    if (password && isProtected(budget.password))
        hashPlainPassword(session(), budget.id, *password);
    session().setCurrentBudget(budget.id);
    return budget;
}

Error CliContext::explained(const sqlite::SqliteError& error) {
    return store_ ? store_->explained(error) : Error(error.message());
}

void CliContext::printLine(const QStringList& fields) {
    const QByteArray line = fields.join(QLatin1Char('\t')).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
}

QString plainDate(Date date) {
    return date.toIso();
}

QString plainAmount(double amount) {
    return formatPlainNumber(amount);
}

} // namespace fenmoor::cli
