/*
 * Defines the next-10-days arrivals period and hands it to the shared arrivals window. It also
 * registers the class by name with the window catalog so the window can be opened by name.
 */
#include "app/boarding/frmArrivals10Days.h"

#include "app/kit/WindowCatalog.h"

namespace {

const boarding::ArrivalsPeriod kPeriod{
    ".2   Arrivals Next 10 Days",
    "Arrivals  Scheduled  Next  10 Days",
    &kennel::Woofinch::Load10DayArrivals,
    reports::ReportId::rptArrivals10Days,
    true,
};

}  // namespace

frmArrivals10Days::frmArrivals10Days(LibraryFactory newLibraryObject, QWidget* parent)
    : boarding::ArrivalsWindow(kPeriod, newLibraryObject, parent)
{
}

namespace {

[[maybe_unused]] const bool registered = kit::registerWindow<frmArrivals10Days>(QStringLiteral("frmArrivals10Days"));

}  // namespace
