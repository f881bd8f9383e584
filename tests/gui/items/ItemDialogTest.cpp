/*
 * Drives ItemDialog as a user would, by typing into its boxes and pressing its buttons, and
 * compares the outcome with written-out expectations. A test builds the dialog from item values, a
 * budget and a date format, fills the boxes through small finder helpers and presses OK. The
 * outcome is read from the messages ScriptedPrompts met, from the dialog's result and visibility,
 * and from fields() flattened to one line of text. An expected message has to be scripted before
 * the click that raises it and verified after. The dialogs are opened with show() instead of
 * exec(), so control stays with the test.
 */
#include "items/ItemDialog.h"

#include "GuiTestMain.h"
#include "ScriptedPrompts.h"
#include "Shots.h"
#include "Widgets.h"
#include "ui/DateBox.h"
#include "ui/MoneyBox.h"
#include "ui/Style.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// QTest keeps the cells of a data table by metatype, so ItemKind has to be declared as one to be a
// column. The macro must stand at global scope and ahead of the first addColumn<ItemKind>().
Q_DECLARE_METATYPE(fenmoor::ItemKind)

using namespace fenmoor;
using namespace fenmoor::test;
using Kind = ui::Prompt::Kind;

namespace {

// The open budget whose dates bound the items.
BudgetRow home() {
    // The boundary rows below are worked out from these two dates: 12/31/2023 is one day too early
    // and 01/01/2029 one day too late. Changing a date here means changing those rows and the
    // messages that quote the dates.
    BudgetRow budget;
    budget.id = QStringLiteral("B0000001");
    budget.description = QStringLiteral("Home");
    budget.begin = Date::fromYmd(2024, 1, 1);
    budget.end = Date::fromYmd(2028, 12, 31);
    budget.balance = 250;
    return budget;
}

// A new item as the main window presets it.
ItemFields newItem() {
    // Positional, in the order name, begin, end, interval, amount. Both dates lie inside home(),
    // so a dialog built from this fails OK only for its blank entries: the name, then the
    // interval.
    return {QString(), Date::fromYmd(2024, 3, 5), Date::fromYmd(2028, 12, 31), QString(), Money()};
}

// The name box is called after the kind, edtIncomeName or edtExpenseName, while the other four
// boxes have the same name in both dialogs.
QLineEdit* nameBox(ItemDialog& dialog) {
    return child<QLineEdit>(dialog, QStringLiteral("edt%1Name").arg(kindTitle(dialog.kind())));
}
// Typing and reading go to the line edit inside the DateBox, since retype() and shown() work on
// plain text. That text is in the dialog's own date format, not in ISO form.
QLineEdit* beginBox(ItemDialog& dialog) {
    return child<ui::DateBox>(dialog, QStringLiteral("edtBegin"))->lineEdit();
}
QLineEdit* endBox(ItemDialog& dialog) {
    return child<ui::DateBox>(dialog, QStringLiteral("edtEnd"))->lineEdit();
}
QComboBox* intervalBox(ItemDialog& dialog) {
    return child<QComboBox>(dialog, QStringLiteral("cboInterval"));
}
// Reaches the inner line edit for the same reason as the dates, so a test can enter text that is
// no amount at all, such as "abc".
QLineEdit* amountBox(ItemDialog& dialog) {
    return child<ui::MoneyBox>(dialog, QStringLiteral("edtAmount"))->lineEdit();
}

// Chooses an interval from the list as the keyboard does; an empty name leaves none chosen.
void choose(QComboBox* box, const QString& interval) {
    // findText() gives -1 for a name the list lacks, and setCurrentIndex(-1) clears the choice. A
    // misspelled interval therefore doesn't fail here; it shows up later as "Interval must be
    // set."
    box->setCurrentIndex(box->findText(interval));
}

// Held by pointer because a QDialog can be neither copied nor moved. It is shown at once, as the
// tests go on to check visibility, geometry and focus.
std::unique_ptr<ItemDialog> dialogOf(ItemKind kind, const ItemFields& values,
                                     const DateFormat& format = DateFormat()) {
    auto dialog = std::make_unique<ItemDialog>(kind, values, home(), format);
    dialog->show();
    return dialog;
}

// The entries as "name|begin|end|interval|amount", dates as YYYY-MM-DD.
QString describe(const ItemFields& fields) {
    // Amounts come out without trailing zeros, so "1500.00" typed is expected as 1500 and "-12.50"
    // as -12.5.
    return QStringList{fields.name, fields.begin.toIso(), fields.end.toIso(), fields.interval,
                       fields.amount.toString()}
        .join(QLatin1Char('|'));
}

// What the boxes show, in the same order.
QString shown(ItemDialog& dialog) {
    // Takes the raw text, valid or not, so it can be compared before and after a refused OK.
    // describe() can't serve there, as it needs entries already turned into dates and an amount.
    return QStringList{nameBox(dialog)->text(), beginBox(dialog)->text(), endBox(dialog)->text(),
                       intervalBox(dialog)->currentText(), amountBox(dialog)->text()}
        .join(QLatin1Char('|'));
}

} // namespace

