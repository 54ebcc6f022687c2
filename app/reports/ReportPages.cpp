/*
 * Lays a report layout out over a recordset's rows as pages of bands, and draws any one page with
 * a painter whose unit is the twip. The constructor first works out, for every section, each bound
 * control's column index, each text control's shared font and each function's value. All three are
 * keyed by the control's address inside layout_. It then paginates, and drawing only reads these
 * results. A page is a list of bands, each a section placed at a height from the paper's top with
 * the row it prints. drawPage draws each band's controls, taking their text from controlText and
 * expandCodes.
 */
#include "app/reports/ReportPages.h"

#include "app/kit/RuntimeError.h"
#include "app/reports/ReportFormat.h"
#include "platform/ado/error.h"

#include <QFont>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <strings.h>

namespace reports {
namespace {

// Pen of the rules: half a point.
constexpr int kRuleWidth = 10;

// The pixel size is in twips, so 9 points gives 180, and a size that rounds to 0 still gets 1.
QFont qtFont(const Font& font)
{
    // Arial and Verdana are drawn with the metric-compatible Liberation Sans,
    // so that text measured for the layouts fits as drawn.
    const bool standIn = font.family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
                         font.family.compare(QLatin1String("Verdana"), Qt::CaseInsensitive) == 0;
    QFont qt(standIn ? QStringLiteral("Liberation Sans") : font.family);
    // The painter's unit is the twip: 20 to the point.
    qt.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * 20))));
    qt.setBold(font.bold);
    qt.setHintingPreference(QFont::PreferNoHinting);
    return qt;
}

// Any alignment other than Center or Right draws left-aligned.
Qt::Alignment horizontalAlignment(const Control& control)
{
    return control.align == Align::Center  ? Qt::AlignHCenter
           : control.align == Align::Right ? Qt::AlignRight
                                           : Qt::AlignLeft;
}

// Breaks the text into lines at word boundaries (inside a word longer than the
// box) and draws as many whole lines as the box is high: a long text ends at
// the last line that fits instead of running past the box or being cut
// through a line.
void drawWrapped(QPainter& painter, const QRectF& box, QString text, Qt::Alignment horizontal)
{
    // CRLF is replaced first so that it becomes one line break, not two.
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    // The layout measures against the painter's device, so its line heights match what is drawn.
    QTextLayout layout(text, painter.font(), painter.device());
    QTextOption option(horizontal);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    int fitting = 0;
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        if (y + line.height() > box.height())
            break;
        line.setPosition(QPointF(0, y));
        y += line.height();
        ++fitting;
    }
    layout.endLayout();
    // Only the counted lines have positions; the line that ended the loop is never drawn.
    for (int index = 0; index < fitting; ++index)
        layout.lineAt(index).draw(&painter, box.topLeft());
}

bool isBound(const Control& control)
{
    // Field and Function controls name a recordset column in their text.
    return control.kind == Control::Kind::Field || control.kind == Control::Kind::Function;
}

// A sum in ten-thousandths, the places the database keeps money to, so that
// adding amounts never drifts.
ado::Variant exactSum(const ado::Recordset& rows, std::size_t column)
{
    // For example, 12.345 and 0.1 become 123450 and 1000, which total 124450 and return 12.445.
    // Null and empty values add nothing.
    std::int64_t total = 0;
    for (std::size_t row = 0; row < rows.rowCount(); ++row) {
        const ado::Variant value = rows.value(row, column);
        if (!value.isNull() && !value.isEmpty())
            total += std::llround(value.toDouble() * 10000);
    }
    return static_cast<double>(total) / 10000;
}

}  // namespace

// The order matters: columns are resolved before aggregates because exactSum reads columns_, and
// every section is resolved before paginate. printed_ is taken once, so every page prints the same
// date.
ReportPages::ReportPages(Layout layout, std::shared_ptr<const ado::Recordset> rows, QString title,
                         std::filesystem::path pictureFolder)
    : layout_(std::move(layout)),
      rows_(std::move(rows)),
      title_(std::move(title)),
      pictureFolder_(std::move(pictureFolder)),
      printed_(QDate::currentDate())
{
    // The maps filled here are keyed by addresses of controls inside layout_, so layout_ must not
    // change after construction.
    for (const Section* section : {&layout_.reportHeader, &layout_.pageHeader, &layout_.detail,
                                   &layout_.pageFooter, &layout_.reportFooter}) {
        resolveColumns(*section);
        resolveFonts(*section);
        computeAggregates(*section);
    }
    paginate();
}

