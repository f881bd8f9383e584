// The floor under Fenmoor's start, timed beside it as a whole process: a program of Qt's widgets
// and the SQLite C API alone that shows an empty main window, reads the budgets of a data folder
// into a dialog's table over it, and ends as soon as that dialog has painted, as Fenmoor does
// with FENMOOR_EXIT_AT_BUDGET_LIST. Usage: fenmoor-bench-bare-window FOLDER

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QMainWindow>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

namespace {

class ExitWhenPainted : public QObject {
public:
    explicit ExitWhenPainted(QWidget* dialog) : dialog_(dialog) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == dialog_)
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }

private:
    QWidget* dialog_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(800, 600);
    window.show();

    QDialog list(&window);
    auto* table = new QTableWidget(0, 4, &list);
    table->setHorizontalHeaderLabels({QStringLiteral("Description"), QStringLiteral("Begin Date"),
                                      QStringLiteral("End Date"), QStringLiteral("Balance")});
    table->verticalHeader()->hide();
    sqlite3* db = nullptr;
    const QByteArray file =
        QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("file.dat")).toUtf8();
    sqlite3_stmt* q = nullptr;
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "SELECT FileDescription, FileBegin, FileEnd, FileBalance FROM File",
                           -1, &q, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot read %s: %s\n", file.constData(), sqlite3_errmsg(db));
        return 1;
    }
    while (sqlite3_step(q) == SQLITE_ROW) {
        const int row = table->rowCount();
        table->insertRow(row);
        for (int column = 0; column < 4; ++column)
            table->setItem(row, column,
                           new QTableWidgetItem(QString::fromUtf8(
                               reinterpret_cast<const char*>(sqlite3_column_text(q, column)))));
    }
    sqlite3_finalize(q);
    sqlite3_close(db);
    (new QVBoxLayout(&list))->addWidget(table);
    app.installEventFilter(new ExitWhenPainted(&list));
    return list.exec();
}
