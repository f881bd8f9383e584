#pragma once

#include <QString>

namespace fenmoor::tidewell {

// A failure of one of Tidewell's operations, with the text the user is shown.
class Failure {
public:
    explicit Failure(QString message) : message_(std::move(message)) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace fenmoor::tidewell