int ReportPages::paperWidth() const
{
    // Landscape swaps the Letter sides.
    return layout_.orientation == Orientation::Landscape ? kLetterHeight : kLetterWidth;
}

int ReportPages::paperHeight() const
{
    return layout_.orientation == Orientation::Landscape ? kLetterWidth : kLetterHeight;
}

int ReportPages::rowCount() const
{
    // Null rows count as zero rows.
    return rows_ ? static_cast<int>(rows_->rowCount()) : 0;
}

void ReportPages::resolveColumns(const Section& section)
{
    for (const Control& control : section.controls) {
        if (!isBound(control))
            continue;
        // With null rows the name list is empty, so any bound control throws, including a Function
        // that only counts.
        const auto& names = rows_ ? rows_->columns() : std::vector<std::string>{};
        const std::string wanted = control.text.toStdString();
        std::size_t index = 0;
        // Names match without regard to case, and with duplicate names the first match wins.
        while (index < names.size() && strcasecmp(names[index].c_str(), wanted.c_str()) != 0)
            ++index;
        if (index == names.size())
            throw RuntimeError(ado::kUnspecifiedError, "DataField '" + wanted + "' not found");
        columns_[&control] = index;
    }
}

void ReportPages::resolveFonts(const Section& section)
{
    for (const Control& control : section.controls) {
        // Lines and pictures have no text and so get no font.
        if (control.kind == Control::Kind::Line || control.kind == Control::Kind::Picture)
            continue;
        const QFont font = qtFont(control.font.value_or(layout_.font));
        // Controls with equal QFonts share one LineFont. fonts_ owns one per distinct font, and
        // fontOf_ only points into it.
        const auto same = std::find_if(fonts_.begin(), fonts_.end(),
                                       [&font](const auto& made) { return made->font() == font; });
        fontOf_[&control] = same != fonts_.end() ? same->get() : fonts_.emplace_back(std::make_unique<LineFont>(font)).get();
    }
}

void ReportPages::computeAggregates(const Section& section)
{
    for (const Control& control : section.controls) {
        if (control.kind != Control::Kind::Function)
            continue;
        // Count takes the row count, whatever column the control names; any other aggregate sums
        // that column.
        aggregates_[&control] = control.aggregate == Aggregate::Count
                                    ? ado::Variant(rowCount())
                                    : exactSum(*rows_, columns_.at(&control));
    }
}

void ReportPages::paginate()
{
    const int contentTop = layout_.margins.top;
    // The page footer sits against the bottom margin. With paper 15840 high, a bottom margin of
    // 720 and a footer 500 high, it starts at 14620, and bands may fill down to there.
    const int footerTop = paperHeight() - layout_.margins.bottom - layout_.pageFooter.height;
    Page page;
    int y = contentTop;
    // Stays false while the page holds only its headers.
    bool pageHasBody = false;

    const auto place = [&](const Section& section, int row) {
        page.push_back({&section, y, row});
        y += section.height;
    };
    // A band that does not fit moves to a new page, unless the page holds
    // nothing but its header: then it prints there, cut at the page's foot.
    const auto makeRoom = [&](const Section& section) {
        // For example, with y at 14400 and a 507-high detail, the band would end at 14907, past
        // 14620, so the page is closed with its footer. The new page starts with the page header
        // only, so the report header prints on the first page alone.
        if (pageHasBody && y + section.height > footerTop) {
            page.push_back({&layout_.pageFooter, footerTop, -1});
            pages_.push_back(std::move(page));
            page = {};
            y = contentTop;
            place(layout_.pageHeader, -1);
            pageHasBody = false;
        }
    };

    // On the first page the report header is placed at the top margin and the page header directly
    // below it.
    place(layout_.reportHeader, -1);
    place(layout_.pageHeader, -1);
    for (int row = 0; row < rowCount(); ++row) {
        makeRoom(layout_.detail);
        place(layout_.detail, row);
        pageHasBody = true;
    }
    // A report footer with no height and no controls is skipped, so it can never push a new page.
    if (layout_.reportFooter.height > 0 || !layout_.reportFooter.controls.empty()) {
        makeRoom(layout_.reportFooter);
        place(layout_.reportFooter, -1);
    }
    // The last page always gets its footer. With no rows the report is a single page of headers
    // and footer.
    page.push_back({&layout_.pageFooter, footerTop, -1});
    pages_.push_back(std::move(page));
}

