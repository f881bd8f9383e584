#include "document/Colours.h"

#include <algorithm>
#include <cmath>

namespace fenmoor {
namespace {

double luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// A strong red that reads on white paper as on the programs' light grids.
const QColor kNegativeRed(0xc0, 0x00, 0x00);

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QColor readableOn(const QColor& wanted, const QColor& background) {
    if (contrastRatio(wanted, background) >= kReadableContrast)
        return wanted;
    // Towards black on a light background, towards white on a dark one, in small steps of
    // lightness, so the hue stays.
    const bool lighten = luminance(background) < 0.18;
    const QColor hsl = wanted.toHsl();
    float hue = 0, saturation = 0, lightness = 0;
    hsl.getHslF(&hue, &saturation, &lightness);
    for (int step = 1; step <= 100; ++step) {
        const float l = lighten ? std::min(1.0f, lightness + step * 0.01f)
                                : std::max(0.0f, lightness - step * 0.01f);
        const QColor candidate = QColor::fromHslF(hue, saturation, l).toRgb();
        if (contrastRatio(candidate, background) >= kReadableContrast)
            return candidate;
    }
    return lighten ? QColor(Qt::white) : QColor(Qt::black);
}

QColor negativeAmountColour(const QColor& background) {
    return readableOn(kNegativeRed, background);
}

} // namespace fenmoor
