#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace fenmoor {

class BudgetDocument;

// Sets, changes or removes a budget's password, storing the change itself. OK ends the dialog
// in every case, also after a refused entry (the user opens it again to retry); Cancel changes
// nothing.
class SetPasswordDialog : public QDialog {
    Q_OBJECT
public:
    SetPasswordDialog(BudgetDocument& document, const QString& fileId, QWidget* parent = nullptr);

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    BudgetDocument& document_;
    QString fileId_;
    QString storedPassword_;
    QLabel* currentPasswordLabel_;
    QLineEdit* currentPasswordEdit_;
    QLineEdit* passwordEdit_;
    QLineEdit* confirmEdit_;
    QPushButton* okBtn_;
    QPushButton* cancelBtn_;
};

} // namespace fenmoor
