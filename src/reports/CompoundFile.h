#pragma once

#include <QByteArray>
#include <QString>

namespace fenmoor::report {

// A compound file (the OLE2 structured storage of the legacy Office formats), version 3 with
// 512-byte sectors, holding one stream under the root storage. Streams shorter than the 4,096
// bytes from which a stream leaves the mini stream are padded with zeros to that size, so no
// mini stream is needed; readers of the formats that use it ignore bytes after their last record.
QByteArray compoundFileWithStream(const QString& streamName, const QByteArray& stream);

} // namespace fenmoor::report
