#pragma once

#include <QIcon>
#include <QString>

namespace fenmoor {

// The preview toolbar's pictures: "print", "export", "first", "previous", "next", "last",
// "zoom-in", "zoom-out", "close". The desktop theme's picture is preferred where it has one;
// otherwise a picture drawn here (or the program's bundled one), so none is ever null.
QIcon previewIcon(const QString& name);

} // namespace fenmoor
