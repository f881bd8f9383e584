#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace fenmoor::report {

// Writes a whole export file, replacing any file of that name. A file that cannot be created or
// written is an Error with the file system's text.
void writeExportFile(const QString& path, const QByteArray& bytes);

// Text in the Windows-1252 ("ANSI") code page. A character the code page lacks becomes
// `replacement`.
QByteArray toCp1252(QStringView text, char replacement = '?');
// Whether the code page has the character.
bool inCp1252(char32_t c);

} // namespace fenmoor::report
