#pragma once

#include <QString>
#include <exception>

namespace fenmoor {

// An error of the store or the engine, carrying the text the user is shown.
class Error : public std::exception {
public:
    explicit Error(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

} // namespace fenmoor
