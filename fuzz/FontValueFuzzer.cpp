// The grid font's settings value. Whatever a value leaves the font as, the font's own value must
// give the same font again.
#include "shell/GridFont.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv); // fonts need one
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    fenmoor::GridFont font = fenmoor::GridFont::designed();
    font.apply(text);
    fenmoor::GridFont again = fenmoor::GridFont::designed();
    again.apply(font.toValue());
    if (again.toValue() != font.toValue())
        std::abort();
    font.textColor();
    return 0;
}
