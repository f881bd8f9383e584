#pragma once

#include <QString>
#include <vector>

namespace fenmoor::report {

// A report laid out once into pages; preview, printing and every export writer draw from the same
// pages, so they all agree. Every length is in millimetres from the paper's top-left corner.

enum class Align { Left, Right };

struct ReportFont {
    QString family;
    double pointSize = 10;
    bool bold = false;
};

// One label or field. Its box is where the report engine places it; left-aligned text starts at
// `left`, right-aligned text ends at `left + width`. Text runs past its box unless `clip` is set;
// then the painted text is cut off at the box's edges (the text itself stays whole).
struct TextBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    QString text;
    Align align = Align::Left;
    ReportFont font;
    bool clip = false;
};

// A horizontal rule drawn through the middle of a strip.
struct RuleLine {
    double left = 0;
    double right = 0;
    double top = 0;
    double height = 0;
};

struct ReportPage {
    std::vector<TextBox> texts; // top to bottom, left to right within a line
    std::vector<RuleLine> rules;
};

struct ReportDocument {
    QString title;
    double paperWidth = 215.9;
    double paperHeight = 279.4;
    std::vector<ReportPage> pages;
};

} // namespace fenmoor::report
