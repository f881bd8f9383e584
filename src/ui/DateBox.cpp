/*
 * Turns typed text or a day chosen in a calendar into a date. The line edit's text is the only
 * copy of the value: each reader parses it anew with the current format, and setDate overwrites
 * it. The button, or a key caught by the event filter on the edit, leads to showCalendar; choosing
 * a day there leads to pick, which writes it back. The two boxpopup helpers recognise the opening
 * keys and place the pop-up.
 */
#include "ui/DateBox.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fenmoor::ui {

namespace boxpopup {

bool opensPopup(const QObject* edit, const QObject* watched, const QEvent* event) {
    if (watched != edit || event->type() != QEvent::KeyPress)
        return false;
    // The cast is valid only because the event type was tested just before.
    const auto* key = static_cast<const QKeyEvent*>(event);
    // The keypad flag is dropped so that Down on the keypad counts too: Alt+Keypad becomes plain
    // Alt. Modifiers are then compared for equality, so Ctrl+Alt+Down and Alt+F4 do not match.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Down && mods == Qt::AltModifier) ||
           (key->key() == Qt::Key_F4 && mods == Qt::NoModifier);
}

void showBelow(QWidget& popup, const QWidget& anchor) {
    popup.adjustSize();
    const QSize size = popup.size();
    QPoint at = anchor.mapToGlobal(QPoint(0, anchor.height()));
    if (const QScreen* screen = anchor.screen()) {
        const QRect room = screen->availableGeometry();
        // With the screen ending at 1079, a box at 1000 that is 24 high and a pop-up of 200, 1024
        // + 200 passes the end, so the pop-up goes to 1000 - 200 = 800.
        if (at.y() + size.height() > room.bottom())
            at.setY(anchor.mapToGlobal(QPoint(0, 0)).y() - size.height());
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow, when the pop-up is wider than the screen.
        at.setX(
            std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - size.width())));
        // With too little room above as well, the top edge stays visible and the bottom is cut.
        at.setY(std::max(at.y(), room.top()));
    }
    popup.move(at);
    popup.show();
}

} // namespace boxpopup

DateBox::DateBox(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), button_(new QToolButton(this)),
      popup_(new QFrame(this, Qt::Popup)), calendar_(new QCalendarWidget(popup_)) {
    edit_->setObjectName(QStringLiteral("edit"));
    button_->setObjectName(QStringLiteral("calendarButton"));
    button_->setArrowType(Qt::DownArrow);
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setToolTip(tr("Choose a date from the calendar (Alt+Down)"));
    button_->setCursor(Qt::ArrowCursor);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(edit_, 1);
    layout->addWidget(button_);
    button_->setFixedWidth(button_->sizeHint().width());
    button_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setFocusProxy(edit_);
    // A label's mnemonic focuses its buddy only when the buddy takes focus; the box then
    // hands it to its edit. It must take Tab focus too: Tab passes over a box whose proxy is
    // its edit when the box itself refuses Tab, and the edit with it. The proxy still makes it
    // one stop, not two.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    popup_->setObjectName(QStringLiteral("calendarPopup"));
    popup_->setFrameShape(QFrame::StyledPanel);
    calendar_->setObjectName(QStringLiteral("calendar"));
    calendar_->setGridVisible(true);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    auto* popupLayout = new QVBoxLayout(popup_);
    popupLayout->setContentsMargins(1, 1, 1, 1);
    popupLayout->addWidget(calendar_);

    connect(button_, &QToolButton::clicked, this, &DateBox::showCalendar);
    // A mouse click gives clicked, Enter gives activated. A double click can give both; the second
    // pick only writes the same day again.
    connect(calendar_, &QCalendarWidget::clicked, this, &DateBox::pick);
    connect(calendar_, &QCalendarWidget::activated, this, &DateBox::pick);
    edit_->installEventFilter(this);
}

void DateBox::setDateFormat(const DateFormat& format) {
    // The text must be read in the old format before that is replaced, or day and month could
    // change places. Text that is no date is left alone.
    const std::optional<Date> shown = format_.parse(edit_->text());
    format_ = format;
    if (shown)
        setDate(*shown);
}

void DateBox::setDate(Date date) {
    edit_->setText(format_.format(date));
}

QString DateBox::text() const {
    return edit_->text();
}

DateEntry DateBox::entry() const {
    const QString typed = edit_->text();
    if (const std::optional<Date> date = format_.parse(typed))
        return DateEntry::of(*date);
    return DateEntry::invalid(typed);
}

void DateBox::showCalendar() {
    const std::optional<Date> shown = format_.parse(edit_->text());
    const QDate day = shown ? shown->toQDate() : QDate::currentDate();
    calendar_->setSelectedDate(day);
    // The page is turned explicitly, since the user may have left the calendar on another month
    // with the same day still selected.
    calendar_->setCurrentPage(day.year(), day.month());
    boxpopup::showBelow(*popup_, *this);
    calendar_->setFocus(Qt::PopupFocusReason);
}

void DateBox::pick(const QDate& day) {
    popup_->hide();
    setDate(Date::fromQDate(day));
    edit_->setFocus(Qt::PopupFocusReason);
    // With the whole date selected, typing replaces it.
    edit_->selectAll();
}

bool DateBox::eventFilter(QObject* watched, QEvent* event) {
    if (boxpopup::opensPopup(edit_, watched, event)) {
        showCalendar();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace fenmoor::ui
