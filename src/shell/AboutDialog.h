#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace fenmoor {

// The About box: the program's name, picture, version and data folder, and a link to the
// product page, which opens in the default web browser.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    static inline const char* kProductPage = "https://fenmoor.example.org/";

    explicit AboutDialog(const QString& dataFolder, QWidget* parent = nullptr);

    // "Version " and the program's four-number version, then its word size ("64-bit").
    static QString versionText();

private:
    void openProductPage();

    QLabel* lblTitle_;
    QLabel* picture_;
    QLabel* lblData_;
    QLabel* lblVersion_;
    QLabel* lblURL_;
    QPushButton* btnOk_;
};

} // namespace fenmoor