// A slot whose name ends in _data fills the table for the slot of the same name, which then runs
// once per row. The class is declared in a .cpp file, so its moc output has to be included after
// it, at the end.
class ItemDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, ahead of the first test, so the look is already set when the first dialog is
    // built.
    void initTestCase() { useLookForShots(ui::Look::Fenmoor); }

    // OK runs the checks in their order; the first failure is the only message, and the dialog
    // stays open with the entries as typed.
    void okChecksTheEntriesInOrder_data() {
        // The cells of a row are streamed in the order of these columns and must have exactly
        // these types, which is why format constants are wrapped in QString where a row names them
        // directly. QFETCH finds a column by its name.
        QTest::addColumn<ItemKind>("kind");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("amount");
        // An int instead of Prompt::Kind, so that -1 can stand for "no prompt"; the test body
        // takes a value of 0 or more as a kind.
        QTest::addColumn<int>("box");        // -1: accepted, else the prompt's kind
        QTest::addColumn<QString>("result"); // the message, or the accepted entries

        const QString mdy = DateFormat::kMonthDayYear;
        const int accepted = -1;
        const int error = int(Kind::Error);
        const int plain = int(Kind::Plain);
        const ItemKind income = ItemKind::Income;
        const ItemKind expense = ItemKind::Expense;

        // The limits are inclusive: a begin on the budget's first day and an end on its last day
        // both pass.
        QTest::newRow("the budget's own begin and end")
            << income << mdy << "Pay"
            << "01/01/2024"
            << "12/31/2028"
            << "Monthly"
            << "1500.00" << accepted << "Pay|2024-01-01|2028-12-31|Monthly|1500";
        // Begin is held only against the budget's begin and end only against the budget's end. The
        // two are not compared with each other, so June to February goes through.
        QTest::newRow("end before begin is accepted")
            << expense << mdy << "Rent"
            << "06/01/2024"
            << "02/01/2024"
            << "Once"
            << "20" << accepted << "Rent|2024-06-01|2024-02-01|Once|20";
        // Zero is an amount; only an empty box counts as blank, as the "emptied" rows further down
        // show.
        QTest::newRow("zero amount") << income << mdy << "Gift"
                                     << "03/05/2024"
                                     << "03/05/2024"
                                     << "Once"
                                     << "0.00" << accepted << "Gift|2024-03-05|2024-03-05|Once|0";
        QTest::newRow("negative amount")
            << expense << mdy << "Refund"
            << "03/05/2024"
            << "04/05/2024"
            << "Weekly"
            << "-12.50" << accepted << "Refund|2024-03-05|2024-04-05|Weekly|-12.5";
        // Blanks matter to the check but not to the value: "   " is refused in the next row, yet "
        // Pay " is handed on untrimmed.
        QTest::newRow("name kept with its blanks")
            << income << mdy << " Pay "
            << "03/05/2024"
            << "03/05/2024"
            << "Once"
            << "1" << accepted << " Pay |2024-03-05|2024-03-05|Once|1";

        // All five entries are bad here: blank name, begin too early, end too late, no interval,
        // no amount. Just the name is reported, which puts its check first.
        QTest::newRow("blank income name before an early begin")
            << income << mdy << "   "
            << "12/31/2023"
            << "12/31/2029"
            << ""
            << "" << error << "Income Name cannot be blank.";
        QTest::newRow("blank expense name") << expense << mdy << ""
                                            << "03/05/2024"
                                            << "03/05/2024"
                                            << "Once"
                                            << "1" << error << "Expense Name cannot be blank.";
        // Both dates are one day outside the budget, and the message about begin wins over the one
        // about end.
        QTest::newRow("begin a day early, end too late")
            << income << mdy << "Pay"
            << "12/31/2023"
            << "01/01/2029"
            << "Once"
            << "1" << error << "Begin Date is earlier than the Budget Begin Date of 01/01/2024.";
        // Month first, 31/12/2023 would be no date and would bring the "not a valid date" message
        // instead, so this row proves the box reads day first. The quoted 01/01/2024 looks alike
        // in both orders; the next row tests how the message writes its date.
        QTest::newRow("begin early, shown day first")
            << expense << QString(DateFormat::kDayMonthYear) << "Rent"
            << "31/12/2023"
            << "01/01/2025"
            << "Once"
            << "1" << error << "Begin Date is earlier than the Budget Begin Date of 01/01/2024.";
        // This format shows two-digit years, both in what is typed and in the message: 31/Dec/23
        // is read as 2023, and the budget's begin is written 01/Jan/24.
        QTest::newRow("begin early, shown with the month's name")
            << expense << QString(DateFormat::kDayMonthNameYear) << "Rent"
            << "31/Dec/23"
            << "01/Jan/25"
            << "Once"
            << "1" << error << "Begin Date is earlier than the Budget Begin Date of 01/Jan/24.";
        // Begin sits exactly on the limit and passes, end is one day over. Interval and amount are
        // empty too, so the row also places the end check before both of them.
        QTest::newRow("end a day late, no interval")
            << expense << mdy << "Rent"
            << "01/01/2024"
            << "01/01/2029"
            << ""
            << "" << error << "End Date is later than the Budget End Date of 12/31/2028.";
        // Two entries are missing, and the interval is asked for before the amount.
        QTest::newRow("no interval, no amount") << income << mdy << "Pay"
                                                << "03/05/2024"
                                                << "03/05/2024"
                                                << ""
                                                << "" << error << "Interval must be set.";
        // The message names the kind, so income and expense need a row each.
        QTest::newRow("income amount emptied") << income << mdy << "Pay"
                                               << "03/05/2024"
                                               << "03/05/2024"
                                               << "Once"
                                               << "" << error << "Income Amount cannot be blank.";
        QTest::newRow("expense amount emptied") << expense << mdy << "Rent"
                                                << "03/05/2024"
                                                << "03/05/2024"
                                                << "Once"
                                                << "" << error << "Expense Amount cannot be blank.";

        // There is no month 13. End lies beyond the budget and the interval is missing, yet the
        // unreadable begin is reported first. The prompt is Plain, where the dialog's own checks
        // use Error.
        QTest::newRow("begin not a date")
            << income << mdy << "Pay"
            << "13/13/2024"
            << "12/31/2029"
            << ""
            << "" << plain << "'13/13/2024' is not a valid date, try again!";
        // February 30 doesn't exist even in the leap year 2024. With a good begin date, the
        // unreadable end comes before the missing interval.
        QTest::newRow("end not a date")
            << expense << mdy << "Rent"
            << "03/05/2024"
            << "02/30/2024"
            << ""
            << "" << plain << "'02/30/2024' is not a valid date, try again!";
        // An amount the box cannot read is refused with the box's own message, last of all,
        // never read as some other amount ("12,50" as 1250).
        QTest::newRow("a decimal comma in en_US")
            << income << mdy << "Pay"
            << "03/05/2024"
            << "03/05/2024"
            << "Once"
            << "12,50" << plain << "'12,50' is not a valid amount, try again!";
        // An extra decimal is refused, not rounded: neither 12.34 nor 12.35 is put in its place.
        QTest::newRow("a third decimal")
            << expense << mdy << "Rent"
            << "03/05/2024"
            << "03/05/2024"
            << "Once"
            << "12.345" << plain << "'12.345' is not a valid amount, try again!";
        QTest::newRow("a blank name comes before a bad amount")
            << expense << mdy << ""
            << "03/05/2024"
            << "03/05/2024"
            << "Once"
            << "abc" << error << "Expense Name cannot be blank.";
        // The counterpart of "12,50": here the comma has three digits behind it and so groups
        // thousands, giving 1234.56.
        QTest::newRow("grouped thousands")
            << income << mdy << "Pay"
            << "03/05/2024"
            << "03/05/2024"
            << "Once"
            << "1,234.56" << accepted << "Pay|2024-03-05|2024-03-05|Once|1234.56";
        // The name is checked before the begin box is read as a date, so "someday" goes
        // unmentioned.
        QTest::newRow("a blank name comes before a bad date")
            << income << mdy << ""
            << "someday"
            << ""
            << ""
            << "" << error << "Income Name cannot be blank.";
    }

    void okChecksTheEntriesInOrder() {
        QFETCH(ItemKind, kind);
        QFETCH(QString, format);
        QFETCH(QString, name);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QString, interval);
        QFETCH(QString, amount);
        QFETCH(int, box);
        QFETCH(QString, result);
        // Declared before the dialog and so destroyed after it, which keeps the script in place
        // for as long as the dialog lives.
        ScriptedPrompts prompts;
        // A row that expects acceptance scripts nothing, and the same verification below then
        // stands for "no message appeared".
        if (box >= 0)
            prompts.expect(Kind(box), result);
        auto dialog = dialogOf(kind, newItem(), DateFormat(format));
        retype(nameBox(*dialog), name);
        retype(beginBox(*dialog), begin);
        retype(endBox(*dialog), end);
        choose(intervalBox(*dialog), interval);
        retype(amountBox(*dialog), amount);
        // Read back from the boxes, not put together from the row, so that whatever a box does to
        // its text during typing is part of the baseline. What is tested is that a refused OK
        // changes nothing further.
        const QString typed = shown(*dialog);

        QTest::mouseClick(child<QPushButton>(*dialog, QStringLiteral("btnOk")), Qt::LeftButton);
        FENMOOR_VERIFY_PROMPTS(prompts);
        if (box < 0) {
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            QVERIFY(!dialog->isVisible());
            QCOMPARE(describe(dialog->fields()), result);
        } else {
            QVERIFY(dialog->isVisible());
            // Rejected is 0, the value a QDialog also holds before it is finished. On its own it
            // would not tell a refusal from a cancel; the visibility check above does.
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
            QCOMPARE(shown(*dialog), typed);
        }
    }

    // A year typed with one or two digits is one from 1950 to 2049, in every date format.
    void twoDigitYears_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("date");
        // The two sides of the turning point: 49 is still 2049, 50 is already 1950.
        QTest::newRow("49") << QString(DateFormat::kMonthDayYear) << "3/5/49"
                            << "2049-03-05";
        QTest::newRow("50") << QString(DateFormat::kMonthDayYear) << "3/5/50"
                            << "1950-03-05";
        // A leap day settles the century: 2000 had a February 29, 1900 had none, so a reading as
        // 1900 would be refused as no date.
        QTest::newRow("00") << QString(DateFormat::kDayMonthYear) << "29/02/00"
                            << "2000-02-29";
        QTest::newRow("99") << QString(DateFormat::kDayMonthYear) << "31/12/99"
                            << "1999-12-31";
        QTest::newRow("one digit") << QString(DateFormat::kMonthDayYear) << "1/2/7"
                                   << "2007-01-02";
        // The month's name is accepted in small letters as well.
        QTest::newRow("month name") << QString(DateFormat::kDayMonthNameYear) << "05/mar/49"
                                    << "2049-03-05";
        // Four digits are taken as typed, even for a year outside the 1950 to 2049 window.
        QTest::newRow("four digits") << QString(DateFormat::kMonthDayYear) << "3/5/1949"
                                     << "1949-03-05";
    }

    void twoDigitYears() {
        QFETCH(QString, format);
        QFETCH(QString, typed);
        QFETCH(QString, date);
        // Widened to 1900 through 2099, because the expected years run from 1949 to 2049 and
        // home() covers only 2024 to 2028. Without this the budget's limits would refuse the
        // dates.
        BudgetRow wide = home();
        wide.begin = Date::fromYmd(1900, 1, 1);
        wide.end = Date::fromYmd(2099, 12, 31);
        ScriptedPrompts prompts;
        // Name, interval and amount are filled in already, so the dates alone decide whether OK
        // goes through.
        ItemDialog dialog(ItemKind::Income,
                          {QStringLiteral("Pay"), wide.begin, wide.end, QStringLiteral("Once"),
                           Money::fromCents(100)},
                          wide, DateFormat(format));
        dialog.show();
        // The same text goes into both boxes, so begin and end are shown to follow one rule.
        retype(beginBox(dialog), typed);
        retype(endBox(dialog), typed);
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("btnOk")), Qt::LeftButton);
        FENMOOR_VERIFY_PROMPTS(prompts);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.fields().begin.toIso(), date);
        QCOMPARE(dialog.fields().end.toIso(), date);
    }

    void intervalLists_data() {
        QTest::addColumn<ItemKind>("kind");
        QTest::addColumn<QStringList>("offered");
        // Fourteen names for an income; the expense list lacks "28 Days" and has thirteen. The
        // order is part of the test.
        QTest::newRow("income")
            << ItemKind::Income
            << QStringList{"Once",      "Weekly",      "Biweekly",          "15 Days",   "28 Days",
                           "30 Days",   "Monthly",     "Bimonthly",         "Quarterly", "Annually",
                           "Month End", "Semimonthly", "Last Business Day", "Disabled"};
        QTest::newRow("expense") << ItemKind::Expense
                                 << QStringList{"Once",      "Weekly",      "Biweekly",
                                                "15 Days",   "30 Days",     "Monthly",
                                                "Bimonthly", "Quarterly",   "Annually",
                                                "Month End", "Semimonthly", "Last Business Day",
                                                "Disabled"};
    }

    void intervalLists() {
        QFETCH(ItemKind, kind);
        QFETCH(QStringList, offered);
        auto dialog = dialogOf(kind, newItem());
        QComboBox* box = intervalBox(*dialog);
        QStringList names;
        for (int i = 0; i < box->count(); ++i)
            names << box->itemText(i);
        QCOMPARE(names, offered);
        // Room for the longer, income list, so that it opens without scrolling.
        QCOMPARE(box->maxVisibleItems(), 14);
        QVERIFY(!box->isEditable());
        // A new item has no interval yet.
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->currentText(), QString());
    }

    // Each stored interval the list offers is shown; "28 Days" is an income's only.
    void aStoredIntervalIsShownWhenTheListHasIt_data() {
        QTest::addColumn<ItemKind>("kind");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("income 28 Days") << ItemKind::Income << "28 Days"
                                        << "28 Days";
        // The expense list has no such entry, so the box stays empty instead of showing a near
        // match.
        QTest::newRow("expense 28 Days") << ItemKind::Expense << "28 Days"
                                         << "";
        QTest::newRow("expense Disabled") << ItemKind::Expense << "Disabled"
                                          << "Disabled";
        QTest::newRow("case counts") << ItemKind::Income << "monthly"
                                     << "";
    }

    void aStoredIntervalIsShownWhenTheListHasIt() {
        QFETCH(ItemKind, kind);
        QFETCH(QString, stored);
        // This local hides the helper shown() for the rest of the function, so the box is read
        // directly.
        QFETCH(QString, shown);
        ItemFields values = newItem();
        values.name = QStringLiteral("Rent");
        values.interval = stored;
        values.amount = Money::fromCents(9900);
        auto dialog = dialogOf(kind, values);
        QCOMPARE(intervalBox(*dialog)->currentText(), shown);
    }

    // An expense stored as "28 Days" cannot be kept so: OK asks for an interval until one is
    // chosen.
    void anExpenseOf28DaysNeedsANewInterval() {
        ScriptedPrompts prompts;
        ItemDialog dialog(ItemKind::Expense,
                          {QStringLiteral("Rent"), Date::fromYmd(2024, 2, 1),
                           Date::fromYmd(2024, 12, 31), QStringLiteral("28 Days"),
                           Money::fromCents(90000)},
                          home(), DateFormat());
        dialog.show();
        auto* ok = child<QPushButton>(dialog, QStringLiteral("btnOk"));
        // The stored "28 Days" left the box with nothing chosen, and that is what OK complains
        // about. Name, dates and amount are already valid, so no other message can come first.
        prompts.expectError(QStringLiteral("Interval must be set."));
        QTest::mouseClick(ok, Qt::LeftButton);
        FENMOOR_VERIFY_PROMPTS(prompts);
        QVERIFY(dialog.isVisible());

        choose(intervalBox(dialog), QStringLiteral("30 Days"));
        QTest::mouseClick(ok, Qt::LeftButton);
        // Nothing new was scripted for the second click, so this proves that it passed without a
        // message.
        FENMOOR_VERIFY_PROMPTS(prompts);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The other entries survive the refusal: 90000 cents come back as 900, with both dates as
        // they went in.
        QCOMPARE(describe(dialog.fields()),
                 QStringLiteral("Rent|2024-02-01|2024-12-31|30 Days|900"));
    }

    // The boxes carry their names and labels, top to bottom, and each label's mnemonic reaches
    // its box.
    void boxesAndLabels_data() {
        QTest::addColumn<ItemKind>("kind");
        QTest::addColumn<QString>("dialogName");
        QTest::addColumn<QString>("title");
        // Boxes and labels are matched by position, and their order is the expected order from top
        // to bottom.
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("income") << ItemKind::Income << "TfrmIncome"
                                << "Income"
                                << QStringList{"edtIncomeName", "edtBegin", "edtEnd", "cboInterval",
                                               "edtAmount"}
                                << QStringList{"Income &Name", "&Begin", "&End", "&Interval",
                                               "&Amount"};
        QTest::newRow("expense") << ItemKind::Expense << "TfrmExpense"
                                 << "Expense"
                                 << QStringList{"edtExpenseName", "edtBegin", "edtEnd",
                                                "cboInterval", "edtAmount"}
                                 << QStringList{"Expense &Name", "&Begin", "&End", "&Interval",
                                                "&Amount"};
    }

    void boxesAndLabels() {
        QFETCH(ItemKind, kind);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, labels);
        auto dialog = dialogOf(kind, newItem());
        // QTEST compares with the column it is given by name, so this one needs no QFETCH.
        QTEST(dialog->objectName(), "dialogName");
        QTEST(dialog->windowTitle(), "title");
        // No title-bar buttons.
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowSystemMenuHint));
        QCOMPARE(nameBox(*dialog)->maxLength(), 35);

        // Starts at -1 so that a first box at position 0 would still count as lower.
        int previousTop = -1;
        for (int i = 0; i < boxes.size(); ++i) {
            auto* box = child<QWidget>(*dialog, boxes[i]);
            // The label is found through its buddy link, the same link that makes its Alt letter
            // move the focus. A box without one leaves this null, and the check below names that
            // box.
            QLabel* label = nullptr;
            for (QLabel* candidate : dialog->findChildren<QLabel*>())
                if (candidate->buddy() == box)
                    label = candidate;
            QVERIFY2(label, qPrintable(boxes[i]));
            QCOMPARE(label->text(), labels[i]);
            QVERIFY(label->geometry().right() < box->geometry().left());
            // Strictly greater, so no two boxes may share a row.
            QVERIFY(box->geometry().top() > previousTop);
            previousTop = box->geometry().top();
        }
        auto* ok = child<QPushButton>(*dialog, QStringLiteral("btnOk"));
        auto* cancel = child<QPushButton>(*dialog, QStringLiteral("btnCancel"));
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
        QCOMPARE(cancel->text(), QStringLiteral("&Cancel"));
        // The default button is what Enter presses from inside a box; keyboard() relies on it.
        QVERIFY(ok->isDefault());
        saveShot(*dialog, QStringLiteral("Tfrm") + kindTitle(kind));
    }

    // Enter is OK, Escape and Cancel close without a check, F1 opens the page of these dialogs.
    void keyboard_data() {
        QTest::addColumn<ItemKind>("kind");
        QTest::newRow("income") << ItemKind::Income;
        QTest::newRow("expense") << ItemKind::Expense;
    }

    void keyboard() {
        QFETCH(ItemKind, kind);
        // No prompt is scripted for the three dialogs below; the single check at the end covers
        // them together.
        ScriptedPrompts prompts;
        {
            auto dialog = dialogOf(kind, newItem());
            // dialogOf() only shows the dialog. Keyboard focus also needs an active window, and
            // without it focusWidget() would not name the box.
            QVERIFY(showActive(*dialog));
            QCOMPARE(QApplication::focusWidget(), nameBox(*dialog));
            QCOMPARE(helpPageAfterF1(*nameBox(*dialog)), QStringLiteral("entries.html"));
            // Nothing is checked on the way out, blank name and all.
            QTest::keyClick(nameBox(*dialog), Qt::Key_Escape);
            QVERIFY(!dialog->isVisible());
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
        }
        {
            auto dialog = dialogOf(kind, newItem());
            QTest::mouseClick(child<QPushButton>(*dialog, QStringLiteral("btnCancel")),
                              Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
        }
        {
            // A fresh dialog, since the ones above have been closed.
            auto dialog = dialogOf(kind, newItem());
            QVERIFY(showActive(*dialog));
            QTest::keyClicks(nameBox(*dialog), QStringLiteral("Car"));
            // Alt and a label's letter reach its box, whichever box has the focus.
            const std::pair<Qt::Key, QWidget*> mnemonics[] = {{Qt::Key_A, amountBox(*dialog)},
                                                              {Qt::Key_E, endBox(*dialog)},
                                                              {Qt::Key_I, intervalBox(*dialog)},
                                                              {Qt::Key_B, beginBox(*dialog)},
                                                              {Qt::Key_N, nameBox(*dialog)}};
            // The key goes to whatever has the focus, so each press starts from the box the last
            // one reached: name to amount, amount to end, and so on back to name. No press starts
            // in its own target, so a dead letter can't pass unnoticed.
            for (const auto& [key, box] : mnemonics) {
                QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
                QCOMPARE(QApplication::focusWidget(), box);
            }
            // Interval and amount have to be filled as well, for newItem() leaves both blank and
            // OK would refuse them.
            choose(intervalBox(*dialog), QStringLiteral("Annually"));
            retype(amountBox(*dialog), QStringLiteral("310"));
            QTest::keyClick(amountBox(*dialog), Qt::Key_Return);
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            // Begin and end were visited by their Alt letters but not edited, so newItem()'s dates
            // come back.
            QCOMPARE(describe(dialog->fields()),
                     QStringLiteral("Car|2024-03-05|2028-12-31|Annually|310"));
        }
        FENMOOR_VERIFY_PROMPTS(prompts);
    }
};

FENMOOR_GUI_TEST_MAIN(ItemDialogTest)
#include "ItemDialogTest.moc"
