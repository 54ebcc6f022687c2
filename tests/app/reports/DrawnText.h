#pragma once
// What a page draws as text, seen where the drawing arrives: every run of text
// that reaches the paint device, with the box its glyphs advance through, in
// the painter's units (twips) after every transformation. A run clipped
// away or shrunk shows as drawn, unlike the text layer of a PDF.

#include <QRectF>
#include <QString>

#include <vector>

namespace reports {
class ReportPages;
}

namespace report_testing {

struct DrawnText {
    QString text;
    QRectF extent;
};

// The runs of text that page index (from 0) draws.
std::vector<DrawnText> drawnText(const reports::ReportPages& pages, int index);

}  // namespace report_testing
