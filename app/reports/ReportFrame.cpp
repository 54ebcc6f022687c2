#include "app/reports/ReportFrame.h"

namespace reports {
namespace {

std::optional<Font> sized(const std::optional<double>& points)
{
    return points ? std::optional<Font>(regular(*points)) : std::nullopt;
}

// "Client Address List", "Vendor - Supplier Address List".
QString documentName(const ReportDefinition& definition)
{
    QString name = QString::fromLatin1(definition.caption).trimmed();
    if (name.startsWith(QLatin1Char('-')))
        name = name.mid(1).trimmed();
    // The print dialog offers the name as a file in the current folder.
    return name.replace(QLatin1Char('/'), QLatin1Char('-'));
}

}  // namespace

Layout buildLayout(const ReportDefinition& definition, const QString& webAddress)
{
    const Frame& frame = definition.frame;
    const int span = frame.right - frame.left;
    Layout layout;
    layout.name = documentName(definition);
    layout.width = definition.width;
    layout.orientation = definition.orientation;
    // Left 400 and bottom 1000 on every report; the portrait sheets take 500
    // at the top and right, the lists keep an inch there, which fills the
    // landscape width exactly (400 + 14000 + 1440).
    const bool portrait = definition.orientation == Orientation::Portrait;
    layout.margins = {400, portrait ? 500 : 1440, portrait ? 500 : 1440, 1000};

    layout.pageHeader.height = 720;
    layout.pageHeader << label(frame.left, 0, span, QStringLiteral("%i"), bold(frame.titlePoints),
                               Align::Center);

    layout.pageFooter.height = frame.pageFooterHeight;
    layout.pageFooter << hline(frame.left, frame.right, frame.footerRuleTop)
                      << label(frame.left, 144, 3600, webAddress, sized(frame.webAddressPoints))
                      << label(frame.left, 144, span, QStringLiteral("Woofinch"),
                               sized(frame.productPoints), Align::Center);

    if (definition.body)
        definition.body(layout);
    return layout;
}

}  // namespace reports
