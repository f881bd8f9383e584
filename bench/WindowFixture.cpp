/*
 * Builds the data folder the window benchmarks run on and observes from outside what a window does
 * with it: SQL through SQLite's trace hook, paints through an event filter on the application. The
 * data is made with the program's own commands in a fixture's folder and then copied, and RawStore
 * reads such files with the SQLite C API alone. A counter sees just the statements run while it
 * lives, and the watcher has to be armed before the budget list is shown.
 */
#include "WindowFixture.h"

#include "LedgerFixture.h"
#include "engine/BudgetCommands.h"
#include "engine/ItemCommands.h"
#include "engine/Schedule.h"
#include "store/BudgetTable.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <stdexcept>

namespace fenmoor::bench {
namespace {

// Each third item, from the first on, is an income. With 6 items, n = 0 and 3 are incomes of
// 2100.00, and the others expenses from 55.00 (n = 1) to 95.00 (n = 5). The longest list used has
// 12 items; its last runs from day 121 to day 311, inside the budget's 364.
void addSmallBudget(Session& session, const QString& description, Date begin, int items) {
    createBudget(session, {description, begin, begin.addDays(364), Money::fromCents(120000)});
    for (int n = 0; n < items; ++n) {
        const bool income = n % 3 == 0;
        addItem(session, income ? ItemKind::Income : ItemKind::Expense,
                {QStringLiteral("%1 %2").arg(income ? "Pay" : "Bill").arg(n + 1),
                 begin.addDays(n * 11), begin.addDays(300 + n), interval::kMonthly,
                 Money::fromCents(income ? 210000 : 4500 + 1000 * n)});
    }
}

} // namespace

WindowData::WindowData(int entries)
    : dir_(QDir::tempPath() + QStringLiteral("/fenmoor-wb-XXXXXX")) {
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder for the benchmark data");
    const auto started = SteadyClock::now();
    LedgerFixture large(entries);
    Session& session = large.session();
    largeId_ = large.budgetId();
    largeDescription_ = session.currentBudget()->description;

    smallDescriptions_ = {QStringLiteral("Holiday"), QStringLiteral("Car"),
                          QStringLiteral("Student flat")};
    const Date begin = Date::fromYmd(2025, 1, 1);
    for (int n = 0; n < smallDescriptions_.size(); ++n)
        addSmallBudget(session, smallDescriptions_[n], begin.addDays(30 * n), 6 + 3 * n);

    // The start-up benchmark relies on the window standing on the large budget, the first in the
    // list, so another order stops the run here.
    const std::vector<BudgetRow> listed = BudgetTable(large.db()).all();
    if (listed.size() != size_t(budgetCount()) || listed.front().id != largeId_)
        throw std::runtime_error("the large budget is not the first of the budget list");

    // Every command has committed, so the files are whole; the copy is the window's alone.
    const QDir from(large.folder());
    for (const QString& name : from.entryList(QDir::Files)) {
        if (!QFile::copy(from.filePath(name), dir_.filePath(name)))
            throw std::runtime_error("cannot copy " + name.toStdString());
    }
    buildSeconds_ = std::chrono::duration<double>(SteadyClock::now() - started).count();
}

// Makes file.dat the main database and attaches the others, so one connection reaches their tables
// by plain names such as Budget. Without the CREATE flag a missing file.dat is an error, not a new
// empty database.
RawStore::RawStore(const QString& folder) {
    const QDir dir(folder);
    const QByteArray file = dir.filePath(QStringLiteral("file.dat")).toUtf8();
    if (sqlite3_open_v2(file.constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("cannot open file.dat: ") + sqlite3_errmsg(db_));
    for (const char* schema : {"income", "expense", "budget"}) {
        const QByteArray path =
            dir.filePath(QLatin1String(schema) + QStringLiteral(".dat")).toUtf8();
        sqlite3_stmt* attach = nullptr;
        const std::string sql = std::string("ATTACH DATABASE ?1 AS ") + schema;
        sqlite3_prepare_v2(db_, sql.c_str(), -1, &attach, nullptr);
        sqlite3_bind_text(attach, 1, path.constData(), -1, SQLITE_TRANSIENT);
        const int rc = sqlite3_step(attach);
        sqlite3_finalize(attach);
        if (rc != SQLITE_DONE) {
            // The message belongs to the connection, so it is copied before the close. The close
            // is done by hand because a constructor that throws gets no destructor call.
            const std::string message = sqlite3_errmsg(db_);
            sqlite3_close(db_);
            throw std::runtime_error("cannot attach " + std::string(schema) + ": " + message);
        }
    }
}

RawStore::~RawStore() {
    // SQLite refuses this close while prepared statements remain, so users of handle() must
    // finalize theirs first.
    sqlite3_close(db_);
}

int RawStore::readBudgets() {
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(
            db_,
            "SELECT FileID, FileDescription, FileBegin, FileEnd, FileBalance, FilePW "
            "FROM File ORDER BY rowid",
            -1, &q, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("cannot read the File table: ") + sqlite3_errmsg(db_));
    int rows = 0;
    std::string keep;
    while (sqlite3_step(q) == SQLITE_ROW) {
        // Copied out, as a list model would keep them.
        for (int column = 0; column < 6; ++column) {
            // An SQL NULL comes back as a null pointer and is skipped.
            if (const unsigned char* text = sqlite3_column_text(q, column))
                keep.assign(reinterpret_cast<const char*>(text));
        }
        ++rows;
    }
    sqlite3_finalize(q);
    return rows;
}

// SQLite's callbacks get no context pointer here, so they find the counter through this static
// one, whichever connection they report on.
struct Tracer {
    static inline StatementCounter* live = nullptr;
    // FENMOOR_BENCH_SQL=1 lists every statement counted, to find where rows are read.
    static inline const bool verbose = qEnvironmentVariableIntValue("FENMOOR_BENCH_SQL") == 1;

    static int traced(unsigned type, void*, void* statement, void* detail) {
        StatementCounter* counter = live;
        if (!counter)
            return 0;
        if (type == SQLITE_TRACE_STMT) {
            // A statement's triggers are reported again with a "--" comment; they are not new
            // statements.
            const char* text = static_cast<const char*>(detail);
            if (text && text[0] == '-' && text[1] == '-')
                return 0;
            if (counter->statements_++ == 0)
                counter->first_ = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
            if (verbose)
                std::fprintf(stderr, "  sql: %s\n",
                             sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
        } else if (type == SQLITE_TRACE_ROW) {
            // Counts rows handed out by sqlite3_step, not rows scanned: a count(*) over 100,000
            // entries adds 1.
            ++counter->rows_;
        }
        return 0;
    }

    // Runs inside each later open of a connection; a result other than SQLITE_OK would make that
    // open fail.
    static int opened(sqlite3* db, const char**, const sqlite3_api_routines*) {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, &Tracer::traced, nullptr);
        return SQLITE_OK;
    }
};

// Connections already open stay untraced, so call this before the first store is opened.
void traceEveryConnection() {
    // The C API takes the entry point as a function without arguments, and calls it with the
    // three of an extension's entry point.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Tracer::opened));
}

StatementCounter::StatementCounter() {
    // Throwing before the assignment leaves the first counter registered, as the failed one's
    // destructor does not run.
    if (Tracer::live)
        throw std::logic_error("one statement counter at a time");
    Tracer::live = this;
}

StatementCounter::~StatementCounter() {
    Tracer::live = nullptr;
}

PaintWatcher::PaintWatcher() {
    QCoreApplication::instance()->installEventFilter(this);
}

PaintWatcher::~PaintWatcher() {
    QCoreApplication::instance()->removeEventFilter(this);
}

// Arms the watcher for one showing of the list; later ones are ignored until the next call.
void PaintWatcher::onBudgetList(std::function<void(QDialog*)> act) {
    listAct_ = std::move(act);
    listArmed_ = true;
    listSeen_ = false;
}

void PaintWatcher::watch(QWidget* widget) {
    watched_ = widget;
    paints_ = 0;
}

// Pass the count read before the action: with 7, this returns once the count reaches 8, at once if
// it already has. The two-second limit is checked between rounds of events, so a slow handler can
// overrun it.
bool PaintWatcher::waitForPaint(int before) {
    const auto deadline = SteadyClock::now() + std::chrono::seconds(2);
    while (paints_ <= before) {
        if (SteadyClock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

bool PaintWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // The filter runs ahead of the widget, so the count rises before the painting; waitForPaint
    // looks again only after processEvents returns, when that paint is finished.
    if (widget == watched_)
        ++paints_;
    if (listArmed_ && widget->window()->objectName() == QLatin1String("TfrmFiles")) {
        // The dialog and its child widgets each get paint events; disarming at the first keeps the
        // action from being queued again.
        listArmed_ = false;
        auto* dialog = static_cast<QDialog*>(widget->window());
        // Queued, so that it runs once this paint (and the rest of the list's) is done.
        QTimer::singleShot(0, dialog, [this, dialog] {
            // Taken before the action runs, so the action's own time stays out of the measurement.
            listShownAt_ = SteadyClock::now();
            listSeen_ = true;
            listAct_(dialog);
        });
    }
    return false;
}

void RecordedPrompts::expectNone() {
    if (asked.empty())
        return;
    const std::string first = asked.front();
    // Cleared before throwing, so a prompt fails the benchmark that raised it and not the next one
    // too.
    asked.clear();
    throw std::runtime_error("the window asked: " + first);
}

} // namespace fenmoor::bench
