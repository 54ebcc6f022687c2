#pragma once
// The preview of a report: its pages one under the other at a chosen zoom,
// with a button that prints them through the print dialog. The pages were laid
// out when the preview opened and stay as they are while it shows.

#include <QWidget>

#include <memory>

class QComboBox;
class QScrollArea;

namespace reports {

class ReportPages;
class PageCanvas;

class ReportPreview : public QWidget {
    Q_OBJECT
public:
    explicit ReportPreview(std::shared_ptr<const ReportPages> pages, QWidget* parent = nullptr);

    const ReportPages& pages() const { return *pages_; }
    QSize sizeHint() const override;

private slots:
    void print();
    void zoomTo(int index);

private:
    QWidget* createToolbar();

    std::shared_ptr<const ReportPages> pages_;
    PageCanvas* canvas_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    QComboBox* zoom_ = nullptr;
};

}  // namespace reports
