/*
 * Defines today's arrivals period and hands it to the shared arrivals window. It also registers
 * the class by name with the window catalog so the window can be opened by name.
 */
#include "app/boarding/frmArrivalsToday.h"

#include "app/kit/WindowCatalog.h"

namespace {

const boarding::ArrivalsPeriod kPeriod{
    ".2   Arrivals Today",
    "Arrivals  Scheduled  For  Today",
    &kennel::Woofinch::LoadArrivalsToday,
    reports::ReportId::rptArrivalsToday,
    false,
};

}  // namespace

frmArrivalsToday::frmArrivalsToday(LibraryFactory newLibraryObject, QWidget* parent)
    : boarding::ArrivalsWindow(kPeriod, newLibraryObject, parent)
{
}

namespace {

[[maybe_unused]] const bool registered = kit::registerWindow<frmArrivalsToday>(QStringLiteral("frmArrivalsToday"));

}  // namespace
