#pragma once

#include "store/Rows.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace fenmoor {

class BudgetDocument;

// Asks for a budget's password once. It ends with OK only when the password typed is the
// budget's; a wrong one is reported and the prompt closes without OK, there is no second try.
class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    explicit PasswordDialog(const BudgetRow& budget, QWidget* parent = nullptr);

    // True at once for a budget without a password; otherwise shows the prompt and is true when
    // it ended with OK. A password an older store keeps as plain text is then replaced by its
    // hash in the document's store.
    static bool passes(BudgetDocument& document, const BudgetRow& budget, QWidget* parent);

    void accept() override;

private:
    QString storedPassword_;
    QLineEdit* edtPassword_;
    QPushButton* okBtn_;
    QPushButton* cancelBtn_;
};

} // namespace fenmoor
