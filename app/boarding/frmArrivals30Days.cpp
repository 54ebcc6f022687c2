/*
 * Defines the next-30-days arrivals period and hands it to the shared arrivals window. It also
 * registers the class by name with the window catalog so the window can be opened by name.
 */
#include "app/boarding/frmArrivals30Days.h"

#include "app/kit/WindowCatalog.h"

namespace {

const boarding::ArrivalsPeriod kPeriod{
    ".2   Arrivals Next 30 Days",
    "Arrivals  Scheduled  Next  30 Days",
    &kennel::Woofinch::Load30DayArrivals,
    reports::ReportId::rptArrivals30Days,
    true,
};

}  // namespace

frmArrivals30Days::frmArrivals30Days(LibraryFactory newLibraryObject, QWidget* parent)
    : boarding::ArrivalsWindow(kPeriod, newLibraryObject, parent)
{
}

namespace {

[[maybe_unused]] const bool registered = kit::registerWindow<frmArrivals30Days>(QStringLiteral("frmArrivals30Days"));

}  // namespace
