#pragma once

#include <Qt>

class QDialog;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QString;
class QWidget;

// The shape the small entry dialogs share: captions right-aligned beside their boxes, OK and
// Cancel at the bottom right, the dialog exactly as large as its contents.
namespace fenmoor::ui {

// Puts `caption` at the right of column 0 of `grid`'s `row` and `box` in column 1 with
// `boxAlignment` (none: the box fills the column). The caption's mnemonic moves the focus to the
// box. Returns the caption.
QLabel* addFormRow(QGridLayout& grid, int row, const QString& caption, QWidget* box,
                   Qt::Alignment boxAlignment = Qt::AlignLeft);

// `ok`, the default button, and `cancel` in a button box, in the order of the desktop's own
// dialogs (OK first on most; GNOME puts Cancel first).
QDialogButtonBox* okCancelButtons(QPushButton* ok, QPushButton* cancel);

// Lays out `dialog`: the rows of `fields` above `buttons`, at the size they need.
void setFormLayout(QDialog& dialog, QGridLayout* fields, QWidget* buttons);

} // namespace fenmoor::ui
