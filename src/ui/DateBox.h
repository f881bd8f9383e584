#pragma once

#include "engine/Checks.h"
#include "store/Date.h"
#include "store/DateFormat.h"

#include <QWidget>

class QCalendarWidget;
class QFrame;
class QLineEdit;
class QToolButton;

namespace fenmoor::ui {

// What the date and money boxes share about their pop-ups.
namespace boxpopup {
// True for a key press on a box's `edit` that opens the box's pop-up: Alt+Down and F4, as on a
// combo box.
bool opensPopup(const QObject* edit, const QObject* watched, const QEvent* event);
// Shows `popup` below `anchor`, or above it when the screen has no room below.
void showBelow(QWidget& popup, const QWidget& anchor);
} // namespace boxpopup

// A box for a date: free typing in the program's short date format, and a drop-down calendar
// (the button beside the box, Alt+Down or F4) whose chosen day is written into the box. What
// the box holds is read only when asked for, so a half-typed date stays as typed.
class DateBox : public QWidget {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    // The format dates are written and read in; a date the box holds is written again in it.
    void setDateFormat(const DateFormat& format);
    const DateFormat& dateFormat() const { return format_; }

    void setDate(Date date);
    QString text() const;
    // The date typed, or the date parser's message when the text is not a valid date.
    DateEntry entry() const;

    QLineEdit* lineEdit() const { return edit_; }

public slots:
    // Opens the calendar on the date the box holds (today when it holds none).
    void showCalendar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(const QDate& day);

    DateFormat format_;
    QLineEdit* edit_;
    QToolButton* button_;
    QFrame* popup_;
    QCalendarWidget* calendar_;
};

} // namespace fenmoor::ui