QString ReportPages::expandCodes(QString caption, int page) const
{
    if (!caption.contains(QLatin1Char('%')))
        return caption;
    const QLocale locale = QLocale::system();
    // Replacements are case-sensitive, so %p and %P, and %d and %D, stay distinct. Page 0 prints
    // as 1, and %P is final because paginate ran in the constructor.
    caption.replace(QLatin1String("%i"), title_);
    caption.replace(QLatin1String("%p"), QString::number(page + 1));
    caption.replace(QLatin1String("%P"), QString::number(pageCount()));
    caption.replace(QLatin1String("%D"), locale.toString(printed_, QLocale::LongFormat));
    caption.replace(QLatin1String("%d"), locale.toString(printed_, QLocale::ShortFormat));
    return caption;
}

QString ReportPages::controlText(const Control& control, const Band& band, int page) const
{
    switch (control.kind) {
    case Control::Kind::Label:
        return expandCodes(control.text, page);
    case Control::Kind::Field: {
        // Outside the detail a field shows the first row.
        const int row = band.row >= 0 ? band.row : 0;
        // With no rows the field's text is empty and nothing is drawn.
        if (row >= rowCount())
            return {};
        return formatValue(rows_->value(static_cast<std::size_t>(row), columns_.at(&control)), control.format);
    }
    case Control::Kind::Function:
        // Aggregates were computed once in the constructor, so they print the same on every page.
        return formatValue(aggregates_.at(&control), control.format);
    default:
        return {};
    }
}

void ReportPages::drawControl(QPainter& painter, const Control& control, const Band& band, int page,
                              const LineFont*& active) const
{
    // The box is relative to the band's origin, which drawPage has already translated to.
    const QRectF box(control.left, control.top, control.width, control.height);
    switch (control.kind) {
    case Control::Kind::Line:
        // The pen is 10 twips wide, and the flat cap keeps the rule from reaching past its end
        // points.
        painter.setPen(QPen(Qt::black, kRuleWidth, Qt::SolidLine, Qt::FlatCap));
        // A control with zero height draws a horizontal rule, and one with zero width draws a
        // vertical rule.
        painter.drawLine(box.topLeft(), box.bottomRight());
        return;
    case Control::Kind::Picture: {
        // The picture is read from disk on every draw, and an unreadable file leaves the box
        // blank.
        const QImage image(QString::fromStdString((pictureFolder_ / control.text.toStdString()).string()));
        if (!image.isNull())
            painter.drawImage(box, image);
        return;
    }
    default: {
        const QString text = controlText(control, band, page);
        // Returning before the font is set leaves `active` unchanged for the next control.
        if (text.isEmpty())
            return;
        // Rows of a list draw in few fonts: the painter changes font only when the control's differs.
        const LineFont* font = fontOf_.at(&control);
        if (font != active) {
            painter.setFont(font->font());
            active = font;
        }
        painter.setPen(control.color);
        // Wrapping text goes through QTextLayout; other text goes through the control's LineFont.
        if (control.wraps)
            drawWrapped(painter, box, text, horizontalAlignment(control));
        else
            font->draw(painter, box, text, horizontalAlignment(control));
    }
    }
}

void ReportPages::drawPage(QPainter& painter, int index) const
{
    // An index out of range draws nothing.
    if (index < 0 || index >= pageCount())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Bands draw in the order paginate placed them, so a later band paints over an earlier one
    // where they overlap.
    for (const Band& band : pages_[static_cast<std::size_t>(index)]) {
        painter.save();
        // Control coordinates are relative to the left margin and the band's top.
        painter.translate(layout_.margins.left, band.top);
        // The font cache is reset for each band because the restore at the band's end puts back
        // the font from before the band, which would leave `active` stale.
        const LineFont* active = nullptr;
        for (const Control& control : band.section->controls)
            drawControl(painter, control, band, index, active);
        painter.restore();
    }
    painter.restore();
}

}  // namespace reports
