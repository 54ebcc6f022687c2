#pragma once
// The pages of one report: a layout laid out over the rows of a recordset on
// Letter paper, and the one routine that draws a page. The preview, the
// printer and PDF all draw through drawPage().

#include "app/reports/FittedText.h"
#include "app/reports/ReportLayout.h"
#include "platform/ado/recordset.h"

#include <QDate>

#include <filesystem>
#include <map>
#include <memory>

class QPainter;

namespace reports {

class ReportPages {
public:
    // Lays the pages out. rows may be null (no row). title is what "%i"
    // prints; pictures are read below pictureFolder. Throws RuntimeError when
    // a field names a column the rows do not have.
    ReportPages(Layout layout, std::shared_ptr<const ado::Recordset> rows, QString title,
                std::filesystem::path pictureFolder);
    ReportPages(const ReportPages&) = delete;
    ReportPages& operator=(const ReportPages&) = delete;

    int pageCount() const { return static_cast<int>(pages_.size()); }
    const Layout& layout() const { return layout_; }
    // The paper in twips, turned for landscape.
    int paperWidth() const;
    int paperHeight() const;

    // Draws page index (from 0) with the painter's units in twips and its
    // origin at the paper's top left corner; the painter's state is kept.
    void drawPage(QPainter& painter, int index) const;

private:
    struct Band {
        const Section* section;
        int top;   // from the paper's top edge
        int row;   // the row a detail band prints; -1 elsewhere
    };
    using Page = std::vector<Band>;

    void resolveColumns(const Section& section);
    void resolveFonts(const Section& section);
    void computeAggregates(const Section& section);
    void paginate();
    // Draws one control; `active` is the line font the painter holds, if any.
    void drawControl(QPainter& painter, const Control& control, const Band& band, int page,
                     const LineFont*& active) const;
    QString controlText(const Control& control, const Band& band, int page) const;
    QString expandCodes(QString caption, int page) const;
    int rowCount() const;

    Layout layout_;
    std::shared_ptr<const ado::Recordset> rows_;
    QString title_;
    std::filesystem::path pictureFolder_;
    QDate printed_;
    std::vector<Page> pages_;
    std::map<const Control*, std::size_t> columns_;
    std::map<const Control*, ado::Variant> aggregates_;
    // Each text control's font, made once for the whole report.
    std::vector<std::unique_ptr<LineFont>> fonts_;
    std::map<const Control*, const LineFont*> fontOf_;
};

}  // namespace reports
