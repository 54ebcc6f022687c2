/*
 * Draws one report page onto an in-memory device measured in twips at 1440 dots per inch. Its
 * paint engine draws nothing and records each text item with its extent. drawnText builds the
 * device, lets the pages paint inside a scoped QPainter, then moves the recorded runs out. The
 * engine follows transform changes through updateState, so each extent reflects any scaling or
 * translation set before the text was drawn.
 */
#include "tests/app/reports/DrawnText.h"

#include "app/reports/ReportPages.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

namespace report_testing {
namespace {

// A paint engine that keeps the text handed to it and draws nothing.
class TextRecorder : public QPaintEngine {
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // Only transform changes are kept, and drawTextItem maps each run with the last transform
    // seen.
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            transform_ = state.transform();
    }
    // Everything else is drawn as nothing (the base class would recurse).
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        // The box rises from the baseline origin by the ascent, spans the item's advance width,
        // and is ascent plus descent tall.
        const QRectF advance(origin.x(), origin.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        runs.push_back({item.text(), transform_.mapRect(advance)});
    }

    std::vector<DrawnText> runs;

private:
    QTransform transform_;
};

// A paper one twip to the unit, as the report engine draws on.
class RecordingPaper : public QPaintDevice {
public:
    RecordingPaper(int width, int height) : width_(width), height_(height) {}
    ~RecordingPaper() override = default;
    QPaintEngine* paintEngine() const override { return &engine_; }
    std::vector<DrawnText>& runs() { return engine_.runs; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return width_;
        case PdmHeight: return height_;
        // Twips to millimetres, at 1440 twips and 25.4 mm to the inch: a 12240-twip width gives
        // 12240 * 254 / 14400 = 215 after integer division.
        case PdmWidthMM: return width_ * 254 / 14400;
        case PdmHeightMM: return height_ * 254 / 14400;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 1440;
        case PdmDepth: return 32;
        case PdmNumColors: return 0x7fffffff;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    int width_, height_;
    // Mutable because paintEngine() is const yet returns the recorder it fills.
    mutable TextRecorder engine_;
};

}  // namespace

std::vector<DrawnText> drawnText(const reports::ReportPages& pages, int index)
{
    RecordingPaper paper(pages.paperWidth(), pages.paperHeight());
    {
        QPainter painter(&paper);
        pages.drawPage(painter, index);
    }
    return std::move(paper.runs());
}

}  // namespace report_testing
