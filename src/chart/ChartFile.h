#pragma once

#include <QString>

class QChart;

namespace fenmoor {

// Writes a chart, at the size it has, to a file: a PDF page of that size when the name ends in
// ".pdf" (any letter case), a PNG picture otherwise. The chart must stand in a scene. An Error
// names the file when it cannot be written.
void writeChartFile(QChart& chart, const QString& path);

} // namespace fenmoor
