/*
 * Keeps one instance per report in a static table indexed by ReportId, started on demand by
 * named(), looked up without starting by find() and destroyed by release(). Each instance builds
 * its caption, icon, title and layout once, when it starts, while pages are built again from
 * DataReport's open recordset whenever a new preview is made or a PDF is written. The preview is
 * held through a QPointer, so a frame that deletes itself on close reads as no preview to Show and
 * Unload.
 */
#include "app/reports/Report.h"

#include "app/kit/RuntimeError.h"
#include "app/reports/DataReport.h"
#include "app/reports/ReportFrame.h"
#include "app/reports/ReportOutput.h"
#include "app/reports/ReportPages.h"
#include "app/reports/ReportPreview.h"
#include "app/shell/modGlobal.h"
#include "platform/ado/error.h"
#include "platform/msgbox/msgbox.h"
#include "platform/settings.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace reports {
namespace {

QString webAddress()
{
    // Read once per instance, at its start, for the page footer's left-hand text.
    return QString::fromStdString(settings::value(installationPath(), settings::kWebAddress));
}

QIcon reportIcon()
{
    // A missing icon file leaves the window's own icon; the report still opens.
    const QString file = QString::fromStdString((installationPath() / "images" / "marshfen.ico").string());
    return QFile::exists(file) ? QIcon(file) : QIcon();
}

std::array<std::unique_ptr<Report>, kReportCount>& instances()
{
    // One empty slot per ReportId until named() fills it; the function-local static is created on
    // first use.
    static std::array<std::unique_ptr<Report>, kReportCount> reports;
    return reports;
}

std::unique_ptr<Report>& slot(ReportId id)
{
    // The enum's values run from 0 in declaration order, so a ReportId's value is its slot.
    return instances()[static_cast<std::size_t>(id)];
}

}  // namespace

Report& Report::named(ReportId id)
{
    auto& instance = slot(id);
    // Key is private, so only this code constructs; later calls return the same instance with the
    // caption, title and layout of its first start.
    if (!instance)
        instance = std::make_unique<Report>(Key{}, id);
    return *instance;
}

Report* Report::find(ReportId id)
{
    return slot(id).get();
}

void Report::release(ReportId id)
{
    // Runs ~Report when the slot holds an instance; an empty slot stays empty.
    slot(id).reset();
}

Report::Report(Key, ReportId id)
    : definition_(reports::definition(id)),
      caption_(QString::fromLatin1(msgbox::kApplicationTitle) + QString::fromLatin1(definition_.caption)),
      icon_(reportIcon()),
      title_(strCompany),
      layout_(buildLayout(definition_, webAddress()))
{
    // Every start replaces the shared conRptData with a new connection.
    conRptData = std::make_unique<ado::Connection>();
}

Report::~Report()
{
    // The connection is released before the preview closes.
    conRptData.reset();
    Unload();
}

std::shared_ptr<const ReportPages> Report::pages() const
{
    auto rows = DataReport::instance().recordset(definition_.command);
    if (!rows)
        throw RuntimeError(ado::kUnspecifiedError,
                          "The recordset " + recordsetName(definition_.command).toStdString() + " is closed.");
    return std::make_shared<const ReportPages>(layout_, std::move(rows), title_,
                                               installationPath());
}

void Report::Show(QMdiArea* area)
{
    // A preview closed by its user is hidden until its deletion runs: not shown again.
    if (preview_ && !preview_->isHidden()) {
        // An existing frame is raised as it is; its pages are not rebuilt, so it keeps the rows it
        // was first shown with.
        preview_->show();
        area->setActiveSubWindow(preview_);
        return;
    }
    // pages() throws before any window exists, so a closed recordset leaves no empty frame in the
    // area.
    auto* view = new ReportPreview(pages());
    QMdiSubWindow* frame = area->addSubWindow(view);
    // Deleting on close is what nulls preview_ through the QPointer.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowTitle(caption_);
    if (!icon_.isNull())
        frame->setWindowIcon(icon_);
    frame->resize(view->sizeHint());
    frame->show();
    preview_ = frame;
}

void Report::Unload()
{
    if (preview_)
        preview_->close();
    // close() only schedules the deletion, so the pointer is cleared here; a Show before the
    // deletion runs then builds a new preview.
    preview_ = nullptr;
}

void renderToPdf(const Report& report, const QString& path)
{
    // Builds fresh pages, so it throws just as pages() does.
    renderToPdf(*report.pages(), path);
}

}  // namespace reports
