#pragma once

#include "ui/Prompts.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace fenmoor::bench {

using SteadyClock = std::chrono::steady_clock;

// A data folder as a user with one large budget has it: the budget of `entries` ledger entries
// first in the budget list (so the window stands on it while it starts), then a few small
// budgets with a handful of items each. Built through the engine, then copied into a folder of
// its own with no connection left open on it.
class WindowData {
public:
    explicit WindowData(int entries);

    // With a trailing separator, as the program passes its data folder on.
    QString folder() const { return dir_.path() + QLatin1Char('/'); }
    const QString& largeId() const { return largeId_; }
    const QString& largeDescription() const { return largeDescription_; }
    int budgetCount() const { return 1 + static_cast<int>(smallDescriptions_.size()); }
    double buildSeconds() const { return buildSeconds_; }

private:
    QTemporaryDir dir_;
    QString largeId_;
    QString largeDescription_;
    QStringList smallDescriptions_;
    double buildSeconds_ = 0;
};

// A connection of the plain SQLite C API on a data folder's four table files, attached under
// the schema names the program gives them.
class RawStore {
public:
    explicit RawStore(const QString& folder);
    ~RawStore();
    RawStore(const RawStore&) = delete;
    RawStore& operator=(const RawStore&) = delete;

    sqlite3* handle() const { return db_; }
    // Every row of the File table, in list order; returns how many there were.
    int readBudgets();

private:
    sqlite3* db_ = nullptr;
};

// Makes every SQLite connection the process opens from now on report the statements it starts
// and the rows they return to the StatementCounter that is live. Called before any connection
// is opened, so that a connection opened inside a window is counted too.
void traceEveryConnection();

// Counts the SQL statements started on any connection of the process, and the rows they
// return, for as long as it lives. One at a time.
class StatementCounter {
public:
    StatementCounter();
    ~StatementCounter();
    StatementCounter(const StatementCounter&) = delete;
    StatementCounter& operator=(const StatementCounter&) = delete;

    long statements() const { return statements_; }
    long rows() const { return rows_; }
    // The text of the first statement seen, for the report when there should have been none.
    const std::string& first() const { return first_; }

private:
    friend struct Tracer;
    long statements_ = 0;
    long rows_ = 0;
    std::string first_;
};

// Watches every widget of the application for the two moments the benchmarks time: the budget
// list having painted, and a given widget (the ledger grid's viewport) having painted.
class PaintWatcher : public QObject {
    Q_OBJECT
public:
    PaintWatcher();
    ~PaintWatcher() override;

    // Once the budget list has painted and the event loop is free again, records the time and
    // runs `act` on the list, which must end it.
    void onBudgetList(std::function<void(QDialog*)> act);
    SteadyClock::time_point listShownAt() const { return listShownAt_; }
    bool listSeen() const { return listSeen_; }

    // The paint events `widget` received since the last call for it.
    void watch(QWidget* widget);
    int paints() const { return paints_; }
    // Processes events until the watched widget has painted at least once more than `before`;
    // false when it did not within two seconds.
    bool waitForPaint(int before);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QDialog*)> listAct_;
    bool listArmed_ = false;
    bool listSeen_ = false;
    SteadyClock::time_point listShownAt_;
    QWidget* watched_ = nullptr;
    int paints_ = 0;
};

// Answers every message box and dialog of the prompt seam with No or Cancel, and keeps what was
// asked: a benchmark that meets one has gone wrong, and must not hang on a box no one sees.
class RecordedPrompts : public ui::Responder {
public:
    RecordedPrompts() { ui::setResponder(this); }
    ~RecordedPrompts() override { ui::setResponder(nullptr); }
    ui::PromptAnswer answer(const ui::Prompt& prompt) override {
        asked.push_back(prompt.text.toStdString());
        return {};
    }
    // Throws, naming the first prompt, when any was asked since the last call.
    void expectNone();

    std::vector<std::string> asked;
};

} // namespace fenmoor::bench
