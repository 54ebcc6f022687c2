/*
 * Shows a report's laid-out pages in a scrollable column at a zoom picked from a combo box, and
 * prints them through the print dialog. PageCanvas holds a reference to the ReportPages that
 * ReportPreview keeps alive by shared pointer. It sizes itself from the paper and the zoom, and
 * each paint draws only the pages the exposed area touches, through ReportPages::drawPage.
 * Printing runs preparePrinter, then the dialog, then printPages.
 */
#include "app/reports/ReportPreview.h"

#include "app/kit/RuntimeError.h"
#include "app/kit/WindowLook.h"
#include "app/reports/OpenReport.h"
#include "app/reports/ReportOutput.h"
#include "app/reports/ReportPages.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace reports {
namespace {

// At 100 % a page 12240 twips wide is 816 pixels.
constexpr double kTwipsPerPixel = 15;  // 1440 twips to the inch, 96 pixels
constexpr int kGap = 16;               // pixels around and between pages
constexpr int kZooms[] = {50, 75, 100, 125, 150, 200};
// This is an index into kZooms and must match the 100 the canvas starts at.
constexpr int kDefaultZoom = 2;        // 100 %

}  // namespace

// The pages drawn one under the other on a grey ground.
class PageCanvas : public QWidget {
public:
    PageCanvas(const ReportPages& pages, QWidget* parent) : QWidget(parent), pages_(pages)
    {
        setZoom(100);
    }

    void setZoom(int percent)
    {
        // scale_ is pixels per twip, so 150 % gives 0.1.
        scale_ = percent / 100.0 / kTwipsPerPixel;
        // With pages 1056 pixels high, three pages need (1056 + 16) * 3 + 16 = 3232 pixels.
        setFixedSize(pageSize().width() + 2 * kGap,
                     (pageSize().height() + kGap) * std::max(1, pages_.pageCount()) + kGap);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(128, 128, 128));
        const QSize size = pageSize();
        for (int index = 0; index < pages_.pageCount(); ++index) {
            const QRect page(kGap, kGap + index * (size.height() + kGap), size.width(), size.height());
            // Pages outside the exposed area are skipped.
            if (!page.intersects(event->rect()))
                continue;
            painter.fillRect(page, Qt::white);
            painter.save();
            // The clip keeps a band cut at the page's foot from painting into the grey gap.
            painter.setClipRect(page);
            painter.translate(page.topLeft());
            painter.scale(scale_, scale_);
            pages_.drawPage(painter, index);
            painter.restore();
        }
    }

private:
    QSize pageSize() const
    {
        return QSize(qRound(pages_.paperWidth() * scale_), qRound(pages_.paperHeight() * scale_));
    }

    // This reference stays valid because the canvas is a child of the preview, which owns the
    // pages through its shared pointer.
    const ReportPages& pages_;
    double scale_ = 1;
};

ReportPreview::ReportPreview(std::shared_ptr<const ReportPages> pages, QWidget* parent)
    : QWidget(parent), pages_(std::move(pages))
{
    canvas_ = new PageCanvas(*pages_, this);
    scroller_ = new QScrollArea(this);
    scroller_->setWidget(canvas_);
    scroller_->setAlignment(Qt::AlignHCenter);
    scroller_->setBackgroundRole(QPalette::Dark);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createToolbar());
    layout->addWidget(scroller_, 1);
}

QWidget* ReportPreview::createToolbar()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    auto* printButton = new QPushButton(tr("&Print..."), bar);
    kit::pressOnEnter(printButton);
    connect(printButton, &QPushButton::clicked, this, &ReportPreview::print);
    zoom_ = new QComboBox(bar);
    for (const int percent : kZooms)
        zoom_->addItem(QStringLiteral("%1 %").arg(percent));
    // The zoom is set before connecting, so the initial selection does not call zoomTo.
    zoom_->setCurrentIndex(kDefaultZoom);
    connect(zoom_, &QComboBox::currentIndexChanged, this, &ReportPreview::zoomTo);
    auto* count = new QLabel(tr("Pages: %1").arg(pages_->pageCount()), bar);
    row->addWidget(printButton);
    row->addWidget(zoom_);
    row->addWidget(count);
    row->addStretch(1);
    return bar;
}

QSize ReportPreview::sizeHint() const
{
    // One page wide at full size, most of a page high.
    return QSize(canvas_->width() + 40, 720);
}

void ReportPreview::zoomTo(int index)
{
    // An index of -1, which the combo reports when nothing is selected, is ignored.
    if (index >= 0 && index < static_cast<int>(std::size(kZooms)))
        canvas_->setZoom(kZooms[index]);
}

void ReportPreview::print()
{
    // Preparing the printer before the dialog makes the dialog open with Letter paper, the
    // layout's orientation and its name.
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(*pages_, printer);
    QPrintDialog dialog(&printer, this);
    // The range the user picks here is what printPages reads back from the printer.
    dialog.setMinMax(1, pages_->pageCount());
    // Cancelling prints nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        printPages(*pages_, printer);
    } catch (const RuntimeError&) {
        // The printer did not take the pages: the run time's printer error.
        showPrinterErrorBox();
    }
}

}  // namespace reports
