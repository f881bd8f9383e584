#pragma once

#include <QCoreApplication>
#include <QString>

namespace fenmoor::tidewell {

// One of Tidewell's fixed texts (kRestoreQuestion, kMainProgramRunning, …), kept as written, in
// the user's language.
inline QString tidewellText(const QString& text) {
    return QCoreApplication::translate("Tidewell", text.toUtf8().constData());
}

} // namespace fenmoor::tidewell
