/*
 * Builds an entry dialog in steps: rows are added to a grid, the buttons are boxed, and
 * setFormLayout hands both to the dialog, which then owns their widgets.
 */
#include "ui/FormLayout.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace fenmoor::ui {

QLabel* addFormRow(QGridLayout& grid, int row, const QString& caption, QWidget* box,
                   Qt::Alignment boxAlignment) {
    auto* label = new QLabel(caption);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(box);
    grid.addWidget(label, row, 0);
    grid.addWidget(box, row, 1, boxAlignment);
    return label;
}

QDialogButtonBox* okCancelButtons(QPushButton* ok, QPushButton* cancel) {
    ok->setDefault(true);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    return buttons;
}

void setFormLayout(QDialog& dialog, QGridLayout* fields, QWidget* buttons) {
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(fields);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    // The dialog follows its contents when they grow or shrink, and the user cannot resize it. It
    // must have no layout beforehand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace fenmoor::ui
