#pragma once
// One report of the seventeen: an instance that starts (its caption, icon,
// width, orientation, margins and the business name as title, and a new
// conRptData) when an opener first names it, shows a modeless preview of its
// command's rows in the main window's MDI area, unloads (the preview closes,
// the instance stays) and ends when it is released (conRptData released,
// then unloaded).

#include "app/reports/ReportDefinitions.h"

#include <QIcon>
#include <QMdiSubWindow>
#include <QPointer>
#include <QString>

#include <memory>

class QMdiArea;

namespace reports {

class ReportPages;

class Report {
    struct Key {};  // only Report::named starts an instance

public:
    // The instance of a report, started when it has none.
    static Report& named(ReportId id);
    // The instance when one exists; null otherwise.
    static Report* find(ReportId id);
    // Ends the instance when one exists.
    static void release(ReportId id);

    // Start-up; use named().
    Report(Key, ReportId id);
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const ReportDefinition& definition() const { return definition_; }
    const QString& caption() const { return caption_; }
    const QString& title() const { return title_; }
    const Layout& layout() const { return layout_; }

    // The pages over the command's open recordset. Throws RuntimeError when the
    // recordset is closed or the layout names a column it does not have.
    std::shared_ptr<const ReportPages> pages() const;

    // Shows the preview as a child of the area, laid out over the current rows;
    // a preview already shown comes to the front. Throws like pages().
    void Show(QMdiArea* area);
    // Closes the preview when it is shown.
    void Unload();
    QMdiSubWindow* preview() const { return preview_; }

private:
    const ReportDefinition& definition_;
    QString caption_;
    QIcon icon_;
    QString title_;
    Layout layout_;
    QPointer<QMdiSubWindow> preview_;
};

// Writes the report's pages over its command's open recordset to a PDF file.
void renderToPdf(const Report& report, const QString& path);

}  // namespace reports
